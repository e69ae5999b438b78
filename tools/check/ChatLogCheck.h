#pragma once

#include "core/Result.h"

#include <QString>

namespace th {

// Reads the chat log `chatLog` with the language file of the program folder `folder` and prints
// what the file misses (LanguageCheck's report) on standard output, showing how far it has read
// on standard error while that is a terminal. Fails, naming the file, when the log or the
// language file cannot be read.
Result<> checkChatLog(const QString& chatLog, const QString& folder);

} // namespace th
