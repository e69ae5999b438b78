#pragma once

#include "ActionLog.h"
#include "FakeClipboard.h"
#include "FakeClock.h"
#include "FakeInput.h"
#include "FakeWindows.h"
#include "RecordingShell.h"
#include "RecordingTyper.h"
#include "TempFolder.h"

#include "bridge/GameInput.h"
#include "core/Context.h"
#include "monitor/PatternTable.h"
#include "startup/PirateTable.h"
#include "windows/MainWindow.h"

#include <QDir>
#include <QFile>

#include <gtest/gtest.h>

#include <memory>

namespace th::test {

// A main window for the pirate Zegel of the Emerald ocean on a temporary program folder that
// borrows the shipped pictures; every desktop port is a fake.
class MainWindowFixture : public ::testing::Test {
protected:
    MainWindowFixture() {
        QDir().mkpath(folder.file("Users/Zegel_Emerald"));
        QFile::link(QStringLiteral(TALLYHAND_SHARE_DIR "/Images"), folder.file("Images"));
        folder.write("chat/Zegel_emerald_chat.log", "");
        ctx.identity = {QStringLiteral("Zegel"), QStringLiteral("Emerald")};
        ctx.logs.chatLogFolder = folder.file("chat") + QLatin1Char('/');
        ctx.logs.chatLogSuffix = QStringLiteral("_chat.log");
        ctx.logs.yohohoFolder = QStringLiteral("not found");
        ctx.settings.universalPirate = false;
        ctx.ownCrew.name = QStringLiteral("Scurvy Dogs");
        table = std::move(PirateTable::create(folder.file("Data/NewTHData.db")).table);
        patterns.load(QStringLiteral(TALLYHAND_SHARE_DIR "/Languages/English.txt"),
                      ctx.identity.name, ctx.identity.ocean);
        window = std::make_unique<MainWindow>(
            ctx, MainWindowPorts{*table, patterns, typer, gameInput, windows, shell},
            MainWindowPlaces{QStringLiteral("https://wiki.test"), QStringLiteral("2.4"), true});
        window->show();
    }

    template <typename T> T* find(const char* name) const {
        return window->findChild<T*>(QLatin1String(name));
    }

    TempFolder folder;
    FakeClock clock;
    Context ctx{ProgramFolder(folder.path()), clock};
    ActionLog log;
    FakeWindows windows{log};
    FakeClipboard clipboard;
    FakeInput input{log, &clipboard};
    GameInput gameInput{windows, input, clipboard, clock};
    RecordingTyper typer;
    RecordingShell shell;
    std::unique_ptr<PirateTable> table;
    PatternTable patterns;
    std::unique_ptr<MainWindow> window;
};

} // namespace th::test
