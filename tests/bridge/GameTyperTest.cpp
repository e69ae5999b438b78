#include "bridge/GameTyper.h"
#include "bridge/MenuCommands.h"
#include "core/OptionEntries.h"
#include "platform/WindowByTitle.h"

#include "FakeClipboard.h"
#include "FakeClock.h"
#include "FakeInput.h"
#include "FakeWindows.h"

#include <gtest/gtest.h>

using namespace th;
using th::test::ActionLog;

namespace {

const QString gameTitle = QStringLiteral("Puzzle Pirates - Bob on the Emerald ocean");

class Typing : public ::testing::Test {
protected:
    Typing() {
        clipboard.content = QStringLiteral("user text");
        game = windows.add(gameTitle, {100, 50, 900, 650});
    }

    // Types `message` through the runner, firing its timers until it has ended.
    bool typeNow(const QString& message) {
        std::optional<bool> typed;
        typer.type(message, [&](bool t) { typed = t; });
        clock.fireAll();
        EXPECT_TRUE(typed.has_value());
        return typed.value_or(false);
    }

    // The game window raised, then the two clicks into its chat input with the cursor put back.
    QStringList raiseAndClick() const {
        return {"not topmost 7", "activate 7",    "move 300,635", "click 300,635",
                "move 770,635",  "click 770,635", "move 640,480"};
    }

    ActionLog log;
    th::test::FakeClipboard clipboard;
    th::test::FakeInput input{log, &clipboard};
    th::test::FakeWindows windows{log};
    th::test::FakeClock clock;
    GameInput gameInput{windows, input, clipboard, clock};
    OptionStore options;
    ChatQueue queue;
    WindowByTitle found{windows, gameTitle};
    GameTyper typer{gameInput, found, options, queue};
    WindowId game = 0;
};

TEST_F(Typing, PrefixesDecideWhatIsPressedAroundThePaste) {
    const struct {
        const char* message;
        bool clearsBuffer;
        QStringList keys; // after the clicks
        bool returnFocus;
    } cases[] = {
        {"/plank Bob", false, {"key Enter", "paste /plank Bob", "key Enter"}, false},
        {"\rAhoy mates", false, {"paste \rAhoy mates", "key Enter"}, false},
        {"\rAhoy mates", true, {"key Enter", "paste \rAhoy mates", "key Enter"}, false},
        {"~\rAye, ye be jobbed",
         false,
         {"key Backspace", "key Backspace", "key Backspace", "paste \rAye, ye be jobbed",
          "key Enter"},
         false},
        {"~/job Ann",
         false,
         {"key Backspace", "key Backspace", "key Backspace", "key Enter", "paste /job Ann",
          "key Enter"},
         false},
        // The bar comes off after the "/" test, so a chat-window command gets no Enter first.
        {"|/crew hello", false, {"paste /crew hello", "key Enter"}, true},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.message);
        log.clear();
        queue.returnFocus = false;
        options.general.set(generaloption::autoChatClearsBuffer, c.clearsBuffer);
        typeNow(QString::fromLatin1(c.message));
        EXPECT_EQ(log.actions(), raiseAndClick() + c.keys);
        EXPECT_EQ(queue.returnFocus, c.returnFocus);
        EXPECT_EQ(clipboard.content, "user text");
    }
}

TEST_F(Typing, EveryWaitGoesThroughTheClock) {
    typeNow("/plank Bob");
    // Settle after raising, after the clicks and after the paste, and a moment for each click to
    // be delivered. The clipboard read back at once needs no pause.
    EXPECT_EQ(clock.waitedMs(), 3 * 50 + 2 * 20);
}

TEST_F(Typing, EscapeFirstClosesTheGameViewBeforeAndAfter) {
    queue.escapeFirst = true;
    typeNow("/pay Ann 100");
    const QStringList expected =
        QStringList{"not topmost 7", "activate 7", "key Escape"} + raiseAndClick().mid(2) +
        QStringList{"key Enter", "paste /pay Ann 100", "key Enter", "key Escape"};
    EXPECT_EQ(log.actions(), expected);
}

TEST_F(Typing, WithoutAMouseOnlyKeysAreSent) {
    input.mouse = false;
    typeNow("/plank Bob");
    EXPECT_EQ(log.actions(), (QStringList{"not topmost 7", "activate 7", "key Enter",
                                          "paste /plank Bob", "key Enter"}));
}

TEST_F(Typing, NothingIsTypedWhileTheGameWindowIsMissing) {
    // Another program keeps the focus; synthetic keys would land in it.
    windows.remove(game);
    windows.add("Terminal", {0, 0, 800, 600});
    windows.focused = windows.findByTitle("Terminal");
    EXPECT_FALSE(typer.gameWindowPresent());
    EXPECT_FALSE(typeNow("/plank Bob"));
    EXPECT_TRUE(log.raw().isEmpty());
    EXPECT_EQ(clipboard.content, "user text");
}

TEST_F(Typing, NothingIsTypedWhenTheGameWindowNeverTakesTheFocus) {
    windows.focusFollows = false;
    EXPECT_TRUE(typer.gameWindowPresent());
    // Reported as not typed, so the send step keeps the message for the next tick.
    EXPECT_FALSE(typeNow("/plank Bob"));
    EXPECT_EQ(log.actions(), (QStringList{"not topmost 7", "activate 7"}));
    EXPECT_GE(clock.waitedMs(), 1000);
}

TEST_F(Typing, FocusTakenMidwayStopsTheTypingAndKeepsTheMessage) {
    const WindowId other = windows.add("Terminal", {0, 0, 800, 600});
    const struct {
        const char* when;
        const char* message;
        Key key; // the user clicks the terminal as this key comes up
        QStringList keys;
    } cases[] = {
        {"before the paste", "/plank Bob", Key::Enter, {"key Enter"}},
        {"before the Enter", "\rAhoy", Key::V, {"paste \rAhoy"}},
        {"before the Enter of a chat window line", "|/crew hi", Key::V, {"paste /crew hi"}},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.when);
        log.clear();
        queue.returnFocus = false;
        input.onKey = [&, key = c.key](Key k, bool down) {
            if (k == key && !down) {
                windows.focused = other;
            }
        };
        // Not typed: the send step keeps the message first in the queue.
        EXPECT_FALSE(typeNow(QString::fromLatin1(c.message)));
        EXPECT_EQ(log.actions(), raiseAndClick() + c.keys);
        EXPECT_EQ(clipboard.content, "user text");
        EXPECT_FALSE(queue.returnFocus);
    }
}

TEST_F(Typing, ClipboardWithoutTextIsLeftHoldingTheMessage) {
    clipboard.content.reset();
    typeNow("/plank Bob");
    EXPECT_EQ(clipboard.content, "/plank Bob");
    EXPECT_EQ(clipboard.writes, 1);
}

TEST_F(Typing, BusyClipboardIsRetriedFiveTimesAtMost) {
    clipboard.ignoredWrites = 2;
    EXPECT_TRUE(typeNow("\rhi"));
    EXPECT_EQ(clipboard.writes, 3 + 1); // three for the message, one to restore
    EXPECT_TRUE(log.actions().contains("paste \rhi"));
    // 50 ms after each write that did not take.
    EXPECT_EQ(clock.waitedMs(), 190 + 2 * 50);

    log.clear();
    clipboard.writes = 0;
    clipboard.ignoredWrites = 100;
    typeNow("\rgone");
    // The paste goes ahead with whatever the clipboard holds; the restore reads back at once.
    EXPECT_EQ(clipboard.writes, 5 + 1);
    EXPECT_TRUE(log.actions().contains("paste user text"));
}

TEST_F(Typing, TellCommandLeavesTheTellOpenForTheUser) {
    tellCommand(gameInput, queue, windows.findByTitle(gameTitle), "Ann");
    clock.fireAll();
    EXPECT_EQ(log.actions(),
              (QStringList{"not topmost 7", "activate 7", "move 400,630", "click 400,630",
                           "move 640,480", "key Enter", "paste /tell Ann "}));
    EXPECT_EQ(clipboard.content, "/tell Ann ");
}

// The officer left the tell unfinished: the next message typed empties the chat input first, so
// neither an empty tell nor a tell to Ann carrying the message goes out. Only once.
TEST_F(Typing, AnUnfinishedTellIsEmptiedBeforeTheNextMessage) {
    tellCommand(gameInput, queue, windows.findByTitle(gameTitle), "Ann");
    clock.fireAll();
    for (const char* message : {"/plank Bob", "/plank Zed"}) {
        log.clear();
        typeNow(QString::fromLatin1(message));
        const QStringList cleared = message == QLatin1String("/plank Bob")
                                        ? QStringList{"ctrl+A", "key Backspace"}
                                        : QStringList{};
        const QStringList typed{"key Enter", QStringLiteral("paste ") + message, "key Enter"};
        EXPECT_EQ(log.actions(), raiseAndClick() + cleared + typed);
    }
}

TEST_F(Typing, TellCommandSkipsTheClickOnAMinimisedWindowAndTypesNothingWithoutOne) {
    windows.windows.first().rect = {-32000, -32000, -31840, -31973};
    tellCommand(gameInput, queue, windows.findByTitle(gameTitle), "Ann");
    clock.fireAll();
    EXPECT_EQ(log.actions(),
              (QStringList{"not topmost 7", "activate 7", "key Enter", "paste /tell Ann "}));

    log.clear();
    windows.remove(game);
    tellCommand(gameInput, queue, windows.findByTitle(gameTitle), "Ann");
    clock.fireAll();
    EXPECT_TRUE(log.raw().isEmpty());
}

TEST_F(Typing, WhoCommandQueuesTheFirstWordAndRaisesTheGame) {
    whoCommand(queue, gameInput, windows.findByTitle(gameTitle), "Bob (Plank)");
    whoCommand(queue, gameInput, windows.findByTitle(gameTitle), "<Crew Mates>");
    EXPECT_EQ(queue.slot(1), "/who Bob");
    EXPECT_EQ(queue.slot(2), "");
    EXPECT_EQ(log.actions(), (QStringList{"not topmost 7", "activate 7"}));
}

} // namespace

namespace {

TEST_F(Typing, NothingHappensInsideTheCallAndEveryWaitIsATimer) {
    std::optional<bool> typed;
    typer.type("/plank Bob", [&](bool t) { typed = t; });
    // The tick that queued it runs to its end before the first step.
    EXPECT_TRUE(log.raw().isEmpty());
    EXPECT_EQ(clock.pendingTimers(), 1);
    QStringList waits;
    while (gameInput.runner().busy()) {
        waits << QString::fromLatin1(gameInput.runner().waitingOn());
        // One wait at a time: nothing else runs while the runner waits.
        ASSERT_EQ(clock.pendingTimers(), 1);
        clock.fireNext();
    }
    EXPECT_EQ(waits, (QStringList{"start", "settle", "click", "click", "settle", "settle"}));
    EXPECT_EQ(typed, true);
}

TEST_F(Typing, ThePasteWaitEndsWhenTheGameFetchesTheText) {
    clipboard.tells = true;
    qint64 ended = 0;
    typer.type("\rAhoy", [&](bool) { ended = clock.waitedMs(); });
    while (QLatin1String(gameInput.runner().waitingOn() ? gameInput.runner().waitingOn() : "") !=
           QLatin1String("paste")) {
        ASSERT_TRUE(clock.fireNext());
    }
    const qint64 pasted = clock.waitedMs();
    clipboard.handOut();
    clock.fireNext(); // carried on once the text has been handed out
    EXPECT_EQ(QLatin1String(gameInput.runner().waitingOn()), QLatin1String("settle"));
    clock.fireAll();
    EXPECT_EQ(ended - pasted, 50); // the pause after the paste
    EXPECT_EQ(log.actions().mid(raiseAndClick().size()),
              (QStringList{"paste \rAhoy", "key Enter"}));

    // A game that never fetches it: typing goes on after a second and a half.
    log.clear();
    const qint64 before = clock.waitedMs();
    typer.type("\rAgain", [&](bool) { ended = clock.waitedMs(); });
    clock.fireAll();
    EXPECT_EQ(ended - before, 190 + 1500);
    EXPECT_TRUE(log.actions().contains("key Enter"));
}

TEST_F(Typing, APlanAskedForWhileOneIsTypedWaitsForItsEnd) {
    QStringList ended;
    typer.type("\rfirst", [&](bool) { ended << "first"; });
    clock.fireNext();
    clock.fireNext();
    tellCommand(gameInput, queue, windows.findByTitle(gameTitle), "Ann");
    typer.type("\rsecond", [&](bool) { ended << "second"; });
    clock.fireAll();
    EXPECT_EQ(ended, (QStringList{"first", "second"}));
    QStringList pasted;
    for (const QString& a : log.actions()) {
        if (a.startsWith("paste ")) {
            pasted << a;
        }
    }
    EXPECT_EQ(pasted, (QStringList{"paste \rfirst", "paste /tell Ann ", "paste \rsecond"}));
}

} // namespace

namespace {

TEST_F(Typing, TypingGoesOnWhenTheDesktopSaysTheFocusHasCome) {
    windows.focusFollows = false;
    std::optional<bool> typed;
    typer.type("/plank Bob", [&](bool t) { typed = t; });
    clock.fireNext(); // the start: the window is raised
    EXPECT_EQ(QLatin1String(gameInput.runner().waitingOn()), QLatin1String("focus"));
    const qint64 raised = clock.waitedMs();
    windows.giveFocus(game);
    clock.fireNext(); // told, not polled
    EXPECT_EQ(clock.waitedMs(), raised);
    EXPECT_EQ(QLatin1String(gameInput.runner().waitingOn()), QLatin1String("settle"));
    clock.fireAll();
    EXPECT_EQ(typed, true);
    EXPECT_TRUE(log.actions().contains("paste /plank Bob"));
}

} // namespace
