/*
 * Passes file contents from the owner's thread to one writer thread that works in rounds. write()
 * adds or replaces an entry in queue_, and run() takes the whole queue at once and writes it with
 * mutex_ released. Failures met there wait in failures_ until the owner's thread next calls in and
 * hands them to the handler. mutex_ guards the queue, the failures and the flags.
 */
#include "core/FileWriter.h"

#include "core/TextFile.h"

#include <QFileInfo>

#include <algorithm>

namespace th {

FileWriter::~FileWriter() {
    // Waiting first lets the last failures reach the handler. stopping_ is then set under the
    // mutex, so the thread cannot test it, miss the wake-up and sleep on.
    waitUntilWritten();
    if (thread_.joinable()) {
        {
            std::lock_guard lock(mutex_);
            stopping_ = true;
        }
        wake_.notify_one();
        thread_.join();
    }
}

void FileWriter::write(const QString& path, Content content, const QString& note) {
    reportFailures();
    const QString failureNote = note.isEmpty() ? unsavedNote(path) : note;
    bool startsRound = false;
    {
        std::lock_guard lock(mutex_);
        const auto queued = std::find_if(queue_.begin(), queue_.end(),
                                         [&](const Pending& p) { return p.path == path; });
        if (queued != queue_.end()) {
            // The snapshot it replaces may be the last hold on a long list: the writer lets go.
            replaced_.push_back(std::move(queued->content));
            queued->content = std::move(content);
            queued->note = failureNote;
        } else {
            startsRound = queue_.empty();
            if (startsRound) {
                roundStart_ = std::chrono::steady_clock::now();
            }
            queue_.push_back({path, std::move(content), failureNote});
        }
        if (!thread_.joinable()) {
            thread_ = std::thread([this] { run(); });
        }
    }
    // A writer gathering a round, or writing one, needs no call for a file that joins it.
    if (startsRound) {
        wake_.notify_one();
    }
}

void FileWriter::writeLines(const QString& path, const QStringList& lines,
                            const QString& failureNote) {
    write(
        path, [lines] { return textfile::linesBytes(lines); }, failureNote);
}

bool FileWriter::writeNow(const QString& path, Content content, QString* error) {
    write(path, std::move(content));
    bool written = true;
    for (const Failure& failure : waitAndTakeFailures()) {
        if (failure.path == path) {
            written = false;
            if (error) {
                *error = failure.reason;
            }
        }
        report(failure);
    }
    return written;
}

void FileWriter::waitUntilWritten() {
    for (const Failure& failure : waitAndTakeFailures()) {
        report(failure);
    }
}

std::vector<FileWriter::Failure> FileWriter::waitAndTakeFailures() {
    std::vector<Failure> failed;
    std::unique_lock lock(mutex_);
    ++waiting_;
    wake_.notify_one();
    // An empty queue is not enough: a round being written has already left it, which busy_ shows.
    // With nothing queued or in progress this returns at once, even if no thread was ever started.
    written_.wait(lock, [this] { return queue_.empty() && !busy_; });
    --waiting_;
    failed.swap(failures_);
    return failed;
}

void FileWriter::reportFailures() {
    std::vector<Failure> failed;
    {
        std::lock_guard lock(mutex_);
        failed.swap(failures_);
    }
    // The mutex is free here, so a handler may call write() without deadlocking.
    for (const Failure& failure : failed) {
        report(failure);
    }
}

void FileWriter::reportFailure(const QString& path, const QString& reason) {
    report({path, unsavedNote(path), reason});
}

void FileWriter::report(const Failure& failure) {
    if (onFailure_) {
        onFailure_(failure);
    }
}

QString FileWriter::unsavedNote(const QString& path) {
    return QStringLiteral("- Unable to save ") + QFileInfo(path).fileName();
}

void FileWriter::run() {
    std::unique_lock lock(mutex_);
    for (;;) {
        wake_.wait(lock, [this] { return stopping_ || !queue_.empty(); });
        // Files still queued when stopping_ is set are written first; the thread ends only on an
        // empty queue.
        if (queue_.empty()) {
            return;
        }
        // The deadline counts from the round's first change, so later ones do not push it back:
        // changes at 0 and 60 ms are both due at 100 ms. A deadline that passed during the
        // previous round ends the wait at once.
        wake_.wait_until(lock, roundStart_ + gatherTime,
                         [this] { return stopping_ || waiting_ > 0; });
        std::deque<Pending> round;
        round.swap(queue_);
        std::vector<Content> replaced;
        replaced.swap(replaced_);
        busy_ = true;
        lock.unlock();
        std::vector<Failure> failed;
        for (Pending& next : round) {
            Failure failure{next.path, next.note, {}};
            if (!textfile::writeBytes(next.path, next.content(), &failure.reason)) {
                failed.push_back(std::move(failure));
            }
            next = {}; // the snapshot is released here, on this thread
        }
        replaced.clear();
        lock.lock();
        // Added under the same lock that clears busy_, so a waiter finds them when it wakes.
        failures_.insert(failures_.end(), failed.begin(), failed.end());
        busy_ = false;
        if (queue_.empty()) {
            written_.notify_all();
        }
    }
}

} // namespace th
