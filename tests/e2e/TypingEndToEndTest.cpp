/*
 * Sends chat lines through GameTyper and the X11 window, input and clipboard classes to a
 * simulated game, then compares what the game records as typed with what was sent. The fixture
 * shares one X session between the window system and the input and builds the typer on top of
 * them. Tests start the game, wait for its window, type, and then wait again for the line to
 * arrive. The failure cases check that a line which can't be delivered leaves the user's clipboard
 * and the other focused window as they were.
 */
#include "GameSimProcess.h"

#include "bridge/GameTyper.h"
#include "core/TextFile.h"
#include "platform/WindowByTitle.h"
#include "platform/qt/QtClipboard.h"
#include "platform/x11/X11Input.h"
#include "platform/x11/X11WindowSystem.h"
#include "platform/x11/XSession.h"

#include "TempFolder.h"

#include <QLineEdit>

#include <functional>
#include <optional>

#include <gtest/gtest.h>

using namespace th;

namespace {

// Has to agree with the names "Zegel" and "Emerald" given to GameSimProcess, since both
// waitForWindow and the fixture's WindowByTitle look for the game by this text.
const QString title = QStringLiteral("Puzzle Pirates - Zegel on the Emerald ocean");

// The real input, with a hook run right after a key comes up: the user clicking another window
// in the middle of the typing.
class InputWithHook final : public Input {
public:
    // Only a reference is kept, so `real` must outlive this object.
    explicit InputWithHook(Input& real) : real_(real) {}
    bool mousePresent() const override { return real_.mousePresent(); }
    QPoint cursorPosition() const override { return real_.cursorPosition(); }
    void moveCursor(QPoint position) override { real_.moveCursor(position); }
    void leftClick() override { real_.leftClick(); }
    void keyDown(Key key) override { real_.keyDown(key); }
    void keyUp(Key key) override {
        real_.keyUp(key);
        // The hook comes after the real release, so the key is already up when the hook moves the
        // focus. With no hook set the call is a plain pass-through.
        if (afterKeyUp) {
            afterKeyUp(key);
        }
    }
    std::function<void(Key)> afterKeyUp;

private:
    Input& real_;
};

class TypingIntoTheGame : public ::testing::Test {
protected:
    void SetUp() override {
        // A skip in SetUp keeps the test body from running, so the tests below can count on a
        // connected session.
        if (!session.connected()) {
            GTEST_SKIP() << "no X display";
        }
        options.resetToDefaults();
    }

    // Types `message` and waits, the event loop running, until the typing has ended.
    bool typeAndWait(GameTyper& t, const QString& message) {
        // The optional tells "no answer yet" from "answered false". On a timeout the expectation
        // fails and the method returns false.
        std::optional<bool> typed;
        t.type(message, [&](bool wasTyped) { typed = wasTyped; });
        EXPECT_TRUE(th::test::waitUntil(5000, [&] { return typed.has_value(); }));
        return typed.value_or(false);
    }

    // Shows `other`, another program's text box, and gives it the focus.
    bool focusOn(QLineEdit& other) {
        other.setWindowTitle("Other program");
        other.resize(400, 80);
        other.show();
        // The focus comes some time after the request, so the test has to see it on the text box
        // before it types anything.
        windows.activate(other.winId());
        return th::test::waitUntil(5000, [&] { return other.hasFocus(); });
    }

    // The order of these members matters: each one is built from those above it, and destruction
    // runs the other way, so the typer goes before the input, clipboard and session it works
    // through.
    x11::XSession session;
    X11WindowSystem windows{session};
    X11Input input{session};
    QtClipboard clipboard;
    SystemClock clock;
    GameInput gameInput{windows, input, clipboard, clock};
    OptionStore options;
    ChatQueue queue;
    WindowByTitle found{windows, title};
    GameTyper typer{gameInput, found, options, queue};
    th::test::TempFolder folder;
};

TEST_F(TypingIntoTheGame, CommandArrivesOnceAndTheClipboardIsTheUsers) {
    th::test::GameSimProcess game("Zegel", "Emerald", folder.path());
    // A window id of 0 means that the game's window did not appear in time; typing would then have
    // no target.
    ASSERT_NE(game.waitForWindow(windows, title), 0u);
    clipboard.setText("the user's own text");

    ASSERT_TRUE(typer.gameWindowPresent());
    typeAndWait(typer, "/plank Bob");

    // The typer's callback only says that its own side has ended; the game records the line in its
    // own time, so this is a second wait.
    ASSERT_TRUE(th::test::waitUntil(5000, [&] { return !game.typed().isEmpty(); }));
    th::test::pause(300); // a second Enter or paste would show up by now
    EXPECT_EQ(game.typed(), QStringList{"/plank Bob"});
    EXPECT_EQ(clipboard.text(), "the user's own text");
    const QStringList log = textfile::readLines(game.chatLogPath()).value_or(QStringList());
    ASSERT_EQ(log.size(), 1);
    // Skips the stamp: "[hh:mm:ss] " is 11 characters, the last of them the space.
    EXPECT_EQ(log[0].mid(11), "Bob has left the vessel.");
}

TEST_F(TypingIntoTheGame, ChatLineWithCarriageReturnArrivesAsOneLine) {
    th::test::GameSimProcess game("Zegel", "Emerald", folder.path());
    ASSERT_NE(game.waitForWindow(windows, title), 0u);

    // What stands before the carriage return, here "~", must not reach the game as text or as a
    // line of its own: one line is expected, "/pay Ann 120".
    typeAndWait(typer, "~\r/pay Ann 120");
    ASSERT_TRUE(th::test::waitUntil(5000, [&] { return !game.typed().isEmpty(); }));
    th::test::pause(300);
    EXPECT_EQ(game.typed(), QStringList{"/pay Ann 120"});
}

// The user works in another window: the game is raised, typing waits for the window manager to
// hand it the focus, and the line arrives whole.
TEST_F(TypingIntoTheGame, FromAnotherFocusedWindowTheGameIsRaisedFirst) {
    th::test::GameSimProcess game("Zegel", "Emerald", folder.path());
    ASSERT_NE(game.waitForWindow(windows, title), 0u);
    QLineEdit other;
    ASSERT_TRUE(focusOn(other));

    EXPECT_TRUE(typeAndWait(typer, "/plank Bob"));
    ASSERT_TRUE(th::test::waitUntil(5000, [&] { return !game.typed().isEmpty(); }));
    EXPECT_EQ(game.typed(), QStringList{"/plank Bob"});
    // An empty box shows that no key went out before the focus had changed over to the game.
    EXPECT_EQ(other.text(), "");
}

TEST_F(TypingIntoTheGame, WithTheGameClosedNothingLandsInTheFocusedWindow) {
    // No game is started here, so the title lookup has nothing to find while this box holds the
    // focus.
    QLineEdit other;
    ASSERT_TRUE(focusOn(other));
    clipboard.setText("the user's own text");

    EXPECT_FALSE(typer.gameWindowPresent());
    // The result is left unchecked, but typeAndWait still fails the test if no answer comes within
    // its 5 seconds.
    typeAndWait(typer, "/plank Bob");
    th::test::pause(300);
    EXPECT_EQ(other.text(), "");
    EXPECT_EQ(clipboard.text(), "the user's own text");

    // The stand-in does take synthetic keys, so the empty text above means something.
    input.keyDown(Key::A);
    input.keyUp(Key::A);
    EXPECT_TRUE(th::test::waitUntil(2000, [&] { return other.text() == "a"; }));
}

TEST_F(TypingIntoTheGame, FocusMovedBetweenPasteAndEnterSendsNoEnter) {
    th::test::GameSimProcess game("Zegel", "Emerald", folder.path());
    ASSERT_NE(game.waitForWindow(windows, title), 0u);
    QLineEdit other;
    other.setWindowTitle("Other program");
    other.resize(400, 80);
    bool enterInOther = false;
    QObject::connect(&other, &QLineEdit::returnPressed, [&] { enterInOther = true; });
    other.show();

    InputWithHook input2(input);
    // A second typer over the same windows, clipboard and options; only its input differs, going
    // through the hook. The fixture's own typer stays idle in this test.
    GameInput watched{windows, input2, clipboard, clock};
    GameTyper typer2{watched, found, options, queue};
    input2.afterKeyUp = [&](Key key) {
        // The release of V marks the end of the paste keystroke, the last moment before Enter. The
        // hook returns only once the other box has the focus or 5 seconds have passed, so the
        // typer's next step meets the changed focus.
        if (key == Key::V) {
            windows.activate(other.winId());
            th::test::waitUntil(5000, [&] { return other.hasFocus(); });
        }
    };
    clipboard.setText("the user's own text");

    EXPECT_FALSE(typeAndWait(typer2, "\rAhoy mates"));
    // Leaves time for a late Enter to show up in either window before both are checked.
    th::test::pause(300);
    EXPECT_TRUE(game.typed().isEmpty());
    EXPECT_FALSE(enterInOther);
    EXPECT_EQ(clipboard.text(), "the user's own text");
}

} // namespace
