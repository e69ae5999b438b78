#pragma once

#include <QByteArray>
#include <QString>
#include <QStringList>

#include <chrono>
#include <condition_variable>
#include <deque>
#include <functional>
#include <mutex>
#include <thread>
#include <vector>

namespace th {

// Rewrites the program's files on a thread of its own, so no caller waits for the disk. Files are
// written one at a time in the order first asked for, each atomically and durably
// (textfile::writeBytes). The writer lets changes gather for a moment (gatherTime) before it
// writes, so a file asked for again before its turn, as in a burst of chat, is written once, with
// the latest content. The content is made on the writer's thread from what the caller handed over,
// so a caller hands over a snapshot (implicitly shared Qt containers copy for nothing) and formats
// nothing itself. Until a file is written the program's own records are the truth; whoever is
// about to read the files, or leaves, calls waitUntilWritten() first. The destructor waits too.
class FileWriter {
public:
    using Content = std::function<QByteArray()>;
    // A write that failed: the file, the note its caller asked to be reported, and the system's
    // reason.
    struct Failure {
        QString path;
        QString note;
        QString reason;
    };
    using FailureHandler = std::function<void(const Failure&)>;

    // How long the first change of a round waits for others before the round is written.
    static constexpr std::chrono::milliseconds gatherTime{100};

    FileWriter() = default;
    ~FileWriter();
    FileWriter(const FileWriter&) = delete;
    FileWriter& operator=(const FileWriter&) = delete;

    // Called on the owner's thread, from write(), waitUntilWritten() or reportFailures(), for each
    // write that failed since.
    void setFailureHandler(FailureHandler handler) { onFailure_ = std::move(handler); }

    // Queues the file's new content (or replaces the queued one). Nothing can fail yet: a failed
    // write is reported to the failure handler later, with `failureNote`, or unsavedNote(path)
    // when that is empty.
    void write(const QString& path, Content content, const QString& failureNote = {});
    // Queues every line followed by CR LF, in Latin-1 (textfile::linesBytes).
    void writeLines(const QString& path, const QStringList& lines, const QString& failureNote = {});
    // Queues the file like write() and returns once it, and every file before it, is written:
    // false when it failed, with the system's reason in `error` when given. The failure is
    // reported to the failure handler as well. For a caller that must tell its user at once.
    [[nodiscard]] bool writeNow(const QString& path, Content content, QString* error = nullptr);
    // Reports a write of the file made elsewhere that failed (a file that had to be written at
    // once, the pirate table) through the same failure handler, with unsavedNote(path).
    void reportFailure(const QString& path, const QString& reason = {});

    // "- Unable to save " and the file's name.
    static QString unsavedNote(const QString& path);
    // Returns once every queued file is written, then reports failures.
    void waitUntilWritten();
    // Reports the failures met since the last report.
    void reportFailures();

private:
    struct Pending {
        QString path;
        Content content;
        QString note;
    };
    void run();
    std::vector<Failure> waitAndTakeFailures();
    void report(const Failure& failure);

    FailureHandler onFailure_;
    std::mutex mutex_;
    std::condition_variable wake_;
    std::condition_variable written_;
    std::deque<Pending> queue_;
    std::vector<Content> replaced_; // snapshots superseded in the queue, released by the writer
    std::vector<Failure> failures_;
    bool busy_ = false;
    bool stopping_ = false;
    int waiting_ = 0; // callers waiting for every file: no more gathering
    std::chrono::steady_clock::time_point roundStart_;
    std::thread thread_; // started by the first write
};

} // namespace th
