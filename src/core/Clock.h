#pragma once

#include <QDate>
#include <QDateTime>
#include <QString>

#include <chrono>
#include <functional>

namespace th {

// Source of the time of day, of the elapsed time that says how long something has waited, and of
// the timers that end the program's short waits: nothing waits inside a window event, the event
// loop goes on and calls back. Tests substitute a clock they advance by hand.
class Clock {
public:
    virtual ~Clock() = default;
    virtual QDateTime now() const = 0;
    // Time that only ever moves on, whatever happens to the time of day: for the age of a round
    // of files or of a held transaction.
    virtual std::chrono::steady_clock::time_point elapsed() const = 0;
    // Calls `then` once, `ms` milliseconds from now, from the event loop; never from inside this
    // call. The caller guards against having gone meanwhile.
    virtual void callAfter(int ms, std::function<void()> then) = 0;
};

class SystemClock final : public Clock {
public:
    QDateTime now() const override;
    std::chrono::steady_clock::time_point elapsed() const override;
    void callAfter(int ms, std::function<void()> then) override;
};

// "yy/mm/dd", the form of every date the program stores.
QString todayStamp(const QDate& date);
// "HH:MM:SS" with a two-digit hour.
QString timeOfDay(const QTime& time);

} // namespace th
