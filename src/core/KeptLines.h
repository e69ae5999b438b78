#pragma once

#include <QByteArray>
#include <QStringList>

namespace th {

// A file of lines (textfile::linesBytes) made again from one version of its lines to the next:
// the lines at its start and at its end that are still the very strings of the last version
// (sharing their data) are copied from the bytes made then, and only those between are encoded,
// so one entry added to, changed in or taken from a long list encodes about one line. The last
// version is held, so its strings can neither change nor be freed and reused meanwhile. For one
// thread at a time (the file writer's).
class KeptLines {
public:
    QByteArray bytes(const QStringList& lines);

private:
    QStringList lines_;
    QByteArray bytes_;
};

} // namespace th
