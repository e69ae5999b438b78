#pragma once

#include "booty/PillageRows.h"

#include <QByteArray>
#include <QByteArrayView>

#include <vector>

namespace th {

// The rows of a pillage table as lines of the back-up file (PillageRow::writeLatin1, each ended
// by CR LF), kept from one call to the next so that only the chunks of rows that changed are
// formatted again: a chunk that still shares its data with the one kept holds the same rows
// (PillageRows::chunks). Keeping a chunk holds a share of it, so its data cannot be changed or
// reused meanwhile; the table's owner copies the chunk when it next changes it. One thread at a
// time (the file writer's).
class PillageLines {
public:
    // `head`, then the rows' lines.
    QByteArray bytes(const PillageRows& rows, QByteArrayView head = {});

private:
    struct Formatted {
        PillageRows::Chunk chunk;
        QByteArray lines;
    };
    std::vector<Formatted> kept_;
};

} // namespace th
