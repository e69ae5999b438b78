#include "monitor/DropFile.h"

#include "core/Context.h"
#include "core/TextFile.h"

#include <QFile>

namespace th {

namespace dropfile {

QString path(const Context& ctx) {
    return ctx.folder.path(QStringLiteral("DCMsg.txt"));
}

void take(Context& ctx) {
    const QString file = path(ctx);
    if (!QFile::exists(file)) {
        return;
    }
    if (const auto lines = textfile::readLines(file); lines && !lines->isEmpty()) {
        ctx.chatQueue.enqueueDelayed(lines->first(), QStringLiteral("Message file"));
    }
    QFile::remove(file);
}

void discard(const Context& ctx) {
    QFile::remove(path(ctx));
}

} // namespace dropfile

DropFileWatch::DropFileWatch(QString path) : path_(std::move(path)), thread_([this] { run(); }) {}

DropFileWatch::~DropFileWatch() {
    {
        std::lock_guard lock(mutex_);
        stopping_ = true;
    }
    stop_.notify_one();
    thread_.join();
}

void DropFileWatch::lookNow() {
    if (QFile::exists(path_)) {
        noticed_.store(true, std::memory_order_release);
    }
}

void DropFileWatch::run() {
    std::unique_lock lock(mutex_);
    while (!stopping_) {
        lock.unlock();
        lookNow();
        lock.lock();
        stop_.wait_for(lock, interval, [this] { return stopping_; });
    }
}

} // namespace th
