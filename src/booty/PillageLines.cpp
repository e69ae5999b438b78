#include "booty/PillageLines.h"

namespace th {

namespace {

constexpr qsizetype lineWidth = PillageRow::width + 2;

QByteArray formatted(const PillageRows::Chunk& chunk) {
    QByteArray lines(chunk.size() * lineWidth, Qt::Uninitialized);
    char* out = lines.data();
    for (const PillageRow& row : chunk) {
        out = row.writeLatin1(out);
        *out++ = '\r';
        *out++ = '\n';
    }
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
            kept = {chunk, formatted(chunk)};
        }
        pieces.append(kept.lines);
    }
    return pieces;
}

} // namespace th
