#pragma once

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
bool isOpenableAddress(const QUrl& address, const QString& programFolder);

} // namespace th
