#pragma once

#include "core/Clock.h"

#include <QList>

#include <algorithm>

namespace th::test {

// A clock that moves only when told to; waits advance it instead of sleeping, and timers fire
// only when a test fires them. Waiting and advancing move the time of day and the elapsed time
// alike; set() moves only the time of day.
class FakeClock final : public Clock {
public:
    explicit FakeClock(QDateTime start = QDateTime(QDate(2024, 1, 6), QTime(19, 0, 0)))
        : now_(std::move(start)) {}

    QDateTime now() const override { return now_; }
    std::chrono::steady_clock::time_point elapsed() const override { return steady_; }
    void callAfter(int ms, std::function<void()> then) override {
        timers_.append({elapsed_ + ms, order_++, std::move(then)});
    }

    // Time passes as it would while the program waits.
    void wait(int ms) {
        now_ = now_.addMSecs(ms);
        steady_ += std::chrono::milliseconds(ms);
        waited_ += ms;
    }
    void set(const QDateTime& when) { now_ = when; }
    void advanceSeconds(qint64 s) {
        now_ = now_.addSecs(s);
        steady_ += std::chrono::seconds(s);
    }
    void advanceDays(qint64 d) {
        now_ = now_.addDays(d);
        steady_ += std::chrono::hours(24 * d);
    }
    qint64 waitedMs() const { return waited_; }

    int pendingTimers() const { return int(timers_.size()); }
    // Moves the clock to the earliest timer and fires it; false when none is pending.
    bool fireNext() {
        if (timers_.isEmpty()) {
            return false;
        }
        const auto first = std::min_element(timers_.begin(), timers_.end(), [](auto& a, auto& b) {
            return a.due != b.due ? a.due < b.due : a.order < b.order;
        });
        Timer timer = std::move(*first);
        timers_.erase(first);
        wait(int(timer.due - elapsed_));
        elapsed_ = timer.due;
        timer.then();
        return true;
    }
    // Fires timers, the ones they start included, until none is left (at most `limit`).
    int fireAll(int limit = 100000) {
        int fired = 0;
        while (fired < limit && fireNext()) {
            ++fired;
        }
        return fired;
    }

private:
    struct Timer {
        qint64 due;
        qint64 order;
        std::function<void()> then;
    };
    QDateTime now_;
    std::chrono::steady_clock::time_point steady_{};
    qint64 waited_ = 0;
    qint64 elapsed_ = 0;
    qint64 order_ = 0;
    QList<Timer> timers_;
};

} // namespace th::test
