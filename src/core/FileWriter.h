#pragma once

#include <QByteArray>
#include <QString>

#include <condition_variable>
#include <deque>
#include <functional>
#include <mutex>
#include <thread>
#include <vector>

namespace th {

// Rewrites the program's files on a thread of its own, so no caller waits for the disk. Files are
// written one at a time in the order first asked for, each atomically and durably
// (textfile::writeBytes). A file asked for again before its turn is written once, with the latest
// content. The content is made on the writer's thread from what the caller handed over, so a
// caller hands over a snapshot (implicitly shared Qt containers copy for nothing) and formats
// nothing itself. Until a file is written the program's own records are the truth; whoever is
// about to read the files, or leaves, calls waitUntilWritten() first. The destructor waits too.
class FileWriter {
public:
    using Content = std::function<QByteArray()>;
    // A write that failed: the file, and the note its caller asked to be reported.
    struct Failure {
        QString path;
        QString note;
    };
    using FailureHandler = std::function<void(const Failure&)>;

    FileWriter() = default;
    ~FileWriter();
    FileWriter(const FileWriter&) = delete;
    FileWriter& operator=(const FileWriter&) = delete;

    // Called on the owner's thread, from write(), waitUntilWritten() or reportFailures(), for each
    // write that failed since.
    void setFailureHandler(FailureHandler handler) { onFailure_ = std::move(handler); }

    // Queues the file's new content (or replaces the queued one).
    void write(const QString& path, Content content, const QString& failureNote = {});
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

    FailureHandler onFailure_;
    std::mutex mutex_;
    std::condition_variable wake_;
    std::condition_variable written_;
    std::deque<Pending> queue_;
    std::vector<Failure> failures_;
    bool busy_ = false;
    bool stopping_ = false;
    std::thread thread_; // started by the first write
};

} // namespace th
