#pragma once

#include <QDBusConnection>
#include <QString>

namespace th {

// The desktop's notification service (org.freedesktop.Notifications on the session bus): a
// warning shows as a notification with the program's icon. When no service runs the call goes
// nowhere; it never waits for an answer.
class DBusNotifications {
public:
    explicit DBusNotifications(QDBusConnection bus = QDBusConnection::sessionBus(),
                               QString icon = QStringLiteral("tallyhand"));

    void notify(const QString& summary, const QString& body);

private:
    QDBusConnection bus_;
    QString icon_;
};

} // namespace th
