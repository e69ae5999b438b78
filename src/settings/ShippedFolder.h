#pragma once

#include <QString>

namespace th {

// An installed Tallyhand ships its program folder read-only under the data folder
// (<prefix>/share/tallyhand beside <prefix>/bin/tallyhand); each user works in a copy of his own.

// The shipped program folder of a program installed in `applicationDir`; empty when the program
// runs from a build tree (no shipped folder beside it).
QString installedShippedFolder(const QString& applicationDir);

// The user's own program folder of an installed program: ~/.local/share/Tallyhand.
QString userProgramFolder();

// Copies every file of `shipped` that `target` lacks, making folders as needed; files already in
// `target` (the user's lists, options and pirate table) are never touched. False when a file
// could not be copied.
bool addMissingFiles(const QString& shipped, const QString& target);

} // namespace th
