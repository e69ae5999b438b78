#pragma once

#include "core/Result.h"
#include "core/VoyageLedger.h"

#include <QByteArray>
#include <QList>
#include <QString>

#include <utility>

namespace th {

struct Context;

// What the voyage report shows, from the ledger: the totals, the chart series, the one-line
// summary said in chat, and the self-contained HTML page with its charts drawn as SVG. The report
// window draws the same series with its chart library.
namespace voyagereport {

struct Totals {
    int battles = 0;
    int won = 0;
    int lost = 0;
    int disengaged = 0;
    qint64 plunderWon = 0;  // pieces of eight plundered in won battles
    qint64 plunderLost = 0; // and taken by the enemy in lost ones
    int goods = 0;          // units of goods plundered in won battles
    int greedies = 0;
};
// "Voyage of Bob on the Emerald ocean": the report's title.
QString title(const QString& pirate, const QString& ocean);

// The finished battles of the voyage.
Totals totals(const VoyageLedger& ledger);

// "Won", "Lost" or "Disengaged" ("Fighting" for the battle in progress).
QString resultText(BattleRecord::Result result);
// A battle's label on the charts: its number and the enemy, "3 Cheap Mako".
QString battleLabel(const VoyageLedger& ledger, qsizetype index);
// Greedy hits per pirate over the voyage's finished battles, most first, then by name.
QList<std::pair<QString, int>> greediesByPirate(const VoyageLedger& ledger);

// The summary of the last finished battle's greedy hits, most first:
// "Greedy hits against the Cheap Mako: Bob 3, Ann 1 (4 in all)", or
// "No greedy hits against the Cheap Mako"; empty before the first battle.
QString lastBattleSummary(const VoyageLedger& ledger);

enum class Channel { Vessel, Officer };
// "Copy to chat": the summary onto the chat queue for vessel or officer chat. False when there
// is no battle to sum up or the queue is full.
bool copyToChat(Context& ctx, Channel channel);

// The whole report as one HTML page: totals, the three charts as inline SVG and the battle table.
QByteArray html(const VoyageLedger& ledger, const QString& title);
// The charts alone, as SVG documents.
QString plunderChart(const VoyageLedger& ledger);
QString greedyChart(const VoyageLedger& ledger);
QString aboardChart(const VoyageLedger& ledger);

// "Export HTML" and "Export CSV" (the ledger file's form): the file written whole, atomically.
// Each fails with the system's reason.
Result<> writeHtml(const VoyageLedger& ledger, const QString& path, const QString& title);
Result<> writeCsv(const VoyageLedger& ledger, const QString& path);
// Both into `folder`, made when missing, as "voyage.html" and "voyage.csv".
Result<> write(const VoyageLedger& ledger, const QString& folder, const QString& title);

} // namespace voyagereport
} // namespace th
