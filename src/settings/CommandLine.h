#pragma once

#include <QString>
#include <QStringList>

#include <optional>

class QCommandLineParser;

namespace th::cli {

// Every program and tool ends with one of these: done, the work failed (a file that cannot be
// read, a folder that would not start, a refused course), or the command line was wrong.
inline constexpr int done = 0;
inline constexpr int failed = 1;
inline constexpr int usage = 2;

// The closing lines of every --help: the three exit statuses, `failure` saying what a failure of
// the work is for this program.
QString exitStatusHelp(const QString& failure);

// Parses `arguments` (the program's own path first) with `parser`, which holds the program's
// options; the help and version options are added here. Answers --help (usage, every option and
// exitStatusHelp(failure)) and --version on standard output; a wrong command line is named on
// standard error. Returns the status to exit with when the program ends here, nothing when it
// goes on.
std::optional<int> parse(QCommandLineParser& parser, const QStringList& arguments,
                         const QString& failure);

// "<program>: message" on standard error, with a pointer to --help; returns usage.
int usageError(const QString& message);

// "<program>: message" on standard error; returns failed.
int failure(const QString& message);

} // namespace th::cli
