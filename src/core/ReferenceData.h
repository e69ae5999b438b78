#pragma once

#include <QString>
#include <QStringList>

#include <array>

namespace th {

// The game facts read from Config.txt.
struct ReferenceData {
    static constexpr int shipSlots = 20;
    static constexpr int shipFields = 25;

    QStringList languages;
    QStringList oceans;
    QStringList crewRanks;    // highest first, at most ten
    QStringList oceanMasters; // always ends with "Zararore"
    QStringList shipDecks;
    double bootySplit = 1.0;
    // ships[slot - 1][field - 1]
    std::array<std::array<QString, shipFields>, shipSlots> ships{};

    // Field `field` (1-25) of ship slot `slot` (1-20); empty outside the table.
    QString shipField(int slot, int field) const;
    // Slot (1-20) of the ship whose type name (field 1) is `type`, or 0.
    int shipSlot(const QString& type) const;
    // Non-empty ship type names in slot order.
    QStringList shipTypes() const;
};

} // namespace th
