#pragma once

#include <QString>

#include <atomic>
#include <chrono>
#include <condition_variable>
#include <mutex>
#include <thread>

namespace th {

struct Context;

// "DCMsg.txt" in the program folder: a one-line chat message another program leaves for us.
namespace dropfile {

// Its path in the program folder.
QString path(const Context& ctx);
// Queues its first line (delayed, like the damage counter's send) and deletes the file.
void take(Context& ctx);
// Deletes it unread (at sign-in).
void discard(const Context& ctx);

} // namespace dropfile

// Looks for the drop file a few times a second on a thread of its own. The tick asks it rather
// than the file system: a tick comes every second, or thousands of times a second when a recorded
// log is replayed, and the file is nearly never there.
class DropFileWatch {
public:
    static constexpr std::chrono::milliseconds interval{250};

    // Starts looking at once.
    explicit DropFileWatch(QString path);
    ~DropFileWatch();
    DropFileWatch(const DropFileWatch&) = delete;
    DropFileWatch& operator=(const DropFileWatch&) = delete;

    // Whether the file was seen since the last takeNotice(); a file seen as it was being taken
    // may be seen once more.
    bool noticed() const { return noticed_.load(std::memory_order_acquire); }
    void takeNotice() { noticed_.store(false, std::memory_order_release); }
    // Looks at once, on the caller's thread: for whoever has just left the file and goes on
    // without waiting (a replayed log).
    void lookNow();

private:
    void run();

    const QString path_;
    std::atomic<bool> noticed_{false};
    std::mutex mutex_;
    std::condition_variable stop_;
    bool stopping_ = false;
    std::thread thread_;
};

} // namespace th
