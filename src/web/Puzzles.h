#pragma once

#include "database/PirateRecord.h"

#include <QString>

#include <array>

namespace th {

// One of the nine puzzles a pirate is rated in.
struct Puzzle {
    const char* skill; // as the stats page prints it
    const char* field; // the pirate table's field name
    int PirateRecord::*rating;
};

// The nine puzzles in the order the hearty table and the icon levels use: BNav, Guns, Navi,
// Sails, Rig, Carp, Bilge, Sword, Rumble.
const std::array<Puzzle, 9>& puzzles();

// 1 "Able" ... 9 "Ultimate"; any other standing word gives 0.
int standingRating(const QString& standing);

// "Unknown", "Able", ..., "Ultimate": the words of ratings 0 to 9.
const std::array<const char*, 10>& ratingWords();

} // namespace th
