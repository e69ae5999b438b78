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

#include <memory>

namespace th::bench {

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
    explicit BenchVoyage(const QString& folder);

    // One tick over `lines`, the clock one second on.
    void tick(QStringList lines);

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
