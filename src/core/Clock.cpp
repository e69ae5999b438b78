#include "core/Clock.h"

#include <QCoreApplication>
#include <QEventLoop>
#include <QTimer>

namespace th {

QDateTime SystemClock::now() const {
    return QDateTime::currentDateTime();
}

void SystemClock::wait(int ms) {
    if (QCoreApplication::instance() == nullptr) {
        return;
    }
    QEventLoop loop;
    QTimer::singleShot(ms, &loop, &QEventLoop::quit);
    loop.exec();
}

void SystemClock::processEvents() {
    if (QCoreApplication::instance() != nullptr) {
        QCoreApplication::processEvents();
    }
}

QString todayStamp(const QDate& date) {
    return QStringLiteral("%1/%2/%3")
        .arg(date.year() % 100, 2, 10, QLatin1Char('0'))
        .arg(date.month(), 2, 10, QLatin1Char('0'))
        .arg(date.day(), 2, 10, QLatin1Char('0'));
}

QString timeOfDay(const QTime& time) {
    return time.toString(QStringLiteral("HH:mm:ss"));
}

} // namespace th
