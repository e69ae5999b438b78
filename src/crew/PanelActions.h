#pragma once

#include "core/PirateLists.h"

#include <QList>
#include <QString>

namespace th {

class PirateTable;
class Prompter;
struct Context;

// What the confirmation panel's actions reach beyond the lists; the application fills it in.
class PanelServices {
public:
    virtual ~PanelServices() = default;
    // The pillage table back to its header with every total 0, saved to the back-up.
    virtual void clearPillageTable() = 0;
    // Starts the crew refresh from the game's "/who" answer. The panel stays up while it runs:
    // it hides when the vessel list was rebuilt and shows the failure notice otherwise.
    virtual void refreshCrew() = 0;
    // The crew roster window on the pirate's crew.
    virtual void openCrewRoster() = 0;
    // The main window's view selection, with its colours, tab picture and entry boxes.
    virtual void selectView(ListView view) = 0;
    virtual void stopSingAlong() = 0;
    virtual void endYarn() = 0;
    // Hides the main window, closes the side windows, stops the tick and shows the sign-in
    // window again.
    virtual void returnToSignIn() = 0;
};

// The four ticks of the pirate change panel.
struct PirateChangeChoice {
    bool vesselList = true;
    bool payCutList = true;
    bool pillageShares = true;
    bool chatLogs = true;
};

// What the two buttons of the confirmation panel do for the pending ActionCode, and the pirate
// change panel's "Proceed".
class PanelActions {
public:
    PanelActions(Context& ctx, PirateTable& table, Prompter& prompter, PanelServices& services);

    // The first button; `ticks` are the check boxes in order. False keeps the panel up.
    bool first(const QString& code, const QList<bool>& ticks);
    // The second button.
    void second(const QString& code);
    // Resets the chosen data, writes the five list files and returns to the sign-in window.
    void proceed(const PirateChangeChoice& choice);

private:
    void addOwnNameAboard();
    void post(const QString& text);

    Context& ctx_;
    PirateTable& table_;
    Prompter& prompter_;
    PanelServices& services_;
};

} // namespace th
