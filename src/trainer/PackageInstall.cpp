/*
 * Runs installPackage on a worker thread with copies of its arguments, and posts progress and
 * result through receiver_, so both callbacks run on the starting thread.
 */
#include "trainer/PackageInstall.h"

#include <QMetaObject>

namespace th::course {

PackageInstall::PackageInstall(const TrainerFolders& folders, const QString& packagePath,
                               const InstallLimits& limits, Progress progress, Done done) {
    thread_ = std::thread([this, folders, packagePath, limits, progress = std::move(progress),
                           done = std::move(done)] {
        int shown = -1;
        const InstallResult result = installPackage(
            folders, packagePath, limits, [this, &shown, &progress](qint64 unpacked, qint64 total) {
                // Rounded down, so 1 of 3 bytes gives 33; a total of zero counts as 100.
                const int percent = total > 0 ? int(unpacked * 100 / total) : 100;
                if (percent == shown || !progress) {
                    return;
                }
                shown = percent;
                QMetaObject::invokeMethod(
                    &receiver_, [progress, percent] { progress(percent); }, Qt::QueuedConnection);
            });
        QMetaObject::invokeMethod(
            &receiver_,
            [this, done, result] {
                // Cleared before the callback, so running() is already false inside done.
                running_ = false;
                if (done) {
                    done(result);
                }
            },
            Qt::QueuedConnection);
    });
}

PackageInstall::~PackageInstall() {
    // Destroying a thread that is still joinable would end the program.
    thread_.join();
}

} // namespace th::course
