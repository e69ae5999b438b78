/*
 * Checks a language file against a real chat log. The ocean in the log's file name chooses the
 * language file, whose patterns are loaded after checkFile() has accepted it. Each line of the log
 * then goes to a LanguageCheck, whose report is printed at the end. Progress goes to standard
 * error, so it does not mix with a report sent to a file.
 */
#include "ChatLogCheck.h"

#include "core/ProgramFolder.h"
#include "monitor/LanguageCheck.h"
#include "monitor/LogTail.h"
#include "monitor/PatternTable.h"
#include "settings/ConfigReader.h"

#include <QFile>
#include <QFileInfo>
#include <QTextStream>

#include <cstdio>
#include <unistd.h>

namespace th {

namespace {

// Progress is shown after every this many bytes.
constexpr qint64 progressStep = 1 << 20;

// The ocean a chat log's file name names: "Bob_emerald_chat.log" -> "Emerald".
QString oceanOfLog(const QString& chatLog) {
    // A name without an underscore gives an empty ocean, which is passed on as it is.
    const QString ocean = QFileInfo(chatLog).completeBaseName().section(QLatin1Char('_'), 1, 1);
    return ocean.isEmpty() ? ocean : ocean.left(1).toUpper() + ocean.mid(1).toLower();
}

// One line of at most LogTail::maxLineLength bytes (the rest of a longer line is skipped, as
// the monitor cuts it), without its line end; nothing at the end of the file.
std::optional<QString> readLine(QFile& file) {
    if (file.atEnd()) {
        return std::nullopt;
    }
    // One byte more than the limit leaves room for the line feed, so a line of exactly the maximum
    // length is still read whole.
    QByteArray line = file.readLine(LogTail::maxLineLength + 1);
    if (!line.endsWith('\n')) {
        while (!file.atEnd() && !file.readLine(LogTail::maxLineLength + 1).endsWith('\n')) {
        }
    }
    // A loop, because a Windows line end is two characters.
    while (line.endsWith('\n') || line.endsWith('\r')) {
        line.chop(1);
    }
    return QString::fromLatin1(line);
}

} // namespace

Result<> checkChatLog(const QString& chatLog, const QString& folderPath) {
    QFile log(chatLog);
    if (!log.open(QIODevice::ReadOnly)) {
        return Failed{QStringLiteral("Cannot read the chat log %1.").arg(chatLog)};
    }
    const ProgramFolder folder(QFileInfo(folderPath).absoluteFilePath());
    const QString languageFile =
        QStringLiteral("Languages/%1.txt").arg(oceanLanguage(folder, oceanOfLog(chatLog)));
    const QString patternsPath = folder.path(languageFile);
    // Has to come before load(), whose call below reports no failure to this function.
    if (Result<> usable = PatternTable::checkFile(patternsPath); !usable) {
        return usable;
    }
    PatternTable patterns;
    patterns.load(patternsPath, QString(), QString());
    LanguageCheck check(patterns);

    const bool showProgress = isatty(fileno(stderr)) != 0;
    const qint64 size = log.size();
    qint64 nextProgress = progressStep;
    while (const auto line = readLine(log)) {
        check.addLine(*line);
        if (showProgress && log.pos() >= nextProgress) {
            // Counted from the position reached, so one long line that passes several steps is
            // shown once.
            nextProgress = log.pos() + progressStep;
            std::fprintf(stderr, "\rtallyhand-check: read %lld of %lld MB (%lld%%)",
                         static_cast<long long>(log.pos() >> 20),
                         static_cast<long long>(size >> 20),
                         static_cast<long long>(size > 0 ? log.pos() * 100 / size : 100));
        }
    }
    if (showProgress) {
        // Overwrites the progress line with 60 blanks and returns to its start.
        std::fprintf(stderr, "\r%60s\r", "");
    }
    QTextStream out(stdout);
    out.setEncoding(QStringConverter::Latin1);
    for (const QString& line : check.report(languageFile)) {
        out << line << '\n';
    }
    return {};
}

} // namespace th
