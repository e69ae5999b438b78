#pragma once

#include "platform/Shell.h"

#include <QStringList>

namespace th::test {

// Remembers every address opened and every program started ("program | arg arg | folder").
class RecordingShell final : public Shell {
public:
    bool openAddress(const QUrl& address) override {
        opened << address.toString();
        return true;
    }
    bool startProgram(const QString& program, const QStringList& arguments,
                      const QString& workingFolder) override {
        started << program + QStringLiteral(" | ") + arguments.join(QLatin1Char(' ')) +
                       QStringLiteral(" | ") + workingFolder;
        return true;
    }

    QStringList opened;
    QStringList started;
};

} // namespace th::test
