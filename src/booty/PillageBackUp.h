#pragma once

#include "booty/PillageRows.h"
#include "core/Result.h"
#include "core/TextFile.h"

#include <QByteArray>
#include <QString>

namespace th {

class PillageLines;
struct Context;
class ProgramFolder;

namespace pillage {

// Users/PillageBU<n>.txt
QString backUpPath(const ProgramFolder& folder, int slot);
// The slot of the sign-in before: n - 1, and 5 before 1.
int previousSlot(int slot);

// Why a back-up file gave no table.
struct BackUpFault {
    enum class Kind { Unreadable, Damaged };
    Kind kind = Kind::Unreadable;
    QString why; // the system's reason, or what is damaged ("holds no pirate")
};

// A back-up file as a table: line 0 is the header, every further line a row in its fixed layout
// (PillageRow::parse), blank lines left out. Fails when it cannot be read, or when it is damaged:
// no header, a row torn or of another shape, or no row at all (a back-up that would empty the
// table is no back-up).
Result<PillageRows, BackUpFault> readBackUp(const QString& path);
// The file's bytes: the header, then each row in its fixed layout, every line ended by CR LF.
QByteArray backUpBytes(const PillageRows& table);
// The same in pieces, formatting again only the rows that changed since `lines` last made them.
textfile::Pieces backUpBytes(const PillageRows& table, PillageLines& lines);

// After every change: the whole table, as it stands when the writer's round goes, is written to
// this sign-in's back-up file (atomically, by the context's file writer; the rows that did not
// change since the last round are not formatted again), then the open booty manager redraws. A file
// that cannot be written is reported in "THLog".
void saveAndShow(Context& ctx);

} // namespace pillage
} // namespace th
