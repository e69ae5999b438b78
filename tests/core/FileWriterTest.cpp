/*
 * Drives the queued file writer through its ways of getting a file to disk: waiting for the queue,
 * writing one file now, destroying the writer, handing over a due round, and letting the event
 * loop do it. Contents are passed as functions, so the tests can see when, in what order and how
 * often they are made. Holding the first file back lets later requests pile up behind it, and a
 * folder standing in a file's place provokes failures.
 */
#include "core/FileWriter.h"

#include "FakeClock.h"
#include "TempFolder.h"

#include "core/Clock.h"

#include <QCoreApplication>
#include <QDeadlineTimer>
#include <QDir>
#include <QFileInfo>

#include <gtest/gtest.h>

#include <future>
#include <mutex>
#include <thread>

using namespace th;
using namespace std::chrono_literals;

namespace {

// Keeps the writer busy on a first file until released, and notes the order in which contents
// are made.
class HeldWriter {
public:
    // The body runs once all members exist, so the held content can use released, mutex and order.
    HeldWriter() {
        writer.write(dir.file("first.txt"), [this] {
            released.wait();
            return made("first");
        });
    }
    FileWriter::Content content(const QByteArray& text) {
        return [this, text] { return made(text); };
    }
    QByteArray made(const QByteArray& text) {
        // Contents may be made off the test's thread, hence the lock. Tests read order without it,
        // so they do that only after a waiting call has returned.
        std::lock_guard lock(mutex);
        order << text;
        return text;
    }

    test::TempFolder dir;
    // Must be fulfilled before the fixture goes: writer is destroyed first, and its destructor
    // waits for the held file.
    std::promise<void> release;
    std::shared_future<void> released = release.get_future().share();
    std::mutex mutex;
    QList<QByteArray> order;
    SystemClock clock;
    FileWriter writer{clock}; // last: its destructor waits while the rest still stands
};

} // namespace

TEST(FileWriter, WritesInTheOrderAskedAndEachFileOnceWithItsLatestContent) {
    HeldWriter held;
    held.writer.write(held.dir.file("a.txt"), held.content("a1"));
    held.writer.write(held.dir.file("Users/b.txt"), held.content("b1"));
    held.writer.write(held.dir.file("a.txt"), held.content("a2"));
    held.release.set_value();
    held.writer.waitUntilWritten();
    // a.txt keeps the place of its first request, ahead of b.txt, though it was asked for again
    // later; "a1" is never made.
    EXPECT_EQ(held.order, QList<QByteArray>({"first", "a2", "b1"}));
    EXPECT_EQ(held.dir.read("a.txt"), "a2");
    EXPECT_EQ(held.dir.read("Users/b.txt"), "b1");

    // A file asked for again while it is being written is written again afterwards.
    held.writer.write(held.dir.file("a.txt"), held.content("a3"));
    held.writer.waitUntilWritten();
    EXPECT_EQ(held.dir.read("a.txt"), "a3");
}

TEST(FileWriter, FailuresAreReportedOnTheOwnersThreadWithTheirNotes) {
    test::TempFolder dir;
    // A folder in the file's place makes the rewrite fail.
    ASSERT_TRUE(QDir(dir.path()).mkpath("taken.txt"));
    std::vector<std::pair<QString, std::thread::id>> reported;
    SystemClock clock;
    FileWriter writer(clock);
    // The vector needs no lock because the handler is expected on this thread. No event loop turns
    // here, so the report has to arrive by the time waitUntilWritten returns.
    writer.addFailureHandler([&](const FileWriter::Failure& failure) {
        reported.emplace_back(failure.note, std::this_thread::get_id());
    });
    writer.write(
        dir.file("taken.txt"), [] { return QByteArray("x"); }, "- Unable to save taken");
    writer.write(
        dir.file("fine.txt"), [] { return QByteArray("y"); }, "- Unable to save fine");
    writer.waitUntilWritten();
    ASSERT_EQ(reported.size(), 1u);
    EXPECT_EQ(reported[0].first, "- Unable to save taken");
    EXPECT_EQ(reported[0].second, std::this_thread::get_id());
    EXPECT_EQ(dir.read("fine.txt"), "y");
}

TEST(FileWriter, WritingNowWaitsForTheFileAndTellsTheCallerToo) {
    HeldWriter held;
    ASSERT_TRUE(QDir(held.dir.path()).mkpath("taken.txt"));
    QStringList reported;
    held.writer.addFailureHandler(
        [&](const FileWriter::Failure& failure) { reported << failure.note; });
    held.writer.write(held.dir.file("a.txt"), held.content("a"));
    // writeNow blocks this thread until the held file is through, so the release comes from
    // another one.
    std::thread releaser([&] { held.release.set_value(); });
    const Result<> written = held.writer.writeNow(held.dir.file("taken.txt"), held.content("x"));
    EXPECT_FALSE(written);
    releaser.join();
    // Everything queued before it is written first, in order.
    EXPECT_EQ(held.order, QList<QByteArray>({"first", "a", "x"}));
    EXPECT_EQ(held.dir.read("a.txt"), "a");
    EXPECT_FALSE(written.reason().isEmpty());
    // With no note given, the failure handler gets one built from the file's name, besides the
    // result the caller receives.
    EXPECT_EQ(reported, QStringList{"- Unable to save taken.txt"});

    EXPECT_TRUE(held.writer.writeNow(held.dir.file("a.txt"), held.content("b")));
    EXPECT_EQ(held.dir.read("a.txt"), "b");
}

TEST(FileWriter, LeavingWaitsForEveryQueuedFile) {
    test::TempFolder dir;
    std::promise<void> release;
    std::shared_future<void> released = release.get_future().share();
    SystemClock clock;
    // Held by pointer so that the writer can be destroyed before the files are read back.
    auto writer = std::make_unique<FileWriter>(clock);
    writer->write(dir.file("first.txt"), [released] {
        released.wait();
        return QByteArray("first");
    });
    writer->write(dir.file("last.txt"), [] { return QByteArray("last"); });
    std::thread releaser([&] { release.set_value(); });
    writer.reset();
    releaser.join();
    EXPECT_EQ(dir.read("first.txt"), "first");
    EXPECT_EQ(dir.read("last.txt"), "last");
}

TEST(FileWriter, AnUpdatedFileIsTakenOnceARoundWhenTheRoundIsDueWithItsLatestContent) {
    test::TempFolder dir;
    test::FakeClock clock;
    FileWriter writer(clock);
    QStringList list{"a"};
    int taken = 0;
    // The callback reads list when the round is taken, not when the change is announced. Three
    // announcements therefore cost one call, and that call sees "a", "b" and "c".
    const auto changed = [&] {
        writer.updateLines(dir.file("list.txt"), [&] {
            ++taken;
            return list;
        });
    };
    changed();
    list << "b";
    changed();
    writer.write(dir.file("other.txt"), [] { return QByteArray("other"); });
    list << "c";
    changed();
    // One step short of gatherTime handOver takes nothing; the single step after it makes the
    // round due.
    clock.wait(int(FileWriter::gatherTime.count()) - 1);
    writer.handOver();
    EXPECT_EQ(taken, 0);

    clock.wait(1);
    writer.handOver();
    // Checked before any wait: the lines are taken within handOver itself, so list may change
    // freely afterwards.
    EXPECT_EQ(taken, 1);
    writer.waitUntilWritten();
    EXPECT_EQ(dir.read("list.txt"), "a\r\nb\r\nc\r\n");
    EXPECT_EQ(dir.read("other.txt"), "other");

    // A change after a due round is taken at once; waiting takes what is still gathering.
    list = QStringList{"d"};
    changed();
    writer.waitUntilWritten();
    EXPECT_EQ(taken, 2);
    EXPECT_EQ(dir.read("list.txt"), "d\r\n");
}

TEST(FileWriter, TheOwnersEventLoopSendsAGatheredRoundWithNoFurtherCall) {
    // The gathered round is sent from the event loop, which needs an application object. The
    // deadline keeps a round that is never sent from hanging the test.
    ASSERT_NE(QCoreApplication::instance(), nullptr);
    test::TempFolder dir;
    SystemClock clock;
    FileWriter writer(clock);
    writer.write(dir.file("later.txt"), [] { return QByteArray("later"); });
    QDeadlineTimer deadline(10s);
    while (!QFileInfo::exists(dir.file("later.txt")) && !deadline.hasExpired()) {
        QCoreApplication::processEvents(QEventLoop::AllEvents, 20);
    }
    EXPECT_EQ(dir.read("later.txt"), "later");
}
