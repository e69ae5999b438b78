/*
 * Drives ChatSender by hand, one step call per tick, and looks at what a recording typer received.
 * Messages enter through the shared queue; a step types what is in slot 1 and moves the rest up,
 * unless the queue is paused or the typer cannot type, in which case the messages stay.
 */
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
