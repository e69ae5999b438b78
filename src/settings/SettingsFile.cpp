/*
 * Keeps the window settings in a text file where a line's position alone says what it means.
 * newSettingsLines() serves both directions: it gives the values when the file cannot be used, and
 * the lines a rewrite finds missing. Reading goes through peekSettings, to which readSettings adds
 * the repair of the file. All rewriting goes through settingsContent, which writeSettings runs at
 * once and the two context functions hand to the context's file writer.
 */
#include "settings/SettingsFile.h"

#include "core/Context.h"
#include "core/TextFile.h"

namespace th {

namespace {

// Where the Universal Pirate switch stands; losing it loses the shared lists.
constexpr int universalPirateLine = 4;

QString switchText(bool on) {
    return on ? QStringLiteral("+") : QStringLiteral("-");
}

// An index past the end counts as off, and so does any text other than exactly "+".
bool isOn(const QStringList& lines, int index) {
    return index < lines.size() && lines[index] == QLatin1String("+");
}

QString settingsPath(const Context& ctx) {
    return ctx.folder.path(QStringLiteral("Users/Settings.txt"));
}

// The rewrite as content for a FileWriter: the file is read when the content is made, on the
// writer's thread, after every earlier write of it.
FileWriter::Content settingsContent(const QString& path, const WindowSettings& settings,
                                    bool saveGeometry) {
    // The path and the settings are captured as copies, because this may run after the caller has
    // returned. What is written is therefore the settings as they stood when the content was
    // requested, not as they are when it runs.
    return [path, settings, saveGeometry] {
        QStringList lines = textfile::readLines(path).value_or(QStringList());
        const QStringList defaults = newSettingsLines();
        while (lines.size() < defaults.size()) {
            lines.append(defaults[lines.size()]);
        }
        lines[0] = switchText(settings.chatWindowHorizontal);
        lines[1] = switchText(settings.chatTimeStamps);
        lines[2] = switchText(settings.chatFocusLock);
        if (saveGeometry) {
            lines[3] = settings.chatWindowGeometry;
        }
        lines[4] = switchText(settings.universalPirate);
        return textfile::linesBytes(lines);
    };
}

} // namespace

// The order is the format: peekSettings and settingsContent address the first five lines by index,
// so a line inserted among them would shift the meaning of existing files.
QStringList newSettingsLines() {
    return {
        QStringLiteral("+"),
        QStringLiteral("-"),
        QStringLiteral("-"),
        QStringLiteral("XX"),
        QStringLiteral("+"),
        QString(),
        QStringLiteral("<<END>>"),
        QString(),
        // "Allignment" is the file's own spelling.
        QStringLiteral("0 : Chat Window Allignment (\"+\" = Horizontal, \"-\" = Vertical)"),
        QStringLiteral("1 : Chat Window Time Stamps (\"+\" = On, \"-\" = Off)"),
        QStringLiteral("2 : Chat Window Focus-Lock (\"+\" = On, \"-\" = Off)"),
        QStringLiteral("3 : Chat Window Dimensions & Position."),
        QStringLiteral("4 : Universal Pirate (\"+\" = On, \"-\" = Off)"),
    };
}

FileFound peekSettings(const QString& path, WindowSettings& settings) {
    const Result<QStringList> read = textfile::readLines(path);
    const auto isSwitch = [](const QString& line) {
        return line == QLatin1String("+") || line == QLatin1String("-");
    };
    const FileFound found =
        !read ? FileFound::Missing
        : read->size() < universalPirateLine + 1 || !isSwitch(read->at(universalPirateLine))
            ? FileFound::Damaged
            : FileFound::Read;
    const QStringList lines = found == FileFound::Read ? *read : newSettingsLines();
    settings.chatWindowHorizontal = isOn(lines, 0);
    settings.chatTimeStamps = isOn(lines, 1);
    settings.chatFocusLock = isOn(lines, 2);
    settings.chatWindowGeometry = lines.value(3);
    settings.universalPirate = isOn(lines, universalPirateLine);
    return found;
}

Result<> readSettings(const QString& path, WindowSettings& settings, const QDateTime& now,
                      QString* notice) {
    const FileFound found = peekSettings(path, settings);
    if (found == FileFound::Damaged) {
        const QString kept = damagedfile::keepAside(path, now);
        if (notice) {
            *notice = damagedfile::notice(path, kept, QStringLiteral("the default settings are"));
        }
        if (kept.isEmpty()) {
            // Counts as success although nothing was written: `settings` holds the defaults, and
            // only `notice` tells the caller what happened.
            return {};
        }
    }
    if (found == FileFound::Read) {
        return {};
    }
    // Reached for a missing file and for a damaged one already moved away. `settings` is filled by
    // now, so the caller has usable values even when this write fails.
    return textfile::writeLines(path, newSettingsLines());
}

Result<> writeSettings(const QString& path, const WindowSettings& settings, bool saveGeometry) {
    // The content is made before writeBytes is entered, so the old lines are read before the file
    // is written over.
    return textfile::writeBytes(path, settingsContent(path, settings, saveGeometry)());
}

void queueSettings(Context& ctx, bool saveGeometry) {
    const QString path = settingsPath(ctx);
    ctx.files.write(path, settingsContent(path, ctx.settings, saveGeometry));
}

Result<> saveSettings(Context& ctx, bool saveGeometry) {
    const QString path = settingsPath(ctx);
    return ctx.files.writeNow(path, settingsContent(path, ctx.settings, saveGeometry));
}

} // namespace th
