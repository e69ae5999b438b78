#pragma once

#include <QString>
#include <QStringList>

#include <array>

namespace th {

// The signed-in pirate's own crew (CrewName.txt) and its members by crew rank. Roster i holds
// the members whose rank is the i-th rank of the reference data, highest first.
struct OwnCrew {
    static constexpr int rosterCount = 10;

    QString name; // empty or "Unknown" when the pirate has no crew on record
    QString flagName;
    QString crewId;
    std::array<QStringList, rosterCount> rankRosters;

    bool known() const { return !name.isEmpty() && name != QLatin1String("Unknown"); }
};

} // namespace th
