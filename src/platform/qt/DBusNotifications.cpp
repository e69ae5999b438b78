#include "platform/qt/DBusNotifications.h"

#include <QDBusMessage>
#include <QStringList>
#include <QVariantMap>

namespace th {

namespace {

// How long a notification stands, in milliseconds; an alert line stands 20 ticks.
constexpr int shownFor = 20000;

} // namespace

DBusNotifications::DBusNotifications(QDBusConnection bus, QString icon)
    : bus_(std::move(bus)), icon_(std::move(icon)) {}

void DBusNotifications::notify(const QString& summary, const QString& body) {
    if (!bus_.isConnected()) {
        return;
    }
    QDBusMessage call = QDBusMessage::createMethodCall(
        QStringLiteral("org.freedesktop.Notifications"),
        QStringLiteral("/org/freedesktop/Notifications"),
        QStringLiteral("org.freedesktop.Notifications"), QStringLiteral("Notify"));
    const QVariantMap hints{{QStringLiteral("desktop-entry"), QStringLiteral("tallyhand")},
                            {QStringLiteral("category"), QStringLiteral("im.received")}};
    // The body is plain text: a pirate's line may hold "<" and "&".
    QString plain = body;
    plain.replace(QLatin1Char('&'), QStringLiteral("&amp;"))
        .replace(QLatin1Char('<'), QStringLiteral("&lt;"))
        .replace(QLatin1Char('>'), QStringLiteral("&gt;"));
    call << QStringLiteral("Tallyhand") << 0u << icon_ << summary << plain << QStringList() << hints
         << shownFor;
    bus_.send(call);
}

} // namespace th
