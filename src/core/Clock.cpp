#include "core/Clock.h"

#include <QCoreApplication>
#include <QTimer>

namespace th {

QDateTime SystemClock::now() const {
    return QDateTime::currentDateTime();
}

std::chrono::steady_clock::time_point SystemClock::elapsed() const {
    return std::chrono::steady_clock::now();
}

void SystemClock::callAfter(int ms, std::function<void()> then) {
    if (QCoreApplication* app = QCoreApplication::instance()) {
        // Precise: the game's pauses add up over a message, and a coarse timer may end each late.
        QTimer::singleShot(ms, Qt::PreciseTimer, app, std::move(then));
    }
}

QString todayStamp(const QDate& date) {
    // Zero padding keeps the width fixed: 7 March 2024 becomes "24/03/07".
    return QStringLiteral("%1/%2/%3")
        .arg(date.year() % 100, 2, 10, QLatin1Char('0'))
        .arg(date.month(), 2, 10, QLatin1Char('0'))
        .arg(date.day(), 2, 10, QLatin1Char('0'));
}

QString timeOfDay(const QTime& time) {
    // Made by hand: QTime::toString goes through the locale's formatting, once every tick.
    if (!time.isValid()) {
        return {};
    }
    // Starts as eight colons; digits overwrite all but positions 2 and 5.
    QString text(8, QLatin1Char(':'));
    QChar* out = text.data();
    for (const int part : {time.hour(), time.minute(), time.second()}) {
        *out++ = QLatin1Char(char('0' + part / 10));
        *out++ = QLatin1Char(char('0' + part % 10));
        ++out;
    }
    return text;
}

} // namespace th
