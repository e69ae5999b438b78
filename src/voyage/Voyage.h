#pragma once

#include "booty/BootyRecords.h"
#include "bridge/ChatSender.h"
#include "core/PirateLists.h"
#include "crew/ClientLogWatch.h"
#include "crew/IconStripLayout.h"
#include "crew/ListOperations.h"
#include "crew/PanelActions.h"
#include "monitor/LogTail.h"
#include "monitor/MonitorTick.h"
#include "monitor/VesselEvents.h"
#include "voyage/PanelRecord.h"

#include <QObject>
#include <QPoint>
#include <QTimer>

#include <memory>
#include <optional>

namespace th {

class ConversationEvents;
class CrewRefresh;
class CrewRoster;
class DamageCounter;
class GameInput;
class GameWindowLookup;
class GameWindowPort;
class LineSource;
class MessageTyper;
class PatternTable;
class PirateTable;
class ShownPirate;
class SoundPlayer;
class StatsReader;
struct Context;

// What a voyage is given: the pirate table, the pattern table, the handlers that outlive it, the
// typing into the game and the desktop pieces the window or the replay stands for.
struct VoyagePorts {
    PirateTable& table;
    // Where a job taken asks for the jobber to be shown.
    ShownPirate& shown;
    const PatternTable& patterns;
    // What is said to and around the pirate.
    ConversationEvents& talk;
    // Follows the ship type chosen or seen in the client log; when its window closes, the docked
    // windows are placed once more.
    DamageCounter& damage;
    MessageTyper& typer;
    // The game window found, and the windows docked beside it.
    GameWindowPort& gameWindow;
    // Where the game window is now, for the crew refresh, "/who" and "/tell".
    const GameWindowLookup& game;
    // The confirmation panel that draws the prompts.
    Prompter& panel;
    SoundPlayer* sound = nullptr;
    // The game's window input for the crew refresh, "/who" and "/tell"; without it the crew
    // refresh fails and those two menu items do nothing.
    GameInput* gameInput = nullptr;
    // The chat lines of each tick; without it, the pirate's chat log file.
    LineSource* lines = nullptr;
};

// Everything that runs between a sign-in and the close or the next pirate: the chat log tail and
// the one-second tick with its handlers, the chat sender, the client log watch, the web readers'
// pacing, the Open, pirate change and Close steps and the saving of the lists. Every user action
// of the main window and its panels is one call here; the window draws the records and
// tallyhand-replay drives the very same calls. What the window draws or opens for the voyage is
// told by its signals.
class Voyage final : public QObject, private PanelServices, private ClientLogView {
    Q_OBJECT

public:
    Voyage(Context& ctx, VoyagePorts ports, bool firstInRun);
    ~Voyage() override;

    // The readers of the game's web pages, where the program reads them; attached before open().
    void attachWebReaders(StatsReader& stats, CrewRoster& crew);
    // The damage counter's window is open (the chat log docks beside it).
    bool damageCounterOpen() const;

    // The vessel list's icons as the strip draws them; laid out again only when the lists, the
    // stats queue or the crews they depend on changed, not on every tick.
    const IconStripLayout& iconStrip();

    // The confirmation panel every part of the voyage prompts through.
    Prompter& prompter() { return panel_; }
    const PanelRecord& panel() const { return panel_; }

    // The set-up at the first showing of the main window. With `startTimer` the voyage ticks
    // once a second by itself; otherwise the caller calls tick().
    void open(bool startTimer = true);
    // One monitor tick.
    void tick();
    // The tick's own readings: the time of day of the last tick and of the one before.
    const MonitorTick& monitor() const { return monitor_; }
    bool ticking() const { return timer_.isActive(); }
    // The pirate change or the close ended this voyage.
    bool ended() const { return ended_; }
    // The close-down: the tick stops, the chat log is released, changed lists are written.
    void close();

    // The list boxes and entry boxes.
    void selectView(ListView view) override;
    // The main and upper entry boxes; true when the box is to be emptied.
    bool addByName(const QString& text);
    bool addAbove(const QString& text);
    // A context-menu item over `entry` of `box`; nothing for an empty entry or a header line.
    void runMenuItem(MenuItem item, ListBox box, const QString& entry);
    // The list menu's Edit: the pirate of `entry` (up to its first blank) when the pirate table
    // knows him; otherwise nothing, with a notice on the panel when there was a name.
    std::optional<QString> pirateToEdit(const QString& entry);
    // The clear button and the update crew button: their questions.
    void askToClearList();
    void askToReloadCrew();

    // Permission to board.
    void setPermissionToBoard(bool on);
    // A recent speaker chosen in the drop-down; false when the name is not one of them.
    bool chooseSpeaker(const QString& name);
    void grant();
    void deny();
    void inBattle();

    // The vessel state picture, the Atlantis picture, the queue's pause button, the ship type
    // drop-down.
    void stepVesselState();
    void toggleAtlantis();
    void togglePause();
    void pickShipType(const QString& shipType);

    // The confirmation panel's buttons, with the ticks of its check boxes in order.
    void pressFirst(const QList<bool>& ticks);
    void pressSecond();
    // The button bar's chat button, the main window's frame with its corner at `mainCorner`: an
    // open chat log viewer moves 20 right of and 500 below that corner and comes to the front; a
    // closed one opens.
    void pressChatButton(const QPoint& mainCorner, bool chatLogOpen);

    // The pirate change panel's "Proceed", as the session's changePirate() makes it.
    void proceed(const PirateChangeChoice& choice);

    // The pirate records behind the vessel list's icons were edited (their codes rebuilt).
    void pirateRecordsEdited() { emit recordsChanged(); }

signals:
    // The lists, the boarding, the vessel state or the queues may have changed: after every tick
    // and every call of the window above. The window redraws the records from it.
    void recordsChanged();
    // A tick ran (after recordsChanged).
    void ticked();
    // The client log watch chose this ship type (also given to the damage counter).
    void shipChosen(const QString& shipType);
    // A vessel line named a crew other than the pirate's own.
    void otherCrewNamed(const QString& crew);
    // The client log watch read the log: the vessel state or Atlantis may have changed.
    void vesselStateRead();
    // The crew roster window is asked for.
    void crewRosterWanted();
    // The sing-along ended: its picture leaves the panel.
    void singAlongEnded();
    // The pirate change ended: hide, close the side windows, show the sign-in window.
    void returnedToSignIn();
    // The voyage's view of the lists changed to this one (the entry boxes follow).
    void viewSelected(ListView view);
    // A line typed in the chat log viewer went to the game, or the chat button found the viewer
    // open: the viewer comes back to the front.
    void chatLogToFront();
    // The chat button found the chat log viewer closed: it opens.
    void chatLogOpenWanted();
    // The chat button moves the open chat log viewer, the corner of its frame to `corner`.
    void chatLogMoveWanted(const QPoint& corner);

private:
    // PanelServices
    void clearPillageTable() override;
    void refreshCrew() override;
    void openCrewRoster() override;
    void returnToSignIn() override;
    // ClientLogView
    bool confirmationShown() const override { return panel_.isUp(); }
    void shipSelected(const QString& shipType) override;
    void vesselCrewNamed(const QString& crew) override;
    void showVesselState(bool stateChanged) override;

    void resetVoyage();
    void setShipType(const QString& shipType);
    void startVoyageRecords();
    void stop();

    Context& ctx_;
    VoyagePorts ports_;
    bool firstInRun_;
    PanelRecord panel_;
    ListOperations lists_;
    PanelActions actions_;
    BootyRecords booty_;
    VesselEvents vessel_;
    LogTail tail_;
    ChatSender sender_;
    ClientLogWatch clientLog_;
    MonitorTick monitor_;
    StatsReader* stats_ = nullptr;
    // The crew refresh under way or last run; the tick stays stopped while it runs.
    std::unique_ptr<CrewRefresh> refresh_;
    QTimer timer_;
    bool ended_ = false;
    // A message queued between ticks is typed at once while the timer runs.
    QMetaObject::Connection sendAtOnce_;
    // What the icon strip was laid out from.
    QList<QStringList> iconInputs_;
    IconStripLayout iconStrip_;
};

} // namespace th
