#define SQLITE_HAS_CODEC 1
#include "database/TableCheckpointer.h"

#include "database/SqlCipher.h"

#include <sqlcipher/sqlite3.h>

#include <algorithm>
#include <tuple>

namespace th {

namespace {

// How long the writer waits for the checkpointer's one-page commit rather than fail.
constexpr int writerPatienceMs = 5000;
// How long the checkpointer waits for the writer's transaction to end before it starts the log
// over: a stretch of the writer's work is short, and a log left unrestarted keeps growing.
constexpr int restartPatienceMs = 100;

// The first commit into a log that has been copied whole starts the log over, and flushes the new
// log header to the disk before it goes on. Making that commit here, a rewrite of the file's user
// version, keeps the flush away from the writer. It waits a moment for the writer's transaction to
// end; while the writer holds the lock longer the log is left alone, and the writer then starts it
// over itself.
bool startLogOver(sql::Database& own) {
    if (!own.exec("BEGIN IMMEDIATE")) {
        return false;
    }
    qint64 version = 0;
    {
        sql::Statement read(own.handle(), "PRAGMA user_version");
        if (read.step() == SQLITE_ROW) {
            version = read.number(0);
        }
    }
    const QByteArray rewrite = "PRAGMA user_version = " + QByteArray::number(version);
    if (!own.exec(rewrite.constData()) || !own.exec("COMMIT")) {
        // Nothing was changed that a failed rollback could leave behind.
        std::ignore = own.exec("ROLLBACK");
        return false;
    }
    return true;
}

} // namespace

// The commit hook replaces SQLite's automatic checkpoint, which is itself such a hook: from here
// on the writing connection checkpoints only through onCommit.
TableCheckpointer::TableCheckpointer(sqlite3* db, const QString& path, const QString& key,
                                     int pageLimit)
    : db_(db), pageLimit_(pageLimit) {
    sqlite3_busy_timeout(db_, writerPatienceMs);
    sqlite3_wal_hook(db_, &TableCheckpointer::onCommit, this);
    thread_ = std::thread([this, path, key] { run(path, key); });
}

TableCheckpointer::~TableCheckpointer() {
    sqlite3_wal_hook(db_, nullptr, nullptr);
    {
        const std::lock_guard lock(mutex_);
        stopping_ = true;
    }
    changed_.notify_all();
    thread_.join();
}

// Runs on the writing connection's thread after each commit, with the pages in the log.
int TableCheckpointer::onCommit(void* self, sqlite3* db, const char* name, int pages) {
    auto* checkpointer = static_cast<TableCheckpointer*>(self);
    // A log shorter than at the last commit was started over. One that a checkpoint left longer
    // than the limit (the writer kept appending meanwhile) is tried again only once it has grown
    // by a quarter limit: a checkpoint walks every frame of the log, so trying at every commit
    // walks the same long log over and over.
    if (pages < checkpointer->lastPages_) {
        checkpointer->nextTry_ = checkpointer->pageLimit_;
    }
    checkpointer->lastPages_ = pages;
    if (pages < checkpointer->nextTry_) {
        return SQLITE_OK;
    }
    checkpointer->nextTry_ = pages + std::max(1, checkpointer->pageLimit_ / 4);
    {
        const std::lock_guard lock(checkpointer->mutex_);
        if (checkpointer->state_ != State::Failed) {
            checkpointer->wanted_ = true;
            checkpointer->changed_.notify_all();
            return SQLITE_OK;
        }
    }
    sqlite3_wal_checkpoint(db, name);
    return SQLITE_OK;
}

void TableCheckpointer::run(const QString& path, const QString& key) {
    sql::Database own(path, key, false);
    if (own.isOpen()) {
        sqlite3_busy_timeout(own.handle(), restartPatienceMs);
    }
    std::unique_lock lock(mutex_);
    state_ = own.isOpen() ? State::Running : State::Failed;
    changed_.notify_all();
    if (state_ == State::Failed) {
        // The writer checkpoints for itself from its next commit past the limit.
        wanted_ = false;
        return;
    }
    for (;;) {
        changed_.wait(lock, [this] { return wanted_ || stopping_; });
        if (stopping_) {
            return;
        }
        wanted_ = false;
        busy_ = true;
        lock.unlock();
        // Busy when another checkpoint is under way; the next commit past the limit asks again.
        int logPages = 0;
        int copiedPages = 0;
        if (sqlite3_wal_checkpoint_v2(own.handle(), nullptr, SQLITE_CHECKPOINT_PASSIVE, &logPages,
                                      &copiedPages) == SQLITE_OK &&
            logPages > 0 && copiedPages == logPages && startLogOver(own)) {
            restarts_.fetch_add(1, std::memory_order_release);
        }
        lock.lock();
        busy_ = false;
        changed_.notify_all();
    }
}

TableCheckpointer::State TableCheckpointer::waitUntilOpen(std::chrono::milliseconds timeout) {
    std::unique_lock lock(mutex_);
    changed_.wait_for(lock, timeout, [this] { return state_ != State::Opening; });
    return state_;
}

bool TableCheckpointer::waitUntilIdle(std::chrono::milliseconds timeout) {
    std::unique_lock lock(mutex_);
    return changed_.wait_for(lock, timeout, [this] {
        return state_ == State::Failed || (state_ == State::Running && !wanted_ && !busy_);
    });
}

} // namespace th
