#pragma once

#include <QStringList>

#include <array>

namespace th::replay {

// The seven pirate lists, in their order: VesselList, PayCutList, BlackList, PermBlackList,
// GoldList, CrewGoldList, CrewBlackList. Held here until the lists have their shared home.
class ReplayLists {
public:
    static const QStringList& names();
    QStringList& operator[](const QString& name);
    const QStringList& operator[](const QString& name) const;

private:
    std::array<QStringList, 7> lists_;
};

} // namespace th::replay
