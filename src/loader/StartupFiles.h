#pragma once

#include "core/ProgramFolder.h"
#include "core/Result.h"

namespace th {

// The files the program cannot run without, checked whole before anything is written: Config.txt
// must name an ocean and hold every section with its end line, and the chat pattern file of every
// ocean's language (English for an ocean without a file of its own) must be there with all its
// patterns (PatternTable::checkFile). Fails with the first problem, naming the file and what is
// wrong with it.
Result<> checkStartupFiles(const ProgramFolder& folder);

} // namespace th
