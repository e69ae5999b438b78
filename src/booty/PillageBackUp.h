#pragma once

#include <QString>
#include <QStringList>

#include <optional>

namespace th {

struct Context;
class ProgramFolder;

namespace pillage {

// Users/PillageBU<n>.txt
QString backUpPath(const ProgramFolder& folder, int slot);
// The slot of the sign-in before: n - 1, and 5 before 1.
int previousSlot(int slot);

// A back-up file as a table: line 0 becomes the header, every further non-empty line is read
// with PillageRow::parse and written back in the fixed layout. Nothing when it cannot be read.
std::optional<QStringList> readBackUp(const QString& path);

// After every change: the whole table to this sign-in's back-up file (atomically), then the open
// booty manager redraws. A file that cannot be written is reported in "THLog".
void saveAndShow(Context& ctx);

} // namespace pillage
} // namespace th
