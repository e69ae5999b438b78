/*
 * Tests a limited queue of pirate names waiting to be read. An entry is shown as text: + for a
 * reported read or - for a silent one, then the name. The ways in differ in strictness: the
 * request calls refuse a waiting name, an empty name and a full queue, append() accepts a waiting
 * name but not a full queue, and putFirst() takes its entry even then, at the cost of the last
 * one.
 */
#include "core/StatsQueue.h"

#include <gtest/gtest.h>

namespace th {
namespace {

using Read = StatsQueue::Read;

// A queue holding `count` silent entries "-P1", "-P2", ...
StatsQueue queueOf(int count) {
    StatsQueue queue;
    for (int i = 1; i <= count; ++i) {
        EXPECT_TRUE(queue.requestLast(QStringLiteral("P%1").arg(i), Read::Silent));
    }
    return queue;
}

TEST(StatsQueue, RequestsKeepTheirOrderAndTheirForm) {
    StatsQueue queue;
    EXPECT_TRUE(queue.requestLast("Ann", Read::Silent));
    EXPECT_TRUE(queue.requestFirst("Bob", Read::Reported));
    EXPECT_TRUE(queue.requestLast("Cid", Read::Reported));
    EXPECT_EQ(queue.entries(), QStringList({"+Bob", "-Ann", "+Cid"}));

    const StatsQueue::Entry first = queue.takeFirst();
    EXPECT_EQ(first.name, "Bob");
    EXPECT_EQ(first.read, Read::Reported);
    const StatsQueue::Entry second = queue.takeFirst();
    EXPECT_EQ(second.name, "Ann");
    EXPECT_EQ(second.read, Read::Silent);
    EXPECT_EQ(queue.entries(), QStringList({"+Cid"}));
}

// Each attempt works on a fresh copy, so a refusal can be shown to leave the entries as they were.
// The form makes no difference: P2 waits silently, and asking for it with a report neither adds an
// entry nor changes the old one.
TEST(StatsQueue, ARequestIsRefusedForAWaitingPirateAnEmptyNameOrAFullQueue) {
    const struct {
        const char* what;
        StatsQueue queue;
        QString name;
    } cases[] = {
        {"waits silently", queueOf(2), "P2"},
        {"waits with a report",
         [] {
             StatsQueue q;
             q.requestLast("Ann", Read::Reported);
             return q;
         }(),
         "Ann"},
        {"no name", queueOf(0), ""},
        {"full", queueOf(int(StatsQueue::limit)), "Ann"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.what);
        for (const Read read : {Read::Reported, Read::Silent}) {
            StatsQueue first = c.queue;
            EXPECT_FALSE(first.requestFirst(c.name, read));
            EXPECT_EQ(first.entries(), c.queue.entries());
            StatsQueue last = c.queue;
            EXPECT_FALSE(last.requestLast(c.name, read));
            EXPECT_EQ(last.entries(), c.queue.entries());
        }
    }
    // One short of the limit still takes a request.
    StatsQueue almost = queueOf(int(StatsQueue::limit) - 1);
    EXPECT_TRUE(almost.requestFirst("Ann", Read::Reported));
    EXPECT_TRUE(almost.isFull());
}

TEST(StatsQueue, AppendTakesAWaitingPirateAgainButNeverPassesTheLimit) {
    StatsQueue queue = queueOf(1);
    EXPECT_TRUE(queue.append("P1", Read::Silent));
    EXPECT_EQ(queue.entries(), QStringList({"-P1", "-P1"}));

    StatsQueue full = queueOf(int(StatsQueue::limit));
    EXPECT_FALSE(full.append("Ann", Read::Silent));
    EXPECT_EQ(full.size(), StatsQueue::limit);
    EXPECT_FALSE(full.waits("Ann"));
}

TEST(StatsQueue, PutFirstMakesRoomByDroppingTheLastEntry) {
    StatsQueue full = queueOf(int(StatsQueue::limit));
    full.putFirst("Me", Read::Silent);
    EXPECT_EQ(full.size(), StatsQueue::limit);
    EXPECT_EQ(full.entries().first(), "-Me");
    // The queue was filled with numbers from 1 to the limit; the newcomer pushes out the highest,
    // so the one before it now ends the list.
    EXPECT_EQ(full.entries().last(), QStringLiteral("-P%1").arg(StatsQueue::limit - 1));

    StatsQueue some = queueOf(2);
    // P2 is waiting already; its old entry stays, behind the new one.
    some.putFirst("P2", Read::Reported);
    EXPECT_EQ(some.entries(), QStringList({"+P2", "-P1", "-P2"}));
}

TEST(StatsQueue, WaitsMatchesEitherFormAndTheWholeName) {
    StatsQueue queue;
    queue.requestLast("Ann", Read::Reported);
    queue.requestLast("Bobby", Read::Silent);
    EXPECT_TRUE(queue.waits("Ann"));
    EXPECT_TRUE(queue.waits("Bobby"));
    EXPECT_FALSE(queue.waits("Bob"));
    // Case counts in the comparison.
    EXPECT_FALSE(queue.waits("ann"));
    queue.clear();
    EXPECT_TRUE(queue.isEmpty());
    EXPECT_FALSE(queue.waits("Ann"));
}

} // namespace
} // namespace th
