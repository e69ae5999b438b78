#pragma once

#include "bridge/ChatSender.h"
#include "core/Context.h"
#include "core/Prompter.h"
#include "core/TextFile.h"
#include "monitor/ConversationEvents.h"
#include "monitor/GameWindowPort.h"
#include "monitor/LineSource.h"
#include "monitor/MonitorTick.h"
#include "monitor/PatternTable.h"
#include "startup/PirateTable.h"

#include "FakeClock.h"
#include "FakeGameWindow.h"
#include "FedLines.h"
#include "RecordingPrompter.h"
#include "RecordingSoundPlayer.h"
#include "RecordingTyper.h"
#include "TempFolder.h"

#include <gtest/gtest.h>

#include <memory>

namespace th::test {

// One signed-in program on a temporary folder, its monitor with the conversation handlers
// attached, fed chat lines tick by tick; typed messages are recorded, or typed through `typing`
// when one is given.
struct Program {
    explicit Program(const QString& pirate, FakeClock& clock, MessageTyper* typing = nullptr)
        : clock(clock), ctx(ProgramFolder(dir.path()), clock), typing(typing) {
        ctx.identity = {pirate, QStringLiteral("Emerald")};
        patterns.load(QStringLiteral(TALLYHAND_SHARE_DIR "/Languages/English.txt"),
                      ctx.identity.name, ctx.identity.ocean);
        table = std::move(PirateTable::create(pirateTablePath(ctx.folder)).table);
        talk = std::make_unique<ConversationEvents>(ctx, patterns, *table, panel, &sound);
        tick.attachConversations(*talk);
        tick.prepareFirstTick();
        ctx.channels.setPostObserver([this](const QString& log, const QString& text) {
            posts << log + QLatin1Char('\t') + text;
        });
    }

    // One tick with these lines.
    void run(const QStringList& lines = {}) {
        source.next = lines;
        tick.run();
    }
    // Every line of a fixture under tests/data/conversation, one tick each, then quiet ticks.
    void replay(const char* fixture, int quietTicks = 3) {
        const auto lines = textfile::readLines(
            QStringLiteral(TALLYHAND_TEST_DATA "/conversation/") + QLatin1String(fixture));
        // A failed assertion leaves only replay(), not the calling test, which goes on without the
        // fixture's lines.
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
    Context ctx;
    PatternTable patterns;
    std::unique_ptr<PirateTable> table;
    RecordingPrompter panel;
    RecordingSoundPlayer sound;
    std::unique_ptr<ConversationEvents> talk;
    FedLines source;
    RecordingTyper typer;
    MessageTyper* typing;
    ChatSender sender{ctx.chatQueue, typing ? *typing : typer};
    FakeGameWindow gameWindow;
    MonitorTick tick{ctx, patterns, source, sender, gameWindow, panel};
    QStringList posts;
};

} // namespace th::test
