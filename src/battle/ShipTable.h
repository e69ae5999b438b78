#pragma once

#include "core/ReferenceData.h"

#include <QList>
#include <QString>

namespace th {

// A ship offered by the battle tools: its slot in the ship table and its type name.
struct ShipEntry {
    int slot = 0;
    QString name;
};

// The ships the damage counter and the voyage planner offer: every named slot in slot order,
// except the sea monsters (field 2 "monster").
QList<ShipEntry> battleShips(const ReferenceData& reference);

// 1, 2 or 3 for a cannonball size letter "S", "M" or "L"; 0 for anything else.
int ballSizeIndex(const QString& letter);

// A ship figure field as a whole number; a field that is not a number counts as 0.
int shipNumber(const ReferenceData& reference, int slot, int field);

namespace shipfield {
inline constexpr int name = 1;
inline constexpr int kind = 2;
inline constexpr int panelPicture = 3;
inline constexpr int counterPicture = 4;
inline constexpr int capacity = 5;
inline constexpr int ramDamage = 6;
inline constexpr int maximumCrew = 7;
inline constexpr int ballSize = 13;
} // namespace shipfield

} // namespace th
