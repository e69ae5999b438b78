#pragma once

#include "core/TextFile.h"

#include <QByteArray>
#include <QStringList>

#include <vector>

namespace th {

// A file of lines (textfile::linesBytes) made again from one version of its lines to the next, in
// pieces of a few dozen lines: a run of lines that are still the very strings of a piece made last
// time (sharing their data) takes that piece's bytes wherever it now stands, and only the lines
// outside such runs are encoded, so one entry added to, changed in or taken from a long list
// encodes at most a piece's worth of lines. The last version is held, so its strings can neither
// change nor be freed and reused meanwhile. For one thread at a time (the file writer's).
class KeptLines {
public:
    textfile::Pieces bytes(const QStringList& lines);

private:
    // Lines newly encoded go into pieces of at most twice this many, and neighbours shorter
    // together than this are joined.
    static constexpr qsizetype pieceLines = 32;

    struct Piece {
        qsizetype first = 0; // its first line in lines_
        qsizetype count = 0;
        QByteArray bytes;
    };
    // Puts the next piece after the others, joined to the one before when both are short: a
    // list grows an entry at a time, and pieces kept as they first came would be a line or two
    // long each.
    static void add(std::vector<Piece>& pieces, Piece next);
    // Encodes lines [from, to) as pieces of the new version.
    void encode(const QStringList& lines, qsizetype from, qsizetype to, std::vector<Piece>& into);

    QStringList lines_;
    std::vector<Piece> pieces_;
};

} // namespace th
