/*
 * Changes pass through two stages: gathered_ belongs to the owner's thread and holds snapshots not
 * yet taken, while queue_ is shared under mutex_ and holds content ready to be formatted and
 * written. handOverNow() carries a round from the first to the second, and run() takes the whole
 * queue at once and writes it unlocked. Failures travel back through failures_ and reach the
 * handlers only when the owner's thread collects them.
 */
#include "core/FileWriter.h"

#include "core/Clock.h"
#include "core/KeptLines.h"
#include "core/TextFile.h"

#include <QCoreApplication>
#include <QFileInfo>
#include <QThread>
#include <QTimer>

#include <algorithm>

namespace th {

FileWriter::FileWriter(const Clock& clock) : clock_(clock) {}

FileWriter::~FileWriter() {
    waitUntilWritten();
    if (thread_.joinable()) {
        {
            // The flag is set under the lock so the writer cannot test it, miss the notification
            // and sleep on while join() waits.
            std::lock_guard lock(mutex_);
            stopping_ = true;
        }
        wake_.notify_one();
        thread_.join();
    }
}

void FileWriter::write(const QString& path, Content content, const QString& note) {
    update(
        path, [content = std::move(content)] { return content; }, note);
}

void FileWriter::writeLines(const QString& path, const QStringList& lines,
                            const QString& failureNote) {
    write(
        path, [lines] { return textfile::linesBytes(lines); }, failureNote);
}

void FileWriter::updateLines(const QString& path, std::function<QStringList()> lines,
                             const QString& failureNote) {
    // One KeptLines per path outlives the rounds, so a later round can reuse lines already
    // encoded. The lambdas copy the shared pointer, not this reference.
    std::shared_ptr<KeptLines>& kept = keptLines_[path];
    if (!kept) {
        kept = std::make_shared<KeptLines>();
    }
    update(
        path,
        [lines = std::move(lines), kept]() -> Content {
            // lines() runs here, when the snapshot is taken on the owner's thread; only the inner
            // lambda, with the bytes, runs on the writer's.
            return [taken = lines(), kept] { return kept->bytes(taken); };
        },
        failureNote);
}

void FileWriter::update(const QString& path, Snapshot snapshot, const QString& note) {
    // Failures of earlier rounds surface here, because the writer's thread must not call the
    // handlers itself.
    reportFailures();
    const QString failureNote = note.isEmpty() ? unsavedNote(path) : note;
    const auto gathered = std::find_if(gathered_.begin(), gathered_.end(),
                                       [&](const Gathered& g) { return g.path == path; });
    // A file already gathered keeps its place in the round and takes the newer snapshot and note.
    if (gathered != gathered_.end()) {
        gathered->snapshot = std::move(snapshot);
        gathered->note = failureNote;
    } else {
        // Only the first change sets the start, so later ones cannot put the round off: changes at
        // 0, 60 and 90 ms all fall due at 100 ms.
        if (gathered_.empty()) {
            roundStart_ = clock_.elapsed();
            wakeWhenDue(gatherTime);
        }
        gathered_.push_back({path, std::move(snapshot), failureNote});
    }
    handOver();
}

void FileWriter::handOver() {
    if (gathered_.empty()) {
        return;
    }
    const auto gatheredFor = clock_.elapsed() - roundStart_;
    if (gatheredFor >= gatherTime) {
        handOverNow();
    }
}

void FileWriter::wakeWhenDue(std::chrono::steady_clock::duration left) {
    // Without an event loop on this thread (the replay, the benchmarks) the tick's handOver() and
    // the waits send the rounds.
    const QCoreApplication* app = QCoreApplication::instance();
    // A QTimer needs the event loop of the thread it lives in.
    if (app == nullptr || app->thread() != QThread::currentThread()) {
        return;
    }
    if (!wakeUp_) {
        wakeUp_ = std::make_unique<QTimer>();
        wakeUp_->setSingleShot(true);
        wakeUp_->setTimerType(Qt::PreciseTimer);
        QObject::connect(wakeUp_.get(), &QTimer::timeout, [this] {
            handOver();
            if (!gathered_.empty()) { // woken a little early
                wakeWhenDue(roundStart_ + gatherTime - clock_.elapsed());
            }
        });
    }
    if (!wakeUp_->isActive()) {
        // Rounded up, since 0.4 ms cut to 0 would wake again before the round is due; a time
        // already past becomes 0.
        wakeUp_->start(std::max(std::chrono::ceil<std::chrono::milliseconds>(left),
                                std::chrono::milliseconds(0)));
    }
}

void FileWriter::handOverNow() {
    if (gathered_.empty()) {
        return;
    }
    // The snapshots are taken here, on the owner's thread, before the writer sees the round.
    std::vector<Pending> round;
    round.reserve(gathered_.size());
    for (Gathered& g : gathered_) {
        round.push_back({std::move(g.path), g.snapshot(), std::move(g.note)});
    }
    gathered_.clear();
    {
        std::lock_guard lock(mutex_);
        for (Pending& next : round) {
            // A file still queued is replaced in place: with A and B waiting, a new A is written
            // first and the old A never. A file the writer has already taken is no longer found
            // here and is queued again.
            const auto queued = std::find_if(queue_.begin(), queue_.end(),
                                             [&](const Pending& p) { return p.path == next.path; });
            if (queued != queue_.end()) {
                // The snapshot it replaces may be the last hold on a long list: the writer lets go.
                replaced_.push_back(std::move(queued->content));
                *queued = std::move(next);
            } else {
                queue_.push_back(std::move(next));
            }
        }
        // The new thread blocks on mutex_ in run() until this block ends, then finds the queue
        // filled.
        if (!thread_.joinable()) {
            thread_ = std::thread([this] { run(); });
        }
    }
    wake_.notify_one();
}

Result<> FileWriter::writeNow(const QString& path, Content content) {
    write(path, std::move(content));
    Result<> written;
    // The wait covers every queued file, so failures of other files turn up too; they are reported
    // but do not change this result.
    for (const Failure& failure : waitAndTakeFailures()) {
        if (failure.path == path) {
            written = Failed{failure.reason};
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
    handOverNow();
    std::vector<Failure> failed;
    std::unique_lock lock(mutex_);
    // An empty queue alone is not enough: run() empties it before writing, and busy_ covers that
    // stretch.
    written_.wait(lock, [this] { return queue_.empty() && !busy_; });
    failed.swap(failures_);
    return failed;
}

void FileWriter::reportFailures() {
    std::vector<Failure> failed;
    {
        std::lock_guard lock(mutex_);
        failed.swap(failures_);
    }
    for (const Failure& failure : failed) {
        report(failure);
    }
}

void FileWriter::reportFailure(const QString& path, const QString& reason) {
    report({path, unsavedNote(path), reason});
}

void FileWriter::report(const Failure& failure) {
    for (const FailureHandler& handler : onFailure_) {
        handler(failure);
    }
}

QString FileWriter::unsavedNote(const QString& path) {
    return QStringLiteral("- Unable to save ") + QFileInfo(path).fileName();
}

void FileWriter::run() {
    std::unique_lock lock(mutex_);
    for (;;) {
        wake_.wait(lock, [this] { return stopping_ || !queue_.empty(); });
        // Stopping ends the loop only once the queue is empty, so rounds already handed over are
        // still written.
        if (queue_.empty()) {
            return;
        }
        std::deque<Pending> round;
        round.swap(queue_);
        std::vector<Content> replaced;
        replaced.swap(replaced_);
        // Set under the same lock as the swap, so no waiter sees an empty queue with the writer
        // seemingly idle.
        busy_ = true;
        lock.unlock();
        std::vector<Failure> failed;
        for (Pending& next : round) {
            if (const Result<> written = textfile::writeBytes(next.path, next.content());
                !written) {
                failed.push_back({next.path, next.note, written.reason()});
            }
            next = {}; // the snapshot is released here, on this thread
        }
        // Freed while unlocked, so letting go of a long list does not hold up the owner's thread.
        replaced.clear();
        lock.lock();
        // Stored before busy_ drops, under one lock, so a waiter that wakes finds this round's
        // failures.
        failures_.insert(failures_.end(), failed.begin(), failed.end());
        busy_ = false;
        // If another round arrived during the writing, waiters sleep on and the loop takes it
        // next.
        if (queue_.empty()) {
            written_.notify_all();
        }
    }
}

} // namespace th
