#include "web/CrewPage.h"

#include "core/Names.h"
#include "web/PageLines.h"

namespace th {

namespace {

using page::linkId;
using page::linkText;
using page::upTo;

const QLatin1String crewTitle(R"(<font size="+2"><b>)");
const QLatin1String flagLink("/yoweb/flag/info.wm?flagid=");
const QLatin1String memberLink("/yoweb/pirate.wm?target=");
const QLatin1String noSuchCrew("No such crew.");
const QLatin1String jobbing("Jobbing Pirate");

// A rank's heading: a line that reads as the rank alone, in bold ("   <td><b>Officer</b></td>").
bool isHeading(const QString& line, const QString& rank) {
    return line.contains(QStringLiteral("<b>") + rank + QStringLiteral("</b>")) &&
           page::text(line).trimmed() == rank;
}

// The pirates a line links to, in order.
QStringList memberLinks(const QString& line) {
    QStringList names;
    for (qsizetype at = line.indexOf(memberLink); at >= 0;
         at = line.indexOf(memberLink, at + memberLink.size())) {
        names << linkId(line, at + memberLink.size());
    }
    return names;
}

} // namespace

CrewPage parseCrewPage(const QStringList& lines, const QStringList& crewRanks,
                       const QString& ownName) {
    CrewPage crew;
    QString title;
    bool flagSeen = false;
    bool memberSeen = false;
    // The members under the crew's ranks, in page order; those under the jobbing heading and
    // pirates linked outside any rank are not crew.
    QString rank;
    for (const QString& line : lines) {
        if (line.contains(noSuchCrew)) {
            return {};
        }
        if (const QStringList names = memberLinks(line); !names.isEmpty()) {
            memberSeen = true;
            for (const QString& name : names) {
                if (rank.isEmpty() || rank == jobbing) {
                    continue;
                }
                crew.ownFound = crew.ownFound || name == ownName;
                if (isGameName(name)) {
                    crew.members.append({name, rank});
                }
            }
        } else if (const qsizetype at = line.indexOf(crewTitle); title.isEmpty() && at >= 0) {
            title = upTo(line, at + crewTitle.size(), QLatin1Char('<'));
        } else if (const qsizetype link = line.indexOf(flagLink); !flagSeen && link >= 0) {
            flagSeen = true;
            crew.flagName = linkText(line, link);
        } else if (isHeading(line, jobbing)) {
            rank = jobbing;
        } else {
            for (const QString& crewRank : crewRanks) {
                if (isHeading(line, crewRank)) {
                    rank = crewRank;
                }
            }
        }
    }
    // A page that lists nobody (a maintenance or error page) is no crew page, whatever its title.
    crew.crewName = memberSeen ? title : QString();
    if (!crew.ownFound) {
        crew.members.clear();
    }
    return crew;
}

} // namespace th
