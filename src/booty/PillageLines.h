#pragma once

#include "booty/PillageRows.h"
#include "core/TextFile.h"

#include <QByteArray>

#include <vector>

namespace th {

// The rows of a pillage table as lines of the back-up file (PillageRow::writeLatin1, each ended
// by CR LF), kept from one call to the next so that only the chunks of rows that changed are
// formatted again, and in them only the rows between those still the same at their start and
// their end: a chunk that still shares its data with the one kept holds the same rows
// (PillageRows::chunks). Keeping a chunk holds a share of it, so its data cannot be changed or
// reused meanwhile; the table's owner copies the chunk when it next changes it. One thread at a
// time (the file writer's).
class PillageLines {
public:
    // `head`, then the rows' lines, a piece for each chunk of rows: nothing is copied whole.
    textfile::Pieces bytes(const PillageRows& rows, const QByteArray& head = {});

private:
    struct Formatted {
        PillageRows::Chunk chunk;
        QByteArray lines;
    };
    std::vector<Formatted> kept_;
};

} // namespace th
