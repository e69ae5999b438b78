#include "GameSimProcess.h"

#include "app/MainWindows.h"
#include "booty/BattleLedger.h"
#include "booty/BootyRecords.h"
#include "booty/PillageTable.h"
#include "bridge/GameInput.h"
#include "bridge/GameTyper.h"
#include "core/Context.h"
#include "core/TextFile.h"
#include "monitor/ConversationEvents.h"
#include "monitor/PatternTable.h"
#include "startup/PirateTable.h"
#include "windows/BootyManagerWindow.h"
#include "windows/PaymentWindow.h"
#include "windows/PictureButton.h"

#include "RealDesktop.h"
#include "RecordingShell.h"
#include "TempFolder.h"

#include <QApplication>
#include <QCheckBox>
#include <QDir>
#include <QFile>
#include <QLabel>
#include <QPushButton>

#include <gtest/gtest.h>

using namespace th;

namespace {

const QString title = QStringLiteral("Puzzle Pirates - Zegel on the Emerald ocean");

template <typename T> T* child(QWidget* parent, const char* name) {
    T* found = parent ? parent->findChild<T*>(QLatin1String(name)) : nullptr;
    EXPECT_NE(found, nullptr) << name;
    return found;
}

BootyManagerWindow* bootyManager() {
    for (QWidget* w : QApplication::topLevelWidgets()) {
        if (auto* booty = qobject_cast<BootyManagerWindow*>(w); booty && booty->isVisible()) {
            return booty;
        }
    }
    return nullptr;
}

// Signed in as Zegel beside the game simulator: the main window's tick reads the game's chat log
// and types into its window, as the program does. The booty manager pays two foragers their fruit,
// and one of them her greedy hit, through the payment window.
TEST(PayingOnTheGame, EachPayCommandIsTypedOnceAndConfirmedByTheGame) {
    test::RealDesktop desktop;
    if (!desktop.session.connected()) {
        GTEST_SKIP() << "no X display";
    }
    SystemClock& clock = desktop.clock;

    test::TempFolder program;
    QDir().mkpath(program.file("Users"));
    QFile::link(QStringLiteral(TALLYHAND_SHARE_DIR "/Images"), program.file("Images"));
    test::TempFolder home;
    home.write("Zegel_emerald_chat.log", "");
    test::GameSimProcess game("Zegel", "Emerald", home.path());
    ASSERT_NE(game.waitForWindow(desktop.windows, clock, title), 0u);

    Context ctx(ProgramFolder(program.path()), clock);
    ctx.identity = {QStringLiteral("Zegel"), QStringLiteral("Emerald")};
    ctx.logs.chatLogFolder = home.path() + QLatin1Char('/');
    ctx.logs.chatLogSuffix = QStringLiteral("_chat.log");
    ctx.logs.yohohoFolder = QStringLiteral("not found");
    auto opened = PirateTable::create(program.file("Data/NewTHData.db"));
    ASSERT_TRUE(opened.table) << opened.error.toStdString();
    PatternTable patterns;
    patterns.load(QStringLiteral(TALLYHAND_SHARE_DIR "/Languages/English.txt"), ctx.identity.name,
                  ctx.identity.ocean);
    GameInput gameInput(desktop.windows, desktop.input, desktop.clipboard, clock);
    GameTyper typer(gameInput, ctx.options, ctx.chatQueue);
    test::RecordingShell shell;
    MainWindowPorts ports{*opened.table, patterns, typer, gameInput, desktop.windows, shell};
    MainWindows main(ctx, ports, typer, {QStringLiteral("https://wiki.test"), "2.4", true});
    ConversationEvents talk(ctx, patterns, *opened.table, main, nullptr);
    ports.conversations = &talk;
    main.setPorts(ports);
    main.create();
    main.show();

    // Ann foraged two fruit, Bob one.
    BootyRecords records(ctx);
    records.recordForage("Ann", "limes");
    records.recordForage("Ann", "limes");
    records.recordForage("Bob", "coconuts");
    // Ann struck one greedy hit in the battle.
    BattleLedger ledger(ctx);
    ledger.greedyHit("Ann");
    ledger.battleEnded(BattleRecord::Result::Won, {"Zegel", "Ann", "Bob"});

    child<PictureButton>(main.window(), "BootyButton")->click();
    BootyManagerWindow* booty = bootyManager();
    ASSERT_NE(booty, nullptr);
    child<QPushButton>(booty, "pay")->click();
    child<QCheckBox>(booty, "payFruit")->setChecked(true);
    child<QCheckBox>(booty, "payGreedy")->setChecked(true); // 500 a greedy hit
    child<QPushButton>(booty, "panelLeft")->click();        // "Cont.."
    PaymentWindow* payment = booty->paymentWindow();
    ASSERT_NE(payment, nullptr);
    auto* message = child<QLabel>(payment, "message");
    EXPECT_EQ(message->text(), "Tallyhand will now proceed to payout the shares as specified. You "
                               "will require at least 530 poe to complete all transactions.");
    child<QPushButton>(payment, "left")->click(); // "Begin"

    const QString done = QStringLiteral(
        "All payments have been made. Would you like the paid shares cleared from the table?");
    EXPECT_TRUE(test::waitUntil(clock, 30000, [&] { return message->text() == done; }))
        << message->text().toStdString();
    EXPECT_EQ(game.typed(), QStringList({"/pay Ann 520", "/pay Bob 10"}));
    const QStringList chat = textfile::readLines(game.chatLogPath()).value_or(QStringList());
    QStringList said;
    for (const QString& line : chat) {
        said << line.mid(11);
    }
    EXPECT_EQ(said, QStringList({"Ye have paid 520 pieces of eight to Ann.",
                                 "Ye have paid 10 pieces of eight to Bob."}));

    child<QPushButton>(payment, "left")->click(); // "Clear"
    EXPECT_EQ(pillage::row(ctx.pillage.table, 1).fruit, 0);
    EXPECT_EQ(pillage::row(ctx.pillage.table, 2).fruit, 0);
    EXPECT_TRUE(greedies::unpaidByPirate(ctx.ledger).isEmpty());
    EXPECT_TRUE(child<QPushButton>(booty, "pay")->isEnabled());
}

} // namespace
