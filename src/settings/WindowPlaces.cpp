/*
 * Stores window rectangles as comma-separated text in an INI file and reads them back. The file is
 * opened anew for each call, and the checks lie on the reading side: remember() stores what it is
 * given, and place() turns away what it cannot use.
 */
#include "settings/WindowPlaces.h"

#include <QSettings>
#include <QStringList>

namespace th {

namespace {

QString keyOf(const QString& name) {
    return QStringLiteral("Windows/") + name;
}

} // namespace

std::optional<QRect> WindowPlaces::place(const QString& name) const {
    if (file_.isEmpty()) {
        return std::nullopt;
    }
    const QSettings settings(file_, QSettings::IniFormat);
    // A missing key gives an empty text, which splits into one part and fails the count. A value
    // edited by hand must stay in quotes, since QSettings reads bare commas as a list.
    const QStringList parts = settings.value(keyOf(name)).toString().split(QLatin1Char(','));
    if (parts.size() != 4) {
        return std::nullopt;
    }
    int v[4];
    for (int i = 0; i < 4; ++i) {
        bool ok = false;
        v[i] = parts[i].trimmed().toInt(&ok);
        if (!ok) {
            return std::nullopt;
        }
    }
    // Only the size must be positive: "-1200,40,300,200" is accepted, as a screen may lie left of
    // the main one.
    if (v[2] <= 0 || v[3] <= 0) {
        return std::nullopt;
    }
    return QRect(v[0], v[1], v[2], v[3]);
}

void WindowPlaces::remember(const QString& name, const QRect& place) const {
    if (file_.isEmpty()) {
        return;
    }
    QSettings settings(file_, QSettings::IniFormat);
    settings.setValue(keyOf(name), QStringLiteral("%1,%2,%3,%4")
                                       .arg(place.left())
                                       .arg(place.top())
                                       .arg(place.width())
                                       .arg(place.height()));
}

} // namespace th
