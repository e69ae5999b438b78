#pragma once

#include "RecordingShell.h"
#include "SessionDesktop.h"

#include "core/Context.h"
#include "database/PirateTable.h"
#include "monitor/PatternTable.h"
#include "session/ProgramSession.h"
#include "windows/MainWindow.h"

#include <QDir>
#include <QFile>

#include <gtest/gtest.h>

#include <memory>

namespace th::test {

// The pirate Zegel of the Emerald ocean signed in on a temporary program folder that borrows the
// shipped pictures, with an empty chat log, an empty pirate table and the English chat patterns;
// every desktop port is a fake. The session is the program's own.
class ZegelFixture : public ::testing::Test, protected SessionDesktop {
protected:
    ZegelFixture() {
        QDir().mkpath(dir.file("Users/Zegel_Emerald"));
        QFile::link(QStringLiteral(TALLYHAND_SHARE_DIR "/Images"), dir.file("Images"));
        dir.write("chat/Zegel_emerald_chat.log", "");
        ctx.identity = {QStringLiteral("Zegel"), QStringLiteral("Emerald")};
        ctx.logs.chatLogFolder = dir.file("chat") + QLatin1Char('/');
        ctx.logs.chatLogSuffix = QStringLiteral("_chat.log");
        ctx.logs.yohohoFolder = QStringLiteral("not found");
        ctx.settings.universalPirate = false;
        EXPECT_TRUE(session.openPirateTable(PirateTable::defaultKey(), true));
        table = &session.table();
        patterns.load(QStringLiteral(TALLYHAND_SHARE_DIR "/Languages/English.txt"),
                      ctx.identity.name, ctx.identity.ocean);
    }

    RecordingShell shell;
    ProgramSession session{dir.path(), clock, {&typer, nullptr, &gameInput, &windows, nullptr}};
    Context& ctx = session.ctx;
    PatternTable& patterns = session.patterns;
    PirateTable* table = nullptr;
};

// A main window for Zegel (above), its typing recorded.
class MainWindowFixture : public ZegelFixture {
protected:
    MainWindowFixture() {
        ctx.ownCrew.name = QStringLiteral("Scurvy Dogs");
        window = std::make_unique<MainWindow>(
            ctx, MainWindowPorts{session, windows, shell},
            MainWindowPlaces{QStringLiteral("https://wiki.test"), QStringLiteral("2.4")});
        window->show();
    }

    template <typename T> T* find(const char* name) const {
        return window->findChild<T*>(QLatin1String(name));
    }

    std::unique_ptr<MainWindow> window;
};

} // namespace th::test
