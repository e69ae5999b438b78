#pragma once

#include "ReplayPanel.h"
#include "ReplayPorts.h"
#include "ReplayTalk.h"
#include "ReplayWeb.h"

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

namespace th::replay {

// Hands the tick the chat lines of one game second.
class SecondLines final : public LineSource {
public:
    QStringList readNewLines() override { return std::exchange(next, {}); }
    QStringList next;
};

// Everything a signed-in program holds, run headless: the context, the monitor with its
// printing ports and the pirate table.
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
    ChatSender sender;
    MonitorTick tick;
    // The game's web pages, read only with --web (startWebReads).
    std::unique_ptr<ReplayWeb> web;
    BootyRecords booty{ctx};
    // What happens aboard, attached to the tick once the pirate table is open.
    std::unique_ptr<VesselEvents> vessel;
    // What is said to and around the pirate, set up by the loader once the table is open.
    std::unique_ptr<ConversationEvents> talk;
    PrintingPaymentWindow paymentWindow{printer};
    // The monitor timer was stopped (the pirate change returns to the sign-in window).
    bool stopped = false;
    ReplayPanelServices panelServices{ctx, stopped};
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

} // namespace th::replay
