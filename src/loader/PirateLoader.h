#pragma once

#include "loader/LoaderPorts.h"
#include "platform/WindowSystem.h"

#include <QList>
#include <QString>

#include <functional>

namespace th {

class ConversationEvents;
class GameWindowLookup;
class CrewRoster;
class PatternTable;
class PirateTable;
class StatsReader;

// What the loader is given besides the context.
struct LoaderPorts {
    LoaderWindows* windows = nullptr; // null: no windows (headless)
    StatsReader* stats = nullptr;     // null: the own stats page is not read
    CrewRoster* crew = nullptr;       // null: the own crew page is not read
    // The auto responses and the AutoChat tables; null: neither is read.
    ConversationEvents* talk = nullptr;
    // Where the game window is moved beside the program; null (or no `game`): the game window
    // is not looked up.
    WindowSystem* desktop = nullptr;
    // The running program's look-up of the game window by its title for the pirate.
    const GameWindowLookup* game = nullptr;
};

struct LoadOptions {
    QString displayVersion; // for the welcome line
    // "Disable Yohoho.log Parsing" on the sign-in window: no client log watch this run.
    bool disableClientLog = false;
    // The first load of the run: the channel logs start with the welcome lines. The running
    // program's session sets it.
    bool firstLoad = true;
    // The pirate as the sign-in window's picker listed him, remembered for the next start so
    // that it chooses him again; empty: the pirate's name.
    QString pickedPirate = {};
    // Whether Users/all.txt records this sign-in for the next start; a replay of a recorded
    // voyage leaves the folder's own record alone.
    bool rememberSignIn = true;
};

// Prepares everything that belongs to the signed-in pirate (ctx.identity), in a fixed order, and
// opens the main window. Problems on the way never stop it: the last one is kept as the load
// notice. The own stats page and crew page are waited for without holding the window thread:
// the steps after them run when the page has come.
class PirateLoader {
public:
    PirateLoader(Context& ctx, PirateTable& table, PatternTable& patterns, LoaderPorts ports);

    // Runs every step in order, then `done`; nothing when the pirate or the ocean is empty.
    // Without web readers every step has run when this returns.
    void load(const LoadOptions& options, std::function<void()> done = {});
    // Loading has begun and not ended: a page is being waited for.
    bool loading() const { return next_ > 0 || running_; }

    const QString& listFolder() const { return listFolder_; }
    const QString& profileFolder() const { return profileFolder_; }
    // The game client's window found at the end, 0 when none.
    WindowId gameWindow() const { return gameWindow_; }

    // One step of the load, named for reports.
    struct Step {
        const char* name;
        void (PirateLoader::*run)();
    };
    static const QList<Step>& steps();

private:
    void markChatLog();
    void showLoadingPirate();
    void loadChatPatterns();
    void createWindows();
    void decideFolders();
    void findOwnRecord();
    void makeListFolder();
    void makeProfileFolder();
    void dropClientLog();
    void clearNoticeAndOwnCrew();
    void readCrewName();
    void readOwnStats();
    void emptyRosters();
    void showLoadingCrew();
    void readOwnCrew();
    void fillRosters();
    void sortRosters();
    void rememberPirate();
    void loadLists();
    void showPirate();
    void loadAutoResponses();
    void loadChatButtons();
    void takeBackUpSlot();
    void welcome();
    void resetVoyagePlanner();
    void showWindows();
    void findGameWindow();
    void finish();
    // Runs the steps from the next one until one waits for a page, or to the end.
    void runSteps();
    void resume();

    Context& ctx_;
    PirateTable& table_;
    PatternTable& patterns_;
    LoaderPorts ports_;
    LoadOptions options_;
    QString listFolder_;
    QString profileFolder_;
    WindowId gameWindow_ = 0;
    std::function<void()> done_;
    // The step to run next while loading (0 when idle), and whether the last one waits.
    qsizetype next_ = 0;
    bool waiting_ = false;
    bool running_ = false;
};

} // namespace th
