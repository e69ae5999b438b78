#pragma once

#include "TempFolder.h"

#include <QFile>
#include <QProcess>
#include <QStringList>

#include <gtest/gtest.h>

#include <utility>

namespace th::test {

// A program folder with the shipped reference data and English patterns, nothing else, and the
// replay tool run over it.
class ReplayFixture : public ::testing::Test {
protected:
    void SetUp() override {
        for (const char* file : {"Config.txt", "Languages/English.txt"}) {
            QFile shipped(QStringLiteral(TALLYHAND_SHARE_DIR "/") + QLatin1String(file));
            ASSERT_TRUE(shipped.open(QIODevice::ReadOnly));
            folder.write(QLatin1String(file), shipped.readAll());
        }
    }

    // The pirate Me of Emerald on 6 January 2024, then `extra` and the chat log.
    QStringList standardArguments(const QString& chatLog, const QStringList& extra = {}) const {
        return QStringList{"--folder", folder.path(), "--pirate", "me",
                           "--ocean",  "Emerald",     "--date",   "2024-01-06"} +
               extra + QStringList{chatLog};
    }

    // Exit status, standard output.
    std::pair<int, QByteArray> runReplay(const QStringList& arguments) const {
        QProcess process;
        process.start(QStringLiteral(TALLYHAND_REPLAY), arguments);
        process.waitForFinished(60000);
        return {process.exitCode(), process.readAllStandardOutput()};
    }

    TempFolder folder;
};

} // namespace th::test
