/*
 * Fills a ProgramSettings from the "Tallyhand" section of an INI file, each setting falling back
 * to a built-in default. Reading can also change the file: a missing key other than the table key
 * is stored with its default. Once stored, that default counts as the user's own value, so
 * changing it in the code does not reach a file that already has the key.
 */
#include "settings/ProgramSettings.h"

#include "database/PirateTable.h"

#include <QSettings>
#include <QStandardPaths>

namespace th {

namespace {

QString valueOrDefault(QSettings& settings, const QString& key, const QString& fallback) {
    const QString name = QStringLiteral("Tallyhand/") + key;
    // Tests for the key, not for a text: a key the user left empty stays empty and does not bring
    // the fallback back.
    if (!settings.contains(name)) {
        settings.setValue(name, fallback);
    }
    return settings.value(name).toString();
}

} // namespace

QString gameWikiAddress() {
    return QStringLiteral("https://yppedia.puzzlepirates.com");
}

ProgramSettings readProgramSettings(const QString& iniFile) {
    QSettings settings(iniFile, QSettings::IniFormat);
    ProgramSettings out;
    out.updateServer = valueOrDefault(settings, QStringLiteral("UpdateServer"),
                                      QStringLiteral("https://updates.tallyhand.example.org"));
    // The key is not written out: a key of the user's own is his to put there.
    out.tableKey =
        settings.value(QStringLiteral("Tallyhand/TableKey"), PirateTable::defaultKey()).toString();
    out.wikiAddress = valueOrDefault(settings, QStringLiteral("WikiAddress"), gameWikiAddress());
    out.webHost = valueOrDefault(settings, QStringLiteral("WebHost"),
                                 QStringLiteral("http://{ocean}.puzzlepirates.com"));
    // Only "false", in any letter case, turns the notifications off; "False" does, while "0" or
    // "no" leaves them on.
    out.desktopNotifications =
        valueOrDefault(settings, QStringLiteral("DesktopNotifications"), QStringLiteral("true"))
            .compare(QLatin1String("false"), Qt::CaseInsensitive) != 0;
    return out;
}

QString programSettingsFile() {
    return QStandardPaths::writableLocation(QStandardPaths::GenericConfigLocation) +
           QStringLiteral("/Tallyhand/Tallyhand.ini");
}

} // namespace th
