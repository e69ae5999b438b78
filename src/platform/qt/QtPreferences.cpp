/*
 * Reads the chat log path from the game client's Java preferences and keeps the program's install
 * folder in an INI file. The XML is opened and parsed again on each call, so a change saved by the
 * game client shows at the next one.
 */
#include "platform/qt/QtPreferences.h"

#include <QFile>
#include <QXmlStreamReader>

namespace th {

QtPreferences::QtPreferences(QString home, const QString& settingsFile)
    : home_(std::move(home)), settings_(settingsFile, QSettings::IniFormat) {}

QString QtPreferences::gameChatLogSource() const {
    return home_ + QStringLiteral("/.java/.userPrefs/rsrc/config/yohoho/client/prefs.xml");
}

QString QtPreferences::gameChatLog() const {
    QFile file(gameChatLogSource());
    // An unreadable file gives the same empty result as a file without the entry.
    if (!file.open(QIODevice::ReadOnly)) {
        return {};
    }
    return javaPreference(file.readAll(), QStringLiteral("chat_log"));
}

QString QtPreferences::installFolder() const {
    return settings_.value(QStringLiteral("Tallyhand/THInstallDir")).toString();
}

void QtPreferences::setInstallFolder(const QString& folder) {
    settings_.setValue(QStringLiteral("Tallyhand/THInstallDir"), folder);
    // Writes the value out now instead of waiting for the later write QSettings would make by
    // itself.
    settings_.sync();
}

QString javaPreference(const QByteArray& xml, const QString& key) {
    QXmlStreamReader reader(xml);
    QString value;
    bool inMap = false;
    while (!reader.atEnd()) {
        reader.readNext();
        if (!reader.isStartElement()) {
            continue;
        }
        // Entries count only after a map element has started; if a key occurs twice, the last one
        // wins.
        if (reader.name() == QLatin1String("map")) {
            inMap = true;
        } else if (inMap && reader.name() == QLatin1String("entry") &&
                   reader.attributes().value(QLatin1String("key")) == key) {
            value = reader.attributes().value(QLatin1String("value")).toString();
        }
    }
    // A document cut short or not well formed is not trusted, even for entries read before.
    return reader.hasError() ? QString() : value;
}

} // namespace th
