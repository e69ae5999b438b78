/*
 * Drives the queue of chat messages waiting to be typed and checks where a message lands, how the
 * others move up and which signals go out. Slots count from 1 and slot 1 is the one being typed;
 * enqueue takes the next free slot, while enqueueDelayed leaves slot 1 empty when nothing waits.
 * startTyping holds slot 1 against removal until endTyping, and shift, withdraw and remove move
 * later messages up. The bar width follows the number of messages held.
 */
#include "core/ChatQueue.h"

#include <QSignalSpy>
#include <QStringList>

#include <gtest/gtest.h>

using namespace th;

namespace {

QStringList queued(const ChatQueue& queue) {
    QStringList all;
    for (int n = 1; n <= ChatQueue::slotCount; ++n) {
        all << queue.slot(n);
    }
    // Only free slots at the end are cut; one before a message stays as an empty string, so a hole
    // shows in the comparison.
    while (!all.isEmpty() && all.last().isEmpty()) {
        all.removeLast();
    }
    return all;
}

} // namespace

TEST(ChatQueue, ImmediateGoesToSlotOneDelayedToSlotTwo) {
    ChatQueue queue;
    queue.enqueueDelayed("button");
    EXPECT_EQ(queued(queue), (QStringList{"", "button"}));
    EXPECT_EQ(queue.nextFree(), 3);
    // nextFree is already 3, so a plain message goes behind the delayed one and slot 1 stays
    // empty.
    queue.enqueue("handler");
    EXPECT_EQ(queued(queue), (QStringList{"", "button", "handler"}));

    ChatQueue other;
    other.enqueue("first");
    other.enqueueDelayed("second");
    EXPECT_EQ(queued(other), (QStringList{"first", "second"}));
}

TEST(ChatQueue, TwentySecondMessageIsDropped) {
    ChatQueue queue;
    for (int i = 1; i <= 22; ++i) {
        queue.enqueue(QString::number(i));
    }
    // The queue holds 21 messages; the 22nd is lost and nextFree stays on the last slot instead of
    // moving past it.
    EXPECT_EQ(queue.slot(21), "21");
    EXPECT_EQ(queue.nextFree(), 21);
    queue.enqueueDelayed("late");
    EXPECT_EQ(queue.slot(21), "21");
    queue.shift();
    EXPECT_EQ(queue.slot(1), "2");
    EXPECT_EQ(queue.nextFree(), 20);
}

TEST(ChatQueue, EmptyMessageLeavesNoHole) {
    ChatQueue queue;
    queue.enqueue("");
    queue.enqueueDelayed("");
    queue.enqueue("x");
    EXPECT_EQ(queued(queue), QStringList{"x"});
}

TEST(ChatQueue, AWithdrawnMessageLeavesNoHole) {
    ChatQueue queue;
    for (const char* m : {"a", "pay", "b", "pay"}) {
        queue.enqueue(m);
    }
    // Only the first of the two equal messages goes: b moves from slot 3 to 2, the later pay from
    // 4 to 3, and nextFree from 5 to 4.
    EXPECT_TRUE(queue.withdraw("pay"));
    EXPECT_EQ(queued(queue), (QStringList{"a", "b", "pay"}));
    EXPECT_EQ(queue.nextFree(), 4);
    EXPECT_FALSE(queue.withdraw("gone"));
    EXPECT_FALSE(queue.withdraw(""));
    queue.enqueue("c");
    EXPECT_EQ(queued(queue), (QStringList{"a", "b", "pay", "c"}));
}

// Each message keeps what queued it as it moves up; the officer takes any one off before its
// typing starts, the one being typed never.
TEST(ChatQueue, EachMessageKeepsItsOriginAndTheOfficerRemovesOneBeforeItIsTyped) {
    ChatQueue q;
    q.enqueue("/plank Scurvy", "Auto-plank");
    q.enqueue("/tell Scurvy Off ye go!", "Auto-plank");
    q.enqueueDelayed("\r/vessel Ahoy!", "AutoChat button");
    q.enqueue("/job Bobby");
    EXPECT_EQ(q.origin(2), "Auto-plank");
    EXPECT_EQ(q.origin(3), "AutoChat button");
    EXPECT_EQ(q.origin(4), "");

    // The tell leaves slot 2 and the delayed message moves there from slot 3 with its origin;
    // three messages at 5 each make the bar 15.
    EXPECT_TRUE(q.remove(2));
    EXPECT_EQ(queued(q), QStringList({"/plank Scurvy", "\r/vessel Ahoy!", "/job Bobby"}));
    EXPECT_EQ(q.origin(2), "AutoChat button");
    EXPECT_EQ(q.nextFree(), 4);
    EXPECT_EQ(q.barWidth(), 15);
    EXPECT_FALSE(q.remove(4)); // free
    EXPECT_FALSE(q.remove(0));
    EXPECT_FALSE(q.remove(ChatQueue::slotCount + 1));

    q.startTyping();
    EXPECT_FALSE(q.remove(1));
    EXPECT_TRUE(q.remove(2)); // behind the one being typed
    // True means the message was typed, so it leaves slot 1 and /job moves in, bringing its own
    // blank origin in place of Auto-plank.
    q.endTyping(true);
    EXPECT_EQ(queued(q), QStringList({"/job Bobby"}));
    EXPECT_EQ(q.origin(1), "");
    q.enqueue("/pay Ann 20", "Payment");
    EXPECT_EQ(q.origin(2), "Payment");
    q.clear();
    q.enqueue("/who Ann");
    EXPECT_EQ(q.origin(1), "");
}

TEST(ChatQueue, BarCountsWaitingMessages) {
    ChatQueue queue;
    queue.updateBar();
    EXPECT_EQ(queue.barWidth(), 0);
    queue.enqueue("a");
    queue.enqueue("b");
    queue.updateBar();
    EXPECT_EQ(queue.barWidth(), 10);
    for (int i = 0; i < 25; ++i) {
        queue.enqueue("c");
    }
    queue.updateBar();
    // 27 messages were offered but 21 fit, and 21 times 5 is 105.
    EXPECT_EQ(queue.barWidth(), 105);
}

TEST(ChatQueue, PauseBlinksBetweenOneAndTwo) {
    ChatQueue queue;
    // State 0 is not paused, so a blink leaves it alone; once paused it moves 1 to 2, and a toggle
    // from 2 ends the pause.
    queue.blinkPause();
    EXPECT_EQ(queue.pauseState(), 0);
    queue.togglePause();
    EXPECT_EQ(queue.pauseState(), 1);
    queue.blinkPause();
    EXPECT_EQ(queue.pauseState(), 2);
    queue.togglePause();
    EXPECT_FALSE(queue.paused());
}

// Whatever the list of waiting messages shows is told: a message joining, moving up or leaving and
// the typing of slot 1 starting or ending; a message dropped on a full queue changes nothing.
TEST(ChatQueue, TellsEveryChangeOfWhatWaitsAndOnlyAQueuedMessageAsQueued) {
    struct Case {
        const char* name;
        // The lambdas capture nothing, which lets them convert to a plain function pointer, and
        // return void, as the ASSERT macros inside them need.
        void (*act)(ChatQueue&);
        int changes;
        int queued;
    };
    const Case cases[] = {
        {"enqueue", [](ChatQueue& q) { q.enqueue("x"); }, 1, 1},
        {"enqueue delayed", [](ChatQueue& q) { q.enqueueDelayed("x"); }, 1, 1},
        {"empty message", [](ChatQueue& q) { q.enqueue(""); }, 0, 0},
        {"shift", [](ChatQueue& q) { q.shift(); }, 1, 0},
        {"withdraw", [](ChatQueue& q) { ASSERT_TRUE(q.withdraw("b")); }, 1, 0},
        {"withdraw nothing", [](ChatQueue& q) { ASSERT_FALSE(q.withdraw("gone")); }, 0, 0},
        {"remove", [](ChatQueue& q) { ASSERT_TRUE(q.remove(2)); }, 1, 0},
        {"remove a free slot", [](ChatQueue& q) { ASSERT_FALSE(q.remove(9)); }, 0, 0},
        {"clear", [](ChatQueue& q) { q.clear(); }, 1, 0},
        {"typing starts", [](ChatQueue& q) { q.startTyping(); }, 1, 0},
        {"typed",
         [](ChatQueue& q) {
             q.startTyping();
             q.endTyping(true);
         },
         2, 0},
        {"not typed",
         [](ChatQueue& q) {
             q.startTyping();
             q.endTyping(false);
         },
         2, 0},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        ChatQueue q;
        q.enqueue("a");
        q.enqueue("b");
        // The spies start after a and b are queued, so they count the signals of act alone.
        QSignalSpy changed(&q, &ChatQueue::changed);
        QSignalSpy queuedOnes(&q, &ChatQueue::queued);
        c.act(q);
        EXPECT_EQ(changed.size(), c.changes);
        EXPECT_EQ(queuedOnes.size(), c.queued);
    }

    ChatQueue full;
    for (int i = 1; i <= ChatQueue::slotCount; ++i) {
        full.enqueue(QString::number(i));
    }
    QSignalSpy changed(&full, &ChatQueue::changed);
    full.enqueue("dropped");
    EXPECT_EQ(changed.size(), 0);
}
