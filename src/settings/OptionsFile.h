#pragma once

#include "core/DamagedFile.h"
#include "core/OptionStore.h"
#include "core/Result.h"

#include <QString>
#include <QStringList>

namespace th {

struct Context;

// Users/Options.txt: every option of the options window, in twelve "==Name==" sections.

// The options a new file holds.
OptionStore newFileOptions();

// The content written when the file is missing or too short to be a real options file.
QStringList newOptionsLines();

// The file as written at program end and by the options window's "Close".
QStringList optionsLines(const OptionStore& store);

// Resets `store` to its defaults, then reads the file, writing nothing. A missing file, or a
// damaged one (fewer than 28 lines), is read as the new-file content. A file whose lines end in a
// lone CR is read as those lines. Pillage entries 1, 3 and 14 are always read as off. An IconPos
// or IconLevel line that is not a whole number leaves its entry at the default and still takes
// its place, so the entries after it stay where they are.
FileFound peekOptions(const QString& path, OptionStore& store);

// The sign-in's read: peekOptions, then the lines read are saved back (the protected Pillage
// entries as "-"), a missing file created with the new-file content. A damaged file is first kept
// aside (damagedfile::keepAside, named from `now`) and what the officer is told goes to `notice`;
// one that cannot be kept aside is not written over. Fails with the system's reason when the
// save failed (the store is filled regardless).
Result<> readOptions(const QString& path, OptionStore& store, const QDateTime& now,
                     QString* notice = nullptr);

// Fails with the system's reason when the file could not be written.
Result<> writeOptions(const QString& path, const OptionStore& store);

// Users/Options.txt of the context's program folder, rewritten from its options through its file
// writer, waiting for it. Fails with the system's reason; the writer reports the failure to the
// program's log as well.
Result<> saveOptions(Context& ctx);

} // namespace th
