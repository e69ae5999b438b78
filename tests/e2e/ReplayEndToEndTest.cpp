#include "GameSimProcess.h"

#include "platform/x11/X11WindowSystem.h"
#include "platform/x11/XSession.h"

#include "TempFolder.h"

#include <QFile>
#include <QProcess>

#include <gtest/gtest.h>

using namespace th;

namespace {

const QString title = QStringLiteral("Puzzle Pirates - Zegel on the Emerald ocean");

// The messages the replay printed as typed, in order.
QStringList printedAsTyped(const QByteArray& output) {
    QStringList typed;
    for (const QString& line : QString::fromLatin1(output).split(QLatin1Char('\n'))) {
        if (line.startsWith(QLatin1String("typed\t"))) {
            // The prefix `typed` and its tab are six characters, so `typed`, a tab and `/vessel
            // Bob is aboard` leave `/vessel Bob is aboard`.
            typed << line.mid(6);
        }
    }
    return typed;
}

TEST(ReplayIntoTheGame, DroppedMessageArrivesOnce) {
    x11::XSession session;
    if (!session.connected()) {
        GTEST_SKIP() << "no X display";
    }
    X11WindowSystem windows{session};
    test::TempFolder folder;
    for (const char* file : {"Config.txt", "Languages/English.txt"}) {
        QFile shipped(QStringLiteral(TALLYHAND_SHARE_DIR "/") + QLatin1String(file));
        ASSERT_TRUE(shipped.open(QIODevice::ReadOnly));
        folder.write(QStringLiteral("program/") + QLatin1String(file), shipped.readAll());
    }
    test::GameSimProcess game("Zegel", "Emerald", folder.path());
    ASSERT_NE(game.waitForWindow(windows, title), 0u);

    QProcess replay;
    replay.start(QStringLiteral(TALLYHAND_REPLAY),
                 {"--folder", folder.file("program"), "--pirate", "Zegel", "--ocean", "Emerald",
                  "--date", "2024-01-06", "--x11",
                  QStringLiteral(TALLYHAND_TEST_DATA "/replay/drop-message.log")});
    // Waits with the event loop running: the clipboard is served across processes.
    ASSERT_TRUE(test::waitUntil(60000, [&] { return replay.state() == QProcess::NotRunning; }));
    ASSERT_EQ(replay.exitCode(), 0) << replay.readAllStandardError().toStdString();

    const QStringList printed = printedAsTyped(replay.readAllStandardOutput());
    EXPECT_EQ(printed, QStringList({"/vessel Bob is aboard"}));
    th::test::pause(300); // a late second paste would show up by now
    EXPECT_EQ(game.typed(), printed);
}

} // namespace
