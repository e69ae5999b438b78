#pragma once

#include "crew/ClientLogFile.h"

#include <QString>

namespace th {

struct Context;
class Prompter;

// What the main window does for the client log watch.
class ClientLogView {
public:
    virtual ~ClientLogView() = default;
    // True while the confirmation panel is up; no new-ship prompt replaces it then.
    virtual bool confirmationShown() const = 0;
    // The watch recognised the ship type of a new vessel line: select it in the ship drop-down,
    // apply it to the damage counter and show its figures.
    virtual void shipSelected(const QString& shipType) = 0;
    // A vessel line named a crew other than the pirate's own (the Crews view shows it).
    virtual void vesselCrewNamed(const QString& crew) = 0;
    // After every read: draw the Atlantis picture, and the vessel state picture when the state
    // differs from what it was before the read.
    virtual void showVesselState(bool stateChanged) = 0;
};

// The watch over the game client's own log, run once a tick and once when the main window
// opens. It learns the vessel state, the Atlantis flag, the escape-first flag of the chat queue
// and the vessel (name, owning crew, ship type), and raises the new-ship prompt when the pirate
// boards another vessel.
class ClientLogWatch {
public:
    ClientLogWatch(Context& ctx, ClientLogView& view, Prompter& prompter);

    // Starts afresh (the main window opens): the next watch() chooses the newest log and replays
    // it from its beginning.
    void restart();
    // Reads and applies what the client appended. On the first showing of the main window the
    // history is only replayed: no prompt, no ship selected, no picture drawn.
    void watch(bool firstShowing = false);

    const QString& currentLog() const { return file_.currentName(); }

private:
    void applyVesselLine(const QString& line, bool firstShowing);

    Context& ctx_;
    ClientLogView& view_;
    Prompter& prompter_;
    ClientLogFile file_;
};

} // namespace th
