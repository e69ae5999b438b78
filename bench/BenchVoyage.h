#pragma once

#include "BenchPorts.h"

#include "core/Context.h"
#include "monitor/LineSource.h"
#include "session/ProgramSession.h"
#include "voyage/Voyage.h"

#include <chrono>

namespace th::bench {

// How the ticks follow one another. Burst: back to back, as fast as they run, as when a recorded
// log is replayed; the file writer's rounds and the pirate table's grouped transactions then span
// thousands of ticks. Program: one a second, as the program's timer runs them; the time that the
// writer and the table read steps a second a tick, so every tick stores its own changes and its
// round of files goes from the event loop a tenth of a second after it.
enum class Pace { Burst, Program };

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
    BenchVoyage(const QString& folder, Pace pace);

    // One tick over `lines`, the clock one second on; at the program's pace also the round of
    // files that the event loop sends after it.
    void tick(QStringList lines);
    // Returns once the file writer and the table's checkpointer are done with what the ticks so
    // far gave them, as they are in the second between two of the program's ticks.
    void settle();

    const Pace pace;
    // At the program's pace its elapsed time, which the writer and the table read, is stepped.
    TickClock clock{pace == Pace::Program};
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
