#pragma once

#include "TempFolder.h"

#include "platform/qt/QtPreferences.h"

#include <QFile>

namespace th::test {

// A made-up home folder: the game's Java preferences file, its install folders and a chat log
// folder, with the program's own preferences file beside them.
class GameHome {
public:
    GameHome() : prefs(home.path(), home.file(QStringLiteral("tallyhand.ini"))) {}

    // The game's preferences with chat_log set to `chatLog`.
    void setChatLogPreference(const QString& chatLog) const {
        home.write(QStringLiteral(".java/.userPrefs/rsrc/config/yohoho/client/prefs.xml"),
                   "<?xml version=\"1.0\" encoding=\"UTF-8\" standalone=\"no\"?>\n"
                   "<!DOCTYPE map SYSTEM \"http://java.sun.com/dtd/preferences.dtd\">\n"
                   "<map MAP_XML_VERSION=\"1.0\">\n"
                   "  <entry key=\"chat_log\" value=\"" +
                       chatLog.toUtf8() + "\"/>\n</map>\n");
    }
    // An empty file at `relative` last written at `when` (now when invalid).
    QString touch(const QString& relative, const QDateTime& when = {}) const {
        home.write(relative, {});
        const QString path = home.file(relative);
        if (when.isValid()) {
            QFile file(path);
            file.open(QIODevice::ReadWrite);
            file.setFileTime(when, QFileDevice::FileModificationTime);
        }
        return path;
    }
    QString path(const QString& relative) const { return home.file(relative); }

    TempFolder home;
    QtPreferences prefs;
};

} // namespace th::test
