#pragma once

#include "database/PirateRecord.h"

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
    // replaces it with its ocean-wide standing, in either of the game's layouts.
    std::array<int, 9> ratings{1, 1, 1, 1, 1, 1, 1, 1, 1};
    // Read only from the signed-in pirate's own page: hearty names in page order, and
    // "<Skil>=<Word>" entries of the experience and standing words.
    QStringList hearties;
    QStringList ownExperience;
    QStringList ownStandings;

    // Rank, crew, flag and the nine ratings written into `record`.
    void applyTo(PirateRecord& record) const;
};

// The lines are the stats page of `name`: they carry his name heading (letter case aside, as a
// queued name may have been typed), the title "Personal Pirate Page", or the line telling his crew
// or that he has none. A page saying the game knows no such pirate, or headed with another
// pirate's name, is not; nor is a maintenance or error page, whatever its length.
bool isStatsPageOf(const QStringList& lines, const QString& name);

// Reads the lines of a stats page (split with the 500-character limit), of the classic layout
// (the pair "Experience/Standing" gives the archipelago standing, a line below it the ocean-wide
// one when it differs) or the current one (the pair gives the ocean-wide standing and may be
// followed by "(archipelago: Standing)"). `ownPage` adds the hearties and the experience and
// standing words.
StatsPage parseStatsPage(const QStringList& lines, bool ownPage);

} // namespace th
