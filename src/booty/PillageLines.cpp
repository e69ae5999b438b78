#include "booty/PillageLines.h"

#include <algorithm>

namespace th {

namespace {

constexpr qsizetype lineWidth = PillageRow::width + 2;

// The chunk's lines. The rows at its start and at its end that are the rows `before` had are
// taken from `beforeLines`, the lines made of them then: a row put in, taken out or changed
// formats that row.
QByteArray formatted(const PillageRows::Chunk& chunk, const PillageRows::Chunk& before,
                     const QByteArray& beforeLines) {
    const qsizetype n = chunk.size();
    const qsizetype m = before.size();
    qsizetype head = 0;
    while (head < n && head < m && chunk[head] == before[head]) {
        ++head;
    }
    qsizetype tail = 0;
    while (tail < n - head && tail < m - head && chunk[n - 1 - tail] == before[m - 1 - tail]) {
        ++tail;
    }
    QByteArray lines(n * lineWidth, Qt::Uninitialized);
    char* out = std::copy_n(beforeLines.constData(), head * lineWidth, lines.data());
    for (qsizetype r = head; r < n - tail; ++r) {
        out = chunk[r].writeLatin1(out);
        *out++ = '\r';
        *out++ = '\n';
    }
    std::copy_n(beforeLines.constData() + (m - tail) * lineWidth, tail * lineWidth, out);
    return lines;
}

} // namespace

textfile::Pieces PillageLines::bytes(const PillageRows& rows, const QByteArray& head) {
    const QList<PillageRows::Chunk>& chunks = rows.chunks();
    kept_.resize(std::size_t(chunks.size()));
    QList<QByteArray> pieces;
    pieces.reserve(chunks.size() + 1);
    pieces.append(head);
    for (qsizetype i = 0; i < chunks.size(); ++i) {
        const PillageRows::Chunk& chunk = chunks[i];
        Formatted& kept = kept_[std::size_t(i)];
        if (kept.chunk.constData() != chunk.constData() || kept.chunk.size() != chunk.size()) {
            kept = {chunk, formatted(chunk, kept.chunk, kept.lines)};
        }
        pieces.append(kept.lines);
    }
    return pieces;
}

} // namespace th
