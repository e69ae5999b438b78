#pragma once

#include "startup/PirateRecord.h"

#include <QString>
#include <QStringList>

#include <array>

namespace th {

// What a pirate's stats page says, as read line by line.
struct StatsPage {
    // From the crew line: "Jobber", "Independent Pirate" and no id for an independent pirate;
    // all three empty when the page has no crew line.
    QString rank;
    QString crew;
    QString crewId;
    // "Unknown" when the pirate's table ends without a flag line; empty when neither was found.
    QString flag;
    // In the order of puzzles(). Every puzzle starts at 1 ("Able"); a skill the page shows
    // replaces it.
    std::array<int, 9> ratings{1, 1, 1, 1, 1, 1, 1, 1, 1};
    // Read only from the signed-in pirate's own page: hearty names in page order, and
    // "<Skil>=<Word>" entries of the experience and standing words.
    QStringList hearties;
    QStringList ownExperience;
    QStringList ownStandings;

    // Rank, crew, flag and the nine ratings written into `record`.
    void applyTo(PirateRecord& record) const;
};

// The lines are the stats page of `name`: its heading names him (letter case aside, as a queued
// name may have been typed) and it tells his crew or that he has none. A maintenance page, an
// error page or another pirate's page is not, whatever its length.
bool isStatsPageOf(const QStringList& lines, const QString& name);

// Reads the lines of a stats page (split with the 500-character limit). `ownPage` adds the
// hearties and the experience and standing words.
StatsPage parseStatsPage(const QStringList& lines, bool ownPage);

} // namespace th
