#pragma once

#include <QString>

#include <array>

namespace th {

// One pirate row of the pillage table, 110 characters:
//   name padded with "~" to 20, "^", battles, "^", fruit, "^", gold, "^" (two digits each),
//   then ten Kraken Blood slots of seven digits, each followed by "^".
// A KB slot holds the pirate's share in units of 1/100000 KB; 0 means no share.
struct PillageRow {
    static constexpr int nameWidth = 20;
    static constexpr int countMax = 99;
    static constexpr int kbSlots = 10;
    static constexpr int fullShare = 100000;
    static constexpr int shareMax = 9999999;
    static constexpr int width = 110;

    QString name;
    int battles = 0;
    int fruit = 0;
    int gold = 0;
    std::array<int, kbSlots> kb{}; // kb[slot - 1]

    bool marked(int slot) const { return kb[slot - 1] > 0; }
    friend bool operator==(const PillageRow&, const PillageRow&) = default;

    // Splits at "^" and drops every "~": field 1 the name, 2-4 the counts, 5-14 the KB slots;
    // later fields are ignored, missing or non-numeric ones read 0, and values too large for
    // their field are cut to its largest value, so any line gives a row that formats cleanly.
    static PillageRow parse(const QString& line);
    // The fixed 110-character row; the name must satisfy isRowName().
    QString format() const;
    // format().toLatin1() written to the `width` characters from `out` on (a character outside
    // Latin-1 as "?"), with no temporaries: the back-up file is written this way, row after row.
    // Returns the end of what was written.
    char* writeLatin1(char* out) const;
};

// Why a name cannot have a row: empty when it can. The name field holds 20 characters, and "^",
// "~" and blanks would change how the row reads back.
enum class RowNameProblem { None, Empty, TooLong, BadCharacter };
RowNameProblem rowNameProblem(const QString& name);
inline bool isRowName(const QString& name) {
    return rowNameProblem(name) == RowNameProblem::None;
}

// Table order: the rows' lines compared ignoring case, with a blank and "~" before every other
// character, so "Bob~~" sorts before "Bobby" and "alice" before "Bob". Compared field by field
// here, which gives the same order without formatting the lines.
bool pillageRowLess(const PillageRow& a, const PillageRow& b);
// The name fields alone in that order (names of at most nameWidth characters, padded with "~").
bool pillageNameLess(const QString& a, const QString& b);

} // namespace th
