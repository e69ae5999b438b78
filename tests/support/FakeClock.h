#pragma once

#include "core/Clock.h"

namespace th::test {

// A clock that moves only when told to; waits advance it instead of sleeping.
class FakeClock final : public Clock {
public:
    explicit FakeClock(QDateTime start = QDateTime(QDate(2024, 1, 6), QTime(19, 0, 0)))
        : now_(std::move(start)) {}

    QDateTime now() const override { return now_; }
    void wait(int ms) override {
        now_ = now_.addMSecs(ms);
        waited_ += ms;
    }
    void processEvents() override {}

    void set(const QDateTime& when) { now_ = when; }
    void advanceSeconds(qint64 s) { now_ = now_.addSecs(s); }
    void advanceDays(qint64 d) { now_ = now_.addDays(d); }
    qint64 waitedMs() const { return waited_; }

private:
    QDateTime now_;
    qint64 waited_ = 0;
};

} // namespace th::test
