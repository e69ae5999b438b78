#pragma once

#include "core/DamagedFile.h"
#include "core/OptionStore.h"
#include "core/Result.h"

#include <QString>
#include <QStringList>

namespace th {

struct Context;

// Users/Settings.txt: five value lines (chat window look, Universal Pirate) and a fixed footer
// explaining them.

QStringList newSettingsLines();

// Reads the file, writing nothing: lines 1, 2, 3 and 5 are on exactly when they are "+", line 4
// is the raw chat window geometry. A missing file, or a damaged one (fewer than five lines, or a
// Universal Pirate line that is neither "+" nor "-"), is read as the defaults.
FileFound peekSettings(const QString& path, WindowSettings& settings);

// The sign-in's read: peekSettings, a missing file created with its defaults. A damaged file is
// kept aside (damagedfile::keepAside, named from `now`) and replaced by the defaults, and what
// the officer is told goes to `notice`; one that cannot be kept aside is not written over. Fails
// with the system's reason when a file could not be created.
Result<> readSettings(const QString& path, WindowSettings& settings, const QDateTime& now,
                      QString* notice = nullptr);

// Rewrites lines 1, 2, 3 and 5 from `settings`, and line 4 only when `saveGeometry` (the chat log
// window existed in this run); every other line is kept. Lines a short or missing file lacks are
// taken from the new-file content. Fails with the system's reason when the file could not be
// written.
Result<> writeSettings(const QString& path, const WindowSettings& settings, bool saveGeometry);

// Users/Settings.txt of the context's program folder, rewritten from its settings through its file
// writer (which reports a failure to the program's log). queueSettings returns at once;
// saveSettings waits and fails with the system's reason.
void queueSettings(Context& ctx, bool saveGeometry);
Result<> saveSettings(Context& ctx, bool saveGeometry);

} // namespace th
