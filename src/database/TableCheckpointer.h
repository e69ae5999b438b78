#pragma once

#include <QString>

#include <atomic>
#include <chrono>
#include <condition_variable>
#include <cstdint>
#include <mutex>
#include <thread>

struct sqlite3;

namespace th {

// Copies the write-ahead log of an open table back into its file on a thread of its own, so the
// connection that writes never waits for the disk flushes a checkpoint ends with. It watches the
// writing connection's commits and, once the log holds `pageLimit` pages, runs a passive
// checkpoint (one that never blocks the writer) on a second connection to the same file, opened
// with the same key on the checkpointer's thread, since deriving the key takes a while. Once the
// log is copied whole it also makes the one-page commit that starts the log over, which flushes
// the new log header; the writer waits for that commit rather than fail, should the two meet.
//
// When that second connection cannot be opened, the writing connection checkpoints by itself in
// the commit that passes the limit, as it would without a checkpointer, so the log never grows
// without bound.
//
// Destroy the checkpointer before closing the writing connection: the last connection to close
// copies what is left of the log and removes it.
class TableCheckpointer {
public:
    // SQLite's own automatic checkpoint runs at this many pages too.
    static constexpr int defaultPageLimit = 1000;

    enum class State { Opening, Running, Failed };

    // Takes over `db`'s checkpoints; `path` and `key` open the second connection.
    TableCheckpointer(sqlite3* db, const QString& path, const QString& key,
                      int pageLimit = defaultPageLimit);
    ~TableCheckpointer();

    TableCheckpointer(const TableCheckpointer&) = delete;
    TableCheckpointer& operator=(const TableCheckpointer&) = delete;

    // The state once the second connection has opened or failed to, or once `timeout` passed.
    State waitUntilOpen(std::chrono::milliseconds timeout);
    // Waits until every checkpoint asked for so far has run; false when `timeout` passed first.
    bool waitUntilIdle(std::chrono::milliseconds timeout);
    // How many times the log was started over by the checkpointer's one-page commit, which
    // changes no record: the writing connection sees it as another connection's change.
    std::uint64_t restarts() const { return restarts_.load(std::memory_order_acquire); }

private:
    static int onCommit(void* self, sqlite3* db, const char* name, int pages);
    void run(const QString& path, const QString& key);

    sqlite3* const db_;
    const int pageLimit_;
    // On the writing connection's thread: the log's pages at the last commit, and how many it
    // must reach before a checkpoint is asked for.
    int lastPages_ = 0;
    int nextTry_ = pageLimit_;
    std::mutex mutex_;
    std::condition_variable changed_;
    State state_ = State::Opening;
    bool wanted_ = false;
    bool busy_ = false;
    bool stopping_ = false;
    std::atomic<std::uint64_t> restarts_{0};
    std::thread thread_;
};

} // namespace th
