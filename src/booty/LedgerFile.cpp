/*
 * Turns finished battles into CSV bytes and CSV bytes back into battles. On the way out csvLine()
 * lays one battle out as fields and quotes them, and csv() or KeptCsv puts the lines after the
 * header. On the way in records() splits the text, battle() checks one line and builds a record
 * from it, and read() gathers the records and counts the rejects. Both directions share the column
 * list, the time format and the result names, so changing one of these also makes files written
 * before the change unreadable in part or whole.
 */
#include "booty/LedgerFile.h"

#include "core/ProgramFolder.h"

#include <QFileInfo>

#include <algorithm>
#include <iterator>
#include <optional>
#include <utility>

namespace th::ledgerfile {

namespace {

const QString timeFormat = QStringLiteral("yyyy-MM-dd HH:mm:ss");
// The order here must match the list in csvLine() and the indexes f[0] to f[9] in battle(). The
// size is also the number of fields battle() demands of a line.
const QStringList columns{QStringLiteral("start"),    QStringLiteral("end"),
                          QStringLiteral("enemy"),    QStringLiteral("result"),
                          QStringLiteral("plunder"),  QStringLiteral("goods"),
                          QStringLiteral("greedies"), QStringLiteral("aboard"),
                          QStringLiteral("score"),    QStringLiteral("greedies_paid")};

// Indexed by the number of BattleRecord::Result, so the order must follow that enum.
const char* const resultNames[] = {"fighting", "won", "lost", "disengaged"};

QString field(const QString& text) {
    if (!text.contains(QLatin1Char(',')) && !text.contains(QLatin1Char('"')) &&
        !text.contains(QLatin1Char('\n')) && !text.contains(QLatin1Char('\r'))) {
        return text;
    }
    // Inner quotes are doubled before the outer pair goes on, or the outer pair would be doubled
    // too: Bob "Red" becomes "Bob ""Red""".
    QString quoted = text;
    quoted.replace(QLatin1Char('"'), QStringLiteral("\"\""));
    return QLatin1Char('"') + quoted + QLatin1Char('"');
}

// The lines of a CSV text, each split into its fields; a quoted field may hold line breaks.
QList<QStringList> records(const QString& text) {
    QList<QStringList> lines;
    QStringList fields;
    QString current;
    bool quoted = false;
    // True once the line has shown a comma, a quote or a character. It keeps a line holding only
    // "" as one empty field, while a blank line is dropped.
    bool any = false;
    for (qsizetype i = 0; i < text.size(); ++i) {
        const QChar c = text.at(i);
        if (quoted) {
            // Two quotes in a row inside a quoted field are one literal quote. Stepping over the
            // second keeps it from being read as the closing one.
            if (c == QLatin1Char('"') && i + 1 < text.size() &&
                text.at(i + 1) == QLatin1Char('"')) {
                current += c;
                ++i;
            } else if (c == QLatin1Char('"')) {
                quoted = false;
            } else {
                current += c;
            }
        } else if (c == QLatin1Char('"')) {
            quoted = true;
            any = true;
        } else if (c == QLatin1Char(',')) {
            fields << std::exchange(current, {});
            any = true;
        } else if (c == QLatin1Char('\r') || c == QLatin1Char('\n')) {
            // CR LF, a lone CR and a lone LF each end a line.
            if (c == QLatin1Char('\r') && i + 1 < text.size() &&
                text.at(i + 1) == QLatin1Char('\n')) {
                ++i;
            }
            if (any || !current.isEmpty()) {
                fields << std::exchange(current, {});
                lines << std::exchange(fields, {});
            }
            any = false;
        } else {
            current += c;
            any = true;
        }
    }
    // The last line may lack a line end. A quote never closed also ends here, with the rest of the
    // text in its field.
    if (any || !current.isEmpty()) {
        fields << current;
        lines << fields;
    }
    return lines;
}

// QMap runs in key order, so equal hits give equal text: Bob 3 and Ann 2 are written
// "Ann=2;Bob=3".
QString greedyField(const QMap<QString, int>& greedies) {
    QStringList parts;
    for (auto it = greedies.cbegin(); it != greedies.cend(); ++it) {
        parts << it.key() + QLatin1Char('=') + QString::number(it.value());
    }
    return parts.join(QLatin1Char(';'));
}

bool readGreedies(const QString& text, QMap<QString, int>& greedies) {
    for (const QString& part : text.split(QLatin1Char(';'), Qt::SkipEmptyParts)) {
        // The last "=" splits the part, so a name may hold one itself: "A=B=3" is 3 hits for
        // "A=B". With no "=", or no name before it, `ok` stays false and the whole field is
        // refused.
        const qsizetype equals = part.lastIndexOf(QLatin1Char('='));
        bool ok = false;
        const int hits = equals > 0 ? part.mid(equals + 1).toInt(&ok) : 0;
        if (!ok || hits < 0) {
            return false;
        }
        // A name listed twice adds up: "Bob=1;Bob=2" gives 3.
        greedies[part.left(equals)] += hits;
    }
    return true;
}

std::optional<BattleRecord> battle(const QStringList& f) {
    if (f.size() != columns.size()) {
        return std::nullopt;
    }
    BattleRecord b;
    b.start = QDateTime::fromString(f[0], timeFormat);
    b.end = QDateTime::fromString(f[1], timeFormat);
    b.enemy = f[2];
    // The search starts at the second name, so "fighting" is refused: a ledger line has to be a
    // finished battle.
    const auto result = std::find(std::begin(resultNames) + 1, std::end(resultNames), f[3]);
    bool plunderOk = false;
    bool goodsOk = false;
    b.plunder = f[4].toLongLong(&plunderOk);
    b.goods = f[5].toInt(&goodsOk);
    // One bad field drops the whole line. readGreedies() may already have filled part of
    // b.greedies by then, which goes away with `b`.
    if (!b.start.isValid() || !b.end.isValid() || result == std::end(resultNames) || !plunderOk ||
        !goodsOk || b.plunder < 0 || b.goods < 0 || !readGreedies(f[6], b.greedies) ||
        (f[9] != QLatin1String("yes") && f[9] != QLatin1String("no"))) {
        return std::nullopt;
    }
    // Counted from the start of the array, not from where the search began, so "won" gives 1.
    b.result = BattleRecord::Result(result - std::begin(resultNames));
    b.aboard = f[7].split(QLatin1Char(';'), Qt::SkipEmptyParts);
    b.score = f[8];
    b.greediesPaid = f[9] == QLatin1String("yes");
    return b;
}

} // namespace

QString path(const ProgramFolder& folder, const QString& pirate, const QString& ocean) {
    return folder.profileFolder(pirate, ocean) + QStringLiteral("/VoyageLedger.csv");
}

QString archivePath(const QString& current, const QDateTime& when) {
    const QFileInfo info(current);
    return info.absolutePath() + QLatin1Char('/') + info.completeBaseName() + QLatin1Char('-') +
           when.toString(QStringLiteral("yyyyMMdd-HHmmss")) + QStringLiteral(".csv");
}

QByteArray csvHeader() {
    return (columns.join(QLatin1Char(',')) + QStringLiteral("\r\n")).toUtf8();
}

QByteArray csvLine(const BattleRecord& b) {
    const QStringList fields{b.start.toString(timeFormat),
                             b.end.toString(timeFormat),
                             b.enemy,
                             QLatin1String(resultNames[int(b.result)]),
                             QString::number(b.plunder),
                             QString::number(b.goods),
                             greedyField(b.greedies),
                             b.aboard.join(QLatin1Char(';')),
                             b.score,
                             b.greediesPaid ? QStringLiteral("yes") : QStringLiteral("no")};
    QStringList written;
    for (const QString& f : fields) {
        written << field(f);
    }
    return (written.join(QLatin1Char(',')) + QStringLiteral("\r\n")).toUtf8();
}

QByteArray csv(const QList<BattleRecord>& battles) {
    QByteArray bytes = csvHeader();
    for (const BattleRecord& b : battles) {
        bytes += csvLine(b);
    }
    return bytes;
}

textfile::Pieces KeptCsv::bytes(const QList<BattleRecord>& battles) {
    const qsizetype count = battles.size();
    // Lines past the current number of battles are cut off too, which covers battles taken away at
    // the end.
    const qsizetype kept = std::min({unchanged_, count, qsizetype(lines_.size())});
    lines_.resize(std::size_t(kept));
    for (qsizetype i = kept; i < count; ++i) {
        lines_.push_back(csvLine(battles[i]));
    }
    // The piece holding the first changed line is rebuilt whole, from kept and new lines. With 130
    // battles and the last one changed, kept is 129 and firstPiece is 2: the header and two full
    // pieces stay, and battles 128 and 129 are joined again.
    const qsizetype firstPiece = kept / pieceSize;
    if (pieces_.isEmpty()) {
        pieces_.append(csvHeader());
    }
    pieces_.resize(std::min(pieces_.size(), 1 + firstPiece));
    for (qsizetype from = firstPiece * pieceSize; from < count; from += pieceSize) {
        QByteArray piece;
        for (qsizetype i = from; i < std::min(count, from + pieceSize); ++i) {
            piece += lines_[std::size_t(i)];
        }
        pieces_.append(piece);
    }
    // All lines stand now, until changedFrom() lowers the mark. Several changes before the next
    // call leave the earliest one in force.
    unchanged_ = count;
    return pieces_;
}

QList<BattleRecord> read(const QByteArray& bytes, int* skipped) {
    QList<QStringList> lines = records(QString::fromUtf8(bytes));
    int bad = 0;
    QList<BattleRecord> battles;
    // Only an exact header is taken off; a differing one goes through battle() like the other
    // lines and counts as skipped.
    if (!lines.isEmpty() && lines.first() == columns) {
        lines.removeFirst();
    }
    for (const QStringList& line : std::as_const(lines)) {
        if (const auto b = battle(line)) {
            battles << *b;
        } else {
            ++bad;
        }
    }
    if (skipped) {
        *skipped = bad;
    }
    return battles;
}

} // namespace th::ledgerfile
