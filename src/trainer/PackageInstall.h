#pragma once

#include "trainer/CourseInstaller.h"

#include <QObject>

#include <atomic>
#include <thread>

namespace th::course {

// A course package installed on a thread of its own, so the window that asked stays responsive
// however large the package. What it reports arrives on the thread that started it, through that
// thread's event loop: the progress now and then, then the result once. The destructor waits for
// the install to end; what it has not delivered by then is dropped.
class PackageInstall {
public:
    using Progress = std::function<void(int percent)>;
    using Done = std::function<void(const InstallResult&)>;

    PackageInstall(const TrainerFolders& folders, const QString& packagePath,
                   const InstallLimits& limits, Progress progress, Done done);
    ~PackageInstall();
    PackageInstall(const PackageInstall&) = delete;
    PackageInstall& operator=(const PackageInstall&) = delete;

    // Until the result has been delivered.
    bool running() const { return running_; }

private:
    QObject receiver_; // the starting thread's end; first, so it goes after the thread
    std::atomic<bool> running_{true};
    std::thread thread_;
};

} // namespace th::course
