#pragma once

#include "core/Clock.h"

#include <chrono>

namespace th::bench {

// Game time that moves one second a tick, so a long voyage runs at full speed. It is kept in UTC:
// stepping a local time asks the system's time zone every time, a cost of the stand-in rather
// than of the program, which reads its clock once a tick. The elapsed time is the system's, or,
// when `stepped`, moves only by step(): the program's pace, its ticks a second apart.
class TickClock final : public Clock {
public:
    explicit TickClock(bool stepped = false) : stepped_(stepped) {}
    QDateTime now() const override { return now_; }
    std::chrono::steady_clock::time_point elapsed() const override {
        return stepped_ ? elapsed_ : std::chrono::steady_clock::now();
    }
    void callAfter(int, std::function<void()>) override {}
    void advance() { now_ = now_.addSecs(1); }
    void step(std::chrono::steady_clock::duration by) { elapsed_ += by; }

private:
    QDateTime now_{QDate(2024, 1, 6), QTime(19, 0), Qt::UTC};
    bool stepped_;
    std::chrono::steady_clock::time_point elapsed_{};
};

} // namespace th::bench
