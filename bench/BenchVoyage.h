#pragma once

#include "BenchPorts.h"

#include "booty/BootyRecords.h"
#include "bridge/ChatSender.h"
#include "core/Context.h"
#include "monitor/ConversationEvents.h"
#include "monitor/LineSource.h"
#include "monitor/MonitorTick.h"
#include "monitor/PatternTable.h"
#include "monitor/VesselEvents.h"
#include "startup/PirateTable.h"

#include <chrono>
#include <memory>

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
// and English patterns, every handler attached to the tick and every pillage and general option
// on: the whole program but its windows.
struct BenchVoyage {
    BenchVoyage(const QString& folder, Pace pace);

    // One tick over `lines`, the clock one second on; at the program's pace also the round of
    // files that the event loop sends after it.
    void tick(QStringList lines);
    // Returns once the file writer and the table's checkpointer are done with what the ticks so
    // far gave them, as they are in the second between two of the program's ticks.
    void settle();

    const Pace pace;
    // The steady time the writer and the table read at the program's pace.
    std::chrono::steady_clock::time_point steady{};

    TickClock clock;
    Context ctx;
    NoTyping typer;
    StillGameWindow gameWindow;
    NoPrompts prompter;
    PatternTable patterns;
    std::unique_ptr<PirateTable> table;
    TickLines lines;
    ChatSender sender;
    MonitorTick monitor;
    BootyRecords booty{ctx};
    std::unique_ptr<VesselEvents> vessel;
    std::unique_ptr<ConversationEvents> talk;
};

} // namespace th::bench
