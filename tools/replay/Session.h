#pragma once

#include "ReplayPorts.h"
#include "ReplayTalk.h"
#include "ReplayWeb.h"

#include "FakeClock.h"

#include "core/Context.h"
#include "core/Result.h"
#include "monitor/ChatLogToggles.h"
#include "monitor/LineSource.h"
#include "session/ProgramSession.h"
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
// selects and every change of the vessel state or Atlantis; where the chat button moves the chat
// log viewer.
class ReplayView final {
public:
    explicit ReplayView(EventPrinter& printer) : printer_(printer) {}

    void ticked();
    void shipSelected(const QString& shipType);
    void vesselStateRead();
    // The chat button's move of the chat log viewer, printed as "chat LEFT TOP".
    void moveChatLogWindow(const QPoint& corner);

    ReplayClientLog* clientLog = nullptr;
    // With --web: a page read the tick started is waited for before the next second.
    ReplayWeb* web = nullptr;

private:
    EventPrinter& printer_;
};

// The typing the session is given: the printing typer, or with --x11 the typing into the game
// window (which prints too).
class ReplayTyping final : public MessageTyper {
public:
    bool gameWindowPresent() const override { return to->gameWindowPresent(); }
    void type(const QString& message, Done done) override { to->type(message, std::move(done)); }

    MessageTyper* to = nullptr;
};

// Everything a signed-in program holds, run headless: the program's session over the replay's
// printing ports.
struct Session {
    Session(const QString& folder, const PirateIdentity& identity, const QDate& firstDay,
            QTextStream& out, bool typeIntoX11 = false);

    test::FakeClock clock;
    EventPrinter printer;
    PrintingSoundPlayer sound;
    SecondLines lines;
    ReplayTyping typing;
    ProgramSession program;
    Context& ctx;
    // The chat log viewer's toggles, written to Settings.txt as the program writes them.
    ChatLogToggles chatToggles;
    PrintingTyper typer;
    // With --x11 the messages are also typed into the game window (X11Typing).
    std::unique_ptr<MessageTyper> gameTyper;
    PrintingPrompter prompter;
    ReplayGameWindow gameWindow{ctx.options, program.damageCounter()};
    ReplayView view{printer};
    // The game's web pages, read only with --web (startWebReads).
    std::unique_ptr<ReplayWeb> web;
    PrintingPaymentWindow paymentWindow{printer};

    Voyage& voyage() { return *program.voyage(); }
    // The voyage stopped: the pirate change returned to the sign-in window.
    bool stopped() const { return program.stopped(); }
    // A new voyage for the signed-in pirate.
    void startVoyage();
};

// A step of the start-up; a failure ends the replay.
using Step = Result<> (*)(Session&);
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
Result<> signInAgain(Session& session, const QStringList& arguments);

} // namespace th::replay
