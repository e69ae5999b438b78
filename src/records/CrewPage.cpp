/*
 * Turns the lines of a crew page into a CrewPage by matching the exact start or whole text of
 * known HTML lines, leading spaces included. A first pass takes the crew and flag names and looks
 * for the own pirate; only if he is found does a second pass collect the members under the crew
 * ranks.
 */
#include "records/CrewPage.h"

#include "core/Names.h"
#include "records/PageLines.h"

namespace th {

namespace {

using page::upTo;

const QLatin1String crewTitle(R"(               <font size="+2"><b>)");
const QLatin1String
    flagTitle(R"(               <font size="+1"><b><a href="/yoweb/flag/info.wm?flagid=)");
const QLatin1String
    memberLine(R"(         <td align="center" width="108"><a href="/yoweb/pirate.wm?target=)");
const QLatin1String jobbing("Jobbing Pirate");

QString rankHeading(const QString& rank) {
    return QStringLiteral("   <td><b>") + rank + QStringLiteral("</b></td>");
}

} // namespace

CrewPage parseCrewPage(const QStringList& lines, const QStringList& crewRanks,
                       const QString& ownName) {
    CrewPage crew;
    const QString ownLine =
        memberLine + ownName + QStringLiteral("\">") + ownName + QStringLiteral("</a></td>");
    const QString jobbingHeading = rankHeading(jobbing);
    bool jobbingSeen = false;
    bool titleSeen = false;
    bool flagSeen = false;
    for (const QString& line : lines) {
        if (!titleSeen && line.startsWith(crewTitle)) {
            titleSeen = true;
            crew.crewName = upTo(line, crewTitle.size(), QLatin1Char('<'));
        } else if (!flagSeen && line.startsWith(flagTitle)) {
            flagSeen = true;
            const qsizetype close = line.indexOf(QLatin1Char('>'), flagTitle.size());
            // A flag line without a closing ">" leaves the flag name empty.
            if (close >= 0) {
                crew.flagName = upTo(line, close + 1, QLatin1Char('<'));
            }
        } else if (line == jobbingHeading) {
            // From here on the own name is a jobber's entry and no longer counts as membership.
            jobbingSeen = true;
        } else if (!jobbingSeen && line == ownLine) {
            crew.ownFound = true;
        }
    }
    if (!crew.ownFound) {
        return crew;
    }

    QStringList headings;
    for (const QString& crewRank : crewRanks) {
        headings.append(rankHeading(crewRank));
    }
    QString rank;
    for (const QString& line : lines) {
        if (line == jobbingHeading) {
            rank = jobbing;
        } else if (line.startsWith(memberLine)) {
            const QString name = upTo(line, memberLine.size(), QLatin1Char('"'));
            // Names before the first heading have no rank yet and are skipped, like jobbers and
            // names isGameName() refuses.
            if (!rank.isEmpty() && rank != jobbing && isGameName(name)) {
                crew.members.append({name, rank});
            }
        } else if (const qsizetype k = headings.indexOf(line); k >= 0) {
            // headings and crewRanks run in parallel, so heading k stands for rank k until the
            // next heading.
            rank = crewRanks[k];
        }
    }
    return crew;
}

} // namespace th
