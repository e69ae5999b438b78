/*
 * Reads, writes and evaluates the check lines of a course step. parse turns a line into a
 * TaskCheck and format does the reverse; passes compares each parsed check with the pirate's
 * standing. Words become numbers through their position in the name lists, so the order of those
 * lists is part of the meaning of a check.
 */
#include "trainer/TaskCheck.h"

namespace th::course {

namespace {

const QString prefix = QStringLiteral("C-LD(");

// Index of the word whose first four letters match, plus `offset`; 0 when none matches.
int wordLevel(const QString& word, const QStringList& names, int offset) {
    // Four letters are enough to tell the names of either list apart. "Mast" matches "Master" at
    // index 3, which with offset 2 is level 5.
    for (int i = 0; i < names.size(); ++i) {
        if (word.left(4) == names[i].left(4)) {
            return i + offset;
        }
    }
    return 0;
}

// Counts from 1 so that an unknown rank, 0, sits below "Cabin Person". An unknown rank in the
// check itself also becomes 0, and then any rank meets it.
int rankIndex(const QString& rank) {
    const qsizetype i = rankNames().indexOf(rank);
    return i < 0 ? 0 : int(i) + 1;
}

// The words list holds "<Code>=<Word>" entries; the level reached in `puzzle`, or nothing when
// the puzzle has no entry.
std::optional<int> reached(const QStringList& words, const QString& puzzle,
                           const QStringList& names, int offset) {
    for (const QString& entry : words) {
        if (entry.left(4) == puzzle) {
            // Skips the four-letter code and the equals sign: "Sail=Mast" leaves "Mast".
            return wordLevel(entry.mid(5), names, offset);
        }
    }
    return std::nullopt;
}

bool passes(const TaskCheck& check, const PirateStanding& pirate) {
    switch (check.kind) {
    case TaskCheck::Kind::Rank:
        return !pirate.rank || rankIndex(*pirate.rank) >= rankIndex(check.rank);
    case TaskCheck::Kind::Rating:
    case TaskCheck::Kind::Experience: {
        const bool rating = check.kind == TaskCheck::Kind::Rating;
        const QStringList& words = rating ? pirate.standings : pirate.experience;
        if (words.isEmpty()) {
            return false;
        }
        // The offsets differ because ratings start at level 2 and experience at level 1.
        // "Sail=Mast" reaches 5 and so passes "C-LD(SailSK=05)" but fails a level of 06.
        const std::optional<int> level = reached(
            words, check.puzzle, rating ? ratingNames() : experienceNames(), rating ? 2 : 1);
        return !level || *level >= check.level;
    }
    }
    return false;
}

} // namespace

// The editor stores its choice as a position in this list, so a new order changes which puzzle a
// position selects.
const QList<Puzzle>& puzzles() {
    static const QList<Puzzle> list{{"Alch", "Alchemistry"},   {"Batt", "Battle Navigation"},
                                    {"Bilg", "Bilging"},       {"Carp", "Carptentry"},
                                    {"Dist", "Distilling"},    {"Drin", "Drinking"},
                                    {"Gunn", "Gunning"},       {"Hear", "Hearts"},
                                    {"Navi", "Navigation"},    {"Poke", "Poker"},
                                    {"Rumb", "Rumble"},        {"Sail", "Sailing"},
                                    {"Ship", "Shipwrightery"}, {"Spad", "Spades"},
                                    {"Swor", "Swordfighting"}, {"Trea", "Treasure Drop"}};
    return list;
}

// Check lines store the level number, not the word; inserting a name in the middle would shift the
// meaning of existing lines. The same holds for experienceNames.
const QStringList& ratingNames() {
    static const QStringList names{"Able",     "Distinguished", "Respected", "Master",
                                   "Renowned", "Grand-Master",  "Legendary", "Ultimate"};
    return names;
}

const QStringList& experienceNames() {
    static const QStringList names{"Novice",  "Neophyte",    "Apprentice", "Narrow",
                                   "Broad",   "Solid",       "Weighty",    "Expert",
                                   "Paragon", "Illustrious", "Sublime"};
    return names;
}

// Check lines hold these names in full, so spelling and case must match exactly, and the order
// decides which rank is higher.
const QStringList& rankNames() {
    static const QStringList names{"Cabin Person",  "Pirate",         "Officer",
                                   "Fleet Officer", "Senior Officer", "Captain"};
    return names;
}

QString format(const TaskCheck& check) {
    if (check.kind == TaskCheck::Kind::Rank) {
        return prefix + QStringLiteral("CRank=") + check.rank + QLatin1Char(')');
    }
    // The level is padded to two digits because parse accepts only 15 characters here: 5 for the
    // prefix, 4 for the code, 3 for "SK=", 2 for the level and 1 for the bracket.
    return prefix + check.puzzle +
           (check.kind == TaskCheck::Kind::Rating ? QStringLiteral("SK=") : QStringLiteral("XP=")) +
           QStringLiteral("%1").arg(check.level, 2, 10, QLatin1Char('0')) + QLatin1Char(')');
}

std::optional<TaskCheck> parse(const QString& line) {
    if (!line.startsWith(prefix) || !line.endsWith(QLatin1Char(')'))) {
        return std::nullopt;
    }
    TaskCheck check;
    // Rank lines vary in length, so they are handled before the fixed-length test. The name starts
    // at 11, and 12 counts those characters plus the closing bracket: an 18-character line holds
    // the 6 letters of "Pirate".
    if (line.mid(5, 6) == QLatin1String("CRank=")) {
        check.kind = TaskCheck::Kind::Rank;
        check.rank = line.mid(11, line.size() - 12);
        return check;
    }
    const QString kind = line.mid(9, 2);
    // The size is tested first, which keeps the access to character 11 in range.
    if (line.size() != 15 || (kind != QLatin1String("SK") && kind != QLatin1String("XP")) ||
        line[11] != QLatin1Char('=')) {
        return std::nullopt;
    }
    bool ok = false;
    check.level = line.mid(12, 2).toInt(&ok);
    if (!ok) {
        return std::nullopt;
    }
    check.kind =
        kind == QLatin1String("SK") ? TaskCheck::Kind::Rating : TaskCheck::Kind::Experience;
    // The code is not looked up in puzzles(); one that the pirate's non-empty words lack passes
    // the check.
    check.puzzle = line.mid(5, 4);
    return check;
}

bool passes(const QStringList& checkLines, const PirateStanding& pirate) {
    for (const QString& l : checkLines) {
        const std::optional<TaskCheck> check = parse(l);
        // A line that does not parse is passed over, and a step without checks passes.
        if (check && !passes(*check, pirate)) {
            return false;
        }
    }
    return true;
}

} // namespace th::course
