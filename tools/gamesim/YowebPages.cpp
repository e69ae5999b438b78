/*
 * Builds the HTML of a simulated ocean's pirate and crew pages from crews and pirates added at run
 * time. Pirates refer to their crew by id: pirate() looks the crew up for its links, and crew()
 * goes through the pirates to find its members. Helpers above the class methods produce the shared
 * pieces in either of two layouts, and skills are computed from the name and not stored. Adding
 * and reading may happen on different threads, so the methods that touch the stored data hold one
 * mutex throughout.
 */
#include "YowebPages.h"

#include <QStringList>

#include <algorithm>
#include <array>

namespace th::gamesim {

namespace {

const std::array<const char*, 9> skills{"Sailing",           "Rigging",       "Carpentry",
                                        "Bilging",           "Gunning",       "Navigating",
                                        "Battle Navigation", "Swordfighting", "Rumble"};
const std::array<const char*, 9> standings{"Able",         "Proficient", "Distinguished",
                                           "Respected",    "Master",     "Renowned",
                                           "Grand-Master", "Legendary",  "Ultimate"};
// Two entries longer than the standings, because skillRows() looks experience up two places
// further along.
const std::array<const char*, 11> experiences{"Novice",  "Neophyte",    "Apprentice", "Narrow",
                                              "Broad",   "Solid",       "Weighty",    "Expert",
                                              "Paragon", "Illustrious", "Sublime"};

// Crew ranks down to the jobbing pirates, the order the crew page lists them in.
const QStringList crewRanks{"Captain", "Senior Officer", "Fleet Officer", "Officer",
                            "Pirate",  "Cabin Person",   "Jobbing Pirate"};

// A standing 0..8 for skill `k` of `name`, the same on every read.
int standingOf(const QString& name, size_t k) {
    // The result depends on nothing but the name's characters and k, so no skill needs storing and
    // a page looks the same each time it is fetched. Unsigned arithmetic makes the overflow of the
    // multiplication well defined.
    uint hash = 2166136261u;
    for (const QChar c : name) {
        hash = (hash ^ c.unicode()) * 16777619u;
    }
    // Each skill reads the hash from three bits further up, so one name gets differing standings.
    // For nine skills the shift runs from 0 to 24, within the 32 bits of the hash. With a hash of
    // 100 and k = 1, 100 >> 3 is 12 and 12 % 9 is 3, "Respected".
    return int((hash >> (k * 3)) % standings.size());
}

// Leaves the body, the centring, the table and its first row open. The caller adds cells and must
// close them all, with tail or by its own means.
QString head(const QString& title) {
    return QStringLiteral(
               "<!DOCTYPE HTML PUBLIC \"-//W3C//DTD HTML 4.01 Transitional//EN\">\n"
               "<html>\n<head>\n<title>%1</title>\n"
               "<link rel=\"stylesheet\" href=\"/yoweb/yoweb.css\" type=\"text/css\">\n"
               "<meta http-equiv=\"Content-Type\" content=\"text/html; charset=iso-8859-1\">\n"
               "</head>\n"
               "<body bgcolor=\"#ffffff\" text=\"#000000\" link=\"#000066\" vlink=\"#000066\">\n"
               "<center>\n"
               "<table width=\"760\" cellpadding=\"0\" cellspacing=\"0\" border=\"0\">\n <tr>\n")
        .arg(title);
}

// Closes the row, table and centring that head() opened, so it fits only pages that keep to that
// single outer table.
const QString tail = QStringLiteral(" </tr>\n</table>\n</center>\n </html>\n");

QString classicSkillCell(const QString& experience, const QString& standing) {
    return QStringLiteral("     <td align=\"left\">\n"
                          "      <font size=\"-1\">\n"
                          "           <b>%1</b>/<b>%2</b>\n"
                          "      </font>\n"
                          "     </td>\n")
        .arg(experience, standing);
}

// Every other skill notes an archipelago standing one above the ocean-wide one.
QString currentSkillCell(const QString& experience, int standing) {
    QString cell = QStringLiteral("     <td align=\"left\"><font size=\"-1\">%1/%2</font>")
                       .arg(experience, QLatin1String(standings[size_t(standing)]));
    // Odd standings get the note: 3 shows "Respected" with "Master" for the archipelago, while 4
    // shows no note. The second test keeps the lookup one place up inside the list.
    if (standing % 2 == 1 && standing + 1 < int(standings.size())) {
        cell += QStringLiteral("<br><font size=\"-2\">(archipelago:&nbsp;%1)</font>")
                    .arg(QLatin1String(standings[size_t(standing) + 1]));
    }
    return cell + QStringLiteral("</td>\n");
}

QString skillRows(const QString& name, YowebPages::Layout layout) {
    QString out;
    for (size_t k = 0; k < skills.size(); ++k) {
        const QString skill = QLatin1String(skills[k]);
        // The image is named after the skill in lower case without blanks, so "Battle Navigation"
        // uses battlenavigation.png.
        QString image = skill.toLower();
        image.remove(QLatin1Char(' '));
        const int standing = standingOf(name, k);
        // Ties experience to standing, so the two rise together: standing 0 gives "Apprentice" and
        // 8 gives "Sublime", the last entry. "Novice" and "Neophyte" are therefore not shown, and
        // a longer list of standings would need a longer list of experiences.
        const QString experience = QLatin1String(experiences[size_t(standing) + 2]);
        // The layouts differ in line breaks as well as in tags, since the classic one breaks the
        // line before "alt". Keep the whitespace when editing either of them.
        if (layout == YowebPages::Layout::Classic) {
            out += QStringLiteral("    <tr>\n"
                                  "     <td align=\"right\"><img src=\"/yoweb/images/%1.png\" "
                                  "width=\"35\" height=\"32\" border=\"0\"\n"
                                  "       alt=\"%2\" title=\"%2\"></td>\n")
                       .arg(image, skill) +
                   classicSkillCell(experience, QLatin1String(standings[size_t(standing)]));
        } else {
            out += QStringLiteral("    <tr>\n"
                                  "     <td align=\"right\"><img src=\"/yoweb/images/%1.png\" "
                                  "width=\"35\" height=\"32\" border=\"0\" alt=\"%2\" "
                                  "title=\"%2\"></td>\n")
                       .arg(image, skill) +
                   currentSkillCell(experience, standing);
        }
        out += QStringLiteral("    </tr>\n");
    }
    return out;
}

// What the current layout puts after the id of a link.
QString linkSuffix(YowebPages::Layout layout) {
    // The text goes into the link literally, "$classic" included. WebHost takes that value as
    // neither "true" nor "false", so following such a link gives the host's default layout.
    return layout == YowebPages::Layout::Current ? QStringLiteral("&classic=$classic") : QString();
}

QString memberCell(const QString& name, YowebPages::Layout layout) {
    return QStringLiteral("         <td align=\"center\" width=\"108\"><a "
                          "href=\"/yoweb/pirate.wm?target=%1%2\">%1</a></td>\n")
        .arg(name, linkSuffix(layout));
}

// Derives a flag's id from the crew's, so none has to be supplied: 5000123 % 100000 is 123, and
// adding 10000 gives 10123. An id that is not a number counts as 0 and gives 10000. Both pages use
// this function, so their links to a flag agree.
QString flagId(const QString& crewId) {
    return QString::number(crewId.toLongLong() % 100000 + 10000);
}

} // namespace

YowebPages::YowebPages(QString ocean) : ocean_(std::move(ocean)) {}

void YowebPages::addCrew(const QString& id, const QString& name, const QString& flag) {
    std::lock_guard lock(mutex_);
    crews_.insert(id, {name, flag});
}

void YowebPages::addPirate(const QString& name, const QString& rank, const QString& crewId,
                           const QStringList& hearties) {
    std::lock_guard lock(mutex_);
    // Appends without looking for an earlier entry of the same name. If a name is added twice,
    // pirate() shows the first entry, while crew() goes through both.
    pirates_.append({name, rank, crewId, hearties});
}

QByteArray YowebPages::pirate(const QString& name, Layout layout) const {
    // Held until the page is finished, because the iterators below point into the shared
    // containers and an addition meanwhile could invalidate them. The methods that lock do not
    // call one another, which would lock the same mutex again.
    std::lock_guard lock(mutex_);
    // The name must match exactly, including upper and lower case.
    const auto found = std::find_if(pirates_.begin(), pirates_.end(),
                                    [&](const Pirate& p) { return p.name == name; });
    const QString title = layout == Layout::Current
                              ? QStringLiteral("Personal Pirate Page")
                              : QStringLiteral("Pirate %1 - %2 Ocean").arg(name, ocean_);
    const QString suffix = linkSuffix(layout);
    QString page;
    // An unknown pirate still gets a complete page saying so, unlike an unknown crew, for which
    // crew() returns nothing and the host answers 404.
    if (found == pirates_.end()) {
        page = head(title) +
               QStringLiteral(
                   "  <!-- Left column -->\n"
                   "  <td valign=\"top\" width=\"220\">\n"
                   "   <table cellpadding=\"2\" cellspacing=\"0\" border=\"0\" width=\"100%\">\n"
                   "    <tr>\n"
                   "     <td><font size=\"+1\"><b>Arr! We have heard no tell of that pirate "
                   "around these parts.</b></font></td>\n"
                   "    </tr>\n   </table>\n   <br>\n  </td>\n"
                   "  <!-- Middle column -->\n  <td valign=\"top\">\n"
                   "   <font size=\"-1\">Check the spelling of the name and try again.</font>\n"
                   "  </td>\n") +
               tail;
        return page.toLatin1();
    }
    page = head(title) +
           QStringLiteral(
               "  <!-- Left column -->\n"
               "  <td valign=\"top\" width=\"220\">\n"
               "   <table cellpadding=\"2\" cellspacing=\"0\" border=\"0\" width=\"100%\">\n"
               "    <tr>\n     <td align=\"center\" height=\"32\"><font size=\"+1\"><b>%1</b>"
               "</font></td>\n    </tr>\n")
               .arg(name);
    const auto crew = crews_.constFind(found->crewId);
    // Covers both a pirate without a crew id and one whose crew has not been added. The crew is
    // looked up on each request, so adding it later changes the page.
    if (crew == crews_.constEnd()) {
        page += QStringLiteral("    <tr>\n     <td colspan=\"2\"><font size=\"-1\"><b>Independent "
                               "Pirate</b></font></td>\n    </tr>\n");
    } else {
        // The suffix is %4 but stands right after the id, as it continues the link's query; in the
        // classic layout it is empty.
        page += QStringLiteral("    <tr>\n     <td align=\"left\"><font size=\"-1\"><b>%1</b> of "
                               "the crew <a href=\"/yoweb/crew/info.wm?crewid=%2%4\">%3</a></font>"
                               "</td>\n    </tr>\n")
                    .arg(found->rank, found->crewId, crew->name, suffix);
        if (!crew->flag.isEmpty()) {
            // The rank in the crew is shown again as the rank in the flag, since no separate one
            // is stored.
            page += QStringLiteral("    <tr>\n     <td align=\"left\"><font size=\"-1\"><b>%1</b> "
                                   "of the flag <a href=\"/yoweb/flag/info.wm?flagid=%2%4\">%3</a>"
                                   "</font></td>\n    </tr>\n")
                        .arg(found->rank, flagId(found->crewId), crew->flag, suffix);
        }
    }
    page += QStringLiteral("   </table>\n   <br>\n");
    // Without hearties the whole section is left out, heading included.
    if (!found->hearties.isEmpty()) {
        QStringList links;
        for (const QString& hearty : found->hearties) {
            links << QStringLiteral("      <a href=\"/yoweb/pirate.wm?target=%1%2\">%1</a>")
                         .arg(hearty, suffix);
        }
        page += QStringLiteral(
                    "   <table cellpadding=\"2\" cellspacing=\"0\" border=\"0\" width=\"100%\">\n"
                    "    <tr><td><font size=\"-1\"><b>Hearties</b></font></td></tr>\n"
                    "    <tr>\n     <td><font size=\"-1\">\n") +
                links.join(QStringLiteral("<br>\n")) +
                QStringLiteral("\n     </font></td>\n    </tr>\n   </table>\n");
    }
    page += QStringLiteral(
                "  </td>\n  <!-- Middle column -->\n  <td valign=\"top\" width=\"300\">\n"
                "   <table cellpadding=\"2\" cellspacing=\"0\" border=\"0\">\n"
                "    <tr><td colspan=\"2\"><font size=\"+1\"><b>Piracy Skills</b></font></td>"
                "</tr>\n") +
            skillRows(name, layout) +
            QStringLiteral("   </table>\n  </td>\n  <!-- Right column -->\n"
                           "  <td valign=\"top\">\n   <font size=\"-1\">Portrait and trophies are "
                           "shown in the game.</font>\n  </td>\n") +
            tail;
    // Encoded as Latin-1 to agree with the iso-8859-1 that head() and the host's content type
    // declare.
    return page.toLatin1();
}

std::optional<QByteArray> YowebPages::crew(const QString& id, Layout layout) const {
    std::lock_guard lock(mutex_);
    const auto crew = crews_.constFind(id);
    if (crew == crews_.constEnd()) {
        return std::nullopt;
    }
    QString page =
        head(layout == Layout::Current ? QStringLiteral("Crew Info")
                                       : crew->name + QStringLiteral(" - %1 Ocean").arg(ocean_));
    page += QStringLiteral("  <td align=\"center\">\n"
                           "               <font size=\"+2\"><b>%1</b></font><br>\n")
                .arg(crew->name);
    if (!crew->flag.isEmpty()) {
        page += QStringLiteral("               <font size=\"+1\"><b><a "
                               "href=\"/yoweb/flag/info.wm?flagid=%1%3\">%2</a></b></font><br>\n")
                    .arg(flagId(id), crew->flag, linkSuffix(layout));
    }
    // Closes the outer table opened by head() and starts a second one for the members, which is
    // why this page cannot end with tail.
    page += QStringLiteral("               <font size=\"-1\">Founded by the pirates of the %1 "
                           "ocean.</font>\n  </td>\n </tr>\n</table>\n<br>\n"
                           "<table cellpadding=\"2\" cellspacing=\"0\" border=\"0\">\n")
                .arg(ocean_);
    // Ranks appear in the order of the list and members within a rank in the order they were
    // added. A member whose rank is not spelled exactly as in the list does not appear here,
    // though his own page still shows that rank.
    for (const QString& rank : crewRanks) {
        QString cells;
        for (const Pirate& member : pirates_) {
            if (member.crewId == id && member.rank == rank) {
                cells += memberCell(member.name, layout);
            }
        }
        // A rank that nobody in the crew holds gets no heading.
        if (cells.isEmpty()) {
            continue;
        }
        page += QStringLiteral(" <tr>\n   <td><b>%1</b></td>\n </tr>\n <tr>\n  <td>\n"
                               "   <table cellpadding=\"0\" cellspacing=\"0\" border=\"0\">\n"
                               "    <tr>\n%2    </tr>\n   </table>\n  </td>\n </tr>\n")
                    .arg(rank, cells);
    }
    // Closes only the member table and the centring: the rows are already closed, and tail would
    // add an end tag for one that is not open.
    page += QStringLiteral("</table>\n</center>\n </html>\n");
    return page.toLatin1();
}

} // namespace th::gamesim
