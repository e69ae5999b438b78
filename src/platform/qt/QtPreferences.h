#pragma once

#include "platform/Preferences.h"

#include <QSettings>

namespace th {

// The game client's Java preferences from `<home>/.java/.userPrefs/rsrc/config/yohoho/client/
// prefs.xml`; the program's own value in an INI file.
class QtPreferences final : public Preferences {
public:
    QtPreferences(QString home, const QString& settingsFile);
    QString gameChatLog() const override;
    QString gameChatLogSource() const override;
    QString installFolder() const override;
    void setInstallFolder(const QString& folder) override;

private:
    QString home_;
    QSettings settings_;
};

// The value of `key` in a Java preferences XML document (<map><entry key= value=/>...), or
// empty when the document or the entry is missing or malformed.
QString javaPreference(const QByteArray& xml, const QString& key);

} // namespace th
