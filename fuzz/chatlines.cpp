// Chat log lines through the whole monitor, every automatic answer on: whatever other players
// write, only names a pirate can have reach the vessel list and the commands typed into the game.
#include "FuzzInput.h"

#include "bridge/MessageTyper.h"
#include "core/Context.h"
#include "core/Names.h"
#include "core/Prompter.h"
#include "core/TextFile.h"
#include "database/PirateTable.h"
#include "monitor/GameWindowPort.h"
#include "monitor/LineSource.h"
#include "session/ProgramSession.h"
#include "voyage/Voyage.h"

#include <cstdlib>
#include <utility>

namespace {

class Lines final : public th::LineSource {
public:
    // Hands the pending lines over once and leaves next empty, so a second read within the same
    // run gets no lines again.
    QStringList readNewLines() override { return std::exchange(next, {}); }
    QStringList next;
};

// The game window is there but takes no message: the queue keeps everything for the checks.
class NoTyping final : public th::MessageTyper {
public:
    bool gameWindowPresent() const override { return false; }
    void type(const QString&, Done done) override { done(false); }
};

// The window is always located, but its frame is nullopt, so there is never a position to dock
// beside.
class GameWindow final : public th::GameWindowPort {
public:
    bool locate(const QString&) override { return true; }
    std::optional<Frame> frame() const override { return std::nullopt; }
    void dockBeside(const Frame&) override {}
};

class NoPrompts final : public th::Prompter {
public:
    void show(const th::Prompt&) override {}
};

// The signed-in program without its windows, its voyage open.
struct Program {
    Program()
        : session(th::fuzz::scratch(), clock, {&typer, nullptr, nullptr, nullptr, &lines}),
          ctx(session.ctx) {
        ctx.identity = {QStringLiteral("Tally"), QStringLiteral("Emerald")};
        ctx.logs.yohohoFolder = QStringLiteral("not found");
        ctx.options.pillage.set(1, true);  // Enable Auto Jobbing
        ctx.options.pillage.set(3, true);  // Auto-Plank
        ctx.options.pillage.set(14, true); // Allow 3rd party requests
        ctx.options.general.set(6, true);  // Auto Responses
        ctx.ownCrew.name = QStringLiteral("Blades");
        session.patterns.load(QStringLiteral(TALLYHAND_SHARE_DIR "/Languages/English.txt"),
                              ctx.identity.name, ctx.identity.ocean);
        if (!session.openPirateTable(th::PirateTable::defaultKey(), true)) {
            std::abort();
        }
        th::fuzz::asFile(QStringLiteral("Users/AutoResponses.txt"),
                         "<<BEGIN>>\r\n<<NEW RECORD>>\r\nrates\r\nPARTIAL MATCH=ON\r\n"
                         "/tell <PIRATENAME> see the board\r\n<<END>>\r\n");
        session.talk().jobs.loadAutoResponses();
        voyage = &session.startVoyage({prompts, gameWindow, view});
        voyage->open(false);
    }

    th::SystemClock clock;
    Lines lines;
    NoTyping typer;
    NoPrompts prompts;
    GameWindow gameWindow;
    th::VoyageView view;
    th::ProgramSession session;
    th::Context& ctx;
    th::Voyage* voyage = nullptr;
};

// "/plank X", "/job X" and "/tell X ..." name a pirate the game could have named.
bool namesAPirate(const QString& message) {
    // "/tell Bob see the board" is cut to "Bob" before the test, while "/job Bob" and "/plank Bob"
    // test the whole rest, so a trailing word there counts as part of the name. A message with
    // none of these prefixes, an empty one included, passes.
    for (const char* command : {"/plank ", "/job ", "/tell "}) {
        if (message.startsWith(QLatin1String(command))) {
            const QString rest = message.mid(qsizetype(qstrlen(command)));
            const QString name = QLatin1String(command) == QLatin1String("/tell ")
                                     ? rest.section(QLatin1Char(' '), 0, 0)
                                     : rest;
            return th::isGameName(name);
        }
    }
    return true;
}

} // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    static Program program;
    th::Context& ctx = program.ctx;
    program.lines.next = th::textfile::splitLines(th::fuzz::bytes(data, size)).mid(0, 64);
    program.voyage->tick();
    for (int slot = 1; slot <= th::ChatQueue::slotCount; ++slot) {
        if (!namesAPirate(ctx.chatQueue.slot(slot))) {
            std::abort();
        }
    }
    for (const QString& name : std::as_const(ctx.lists.vesselList)) {
        if (!th::isGameName(name)) {
            std::abort();
        }
    }
    ctx.chatQueue.clear();
    ctx.lists.vesselList.clear();
    ctx.lists.iconCodeList.clear();
    return 0;
}
