#pragma once

#include "BenchPorts.h"

#include "core/Context.h"
#include "monitor/LineSource.h"
#include "session/ProgramSession.h"
#include "voyage/Voyage.h"

namespace th::bench {

// The lines of one tick, handed over by the benchmark.
class TickLines final : public LineSource {
public:
    QStringList readNewLines() override { return std::exchange(next, {}); }
    QStringList next;
};

// A signed-in pirate (Me of Emerald) on a fresh program folder with the shipped reference data
// and English patterns, the session's voyage open and every pillage and general option on: the
// whole program but its windows.
struct BenchVoyage {
    explicit BenchVoyage(const QString& folder);

    // One tick over `lines`, the clock one second on.
    void tick(QStringList lines);

    TickClock clock;
    NoTyping typer;
    StillGameWindow gameWindow;
    NoPrompts prompter;
    TickLines lines;
    VoyageView view;
    ProgramSession session;
    Context& ctx;
    Voyage* voyage = nullptr;
};

} // namespace th::bench
