#pragma once

#include "core/TextFile.h"
#include "core/VoyageLedger.h"

#include <QByteArray>
#include <QList>
#include <QString>

#include <algorithm>
#include <vector>

namespace th {

class ProgramFolder;

// The voyage ledger's file: one CSV table in UTF-8, a header line and then one line per finished
// battle, oldest first, lines ended by CR LF. Fields holding a comma, a double quote or a line
// break are quoted, a double quote inside doubled. The columns:
//
//   start, end      the battle's first and last line, "yyyy-MM-dd HH:mm:ss"
//   enemy           the enemy vessel, empty when no battle line named it
//   result          "won", "lost" or "disengaged"
//   plunder, goods  pieces of eight and units of goods the victors plundered
//   greedies        greedy hits per pirate, "Bob=3;Shane Fortune-seekin'=1"
//   aboard          the pirates who came out of the battle aboard, "Bob;Ann"
//   score           the damage counter's score as sent during the battle
//   greedies_paid   "yes" once the battle's greedy hits were paid, else "no"
//
// The same file is the report's CSV export.
namespace ledgerfile {

// "Users/<Pirate>_<Ocean>/VoyageLedger.csv": the voyage being sailed.
QString path(const ProgramFolder& folder, const QString& pirate, const QString& ocean);
// Where a finished voyage's file is kept when a new voyage starts, beside the current one:
// "VoyageLedger-<yyyyMMdd-HHmmss>.csv", the time the new voyage started.
QString archivePath(const QString& current, const QDateTime& when);

QByteArray csv(const QList<BattleRecord>& battles);

// csv() kept on the ledger's own thread from one round of the file writer to the next, in pieces
// of a few dozen battles: the lines of the battles before the first one that changed stand as they
// were made, and only the battles from it on are formatted again, so a battle added or changed
// formats one line, and the writer is handed the pieces, not a copy of the battles or of the file.
class KeptCsv {
public:
    // The battles from `first` on are not what they were when bytes() was last called: changed,
    // added or taken away.
    void changedFrom(qsizetype first) { unchanged_ = std::min(unchanged_, first); }
    // csv(battles), in pieces.
    textfile::Pieces bytes(const QList<BattleRecord>& battles);

private:
    // Battles to a piece.
    static constexpr qsizetype pieceSize = 64;

    std::vector<QByteArray> lines_; // each battle's line
    QList<QByteArray> pieces_;      // the header, then the lines of each pieceSize battles
    qsizetype unchanged_ = 0;       // the battles whose lines still stand
};
// The battles of a ledger file. A line that is not a battle (a wrong number of fields, a bad
// time, result or number) is left out and counted in `skipped`.
QList<BattleRecord> read(const QByteArray& bytes, int* skipped = nullptr);

} // namespace ledgerfile
} // namespace th
