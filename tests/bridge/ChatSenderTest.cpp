#include "bridge/ChatSender.h"
#include "core/ChatQueue.h"

#include "RecordingTyper.h"

#include <gtest/gtest.h>

using namespace th;

namespace {

class ChatSenderTest : public ::testing::Test {
protected:
    ChatQueue queue;
    test::RecordingTyper typer;
    int raised = 0;
    // Built from queue and typer, so it has to be declared after them. The callback counts how
    // often the focus is handed back.
    ChatSender sender{queue, typer, [this] { ++raised; }};
};

} // namespace

TEST_F(ChatSenderTest, ImmediateIsTypedThisTickDelayedTheNext) {
    queue.enqueueDelayed("button");
    // The message waits in slot 2, so this step finds slot 1 empty and types nothing; the next one
    // finds the message there.
    sender.step();
    EXPECT_TRUE(typer.typed.isEmpty());
    sender.step();
    EXPECT_EQ(typer.typed, QStringList{"button"});

    queue.enqueue("\rhandler");
    sender.step();
    EXPECT_EQ(typer.typed, (QStringList{"button", "\rhandler"}));
    EXPECT_EQ(queue.barWidth(), 0);
}

TEST_F(ChatSenderTest, TwentyOneOfTwentyTwoAreTypedOneATick) {
    for (int i = 1; i <= 22; ++i) {
        queue.enqueue(QString::number(i));
    }
    sender.step();
    // One of the 21 kept messages has been typed, which leaves 20 * 5 = 100.
    EXPECT_EQ(queue.barWidth(), 100);
    for (int tick = 0; tick < 30; ++tick) {
        sender.step();
    }
    ASSERT_EQ(typer.typed.size(), 21);
    EXPECT_EQ(typer.typed.first(), "1");
    EXPECT_EQ(typer.typed.last(), "21");
}

TEST_F(ChatSenderTest, PausedOrWithoutGameWindowTheQueueWaits) {
    queue.enqueue("/plank Zed");
    queue.enqueue("/tell Zed Sorry mate");
    queue.togglePause();
    // While paused, a step flips the blink state between 1 and 2 instead of typing.
    sender.step();
    EXPECT_EQ(queue.pauseState(), 2);
    sender.step();
    EXPECT_EQ(queue.pauseState(), 1);
    queue.togglePause();
    typer.present = false;
    sender.step();
    EXPECT_TRUE(typer.typed.isEmpty());
    EXPECT_EQ(queue.barWidth(), 10);

    // A game window that will not take the focus types nothing, and the message is kept.
    typer.present = true;
    typer.focusTaken = false;
    sender.step();
    EXPECT_TRUE(typer.typed.isEmpty());
    EXPECT_EQ(queue.barWidth(), 10);

    typer.focusTaken = true;
    sender.step();
    sender.step();
    EXPECT_EQ(typer.typed, (QStringList{"/plank Zed", "/tell Zed Sorry mate"}));
}

TEST_F(ChatSenderTest, FocusReturnsAtTheNextStep) {
    queue.returnFocus = true;
    sender.step();
    EXPECT_EQ(raised, 1);
    // The step clears the request, so the callback does not fire again on the following step.
    EXPECT_FALSE(queue.returnFocus);
    sender.step();
    EXPECT_EQ(raised, 1);
}

TEST_F(ChatSenderTest, TheMessageBeingTypedIsTheTypingsUntilItEnds) {
    typer.holding = true;
    queue.enqueue("\r/pay Ann 20");
    queue.enqueue("/who Bob");
    queue.enqueue("\r/pay Ann 20"); // a second copy, not typed yet
    sender.step();
    ASSERT_TRUE(queue.typing());
    // No second message starts while one is being typed, at a tick or between ticks.
    sender.step();
    sender.sendNow();
    EXPECT_EQ(typer.typed, QStringList{"\r/pay Ann 20"});
    // A withdrawal meanwhile acts on the queue behind it.
    EXPECT_TRUE(queue.withdraw("\r/pay Ann 20"));
    EXPECT_FALSE(queue.withdraw("\r/pay Ann 20"));
    EXPECT_EQ(queue.slot(1), "\r/pay Ann 20");
    typer.finish();
    EXPECT_FALSE(queue.typing());
    EXPECT_EQ(queue.slot(1), "/who Bob");
    sender.step();
    typer.finish();
    EXPECT_EQ(typer.typed, (QStringList{"\r/pay Ann 20", "/who Bob"}));
    EXPECT_EQ(queue.slot(1), "");

    // Not typed after all (the focus went elsewhere): it stays first for the next step.
    queue.enqueue("\rhi");
    sender.step();
    typer.finish(false);
    EXPECT_EQ(queue.slot(1), "\rhi");
    // The queue cleared while a message is being typed: its end moves nothing.
    sender.step();
    queue.clear();
    queue.enqueue("\rnew voyage");
    typer.finish();
    EXPECT_EQ(queue.slot(1), "\rnew voyage");
}

TEST_F(ChatSenderTest, AMessageQueuedBetweenTicksStartsAtOnce) {
    queue.enqueue("\rnow");
    sender.sendNow();
    EXPECT_EQ(typer.typed, QStringList{"\rnow"});
    EXPECT_EQ(queue.slot(1), "");
    // A button's delayed message still waits for the tick that moves it up.
    queue.enqueueDelayed("button");
    sender.sendNow();
    EXPECT_EQ(typer.typed.size(), 1);
    queue.togglePause();
    queue.enqueue("\rpaused");
    sender.sendNow();
    EXPECT_EQ(typer.typed.size(), 1);
}
