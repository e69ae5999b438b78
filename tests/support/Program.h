#pragma once

#include "core/Context.h"
#include "core/TextFile.h"
#include "crew/ListEntries.h"
#include "database/PirateTable.h"
#include "monitor/ConversationEvents.h"
#include "monitor/PatternTable.h"
#include "session/ProgramSession.h"
#include "voyage/Voyage.h"

#include "FakeClock.h"
#include "FakeGameWindow.h"
#include "FedLines.h"
#include "RecordingPrompter.h"
#include "RecordingSoundPlayer.h"
#include "RecordingTyper.h"
#include "TempFolder.h"

#include <gtest/gtest.h>

namespace th::test {

// One signed-in program on a temporary folder, its voyage open with nobody aboard, fed chat lines
// tick by tick; typed messages are recorded, or typed through `typing` when one is given. The
// conversation, monitor and vessel tests all run over it.
struct Program {
    explicit Program(const QString& pirate, FakeClock& clock, MessageTyper* typing = nullptr)
        : clock(clock),
          session(dir.path(), clock, {typing ? typing : &typer, &sound, nullptr, nullptr, &source}),
          ctx(session.ctx), patterns(session.patterns) {
        ctx.identity = {pirate, QStringLiteral("Emerald")};
        ctx.logs.yohohoFolder = QStringLiteral("not found");
        patterns.load(QStringLiteral(TALLYHAND_SHARE_DIR "/Languages/English.txt"),
                      ctx.identity.name, ctx.identity.ocean);
        EXPECT_TRUE(session.openPirateTable(PirateTable::defaultKey(), true));
        table = &session.table();
        talk = &session.talk();
        voyage = &session.startVoyage({panel, gameWindow, view});
        voyage->open(false);
        // The conversations are followed with nobody aboard yet.
        lists::clearVesselList(ctx.lists);
        ctx.channels.setPostObserver([this](const QString& log, const QString& text) {
            posts << log + QLatin1Char('\t') + text;
        });
    }

    // The voyage of a sign-in after a pirate change, opened.
    void openNextVoyage() {
        voyage = &session.startVoyage({panel, gameWindow, view});
        voyage->open(false);
    }
    // One tick with these lines.
    void run(const QStringList& lines = {}) {
        source.next = lines;
        voyage->tick();
    }
    // Every line of a fixture under tests/data/conversation, one tick each, then quiet ticks.
    void replay(const char* fixture, int quietTicks = 3) {
        const auto lines = textfile::readLines(
            QStringLiteral(TALLYHAND_TEST_DATA "/conversation/") + QLatin1String(fixture));
        ASSERT_TRUE(lines) << fixture;
        for (const QString& line : *lines) {
            run({line});
        }
        for (int i = 0; i < quietTicks; ++i) {
            run();
        }
    }

    FakeClock& clock;
    TempFolder dir;
    RecordingPrompter panel;
    RecordingSoundPlayer sound;
    FedLines source;
    RecordingTyper typer;
    FakeGameWindow gameWindow;
    VoyageView view;
    ProgramSession session;
    Context& ctx;
    PatternTable& patterns;
    PirateTable* table = nullptr;
    ConversationEvents* talk = nullptr;
    Voyage* voyage = nullptr;
    QStringList posts;
};

} // namespace th::test
