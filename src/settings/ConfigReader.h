#pragma once

#include "core/ProgramFolder.h"
#include "core/ReferenceData.h"
#include "core/Result.h"

#include <QString>
#include <QStringList>

namespace th {

// Config.txt, the game facts the program does not hard-code: named sections, each a header line,
// one skipped line, then its entries up to a line of ten hyphens or the end of the file.

// Every section but NATIVE LANGUAGES. A section whose header is missing is empty (the booty
// split then is one hundred percent). Ship blocks numbered outside 1 to 20, field lines beyond
// the 25th of a block and field lines before the first block are ignored.
ReferenceData parseReferenceData(const QStringList& configLines);

// The content of the file. Fails, naming the path, when the file cannot be read or names no
// ocean.
Result<ReferenceData> readReferenceData(const QString& configPath);

// Fails for a file that is there but not whole, saying what is wrong: a section the reader uses
// missing or without its end line, or a last line not finished (a copy cut short). A file that
// cannot be read at all passes (readReferenceData says why).
Result<> referenceDataWhole(const QString& configPath);

// The language of `ocean` from NATIVE LANGUAGES: the rest of the last line "<ocean>=...",
// "English" when there is none.
QString nativeLanguage(const QStringList& configLines, const QString& ocean);

// The language whose chat pattern file serves `ocean`: its native language when
// Languages/<language>.txt exists in the program folder, else "English".
QString oceanLanguage(const ProgramFolder& folder, const QString& ocean);

} // namespace th
