#pragma once

#include "core/Result.h"
#include "core/TextFile.h"

#include <QByteArray>
#include <QString>
#include <QStringList>

#include <chrono>
#include <condition_variable>
#include <deque>
#include <functional>
#include <map>
#include <memory>
#include <mutex>
#include <thread>
#include <vector>

class QTimer;

namespace th {

class Clock;
class KeptLines;

// Rewrites the program's files on a thread of its own, so no caller waits for the disk. Files are
// written one at a time in the order first asked for, each atomically and durably
// (textfile::writeBytes).
//
// Changes gather on the owner's thread for a moment (gatherTime) before they go to the writer as
// one round, so a file changed again and again, as in a burst of chat, is written once with its
// latest content. A caller either hands over what the file is to hold (write: a snapshot taken
// now; implicitly shared Qt containers copy for nothing) or only says that the file changed
// (update: the snapshot is taken when the round goes, once however often the file changed, so
// a long list changed many times is not copied after every change). Either way the content is
// formatted on the writer's thread.
//
// A round goes when it is due, at the first call here after gatherTime has passed (the tick
// calls handOver() at its end) or from the owner's event loop when there is one; and at once
// when someone waits. Until a file is written the program's own records are the truth; whoever is
// about to read the files, or leaves, calls waitUntilWritten() first, and whoever is about to put
// another file's content where an update's snapshot reads calls handOverNow() first. The
// destructor waits too. Every call but the writer's own work is made on the owner's thread.
class FileWriter {
public:
    // What the file is to hold, whole or in pieces (textfile::Pieces).
    using Content = std::function<textfile::Pieces()>;
    // Called on the owner's thread when the file's round goes: what the file is to hold.
    using Snapshot = std::function<Content()>;
    // A write that failed: the file, the note its caller asked to be reported, and the system's
    // reason.
    struct Failure {
        QString path;
        QString note;
        QString reason;
    };
    using FailureHandler = std::function<void(const Failure&)>;

    // How long the first change of a round waits for others before the round goes.
    static constexpr std::chrono::milliseconds gatherTime{100};

    // `clock`'s elapsed time says when a round is due.
    explicit FileWriter(const Clock& clock);
    ~FileWriter();
    FileWriter(const FileWriter&) = delete;
    FileWriter& operator=(const FileWriter&) = delete;

    // Adds a handler called on the owner's thread, from write(), waitUntilWritten() or
    // reportFailures(), for each write that failed since. Handlers are called in the order added.
    void addFailureHandler(FailureHandler handler) { onFailure_.push_back(std::move(handler)); }

    // The file is to hold `content` (or replaces what it was to hold). Nothing can fail yet: a
    // failed write is reported to the failure handler later, with `failureNote`, or
    // unsavedNote(path) when that is empty.
    void write(const QString& path, Content content, const QString& failureNote = {});
    // write() for a file of lines, each followed by CR LF, in Latin-1 (textfile::linesBytes).
    void writeLines(const QString& path, const QStringList& lines, const QString& failureNote = {});
    // The file changed: `snapshot` is called when its round goes. It reads the owner's records
    // as they stand then, which must still be this file's.
    void update(const QString& path, Snapshot snapshot, const QString& failureNote = {});
    // update() for a file of lines, each followed by CR LF, in Latin-1. Only the lines that
    // changed since the file's last round are encoded again (KeptLines).
    void updateLines(const QString& path, std::function<QStringList()> lines,
                     const QString& failureNote = {});
    // Queues the file like write() and returns once it, and every file before it, is written:
    // it fails with the system's reason. The failure is reported to the failure handler as well.
    // For a caller that must tell its user at once.
    Result<> writeNow(const QString& path, Content content);
    // Reports a write of the file made elsewhere that failed (a file that had to be written at
    // once, the pirate table) through the same failure handler, with unsavedNote(path).
    void reportFailure(const QString& path, const QString& reason = {});

    // "- Unable to save " and the file's name.
    static QString unsavedNote(const QString& path);
    // Sends the gathered changes to the writer when their round is due.
    void handOver();
    // Sends the gathered changes to the writer now, their snapshots taken now.
    void handOverNow();
    // Returns once every change asked for is written, then reports failures.
    void waitUntilWritten();
    // Reports the failures met since the last report.
    void reportFailures();

private:
    struct Gathered {
        QString path;
        Snapshot snapshot;
        QString note;
    };
    struct Pending {
        QString path;
        Content content;
        QString note;
    };
    // Has the owner's event loop call handOver() when the round is due.
    void wakeWhenDue(std::chrono::steady_clock::duration left);
    void run();
    std::vector<Failure> waitAndTakeFailures();
    void report(const Failure& failure);

    std::vector<FailureHandler> onFailure_;
    // What updateLines() made of each file last, used on the writer's thread.
    std::map<QString, std::shared_ptr<KeptLines>> keptLines_;
    const Clock& clock_;

    // The owner's side: the changes of the round being gathered, in the order first asked for.
    std::vector<Gathered> gathered_;
    std::chrono::steady_clock::time_point roundStart_;
    std::unique_ptr<QTimer> wakeUp_;

    // Shared with the writer's thread.
    std::mutex mutex_;
    std::condition_variable wake_;
    std::condition_variable written_;
    std::deque<Pending> queue_;
    std::vector<Content> replaced_; // snapshots superseded in the queue, released by the writer
    std::vector<Failure> failures_;
    bool busy_ = false;
    bool stopping_ = false;
    std::thread thread_; // started by the first round
};

} // namespace th
