#pragma once

#include <QList>
#include <QString>
#include <QStringList>

namespace th {

// A member of the crew by its rank on the crew page.
struct CrewMember {
    QString name;
    QString rank;
};

// What a crew's page says, as read line by line.
struct CrewPage {
    // Empty when the page has no crew title or lists no pirate: then it is no crew page.
    QString crewName;
    QString flagName; // empty when the crew belongs to no flag
    // The signed-in pirate is listed as a crew member (not among the jobbing pirates).
    bool ownFound = false;
    // The members listed under a crew rank of the reference data, in page order; pirates under
    // the "Jobbing Pirate" heading are not crew. Only read when the own pirate was found.
    QList<CrewMember> members;
};

// Reads the lines of a crew page. `crewRanks` are the crew ranks of the reference data; `ownName`
// is the signed-in pirate, compared exactly.
CrewPage parseCrewPage(const QStringList& lines, const QStringList& crewRanks,
                       const QString& ownName);

} // namespace th
