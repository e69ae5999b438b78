/*
 * Turns the lines of a sectioned text file into ReferenceData and picks an ocean's language from
 * the same lines. Section lookups go through firstEntry; the list, booty and ship readers then
 * take lines from the index it gives, so a missing header leaves a default instead of an error.
 * Parsing itself reports no failure: readReferenceData adds the checks for an unreadable file and
 * an empty ocean list, while referenceDataWhole separately tests section ends and the last byte
 * for a cut copy. NATIVE LANGUAGES is not part of the parsed data; nativeLanguage scans it on
 * request.
 */
#include "settings/ConfigReader.h"

#include "core/TextFile.h"

#include <QFile>
#include <QFileInfo>

#include <limits>

namespace th {

namespace {

const QString sectionEnd = QStringLiteral("----------");
const QString english = QStringLiteral("English");
// The crew rank list feeds ten rank rosters; further ranks have nowhere to go.
constexpr int maxCrewRanks = 10;

// Index of the first entry line of a section (two below its header), or -1 when the header is
// missing.
qsizetype firstEntry(const QStringList& lines, const char* header) {
    const qsizetype at = lines.indexOf(QLatin1String(header));
    // A header at index 7 gives 9; the line at 8 is skipped unread. The result can lie past the
    // last line when the text stops right after the header, so callers must bound it, as the loops
    // and lines.value() do.
    return at < 0 ? -1 : at + 2;
}

QStringList listSection(const QStringList& lines, const char* header,
                        qsizetype limit = std::numeric_limits<qsizetype>::max()) {
    QStringList entries;
    const qsizetype start = firstEntry(lines, header);
    if (start < 0) {
        return entries;
    }
    for (qsizetype i = start; i < lines.size() && lines[i] != sectionEnd; ++i) {
        // Tested before appending: with a limit of 10 the eleventh entry ends the loop and the
        // first ten are kept. Blank lines count as entries.
        if (entries.size() == limit) {
            break;
        }
        entries.append(lines[i]);
    }
    return entries;
}

double bootySplit(const QStringList& lines) {
    const qsizetype at = firstEntry(lines, "BOOTY SPLIT %");
    bool ok = false;
    // value() gives an empty string past the end, so a missing header, a missing line and text
    // that is not a whole number all leave ok false and end in 1.0. An entry of 70 gives 0.7.
    const int percent = at >= 0 ? lines.value(at).toInt(&ok) : 0;
    return ok ? percent / 100.0 : 1.0;
}

void readShips(const QStringList& lines, ReferenceData& data) {
    const qsizetype start = firstEntry(lines, "SHIP STATS");
    if (start < 0) {
        return;
    }
    int slot = 0; // 0: no usable block (none yet, or numbered outside the table)
    int field = 0;
    for (qsizetype i = start; i < lines.size() && lines[i] != sectionEnd; ++i) {
        const QString& line = lines[i];
        if (line.startsWith(QLatin1Char('['))) {
            bool ok = false;
            // A block header beginning "[007" selects slot 7. A number that does not parse or is
            // out of range selects 0, so the lines below it are dropped instead of overwriting the
            // ship before.
            const int number = line.mid(1, 3).toInt(&ok);
            slot = ok && number >= 1 && number <= ReferenceData::shipSlots ? number : 0;
            field = 0;
            continue;
        }
        // Fields count from 1 and the table from 0: the third line below "[007" lands in
        // ships[6][2].
        ++field;
        if (slot == 0 || field > ReferenceData::shipFields) {
            continue;
        }
        // From field 5 on, the first four characters are a label for the file's reader.
        data.ships[slot - 1][field - 1] = field <= 4 ? line : line.mid(4);
    }
}

} // namespace

ReferenceData parseReferenceData(const QStringList& configLines) {
    ReferenceData data;
    data.languages = listSection(configLines, "ALL LANGUAGES");
    data.oceans = listSection(configLines, "ALL OCEANS");
    data.crewRanks = listSection(configLines, "CREW RANKS", maxCrewRanks);
    data.oceanMasters = listSection(configLines, "OCEANMASTERS");
    // Added after the listed names, so it is present even when the section is missing.
    data.oceanMasters.append(QStringLiteral("Zararore"));
    data.shipDecks = listSection(configLines, "SHIP DECKS");
    data.bootySplit = bootySplit(configLines);
    readShips(configLines, data);
    return data;
}

Result<> referenceDataWhole(const QString& configPath) {
    QFile file(configPath);
    if (!file.open(QIODevice::ReadOnly)) {
        return {}; // readReferenceData says why
    }
    const QByteArray bytes = file.readAll();
    const QStringList lines = textfile::splitLines(bytes);
    for (const char* header : {"ALL LANGUAGES", "ALL OCEANS", "NATIVE LANGUAGES", "CREW RANKS",
                               "OCEANMASTERS", "SHIP DECKS", "BOOTY SPLIT %", "SHIP STATS"}) {
        const qsizetype start = firstEntry(lines, header);
        // Searching from the first entry keeps the end line of an earlier section from counting
        // for this one.
        if (start < 0 || lines.indexOf(sectionEnd, start) < 0) {
            return Failed{QStringLiteral("The reference data file %1 is cut short or damaged: "
                                         "its %2 section is missing or has no end line.")
                              .arg(configPath, QLatin1String(header))};
        }
    }
    // All the sections can be present and the copy still stop in the middle of the last line, so
    // the final line feed is tested too.
    if (!bytes.endsWith('\n')) {
        return Failed{QStringLiteral("The reference data file %1 is cut short: its last line is "
                                     "not finished.")
                          .arg(configPath)};
    }
    return {};
}

Result<ReferenceData> readReferenceData(const QString& configPath) {
    const auto lines = textfile::readLines(configPath);
    if (!lines) {
        return Failed{
            QFileInfo::exists(configPath)
                ? QStringLiteral("Cannot read the reference data file %1.").arg(configPath)
                : QStringLiteral("The reference data file %1 does not exist.").arg(configPath)};
    }
    ReferenceData read = parseReferenceData(*lines);
    // Without an ocean nobody can sign in: an empty or damaged file, not a choice.
    if (read.oceans.isEmpty()) {
        return Failed{QStringLiteral("The reference data file %1 names no ocean: its ALL OCEANS "
                                     "section is missing or empty.")
                          .arg(configPath)};
    }
    return read;
}

QString nativeLanguage(const QStringList& configLines, const QString& ocean) {
    QString language = english;
    const qsizetype start = firstEntry(configLines, "NATIVE LANGUAGES");
    if (start < 0) {
        return language;
    }
    // With "=" in the prefix, an ocean whose name merely begins another ocean's name does not
    // match that line.
    const QString prefix = ocean + QLatin1Char('=');
    for (qsizetype i = start; i < configLines.size(); ++i) {
        const QString& line = configLines[i];
        // Unlike in listSection, a blank line ends this section.
        if (line.isEmpty() || line == QLatin1String("<<END>>") || line == sectionEnd) {
            break;
        }
        if (line.startsWith(prefix)) {
            language = line.mid(prefix.size());
        }
    }
    return language;
}

QString oceanLanguage(const ProgramFolder& folder, const QString& ocean) {
    // An unreadable Config.txt counts as an empty one, for which nativeLanguage answers "English".
    const auto lines = textfile::readLines(folder.path(QStringLiteral("Config.txt")));
    const QString language = nativeLanguage(lines.value_or(QStringList()), ocean);
    const QString patterns = folder.path(QStringLiteral("Languages/%1.txt").arg(language));
    return QFileInfo::exists(patterns) ? language : english;
}

} // namespace th
