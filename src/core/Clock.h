#pragma once

#include <QDate>
#include <QDateTime>
#include <QString>

#include <functional>

namespace th {

// Source of the time of day and of the short waits the program makes while it keeps its own
// event loop running. Tests substitute a clock they advance by hand.
class Clock {
public:
    virtual ~Clock() = default;
    virtual QDateTime now() const = 0;
    // Waits `ms` milliseconds while pending events keep being processed (never a plain sleep:
    // the program owns the clipboard and must answer paste requests meanwhile).
    virtual void wait(int ms) = 0;
    // Lets pending events run once without waiting.
    virtual void processEvents() = 0;
    // Calls `then` once, `ms` milliseconds from now, from the event loop; never from inside this
    // call. The caller guards against having gone meanwhile.
    virtual void callAfter(int ms, std::function<void()> then) = 0;
};

class SystemClock final : public Clock {
public:
    QDateTime now() const override;
    void wait(int ms) override;
    void processEvents() override;
    void callAfter(int ms, std::function<void()> then) override;
};

// "yy/mm/dd", the form of every date the program stores.
QString todayStamp(const QDate& date);
// "HH:MM:SS" with a two-digit hour.
QString timeOfDay(const QTime& time);

} // namespace th
