#pragma once

#include <QFileInfo>
#include <QString>
#include <QStringList>
#include <QUrl>

namespace th {

// Hands addresses to the desktop and starts programs.
class Shell {
public:
    virtual ~Shell() = default;
    // Opens an http, https or mailto address, or a local page inside the program folder, with the
    // desktop's default handler. Anything else is refused (false).
    virtual bool openAddress(const QUrl& address) = 0;
    // Starts `program` detached with exactly these arguments (no shell involved).
    virtual bool startProgram(const QString& program, const QStringList& arguments,
                              const QString& workingFolder) = 0;
};

// Whether `address` may be opened: http, https, mailto, or a file inside `programFolder`.
inline bool isOpenableAddress(const QUrl& address, const QString& programFolder) {
    if (!address.isValid()) {
        return false;
    }
    const QString scheme = address.scheme().toLower();
    if (scheme == QLatin1String("http") || scheme == QLatin1String("https")) {
        return !address.host().isEmpty();
    }
    if (scheme == QLatin1String("mailto")) {
        return true;
    }
    if (!address.isLocalFile() || programFolder.isEmpty()) {
        return false;
    }
    // Compare resolved paths so "..", symbolic links and doubled slashes cannot lead outside.
    const QString root = QFileInfo(programFolder).canonicalFilePath();
    const QString target = QFileInfo(address.toLocalFile()).canonicalFilePath();
    return !root.isEmpty() && !target.isEmpty() && target.startsWith(root + QLatin1Char('/'));
}

} // namespace th
