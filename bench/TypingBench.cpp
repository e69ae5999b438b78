// Typing into the game simulator end to end under X11 (needs a display with a window manager:
// scripts/with-display.sh): the time from queueing a message until the simulator has received it
// through its chat input, and the longest stretch the window thread is busy meanwhile (from the
// event loop waking until it waits again), which must stay a few milliseconds.
#include "GameSimProcess.h"

#include "bridge/ChatSender.h"
#include "bridge/GameTyper.h"
#include "platform/WindowByTitle.h"
#include "platform/qt/QtClipboard.h"
#include "platform/x11/X11Input.h"
#include "platform/x11/X11WindowSystem.h"
#include "platform/x11/XSession.h"

#include <QAbstractEventDispatcher>
#include <QApplication>
#include <QElapsedTimer>
#include <QTemporaryDir>

#include <benchmark/benchmark.h>

#include <algorithm>
#include <cstdio>

using namespace th;

namespace {

// The longest time the event loop spent handling events between two waits. The benchmark's own
// looking for the line (a file read) is left out.
class BusyWatch {
public:
    BusyWatch() {
        clock_.start();
        QAbstractEventDispatcher* loop = QAbstractEventDispatcher::instance();
        QObject::connect(loop, &QAbstractEventDispatcher::awake, loop,
                         [this] { awake_ = clock_.nsecsElapsed(); });
        QObject::connect(loop, &QAbstractEventDispatcher::aboutToBlock, loop, [this] {
            if (awake_ >= 0) {
                longest_ = std::max(longest_, clock_.nsecsElapsed() - awake_);
            }
            awake_ = -1;
        });
    }
    // A new message: what follows is the program's, as if a button had just been pressed.
    void reset() {
        longest_ = 0;
        awake_ = clock_.nsecsElapsed();
    }
    double longestMs() const { return double(longest_) / 1e6; }
    // Runs `look` as time the window thread does not spend for the program.
    template <typename Look> bool outside(Look look) {
        if (awake_ >= 0) {
            longest_ = std::max(longest_, clock_.nsecsElapsed() - awake_);
        }
        const bool result = look();
        awake_ = clock_.nsecsElapsed();
        return result;
    }

private:
    QElapsedTimer clock_;
    qint64 awake_ = -1;
    qint64 longest_ = 0;
};

// Waits (event loop running) until `done`, looking every 2 ms so the figure is not rounded up to
// the test helper's 20 ms steps.
template <typename Done> bool arrivedWithin(BusyWatch& busy, int timeoutMs, Done done) {
    QElapsedTimer waited;
    waited.start();
    while (!busy.outside(done)) {
        if (waited.elapsed() >= timeoutMs) {
            return false;
        }
        th::test::pause(2);
    }
    return true;
}

void queueOneMessage(benchmark::State& state) {
    x11::XSession session;
    X11WindowSystem windows(session);
    X11Input input(session);
    QtClipboard clipboard;
    SystemClock clock;
    GameInput gameInput(windows, input, clipboard, clock);
    OptionStore options;
    options.resetToDefaults();
    ChatQueue queue;
    const QString title = QStringLiteral("Puzzle Pirates - Zegel on the Emerald ocean");
    const WindowByTitle found(windows, title);
    GameTyper typer(gameInput, found, options, queue);
    ChatSender sender(queue, typer);

    QTemporaryDir folder;
    th::test::GameSimProcess game("Zegel", "Emerald", folder.path());
    if (game.waitForWindow(windows, title) == 0) {
        state.SkipWithError("the game simulator did not come up");
        return;
    }
    BusyWatch busy;
    QList<double> latencies;
    double longestBusy = 0;
    qsizetype arrived = 0;
    for (auto _ : state) {
        busy.reset();
        QElapsedTimer since;
        since.start();
        // As a button between ticks queues it: typing starts at once.
        queue.enqueue(QStringLiteral("/plank Bob"));
        sender.sendNow();
        ++arrived;
        if (!arrivedWithin(busy, 5000, [&] { return game.typed().size() >= arrived; })) {
            state.SkipWithError("a message did not arrive");
            return;
        }
        const double latency = double(since.nsecsElapsed()) / 1e9;
        state.SetIterationTime(latency);
        latencies << latency * 1000;
        // The clipboard given back ends the typing; the next message starts after it.
        th::test::waitUntil(5000, [&] { return !queue.typing(); });
        longestBusy = std::max(longestBusy, busy.longestMs());
    }
    std::sort(latencies.begin(), latencies.end());
    state.counters["median_latency_ms"] = latencies.at(latencies.size() / 2);
    state.counters["longest_busy_ms"] = longestBusy;
}
BENCHMARK(queueOneMessage)->Unit(benchmark::kMillisecond)->UseManualTime()->Iterations(20);

} // namespace

int main(int argc, char** argv) {
    // Checked before QApplication is made, since that would end the program when it finds no
    // display. Returning 0 makes the run count as skipped, not failed.
    if (qEnvironmentVariableIsEmpty("DISPLAY")) {
        std::printf("bench_platform: skipped, no DISPLAY (run it under scripts/with-display.sh)\n");
        return 0;
    }
    QApplication app(argc, argv);
    benchmark::Initialize(&argc, argv);
    benchmark::RunSpecifiedBenchmarks();
    benchmark::Shutdown();
    return 0;
}
