/*
 * Checks an address against the program folder before the desktop gets it, and starts programs
 * detached.
 */
#include "platform/qt/QtShell.h"

#include <QDesktopServices>
#include <QProcess>

namespace th {

bool QtShell::openAddress(const QUrl& address) {
    return isOpenableAddress(address, programFolder_) && QDesktopServices::openUrl(address);
}

bool QtShell::startProgram(const QString& program, const QStringList& arguments,
                           const QString& workingFolder) {
    // True means only that the program started; how it ends is not known here.
    return QProcess::startDetached(program, arguments, workingFolder);
}

} // namespace th
