/*
 * Turns a voyage's battle ledger into totals, a chat line, SVG charts, an HTML page and a CSV
 * file. The ledger is read afresh on each call and nothing is kept between calls, so the outputs
 * agree as long as the ledger is unchanged. Each chart function builds a list of bars and hands it
 * to one shared drawing routine, which returns a complete SVG element. The page embeds those
 * elements as they are, between the totals and the battle table. Text from the ledger is escaped
 * at the point where it enters markup, so the helpers that build labels and tips return it plain.
 */
#include "booty/VoyageReport.h"

#include "booty/LedgerFile.h"
#include "core/Context.h"
#include "core/TextFile.h"

#include <QDir>
#include <QLocale>

#include <algorithm>

namespace th::voyagereport {

namespace {

const QString wonColour = QStringLiteral("#2e7d32");
const QString lostColour = QStringLiteral("#c62828");
const QString otherColour = QStringLiteral("#757575");
const QString greedyColour = QStringLiteral("#b8860b");
const QString aboardColour = QStringLiteral("#1565c0");

// Grouped the English way whatever the system's locale, so 12500 reads "12,500" in every report.
QString number(qint64 n) {
    return QLocale(QLocale::English).toString(n);
}

QString esc(const QString& text) {
    return text.toHtmlEscaped();
}

// A battle still being fought gets the same grey as a disengaged one.
QString colourOf(BattleRecord::Result result) {
    return result == BattleRecord::Result::Won    ? wonColour
           : result == BattleRecord::Result::Lost ? lostColour
                                                  : otherColour;
}

constexpr int gridSteps = 4;

// The value axis's step: the smallest round number (1, 2, 2.5 or 5 times a power of ten, a whole
// number) that takes `highest` within four steps, so every grid line has a whole label.
qint64 axisStep(qint64 highest) {
    // Rounded up, so that four steps reach the highest value: 900 gives 225, which the loop below
    // raises to 250 for an axis of 1000. At least 1, so a chart of zeros still has an axis.
    const qint64 least = std::max<qint64>(1, (highest + gridSteps - 1) / gridSteps);
    for (qint64 power = 1;; power *= 10) {
        // The factors are held in tenths to keep 2.5 in whole numbers. At power 1 the 25 is passed
        // over, as 2.5 would not make a whole label; from power 10 on it gives 25, 250 and so on.
        // The factors rise within a power and the powers rise too, so the first fit is the
        // smallest.
        for (qint64 tenths : {10, 20, 25, 50}) {
            if ((tenths * power) % 10 == 0 && tenths * power / 10 >= least) {
                return tenths * power / 10;
            }
        }
    }
}

// One column of a chart: the label stands under it, and the tip shows when the pointer rests on
// it. Both are plain text, escaped when drawn.
struct Bar {
    QString label;
    qint64 value;
    QString colour;
    QString tip;
};

constexpr int chartWidth = 480;
constexpr int chartHeight = 280;

// Leaves the svg element open; the caller must close it, either through emptyNote() or at the end
// of columns(). The title is filled in last, so a "%1" inside it is not taken for a place to fill.
QString svgOpen(const QString& title) {
    return QStringLiteral("<svg xmlns=\"http://www.w3.org/2000/svg\" width=\"%1\" height=\"%2\" "
                          "viewBox=\"0 0 %1 %2\" font-family=\"DejaVu Sans, Arial, sans-serif\" "
                          "font-size=\"11\"><rect width=\"%1\" height=\"%2\" fill=\"#ffffff\"/>"
                          "<text x=\"%3\" y=\"20\" text-anchor=\"middle\" font-size=\"14\" "
                          "font-weight=\"bold\">%4</text>")
        .arg(chartWidth)
        .arg(chartHeight)
        .arg(chartWidth / 2)
        .arg(esc(title));
}

// Also closes the element that svgOpen() began, so nothing may be added after it.
QString emptyNote() {
    return QStringLiteral("<text x=\"%1\" y=\"%2\" text-anchor=\"middle\" fill=\"#757575\">No "
                          "battles yet</text></svg>")
        .arg(chartWidth / 2)
        .arg(chartHeight / 2);
}

struct Key {
    QString colour;
    QString label;
};

// Upright bars over labelled battles or pirates, with a value axis on the left and, when given,
// the colours' key under the bars.
QString columns(const QString& title, const QList<Bar>& bars, const QList<Key>& keys = {}) {
    QString svg = svgOpen(title);
    if (bars.isEmpty()) {
        return svg + emptyNote();
    }
    // The plot area is what these margins leave: x from 70 to 466 and y from 36 to 236, that is
    // 396 by 200. The left margin holds the value labels, the bottom one the bar labels and the
    // key.
    const int left = 70;
    const int right = chartWidth - 14;
    const int top = 36;
    const int bottom = chartHeight - 44;
    qint64 highest = 1;
    for (const Bar& b : bars) {
        highest = std::max(highest, b.value);
    }
    const qint64 step = axisStep(highest);
    const qint64 axis = step * gridSteps;
    for (int i = 0; i <= gridSteps; ++i) {
        // SVG's y grows downwards, so step 0 lies at the bottom (236) and step 4 at the top (36),
        // 50 apart.
        const int y = bottom - (bottom - top) * i / gridSteps;
        svg += QStringLiteral("<line x1=\"%1\" y1=\"%2\" x2=\"%3\" y2=\"%2\" stroke=\"#e0e0e0\"/>"
                              "<text x=\"%4\" y=\"%5\" text-anchor=\"end\">%6</text>")
                   .arg(left)
                   .arg(y)
                   .arg(right)
                   .arg(left - 6)
                   .arg(y + 4)
                   .arg(number(step * i));
    }
    // Each bar gets an equal slot and fills 70% of it: three bars have slots of 132 and are 92.4
    // wide. The floor of 2 keeps bars visible when a long voyage makes the slots very narrow. The
    // empty list has returned above, so the division is by at least 1.
    const double slot = double(right - left) / bars.size();
    const double width = std::max(2.0, slot * 0.7);
    for (qsizetype i = 0; i < bars.size(); ++i) {
        const Bar& b = bars[i];
        // Scaled to the top of the axis and not to the highest bar, so bars agree with the grid
        // lines: 900 on an axis of 1000 is 180 high.
        const double height = double(bottom - top) * double(b.value) / double(axis);
        const double x = left + slot * double(i) + (slot - width) / 2;
        svg += QStringLiteral("<rect x=\"%1\" y=\"%2\" width=\"%3\" height=\"%4\" fill=\"%5\">"
                              "<title>%6</title></rect>"
                              "<text x=\"%7\" y=\"%8\" text-anchor=\"middle\">%9</text>")
                   .arg(x, 0, 'f', 1)
                   .arg(bottom - height, 0, 'f', 1)
                   .arg(width, 0, 'f', 1)
                   .arg(height, 0, 'f', 1)
                   .arg(b.colour, esc(b.tip))
                   .arg(x + width / 2, 0, 'f', 1)
                   .arg(bottom + 16)
                   .arg(esc(b.label));
    }
    // The base line is drawn after the bars so that it lies over their lower edges.
    svg += QStringLiteral("<line x1=\"%1\" y1=\"%2\" x2=\"%3\" y2=\"%2\" stroke=\"#424242\"/>")
               .arg(left)
               .arg(bottom)
               .arg(right);
    int x = left;
    for (const Key& key : keys) {
        svg += QStringLiteral("<rect x=\"%1\" y=\"%2\" width=\"10\" height=\"10\" fill=\"%3\"/>"
                              "<text x=\"%4\" y=\"%5\">%6</text>")
                   .arg(x)
                   .arg(chartHeight - 16)
                   .arg(key.colour)
                   .arg(x + 14)
                   .arg(chartHeight - 7)
                   .arg(esc(key.label));
        // The text's width is estimated at 7 a character, with 24 for the colour square and the
        // gaps: "Won" moves the next entry from 70 to 115.
        x += 24 + 7 * int(key.label.size());
    }
    return svg + QStringLiteral("</svg>");
}

} // namespace

QString title(const QString& pirate, const QString& ocean) {
    return QStringLiteral("Voyage of %1 on the %2 ocean").arg(pirate, ocean);
}

// Plunder is split by who took it, and goods count for won battles alone, while greedy hits are
// added up whatever the result.
Totals totals(const VoyageLedger& ledger) {
    Totals t;
    for (const BattleRecord& b : ledger.battles) {
        ++t.battles;
        switch (b.result) {
        case BattleRecord::Result::Won:
            ++t.won;
            t.plunderWon += b.plunder;
            t.goods += b.goods;
            break;
        case BattleRecord::Result::Lost:
            ++t.lost;
            t.plunderLost += b.plunder;
            break;
        // Takes in every result but won and lost, so a battle in progress held in the list would
        // count as disengaged.
        default:
            ++t.disengaged;
            break;
        }
        t.greedies += b.greedyTotal();
    }
    return t;
}

QString resultText(BattleRecord::Result result) {
    switch (result) {
    case BattleRecord::Result::Won:
        return QStringLiteral("Won");
    case BattleRecord::Result::Lost:
        return QStringLiteral("Lost");
    case BattleRecord::Result::Disengaged:
        return QStringLiteral("Disengaged");
    // Leaves the switch for the return below, which also answers for a value outside the
    // enumeration.
    case BattleRecord::Result::Fighting:
        break;
    }
    return QStringLiteral("Fighting");
}

// The index counts from 0 and must lie within the battles; the label counts from 1. A battle
// without an enemy name is labelled by its number alone, with no trailing space.
QString battleLabel(const VoyageLedger& ledger, qsizetype index) {
    const QString& enemy = ledger.battles.at(index).enemy;
    return QString::number(index + 1) + (enemy.isEmpty() ? QString() : QLatin1Char(' ') + enemy);
}

QList<std::pair<QString, int>> greediesByPirate(const VoyageLedger& ledger) {
    // The map hands the pirates back in name order, and the stable sort below keeps that order
    // among equal counts: Ann 1, Bob 3, Cid 1 becomes Bob, Ann, Cid. An unstable sort could swap
    // Ann and Cid.
    QMap<QString, int> hits;
    for (const BattleRecord& b : ledger.battles) {
        for (auto it = b.greedies.cbegin(); it != b.greedies.cend(); ++it) {
            hits[it.key()] += it.value();
        }
    }
    QList<std::pair<QString, int>> list;
    for (auto it = hits.cbegin(); it != hits.cend(); ++it) {
        list.append({it.key(), it.value()});
    }
    std::stable_sort(list.begin(), list.end(),
                     [](const auto& a, const auto& b) { return a.second > b.second; });
    return list;
}

QString lastBattleSummary(const VoyageLedger& ledger) {
    if (ledger.battles.isEmpty()) {
        return {};
    }
    const BattleRecord& last = ledger.battles.last();
    const QString against = last.enemy.isEmpty() ? QStringLiteral("in the last battle")
                                                 : QStringLiteral("against the ") + last.enemy;
    if (last.greedies.isEmpty()) {
        return QStringLiteral("No greedy hits ") + against;
    }
    // A ledger of just this battle lets greediesByPirate() do the ordering, so the chat line lists
    // pirates in the same manner as the voyage's chart.
    VoyageLedger one;
    one.battles << last;
    QStringList parts;
    for (const auto& [pirate, hits] : greediesByPirate(one)) {
        parts << pirate + QLatin1Char(' ') + QString::number(hits);
    }
    return QStringLiteral("Greedy hits ") + against + QStringLiteral(": ") +
           parts.join(QStringLiteral(", ")) +
           QStringLiteral(" (%1 in all)").arg(last.greedyTotal());
}

bool copyToChat(Context& ctx, Channel channel) {
    const QString summary = lastBattleSummary(ctx.ledger);
    // A first free slot of 1 is counted as 2, so the message is accepted only if there is room at
    // slot 2 or beyond. Nothing is queued when this returns false.
    if (summary.isEmpty() || std::max(ctx.chatQueue.nextFree(), 2) > ChatQueue::slotCount) {
        return false;
    }
    ctx.chatQueue.enqueueDelayed((channel == Channel::Vessel ? QStringLiteral("\r/vessel ")
                                                             : QStringLiteral("\r/officer ")) +
                                 summary);
    return true;
}

QString plunderChart(const VoyageLedger& ledger) {
    QList<Bar> bars;
    for (qsizetype i = 0; i < ledger.battles.size(); ++i) {
        const BattleRecord& b = ledger.battles[i];
        // Lost plunder is drawn upwards like won plunder, and only the colour tells them apart.
        // The axis label is the bare number to keep it short; the enemy's name is in the tip.
        bars.append({QString::number(i + 1), b.plunder, colourOf(b.result),
                     battleLabel(ledger, i) + QStringLiteral(": ") + resultText(b.result) +
                         QStringLiteral(", ") + number(b.plunder) +
                         QStringLiteral(" pieces of eight")});
    }
    return columns(QStringLiteral("Plunder per battle (PoE)"), bars,
                   {{wonColour, QStringLiteral("Won")},
                    {lostColour, QStringLiteral("Lost")},
                    {otherColour, QStringLiteral("Disengaged")}});
}

QString greedyChart(const VoyageLedger& ledger) {
    QList<Bar> bars;
    // Bars follow the order of the list, so the pirate with the most hits stands at the left. One
    // colour serves them all, hence no key.
    for (const auto& [pirate, hits] : greediesByPirate(ledger)) {
        bars.append(
            {pirate, hits, greedyColour, pirate + QStringLiteral(": %1 greedy hits").arg(hits)});
    }
    return columns(QStringLiteral("Greedy hits per pirate"), bars);
}

QString aboardChart(const VoyageLedger& ledger) {
    QList<Bar> bars;
    for (qsizetype i = 0; i < ledger.battles.size(); ++i) {
        const qsizetype aboard = ledger.battles[i].aboard.size();
        bars.append({QString::number(i + 1), aboard, aboardColour,
                     battleLabel(ledger, i) + QStringLiteral(": %1 pirates aboard").arg(aboard)});
    }
    return columns(QStringLiteral("Pirates aboard per battle"), bars);
}

QByteArray html(const VoyageLedger& ledger, const QString& title) {
    const Totals t = totals(ledger);
    QString page =
        QStringLiteral("<!DOCTYPE html>\n<html lang=\"en\"><head><meta charset=\"utf-8\">"
                       "<title>%1</title><style>"
                       "body{font-family:'DejaVu Sans',Arial,sans-serif;margin:24px;color:#212121}"
                       "h1{font-size:22px}table{border-collapse:collapse;margin-top:12px}"
                       "th,td{border:1px solid #bdbdbd;padding:3px 8px;font-size:13px;"
                       "vertical-align:top}th{background:#eeeeee}td.n{text-align:right}"
                       ".charts svg{margin:8px 8px 0 0;border:1px solid #e0e0e0}"
                       "</style></head><body>\n<h1>%1</h1>\n")
            .arg(esc(title));
    page += QStringLiteral("<p>Battles: %1 (won %2, lost %3, disengaged %4). Plundered: %5 "
                           "pieces of eight and %6 units of goods; lost to the enemy: %7 pieces "
                           "of eight. Greedy hits: %8.</p>\n")
                .arg(t.battles)
                .arg(t.won)
                .arg(t.lost)
                .arg(t.disengaged)
                .arg(number(t.plunderWon))
                .arg(t.goods)
                .arg(number(t.plunderLost))
                .arg(t.greedies);
    // The charts go in unescaped because they are markup already; escaping them here would show
    // their source as text.
    page += QStringLiteral("<div class=\"charts\">\n") + plunderChart(ledger) + QLatin1Char('\n') +
            greedyChart(ledger) + QLatin1Char('\n') + aboardChart(ledger) +
            QStringLiteral("\n</div>\n");
    page += QStringLiteral("<table><tr><th>#</th><th>Start</th><th>End</th><th>Enemy</th>"
                           "<th>Result</th><th>Plunder</th><th>Goods</th><th>Greedy hits</th>"
                           "<th>Aboard</th><th>Score</th></tr>\n");
    for (qsizetype i = 0; i < ledger.battles.size(); ++i) {
        const BattleRecord& b = ledger.battles[i];
        QStringList greedy;
        for (auto it = b.greedies.cbegin(); it != b.greedies.cend(); ++it) {
            greedy << esc(it.key()) + QLatin1Char(' ') + QString::number(it.value());
        }
        // The texts are passed to one arg() call, which fills all its places in a single pass.
        // Chained calls would search text already put in, so an enemy name containing "%5" would
        // be changed.
        page +=
            QStringLiteral("<tr><td class=\"n\">%1</td><td>%2</td><td>%3</td><td>%4</td>"
                           "<td>%5</td><td class=\"n\">%6</td><td class=\"n\">%7</td>"
                           "<td>%8</td><td>%9</td>")
                .arg(i + 1)
                .arg(b.start.toString(QStringLiteral("yyyy-MM-dd HH:mm:ss")),
                     b.end.toString(QStringLiteral("HH:mm:ss")), esc(b.enemy), resultText(b.result),
                     number(b.plunder), QString::number(b.goods), greedy.join(QStringLiteral(", ")),
                     QString::number(b.aboard.size()) + QStringLiteral(": ") +
                         esc(b.aboard.join(QStringLiteral(", "))));
        // Added apart from the rest because that single call takes at most nine strings and the
        // score is then filled into a pattern of its own.
        page += QStringLiteral("<td>%1</td></tr>\n").arg(esc(b.score));
    }
    page += QStringLiteral("</table>\n</body></html>\n");
    return page.toUtf8();
}

Result<> writeHtml(const VoyageLedger& ledger, const QString& path, const QString& title) {
    return textfile::writeBytes(path, html(ledger, title));
}

Result<> writeCsv(const VoyageLedger& ledger, const QString& path) {
    return textfile::writeBytes(path, ledgerfile::csv(ledger.battles));
}

// The page is written first, and a failure there returns before the CSV is tried. If only the CSV
// fails, the new page stays in the folder. An existing folder is no failure, and files of these
// two names in it are replaced.
Result<> write(const VoyageLedger& ledger, const QString& folder, const QString& title) {
    if (!QDir().mkpath(folder)) {
        return Failed{QStringLiteral("cannot make the folder ") + folder};
    }
    const QDir dir(folder);
    if (Result<> html = writeHtml(ledger, dir.filePath(QStringLiteral("voyage.html")), title);
        !html) {
        return html;
    }
    return writeCsv(ledger, dir.filePath(QStringLiteral("voyage.csv")));
}

} // namespace th::voyagereport
