/*
 * Implements the shell with Qt's desktop services and processes.
 */
#pragma once

#include "platform/Shell.h"

namespace th {

class QtShell final : public Shell {
public:
    explicit QtShell(QString programFolder) : programFolder_(std::move(programFolder)) {}
    bool openAddress(const QUrl& address) override;
    bool startProgram(const QString& program, const QStringList& arguments,
                      const QString& workingFolder) override;

private:
    // Local files are opened only from inside this folder; when it is empty, none are.
    QString programFolder_;
};

} // namespace th
