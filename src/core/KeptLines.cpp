#include "core/KeptLines.h"

#include <QHash>

namespace th {

namespace {

// The same string, not only the same text: the same data, so the same bytes once encoded.
bool sameString(const QString& a, const QString& b) {
    return a.constData() == b.constData() && a.size() == b.size();
}

} // namespace

void KeptLines::add(std::vector<Piece>& pieces, Piece next) {
    if (!pieces.empty() && pieces.back().count + next.count <= pieceLines) {
        pieces.back().count += next.count;
        pieces.back().bytes += next.bytes;
        return;
    }
    pieces.push_back(std::move(next));
}

void KeptLines::encode(const QStringList& lines, qsizetype from, qsizetype to,
                       std::vector<Piece>& into) {
    while (from < to) {
        // A long run is cut into pieces of pieceLines lines, the last taking what is left (up to
        // twice as many), so that none ends up a line or two long.
        const qsizetype left = to - from;
        const qsizetype count = left <= 2 * pieceLines ? left : pieceLines;
        add(into, {from, count, textfile::linesBytes(lines.mid(from, count))});
        from += count;
    }
}

textfile::Pieces KeptLines::bytes(const QStringList& lines) {
    // Where each piece made last time began: a run of the new lines that begins with the same
    // string may be that piece again.
    QHash<const QChar*, qsizetype> starts;
    starts.reserve(qsizetype(pieces_.size()));
    for (qsizetype p = 0; p < qsizetype(pieces_.size()); ++p) {
        const QChar* first = lines_[pieces_[std::size_t(p)].first].constData();
        if (!starts.contains(first)) {
            starts.insert(first, p);
        }
    }
    const qsizetype n = lines.size();
    const auto standsAt = [&](const Piece& piece, qsizetype at) {
        if (at + piece.count > n) {
            return false;
        }
        for (qsizetype k = 0; k < piece.count; ++k) {
            if (!sameString(lines[at + k], lines_[piece.first + k])) {
                return false;
            }
        }
        return true;
    };
    std::vector<Piece> made;
    qsizetype unencoded = 0; // the first line not yet in a piece
    qsizetype i = 0;
    while (i < n) {
        const auto start = starts.constFind(lines[i].constData());
        if (start != starts.cend() && standsAt(pieces_[std::size_t(*start)], i)) {
            encode(lines, unencoded, i, made);
            const Piece& kept = pieces_[std::size_t(*start)];
            add(made, {i, kept.count, kept.bytes});
            i += kept.count;
            unencoded = i;
        } else {
            ++i;
        }
    }
    encode(lines, unencoded, n, made);
    lines_ = lines;
    pieces_ = std::move(made);
    QList<QByteArray> pieces;
    pieces.reserve(qsizetype(pieces_.size()));
    for (const Piece& piece : pieces_) {
        pieces.append(piece.bytes);
    }
    return pieces;
}

} // namespace th
