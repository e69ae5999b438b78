/*
 * Loads and saves the window settings as lines of text whose meaning depends on position alone.
 * newSettingsLines() supplies the starting content: readSettings() writes it when no file can be
 * read, and writeSettings() uses it to fill up a short one. Saving rereads the file first, so
 * lines that are not settings survive.
 */
#include "startup/SettingsFile.h"

#include "core/TextFile.h"

namespace th {

namespace {

QString switchText(bool on) {
    return on ? QStringLiteral("+") : QStringLiteral("-");
}

// The bounds test comes first, so a switch whose line is missing reads as off.
bool isOn(const QStringList& lines, int index) {
    return index < lines.size() && lines[index] == QLatin1String("+");
}

} // namespace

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

bool readSettings(const QString& path, WindowSettings& settings) {
    bool stored = true;
    auto lines = textfile::readLines(path);
    if (!lines) {
        lines = newSettingsLines();
        // A failed write still leaves the defaults in `lines`, so `settings` is filled either way.
        stored = textfile::writeLines(path, *lines);
    }
    settings.chatWindowHorizontal = isOn(*lines, 0);
    settings.chatTimeStamps = isOn(*lines, 1);
    settings.chatFocusLock = isOn(*lines, 2);
    settings.chatWindowGeometry = lines->value(3);
    settings.universalPirate = isOn(*lines, 4);
    return stored;
}

bool writeSettings(const QString& path, const WindowSettings& settings, bool saveGeometry,
                   QString* error) {
    QStringList lines = textfile::readLines(path).value_or(QStringList());
    const QStringList defaults = newSettingsLines();
    // lines.size() is also the index of the next missing line: a file of three lines gets
    // defaults[3] first, then defaults[4]. Afterwards the fixed indexes below exist.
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
    return textfile::writeLines(path, lines, error);
}

} // namespace th
