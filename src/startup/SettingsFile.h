#pragma once

#include "core/OptionStore.h"

#include <QString>
#include <QStringList>

namespace th {

// Users/Settings.txt: five value lines (chat window look, Universal Pirate) and a fixed footer
// explaining them.

QStringList newSettingsLines();

// Creates the file with its defaults when missing, then reads it: lines 1, 2, 3 and 5 are on
// exactly when they are "+", line 4 is the raw chat window geometry. False when a missing file
// could not be created.
bool readSettings(const QString& path, WindowSettings& settings);

// Rewrites lines 1, 2, 3 and 5 from `settings`, and line 4 only when `saveGeometry` (the chat log
// window existed in this run); every other line is kept. Lines a short or missing file lacks are
// taken from the new-file content. False when the file could not be written, with the system's
// reason in `error` when given.
bool writeSettings(const QString& path, const WindowSettings& settings, bool saveGeometry,
                   QString* error = nullptr);

} // namespace th
