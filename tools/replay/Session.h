#pragma once

#include "ReplayPorts.h"
#include "ReplayTalk.h"
#include "ReplayWeb.h"

#include "booty/BootyDesk.h"

#include "core/Context.h"
#include "monitor/ConversationEvents.h"
#include "monitor/LineSource.h"
#include "monitor/PatternTable.h"
#include "startup/PirateTable.h"
#include "voyage/CurrentPanel.h"
#include "voyage/Voyage.h"

#include <memory>

namespace th::replay {

// Hands the tick the chat lines of one game second.
class SecondLines final : public LineSource {
public:
    QStringList readNewLines() override { return std::exchange(next, {}); }
    QStringList next;
};

class ReplayClientLog;

// What the main window draws, as the replay prints it: with --client-log, the ship the watch
// selects and every change of the vessel state or Atlantis.
class ReplayView final : public VoyageView {
public:
    void ticked() override;
    void shipSelected(const QString& shipType) override;
    void vesselStateRead() override;

    ReplayClientLog* clientLog = nullptr;
    // With --web: a page read the tick started is waited for before the next second.
    ReplayWeb* web = nullptr;
};

// Everything a signed-in program holds, run headless: the context, the voyage with its printing
// ports and the pirate table.
struct Session {
    Session(const QString& folder, const PirateIdentity& identity, const QDate& firstDay,
            QTextStream& out, bool typeIntoX11 = false);

    ReplayClock clock;
    Context ctx;
    EventPrinter printer;
    PrintingTyper typer;
    // With --x11 the messages are also typed into the game window (X11Typing).
    std::unique_ptr<MessageTyper> gameTyper;
    PrintingSoundPlayer sound;
    PrintingPrompter prompter;
    ReplayGameWindow gameWindow;
    HeadlessViewer viewer;
    PatternTable patterns;
    std::unique_ptr<PirateTable> table;
    // As the pirate loader decided them.
    QString listFolder;
    QString profileFolder;
    SecondLines lines;
    ReplayView view;
    // The voyage of the signed-in pirate, made once the pirate table is open and anew at every
    // sign-in after a pirate change.
    std::unique_ptr<Voyage> voyage;
    // Where the handlers that outlive a voyage prompt.
    CurrentPanel panel;
    // The game's web pages, read only with --web (startWebReads).
    std::unique_ptr<ReplayWeb> web;
    // What is said to and around the pirate, set up by the loader once the table is open.
    std::unique_ptr<ConversationEvents> talk;
    PrintingPaymentWindow paymentWindow{printer};
    // The booty manager's desk, made at the first booty or pay action (ReplayBooty).
    std::unique_ptr<BootyDesk> bootyDesk;
    // Signed in this many times.
    int signIns = 0;

    // The voyage stopped: the pirate change returned to the sign-in window.
    bool stopped() const { return voyage && voyage->ended(); }
    // A new voyage for the signed-in pirate, with the handlers that outlive it attached.
    void startVoyage();
};

// A step of the start-up; a non-empty result is an error that ends the replay.
using Step = QString (*)(Session&);
struct NamedStep {
    const char* name;
    Step run;
};

// The pirate loader's steps that need neither the network nor a window, in their order.
const QList<NamedStep>& loaderSteps();
// The main window's opening steps, in their order.
const QList<NamedStep>& openingSteps();
// "#! signin NAME OCEAN" after the pirate change: the loader and the opening steps again, for
// NAME of OCEAN on the same program folder.
QString signInAgain(Session& session, const QStringList& arguments);

} // namespace th::replay
