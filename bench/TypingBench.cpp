// Time from handing a message to the typer until the simulator has received it through its chat
// input. Needs an X display with a window manager (scripts/with-display.sh).
#include "GameSimProcess.h"

#include "bridge/GameTyper.h"
#include "platform/qt/QtClipboard.h"
#include "platform/x11/X11Input.h"
#include "platform/x11/X11WindowSystem.h"
#include "platform/x11/XSession.h"

#include <QApplication>
#include <QTemporaryDir>

#include <benchmark/benchmark.h>

#include <cstdio>

using namespace th;

namespace {

void typeOneMessage(benchmark::State& state) {
    x11::XSession session;
    X11WindowSystem windows(session);
    X11Input input(session);
    QtClipboard clipboard;
    SystemClock clock;
    GameInput gameInput(windows, input, clipboard, clock);
    OptionStore options;
    options.resetToDefaults();
    ChatQueue queue;
    GameTyper typer(gameInput, options, queue);
    const QString title = QStringLiteral("Puzzle Pirates - Zegel on the Emerald ocean");
    typer.setGameWindowTitle(title);

    QTemporaryDir folder;
    th::test::GameSimProcess game("Zegel", "Emerald", folder.path());
    if (game.waitForWindow(windows, clock, title) == 0) {
        state.SkipWithError("the game simulator did not come up");
        return;
    }
    qsizetype arrived = 0;
    for (auto _ : state) {
        typer.type(QStringLiteral("/plank Bob"), [](bool) {});
        ++arrived;
        if (!th::test::waitUntil(clock, 5000, [&] { return game.typed().size() >= arrived; })) {
            state.SkipWithError("a message did not arrive");
            return;
        }
    }
}
BENCHMARK(typeOneMessage)->Unit(benchmark::kMillisecond)->UseRealTime()->Iterations(20);

} // namespace

int main(int argc, char** argv) {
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
