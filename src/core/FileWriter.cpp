#include "core/FileWriter.h"

#include "core/TextFile.h"

#include <algorithm>

namespace th {

FileWriter::~FileWriter() {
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

void FileWriter::write(const QString& path, Content content, const QString& failureNote) {
    reportFailures();
    {
        std::lock_guard lock(mutex_);
        const auto queued = std::find_if(queue_.begin(), queue_.end(),
                                         [&](const Pending& p) { return p.path == path; });
        if (queued != queue_.end()) {
            queued->content = std::move(content);
            queued->note = failureNote;
        } else {
            queue_.push_back({path, std::move(content), failureNote});
        }
        if (!thread_.joinable()) {
            thread_ = std::thread([this] { run(); });
        }
    }
    wake_.notify_one();
}

void FileWriter::waitUntilWritten() {
    {
        std::unique_lock lock(mutex_);
        written_.wait(lock, [this] { return queue_.empty() && !busy_; });
    }
    reportFailures();
}

void FileWriter::reportFailures() {
    std::vector<Failure> failed;
    {
        std::lock_guard lock(mutex_);
        failed.swap(failures_);
    }
    if (onFailure_) {
        for (const Failure& failure : failed) {
            onFailure_(failure);
        }
    }
}

void FileWriter::run() {
    std::unique_lock lock(mutex_);
    for (;;) {
        wake_.wait(lock, [this] { return stopping_ || !queue_.empty(); });
        if (queue_.empty()) {
            return;
        }
        Pending next = std::move(queue_.front());
        queue_.pop_front();
        busy_ = true;
        lock.unlock();
        const bool ok = textfile::writeBytes(next.path, next.content());
        Failure failure{next.path, next.note};
        next = {}; // the snapshot is released here, on this thread
        lock.lock();
        if (!ok) {
            failures_.push_back(std::move(failure));
        }
        busy_ = false;
        if (queue_.empty()) {
            written_.notify_all();
        }
    }
}

} // namespace th
