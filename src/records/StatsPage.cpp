/*
 * Reads a pirate's stats page in one forward pass over its lines: crew, flag, hearties on the own
 * page only, then skills. The steps before the skills return the line where the next one starts,
 * so their order must follow the page's, and a step that finds nothing may use up the remaining
 * lines. Whether the page belongs to the pirate asked for is a separate test, which parsing does
 * not make.
 */
#include "records/StatsPage.h"

#include "core/Names.h"
#include "records/PageLines.h"
#include "records/Puzzles.h"

namespace th {

namespace {

using page::at;
using page::upTo;

// The leading blanks are part of the match, since the line's start is compared.
const QLatin1String
    independentLine(R"(     <td colspan="2"><font size="-1"><b>Independent Pirate</b>)");
const QLatin1String crewLine(R"(     <td align="left"><font size="-1"><b>)");
const QLatin1String nameHeading(R"(<td><font size="+2"><b>)");
const QLatin1String tableEnd("   </table>");
const QLatin1String flagMark("of the flag");
const QLatin1String heartiesMark("<b>Hearties</b>");
const QLatin1String middleColumn("<!-- Middle column -->");
const QLatin1String linkMark("<a href=");
const QLatin1String cellEnd("</td>");
const QLatin1String skillLine(R"(       alt=")");
const QLatin1String pageEnd(" </html>");
const QLatin1String oceanWide("ocean-wide");

// Crew line: sets rank, crew and id; returns the line after it, or past the last line.
qsizetype readCrew(const QStringList& lines, StatsPage& stats) {
    for (qsizetype i = 0; i < lines.size(); ++i) {
        const QString& line = lines[i];
        if (line.startsWith(independentLine)) {
            stats.rank = QStringLiteral("Jobber");
            stats.crew = QStringLiteral("Independent Pirate");
            return i + 1;
        }
        if (line.startsWith(crewLine)) {
            stats.rank = upTo(line, crewLine.size(), QLatin1Char('<'));
            const qsizetype id = line.indexOf(QLatin1String("id="), crewLine.size());
            if (id >= 0) {
                stats.crewId = upTo(line, id + 3, QLatin1Char('"'));
                // Past the closing quote and the ">" of the link.
                stats.crew = upTo(line, id + 3 + stats.crewId.size() + 2, QLatin1Char('<'));
            }
            return i + 1;
        }
    }
    // Leaves the later steps no lines, so they find nothing either.
    return lines.size();
}

qsizetype readFlag(const QStringList& lines, qsizetype from, StatsPage& stats) {
    for (qsizetype i = from; i < lines.size(); ++i) {
        const QString& line = lines[i];
        // The table closing before any flag text means that no flag is told.
        if (line.startsWith(tableEnd)) {
            stats.flag = QStringLiteral("Unknown");
            return i + 1;
        }
        if (line.contains(flagMark)) {
            // The flag's link comes after the rank, from character 70 on.
            const qsizetype link = line.indexOf(QLatin1String("\">"), 69);
            if (link >= 0) {
                stats.flag = upTo(line, link + 2, QLatin1Char('<'));
            }
            return i + 1;
        }
    }
    return lines.size();
}

// The hearty names between the "Hearties" heading and the end of their table cell.
qsizetype readHearties(const QStringList& lines, qsizetype from, StatsPage& stats) {
    // The middle column ends the search, so a page without hearties does not have later links
    // taken for names. Its line is returned, not skipped.
    qsizetype i = from;
    while (i < lines.size() && !lines[i].contains(middleColumn) &&
           !lines[i].contains(heartiesMark)) {
        ++i;
    }
    if (i >= lines.size() || lines[i].contains(middleColumn)) {
        return i;
    }
    while (i < lines.size() && !lines[i].contains(middleColumn) && !lines[i].contains(linkMark)) {
        ++i;
    }
    if (i >= lines.size() || lines[i].contains(middleColumn)) {
        return i;
    }
    // The lines are joined without their first character, so that a link broken over a line end is
    // whole when searched.
    QString joined;
    for (; i < lines.size() && !lines[i].contains(cellEnd); ++i) {
        joined += lines[i].mid(1);
    }
    for (qsizetype p = joined.indexOf(QLatin1String("\">")); p >= 0;
         p = joined.indexOf(QLatin1String("\">"), p + 2)) {
        const QString hearty = upTo(joined, p + 2, QLatin1Char('<'));
        if (isGameName(hearty)) {
            stats.hearties.append(hearty);
        }
    }
    return i;
}

QString withoutEmphasis(QString line) {
    for (const char* tag : {"<b>", "</b>", "<i>", "</i>"}) {
        line.remove(QLatin1String(tag));
    }
    return line;
}

// A skill block starts at the line with the skill's name. The standing is 3 lines further down, or
// 7 when that line tells an ocean-wide place; the index jumps there and the loop goes on after it.
void readSkills(const QStringList& lines, qsizetype from, bool ownPage, StatsPage& stats) {
    QString experience;
    for (qsizetype i = from; i < lines.size() && lines[i] != pageEnd; ++i) {
        if (!lines[i].startsWith(skillLine)) {
            continue;
        }
        const QString skill = upTo(lines[i], skillLine.size(), QLatin1Char('"'));
        QString standing;
        if (at(lines, i + 7).contains(oceanWide)) {
            // A top-ranked skill shows its ocean-wide place instead of the experience line; the
            // experience word stays the one read last.
            i += 7;
            standing = upTo(lines[i], 43, QLatin1Char('<'));
        } else {
            i += 3;
            // Positions count only once the emphasis tags are gone. If the text from index 11 is
            // "Solid/Master", the experience is "Solid" and the standing starts at 11 + 5 + 1 =
            // 17.
            const QString words = withoutEmphasis(at(lines, i));
            experience = upTo(words, 11, QLatin1Char('/'));
            standing = words.mid(11 + experience.size() + 1);
        }
        if (ownPage) {
            // Both sides are cut to four letters: "Gunn=Soli" here and "Gunn=Mast" below for
            // Gunning.
            stats.ownExperience.append(skill.left(4) + QLatin1Char('=') + experience.left(4));
            stats.ownStandings.append(skill.left(4) + QLatin1Char('=') + standing.left(4));
        }
        // A standing word outside the list is stored as 0; a skill outside the nine changes no
        // rating.
        for (size_t k = 0; k < puzzles().size(); ++k) {
            if (skill == QLatin1String(puzzles()[k].skill)) {
                stats.ratings[k] = standingRating(standing);
            }
        }
    }
}

} // namespace

// Overwrites all nine ratings, also for skills the page did not list; the record's other fields
// stay.
void StatsPage::applyTo(PirateRecord& record) const {
    record.rank = rank;
    record.crew = crew;
    record.flag = flag;
    for (size_t k = 0; k < puzzles().size(); ++k) {
        record.*puzzles()[k].rating = ratings[k];
    }
}

// The name heading alone is not enough: without a crew line, parsing would find no rank or crew.
// The closing tag in the heading keeps "Ann" from matching "Anna", and the case of the name does
// not matter.
bool isStatsPageOf(const QStringList& lines, const QString& name) {
    const QString heading = nameHeading + name + QStringLiteral("</b>");
    bool named = false;
    bool crewTold = false;
    for (const QString& line : lines) {
        named = named || line.contains(heading, Qt::CaseInsensitive);
        crewTold = crewTold || line.startsWith(independentLine) || line.startsWith(crewLine);
    }
    return named && crewTold;
}

StatsPage parseStatsPage(const QStringList& lines, bool ownPage) {
    StatsPage stats;
    qsizetype i = readCrew(lines, stats);
    i = readFlag(lines, i, stats);
    if (ownPage) {
        i = readHearties(lines, i, stats);
    }
    readSkills(lines, i, ownPage, stats);
    return stats;
}

} // namespace th
