/*
 * Holds the fixed tables that turn a skill's printed name into a record field and a standing word
 * into a number. The stats reader stores ratings by a puzzle's index and copies them through the
 * member pointers, so both steps rely on the same order.
 */
#include "web/Puzzles.h"

namespace th {

const std::array<Puzzle, 9>& puzzles() {
    static const std::array<Puzzle, 9> table{{
        {"Battle Navigation", "BNav", &PirateRecord::bNav},
        {"Gunning", "Guns", &PirateRecord::guns},
        {"Navigating", "Navi", &PirateRecord::navi},
        {"Sailing", "Sails", &PirateRecord::sails},
        {"Rigging", "Rig", &PirateRecord::rig},
        {"Carpentry", "Carp", &PirateRecord::carp},
        {"Bilging", "Bilge", &PirateRecord::bilge},
        {"Swordfighting", "Sword", &PirateRecord::sword},
        {"Rumble", "Rumble", &PirateRecord::rumble},
    }};
    return table;
}

const std::array<const char*, 10>& ratingWords() {
    static const std::array<const char*, 10> words{
        "Unknown", "Able",     "Proficient",   "Distinguished", "Respected",
        "Master",  "Renowned", "Grand-Master", "Legendary",     "Ultimate"};
    return words;
}

int standingRating(const QString& standing) {
    const auto& words = ratingWords();
    // A word's index is its rating: "Master" gives 5. Index 0 is skipped because "Unknown" ends in
    // the same 0 as an unmatched word.
    for (int rating = 1; rating < int(words.size()); ++rating) {
        if (standing == QLatin1String(words[rating])) {
            return rating;
        }
    }
    return 0;
}

} // namespace th
