#include "web/StatsPage.h"

#include "core/Names.h"
#include "web/PageLines.h"
#include "web/Puzzles.h"

namespace th {

namespace {

using page::linkId;
using page::linkText;
using page::upTo;

// The marks of the lines read. The crew and independent lines are known both by their classic
// indented form and by their words wherever they stand.
const QLatin1String
    independentLine(R"(     <td colspan="2"><font size="-1"><b>Independent Pirate</b>)");
const QLatin1String independentMark("<b>Independent Pirate</b>");
const QLatin1String crewLine(R"(     <td align="left"><font size="-1"><b>)");
const QLatin1String crewMark("of the crew");
const QLatin1String crewLink("crewid=");
const QLatin1String nameHeading(R"(<td align="center" height="32"><font size="+1"><b>)");
const QLatin1String pageTitle("<title>Personal Pirate Page</title>");
const QLatin1String unknownPirate("We have heard no tell of that pirate");
const QLatin1String tableEnd("</table>");
const QLatin1String flagMark("of the flag");
const QLatin1String heartiesMark("<b>Hearties</b>");
const QLatin1String middleColumn("<!-- Middle column -->");
const QLatin1String linkMark("<a href=");
const QLatin1String cellEnd("</td>");
const QLatin1String skillLine(R"(       alt=")");
const QLatin1String altMark(R"(alt=")");
const QLatin1String pageEnd(" </html>");
const QLatin1String oceanWide("ocean-wide");
// A skill's cell ends within this many lines of its picture.
constexpr qsizetype skillCellLines = 10;

// The skill rows of a pirate page, in page order.
const QStringList& pageSkills() {
    static const QStringList skills{"Sailing",       "Rigging",        "Carpentry",
                                    "Patching",      "Bilging",        "Gunning",
                                    "Treasure Haul", "Navigating",     "Battle Navigation",
                                    "Swordfighting", "Rumble",         "Drinking",
                                    "Spades",        "Hearts",         "Treasure Drop",
                                    "Poker",         "Distilling",     "Alchemistry",
                                    "Shipwrightery", "Blacksmithing",  "Foraging",
                                    "Weaving",       "Duty Navigation"};
    return skills;
}

bool isIndependentLine(const QString& line) {
    return line.startsWith(independentLine) || line.contains(independentMark);
}

bool isCrewLine(const QString& line) {
    return line.startsWith(crewLine) || (line.contains(crewMark) && line.contains(crewLink));
}

// Crew line: sets rank, crew and id; returns the line after it, or past the last line.
qsizetype readCrew(const QStringList& lines, StatsPage& stats) {
    for (qsizetype i = 0; i < lines.size(); ++i) {
        const QString& line = lines[i];
        if (isIndependentLine(line)) {
            stats.rank = QStringLiteral("Jobber");
            stats.crew = QStringLiteral("Independent Pirate");
            return i + 1;
        }
        if (isCrewLine(line)) {
            const qsizetype bold = line.indexOf(QLatin1String("<b>"));
            stats.rank = bold < 0 ? QString() : upTo(line, bold + 3, QLatin1Char('<'));
            const qsizetype id = line.indexOf(QLatin1String("id="), bold < 0 ? 0 : bold);
            if (id >= 0) {
                stats.crewId = linkId(line, id + 3);
                stats.crew = linkText(line, id + 3);
            }
            return i + 1;
        }
    }
    return lines.size();
}

qsizetype readFlag(const QStringList& lines, qsizetype from, StatsPage& stats) {
    for (qsizetype i = from; i < lines.size(); ++i) {
        const QString& line = lines[i];
        if (line.trimmed().startsWith(tableEnd)) {
            stats.flag = QStringLiteral("Unknown");
            return i + 1;
        }
        if (const qsizetype mark = line.indexOf(flagMark); mark >= 0) {
            // The flag's link follows the rank.
            const qsizetype link = line.indexOf(QLatin1String("\">"), mark);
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

bool isWordCharacter(QChar c) {
    return c.isLetter() || c == QLatin1Char('-');
}

// The word of letters and hyphens that ends right before `end`.
QString wordBefore(const QString& text, qsizetype end) {
    qsizetype start = end;
    while (start > 0 && isWordCharacter(text[start - 1])) {
        --start;
    }
    return text.mid(start, end - start);
}

// The word of letters and hyphens that starts at `start`.
QString wordFrom(const QString& text, qsizetype start) {
    qsizetype end = start;
    while (end < text.size() && isWordCharacter(text[end])) {
        ++end;
    }
    return text.mid(start, end - start);
}

// The skill a line names: a skill picture's "alt" text, when the line is one.
QString skillOf(const QString& line) {
    if (line.startsWith(skillLine)) {
        return upTo(line, skillLine.size(), QLatin1Char('"'));
    }
    const qsizetype alt = line.indexOf(altMark);
    const QString named = alt < 0 ? QString() : upTo(line, alt + altMark.size(), QLatin1Char('"'));
    return pageSkills().contains(named) ? named : QString();
}

// A skill's experience and standing from the lines of its cell. Both layouts show the pair
// "Experience/Standing". Older pages pair the archipelago standing and add the ocean-wide one
// on a line of its own when it differs; current pages pair the ocean-wide standing and may add
// "(archipelago: Standing)". The rating is the ocean-wide standing either way.
void readSkill(const QStringList& lines, qsizetype from, qsizetype to, QString& experience,
               QString& standing) {
    bool paired = false;
    QString wideStanding;
    for (qsizetype i = from; i < to; ++i) {
        const QString text = page::text(lines[i]);
        if (const qsizetype wide = text.indexOf(oceanWide); wide >= 0) {
            const QString before = text.left(wide).trimmed();
            wideStanding = wordBefore(before, before.size());
        } else if (const qsizetype slash = text.indexOf(QLatin1Char('/')); !paired && slash > 0) {
            paired = true;
            experience = wordBefore(text, slash);
            standing = wordFrom(text, slash + 1);
        }
    }
    if (!wideStanding.isEmpty()) {
        standing = wideStanding;
    }
}

void readSkills(const QStringList& lines, qsizetype from, bool ownPage, StatsPage& stats) {
    for (qsizetype i = from; i < lines.size() && lines[i] != pageEnd; ++i) {
        const QString skill = skillOf(lines[i]);
        if (skill.isEmpty()) {
            continue;
        }
        // The cell runs up to the next skill's picture.
        qsizetype next = i + 1;
        while (next < lines.size() && next <= i + skillCellLines && lines[next] != pageEnd &&
               skillOf(lines[next]).isEmpty()) {
            ++next;
        }
        QString experience;
        QString standing;
        readSkill(lines, i + 1, next, experience, standing);
        if (ownPage) {
            stats.ownExperience.append(skill.left(4) + QLatin1Char('=') + experience.left(4));
            stats.ownStandings.append(skill.left(4) + QLatin1Char('=') + standing.left(4));
        }
        for (size_t k = 0; k < puzzles().size(); ++k) {
            if (skill == QLatin1String(puzzles()[k].skill)) {
                stats.ratings[k] = standingRating(standing);
            }
        }
        i = next - 1;
    }
}

} // namespace

void StatsPage::applyTo(PirateRecord& record) const {
    record.rank = rank;
    record.crew = crew;
    record.flag = flag;
    for (size_t k = 0; k < puzzles().size(); ++k) {
        record.*puzzles()[k].rating = ratings[k];
    }
}

bool isStatsPageOf(const QStringList& lines, const QString& name) {
    bool named = false;
    bool titled = false;
    bool crewTold = false;
    for (const QString& line : lines) {
        if (line.contains(unknownPirate)) {
            return false;
        }
        if (const qsizetype heading = line.indexOf(nameHeading); heading >= 0) {
            // Another pirate's heading: not this pirate's page, whatever else it says.
            if (upTo(line, heading + nameHeading.size(), QLatin1Char('<'))
                    .compare(name, Qt::CaseInsensitive) != 0) {
                return false;
            }
            named = true;
        }
        titled = titled || line.contains(pageTitle);
        crewTold = crewTold || isIndependentLine(line) || isCrewLine(line);
    }
    return named || titled || crewTold;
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
