#pragma once

#include <csignal>

#include <sys/resource.h>

namespace th::test {

// While it lives, no file of this process may grow past `bytes`: a write beyond fails as on a
// disk that is full (EFBIG rather than ENOSPC, through the same calls), on every thread, and
// without the privileges a small mounted file system would need. Files already larger stay
// readable.
class FullDisk {
public:
    explicit FullDisk(rlim_t bytes = 4) {
        previousSignal_ = std::signal(SIGXFSZ, SIG_IGN);
        ::getrlimit(RLIMIT_FSIZE, &previous_);
        rlimit limit = previous_;
        limit.rlim_cur = bytes;
        ::setrlimit(RLIMIT_FSIZE, &limit);
    }
    ~FullDisk() {
        ::setrlimit(RLIMIT_FSIZE, &previous_);
        std::signal(SIGXFSZ, previousSignal_);
    }
    FullDisk(const FullDisk&) = delete;
    FullDisk& operator=(const FullDisk&) = delete;

private:
    rlimit previous_{};
    void (*previousSignal_)(int) = nullptr;
};

} // namespace th::test
