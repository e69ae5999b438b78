#pragma once

#include "battle/DamageCounter.h"
#include "booty/BootyDesk.h"
#include "booty/PillageState.h"
#include "core/Context.h"
#include "core/Result.h"
#include "database/ShownPirate.h"
#include "loader/PirateLoader.h"
#include "monitor/ConversationEvents.h"
#include "monitor/PatternTable.h"
#include "platform/GameWindowLookup.h"
#include "platform/WindowSystem.h"
#include "voyage/CurrentPanel.h"
#include "voyage/Voyage.h"

#include <QString>

#include <functional>
#include <memory>

namespace th {

class Clock;
class CrewRoster;
class GameInput;
class GameTyper;
class LineSource;
class MessageTyper;
class PirateTable;
class SoundPlayer;
class StatsReader;
class Web;

// The desktop pieces a session runs over; null where a driver has none.
struct SessionPorts {
    // What types the queued messages into the game; null: the session's own typer into the game
    // window through `gameInput`.
    MessageTyper* typer = nullptr;
    SoundPlayer* sound = nullptr;
    // The game's window input: the crew refresh, "/who", "/tell", raising the game.
    GameInput* gameInput = nullptr;
    // The desktop's windows, where the game window is looked up.
    WindowSystem* desktop = nullptr;
    // The chat lines of each tick; null: the pirate's chat log file.
    LineSource* lines = nullptr;
};

// What the main window (or the replay) gives each voyage: the panel that draws the prompts and
// the game window it docks beside. The window follows the voyage by its signals.
struct VoyageDesk {
    Prompter& panel;
    GameWindowPort& gameWindow;
};

// The running program without its windows: the program-wide records, the pattern table, the
// pirate table, the conversation handlers, the web readers, the damage counter, the booty desk
// and the voyage of the signed-in pirate, with the start-up, the sign-in's loading and the
// pirate change as its calls. The program's windows, tallyhand-replay, the test fixtures and the
// benchmarks all build this one object.
class ProgramSession final : public GameWindowLookup {
    // The pillage table and the voyage totals, made before the Context that refers to them and
    // gone after it.
    PillageState pillage_;

public:
    ProgramSession(const QString& folder, Clock& clock, SessionPorts ports);
    ~ProgramSession() override;
    ProgramSession(const ProgramSession&) = delete;
    ProgramSession& operator=(const ProgramSession&) = delete;

    Context ctx;
    PatternTable patterns;

    // Start-up: the options, settings and reference data files; each damaged or unreadable one
    // is reported on the context's file writer; it fails with a reference data problem.
    Result<> readStartFiles();
    // Opens the pirate table with `key`, making an empty one when the file is missing and
    // `createMissing`; fails with the reason there is none. The conversation handlers are made
    // on it.
    Result<> openPirateTable(const QString& key, bool createMissing);
    PirateTable& table() { return *table_; }
    // Where a job taken, the crew window and the details window ask for a pirate to be shown;
    // the details window and the crew window's member panel follow it.
    ShownPirate& shownPirate() { return shown_; }
    ConversationEvents& talk() { return *talk_; }

    // The readers of the game's web pages, over `web`; the voyage running now paces them.
    void readWeb(Web& web);
    StatsReader* stats() { return stats_.get(); }
    CrewRoster* crewRoster() { return crew_.get(); }

    DamageCounter& damageCounter() { return damage_; }
    // Where the handlers that outlive a voyage prompt: the panel of the voyage running now.
    CurrentPanel& panel() { return panel_; }
    MessageTyper& typer();
    SoundPlayer* sound() const { return ports_.sound; }

    // The game client's window as its title names it now, 0 when none (or no desktop).
    WindowId findGameWindow() const override;
    // The game window to the front, when there is one.
    void raiseGame() const;
    // The game window out of the always-on-top layer, where a "/who" of the booty manager left
    // it; done as the booty manager closes.
    void lowerGame() const;
    // The vessel list's icon codes again, once the pirate records they show may have changed
    // (the pirate details or the options closed); the voyage tells its window.
    void pirateRecordsEdited();

    // The sign-in's loading of ctx.identity, then `done`; with `readOwnPages` the own stats and
    // crew pages are read through the web readers (waited for without holding the event loop).
    // The session knows the first load of the run, the one after start-up rather than after a
    // pirate change: it sets `firstLoad` itself.
    void load(const LoadOptions& options, LoaderWindows* windows, std::function<void()> done = {},
              bool readOwnPages = true);
    bool loading() const { return loader_ && loader_->loading(); }
    // Loadings begun so far in this run.
    int loads() const { return loads_; }

    // A new voyage for the signed-in pirate on `desk`, replacing the one before (the pirate
    // change's); the first of the run also starts the voyage-wide records.
    Voyage& startVoyage(const VoyageDesk& desk);
    Voyage* voyage() { return voyage_.get(); }
    // The pirate change, the pirate change panel's "Proceed" with its four ticks (a relog
    // answers the missing game window with all four): the chosen data reset, the five list files
    // written, the voyage stopped and the sign-in window shown again, where load() and
    // startVoyage() take the next pirate. Nothing once the voyage has stopped.
    void changePirate(const PirateChangeChoice& choice);
    // The voyage stopped: the pirate change returned to the sign-in window.
    bool stopped() const { return voyage_ && voyage_->ended(); }

    // The booty manager's desk, made at its first use; closing the booty manager (or the pirate
    // change) forgets it.
    BootyDesk& bootyDesk();
    void closeBootyDesk() { bootyDesk_.reset(); }

private:
    SessionPorts ports_;
    std::unique_ptr<GameTyper> gameTyper_;
    ShownPirate shown_;
    std::unique_ptr<PirateTable> table_;
    std::unique_ptr<ConversationEvents> talk_;
    std::unique_ptr<StatsReader> stats_;
    std::unique_ptr<CrewRoster> crew_;
    DamageCounter damage_;
    CurrentPanel panel_;
    // Lives until its last step: the own stats and crew pages are waited for.
    std::unique_ptr<PirateLoader> loader_;
    int loads_ = 0;
    std::unique_ptr<Voyage> voyage_;
    std::unique_ptr<BootyDesk> bootyDesk_;
};

} // namespace th
