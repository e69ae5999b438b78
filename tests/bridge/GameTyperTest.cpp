#include "bridge/GameTyper.h"
#include "bridge/MenuCommands.h"
#include "core/OptionEntries.h"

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
        typer.setGameWindowTitle(gameTitle);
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
    GameTyper typer{gameInput, options, queue};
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
        typer.type(QString::fromLatin1(c.message));
        EXPECT_EQ(log.actions(), raiseAndClick() + c.keys);
        EXPECT_EQ(queue.returnFocus, c.returnFocus);
        EXPECT_EQ(clipboard.content, "user text");
    }
}

TEST_F(Typing, EveryWaitGoesThroughTheClock) {
    typer.type("/plank Bob");
    // Settle after raising, after the clicks, the clipboard write, after the paste, the restore;
    // and a moment for each click to be delivered.
    EXPECT_EQ(clock.waitedMs(), 5 * 50 + 2 * 20);
}

TEST_F(Typing, EscapeFirstClosesTheGameViewBeforeAndAfter) {
    queue.escapeFirst = true;
    typer.type("/pay Ann 100");
    const QStringList expected =
        QStringList{"not topmost 7", "activate 7", "key Escape"} + raiseAndClick().mid(2) +
        QStringList{"key Enter", "paste /pay Ann 100", "key Enter", "key Escape"};
    EXPECT_EQ(log.actions(), expected);
}

TEST_F(Typing, WithoutAMouseOnlyKeysAreSent) {
    input.mouse = false;
    typer.type("/plank Bob");
    EXPECT_EQ(log.actions(), (QStringList{"not topmost 7", "activate 7", "key Enter",
                                          "paste /plank Bob", "key Enter"}));
}

TEST_F(Typing, NothingIsTypedWhileTheGameWindowIsMissing) {
    // Another program keeps the focus; synthetic keys would land in it.
    windows.remove(game);
    windows.add("Terminal", {0, 0, 800, 600});
    windows.focused = windows.findByTitle("Terminal");
    EXPECT_FALSE(typer.gameWindowPresent());
    EXPECT_FALSE(typer.type("/plank Bob"));
    EXPECT_TRUE(log.raw().isEmpty());
    EXPECT_EQ(clipboard.content, "user text");
}

TEST_F(Typing, NothingIsTypedWhenTheGameWindowNeverTakesTheFocus) {
    windows.focusFollows = false;
    EXPECT_TRUE(typer.gameWindowPresent());
    // Reported as not typed, so the send step keeps the message for the next tick.
    EXPECT_FALSE(typer.type("/plank Bob"));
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
        EXPECT_FALSE(typer.type(QString::fromLatin1(c.message)));
        EXPECT_EQ(log.actions(), raiseAndClick() + c.keys);
        EXPECT_EQ(clipboard.content, "user text");
        EXPECT_FALSE(queue.returnFocus);
    }
}

TEST_F(Typing, ClipboardWithoutTextIsLeftHoldingTheMessage) {
    clipboard.content.reset();
    typer.type("/plank Bob");
    EXPECT_EQ(clipboard.content, "/plank Bob");
    EXPECT_EQ(clipboard.writes, 1);
}

TEST_F(Typing, BusyClipboardIsRetriedFiveTimesAtMost) {
    clipboard.ignoredWrites = 2;
    EXPECT_TRUE(typer.type("\rhi"));
    EXPECT_EQ(clipboard.writes, 3 + 1); // three for the message, one to restore
    EXPECT_TRUE(log.actions().contains("paste \rhi"));

    log.clear();
    clipboard.writes = 0;
    clipboard.ignoredWrites = 100;
    typer.type("\rgone");
    // The paste goes ahead with whatever the clipboard holds; the restore reads back at once.
    EXPECT_EQ(clipboard.writes, 5 + 1);
    EXPECT_TRUE(log.actions().contains("paste user text"));
}

TEST_F(Typing, TellCommandLeavesTheTellOpenForTheUser) {
    tellCommand(gameInput, queue, gameTitle, "Ann");
    EXPECT_EQ(log.actions(),
              (QStringList{"not topmost 7", "activate 7", "move 400,630", "click 400,630",
                           "move 640,480", "key Enter", "paste /tell Ann "}));
    EXPECT_EQ(clipboard.content, "/tell Ann ");
}

// The officer left the tell unfinished: the next message typed empties the chat input first, so
// neither an empty tell nor a tell to Ann carrying the message goes out. Only once.
TEST_F(Typing, AnUnfinishedTellIsEmptiedBeforeTheNextMessage) {
    tellCommand(gameInput, queue, gameTitle, "Ann");
    for (const char* message : {"/plank Bob", "/plank Zed"}) {
        log.clear();
        typer.type(QString::fromLatin1(message));
        const QStringList cleared = message == QLatin1String("/plank Bob")
                                        ? QStringList{"ctrl+A", "key Backspace"}
                                        : QStringList{};
        const QStringList typed{"key Enter", QStringLiteral("paste ") + message, "key Enter"};
        EXPECT_EQ(log.actions(), raiseAndClick() + cleared + typed);
    }
}

TEST_F(Typing, TellCommandSkipsTheClickOnAMinimisedWindowAndTypesNothingWithoutOne) {
    windows.windows.first().rect = {-32000, -32000, -31840, -31973};
    tellCommand(gameInput, queue, gameTitle, "Ann");
    EXPECT_EQ(log.actions(),
              (QStringList{"not topmost 7", "activate 7", "key Enter", "paste /tell Ann "}));

    log.clear();
    windows.remove(game);
    tellCommand(gameInput, queue, gameTitle, "Ann");
    EXPECT_TRUE(log.raw().isEmpty());
}

TEST_F(Typing, WhoCommandQueuesTheFirstWordAndRaisesTheGame) {
    whoCommand(queue, gameInput, gameTitle, "Bob (Plank)");
    whoCommand(queue, gameInput, gameTitle, "<Crew Mates>");
    EXPECT_EQ(queue.slot(1), "/who Bob");
    EXPECT_EQ(queue.slot(2), "");
    EXPECT_EQ(log.actions(), (QStringList{"not topmost 7", "activate 7"}));
}

} // namespace
