#pragma once

#include "core/ProgramFolder.h"

#include <QString>

#include <optional>

namespace th {

// The files the program cannot run without, checked whole before anything is written: Config.txt
// must name an ocean and hold every section with its end line, and the chat pattern file of every
// ocean's language (English for an ocean without a file of its own) must be there with all its
// patterns (PatternTable::fileProblem). The problem, naming the file and what is wrong with it,
// or nothing.
std::optional<QString> damagedStartupFile(const ProgramFolder& folder);

} // namespace th
