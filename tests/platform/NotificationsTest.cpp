/*
 * Checks desktop notifications over a real D-Bus connection instead of a mock. Each test starts
 * its own dbus-daemon and connects to the address it prints, so the user's session bus is never
 * touched. One test puts a recording service on that bus and compares what arrives; the other has
 * no service, and then no bus either, and expects notify to return quietly. Service and program
 * are two named connections within one process, so the event loop must be run for calls to arrive.
 */
#include "platform/qt/DBusNotifications.h"

#include <QCoreApplication>
#include <QDBusConnection>
#include <QDBusConnectionInterface>
#include <QDeadlineTimer>
#include <QObject>
#include <QProcess>
#include <QStringList>
#include <QVariantMap>

#include <gtest/gtest.h>

namespace {

// A notification service on a private session bus of the test's own dbus-daemon: it records
// every notification as the desktop's would receive it.
class NotificationService : public QObject {
    Q_OBJECT
    Q_CLASSINFO("D-Bus Interface", "org.freedesktop.Notifications")

public:
    struct Received {
        QString app;
        QString icon;
        QString summary;
        QString body;
        QVariantMap hints;
        int timeout;
    };
    QList<Received> received;

public slots:
    // Qt matches an incoming call to this slot by its name and parameter types, so their order and
    // types must stay as the notification interface has them, unused ones included. The result
    // numbers the notifications from 1.
    uint Notify(const QString& app, uint /*replaces*/, const QString& icon, const QString& summary,
                const QString& body, const QStringList& /*actions*/, const QVariantMap& hints,
                int timeout) {
        received.append({app, icon, summary, body, hints, timeout});
        return static_cast<uint>(received.size());
    }
};

class NotificationsTest : public ::testing::Test {
protected:
    void SetUp() override {
        // With --nofork the daemon stays the process that QProcess started, so TearDown can end
        // it. Its address comes on standard output, descriptor 1, which is why SetUp waits for
        // output before connecting.
        daemon.start("dbus-daemon", {"--session", "--nofork", "--print-address=1"});
        ASSERT_TRUE(daemon.waitForStarted()) << "dbus-daemon is missing (scripts/install-deps.sh)";
        ASSERT_TRUE(daemon.waitForReadyRead(10000));
        address = QString::fromLocal8Bit(daemon.readLine()).trimmed();
        ASSERT_FALSE(address.isEmpty());
    }
    void TearDown() override {
        // The names must be freed, because connectToBus hands back an existing connection of the
        // same name. The next test would otherwise get one to a daemon that has gone.
        QDBusConnection::disconnectFromBus("service");
        QDBusConnection::disconnectFromBus("program");
        daemon.terminate();
        daemon.waitForFinished(5000);
    }
    QDBusConnection connect(const QString& name) {
        return QDBusConnection::connectToBus(address, name);
    }

    QProcess daemon;
    QString address;
};

// Runs the event loop until the condition holds or ten seconds are over. The condition is tried
// once more at the end, so a success in the last round still counts.
bool waitFor(const std::function<bool()>& done) {
    const QDeadlineTimer deadline(10000);
    while (!done() && !deadline.hasExpired()) {
        QCoreApplication::processEvents(QEventLoop::AllEvents, 50);
    }
    return done();
}

TEST_F(NotificationsTest, AnAlertReachesTheDesktopsNotificationServiceWithTheProgramsIcon) {
    QDBusConnection serviceBus = connect("service");
    ASSERT_TRUE(serviceBus.isConnected());
    NotificationService service;
    // The object is registered before the service name is taken, so whoever finds the name also
    // finds an object that answers.
    ASSERT_TRUE(serviceBus.registerObject("/org/freedesktop/Notifications", &service,
                                          QDBusConnection::ExportAllSlots));
    ASSERT_TRUE(serviceBus.registerService("org.freedesktop.Notifications"));

    th::DBusNotifications notifications(connect("program"));
    notifications.notify("Black list: Scurvy", "Scurvy is on your black list.");
    // The message holds <, & and quotation marks on purpose: the first two must arrive escaped,
    // the quotation marks as they are.
    notifications.notify("Permission to board: Cid", "Cid tells ye, \"PTB? <3 & more\"");
    // Fatal, since the checks below read both entries by index.
    ASSERT_TRUE(waitFor([&] { return service.received.size() == 2; }));

    const NotificationService::Received& first = service.received[0];
    EXPECT_EQ(first.app, "Tallyhand");
    EXPECT_EQ(first.icon, "tallyhand");
    EXPECT_EQ(first.summary, "Black list: Scurvy");
    EXPECT_EQ(first.body, "Scurvy is on your black list.");
    EXPECT_EQ(first.hints.value("desktop-entry").toString(), "tallyhand");
    EXPECT_GT(first.timeout, 0);
    // The body is markup to many services: a pirate's words show as he typed them.
    EXPECT_EQ(service.received[1].body, "Cid tells ye, \"PTB? &lt;3 &amp; more\"");
}

TEST_F(NotificationsTest, WithNoServiceRunningAnAlertGoesNowhereAndNothingWaits) {
    th::DBusNotifications notifications(connect("program"));
    // Started before the call, so it measures notify itself: waiting for an answer from a service
    // that does not exist would use up the two seconds.
    QDeadlineTimer quick(2000);
    notifications.notify("Gold list: Ann", "Ann is on your gold list.");
    EXPECT_FALSE(quick.hasExpired());
    // No bus at all (no desktop session) is no failure either.
    th::DBusNotifications nowhere(
        QDBusConnection::connectToBus(QString("unix:path=/nonexistent"), "nowhere"));
    nowhere.notify("Gold list: Ann", "Ann is on your gold list.");
    // TearDown closes only the connections named service and program, so this one is closed here.
    QDBusConnection::disconnectFromBus("nowhere");
}

} // namespace

#include "NotificationsTest.moc"
