#include "GameSimProcess.h"

#include "app/MainWindows.h"
#include "booty/BattleLedger.h"
#include "booty/BootyRecords.h"
#include "booty/PillageTable.h"
#include "bridge/GameInput.h"
#include "core/Context.h"
#include "core/TextFile.h"
#include "database/PirateTable.h"
#include "session/ProgramSession.h"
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

#include <memory>

#include <gtest/gtest.h>

using namespace th;

namespace {

// The wait for the simulator finds its window by this exact text, so it has to agree with the
// pirate and ocean the game is started with.
const QString title = QStringLiteral("Puzzle Pirates - Zegel on the Emerald ocean");

// EXPECT is used because a gtest ASSERT cannot stand in a function that returns a value. A null
// parent is reported like a missing child, under the object name.
template <typename T> T* child(QWidget* parent, const char* name) {
    T* found = parent ? parent->findChild<T*>(QLatin1String(name)) : nullptr;
    EXPECT_NE(found, nullptr) << name;
    return found;
}

// Searches Qt's top-level widgets, since the click that opens the window hands no pointer back;
// hidden windows are passed over.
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
class PayingOnTheGame : public ::testing::Test {
protected:
    void SetUp() override {
        if (!desktop.session.connected()) {
            GTEST_SKIP() << "no X display";
        }
        QDir().mkpath(program.file("Users"));
        QFile::link(QStringLiteral(TALLYHAND_SHARE_DIR "/Images"), program.file("Images"));
        home.write("Zegel_emerald_chat.log", "");
        game = std::make_unique<test::GameSimProcess>("Zegel", "Emerald", home.path());
        ASSERT_NE(game->waitForWindow(desktop.windows, title), 0u);

        ctx.identity = {QStringLiteral("Zegel"), QStringLiteral("Emerald")};
        ctx.logs.chatLogFolder = home.path() + QLatin1Char('/');
        ctx.logs.chatLogSuffix = QStringLiteral("_chat.log");
        ctx.logs.yohohoFolder = QStringLiteral("not found");
        const Result<> opened = session.openPirateTable(PirateTable::defaultKey(), true);
        ASSERT_TRUE(opened) << opened.reason().toStdString();
        session.patterns.load(QStringLiteral(TALLYHAND_SHARE_DIR "/Languages/English.txt"),
                              ctx.identity.name, ctx.identity.ocean);
        main = std::make_unique<MainWindows>(
            MainWindowPorts{session, desktop.windows, shell},
            MainWindowPlaces{QStringLiteral("https://wiki.test"), "2.4"});
        main->create();
        main->show();

        // Ann foraged two fruit, Bob one.
        BootyRecords records(ctx);
        records.recordForage("Ann", "limes");
        records.recordForage("Ann", "limes");
        records.recordForage("Bob", "coconuts");
        // Ann struck one greedy hit in the battle.
        BattleLedger ledger(ctx);
        ledger.greedyHit("Ann");
        ledger.battleEnded(BattleRecord::Result::Won, {"Zegel", "Ann", "Bob"});

        child<PictureButton>(main->window(), "BootyButton")->click();
        booty = bootyManager();
        ASSERT_NE(booty, nullptr);
        child<QPushButton>(booty, "pay")->click();
        child<QCheckBox>(booty, "payFruit")->setChecked(true);
        child<QCheckBox>(booty, "payGreedy")->setChecked(true); // 500 a greedy hit
        child<QPushButton>(booty, "panelLeft")->click();        // "Cont.."
        payment = booty->paymentWindow();
        ASSERT_NE(payment, nullptr);
        message = child<QLabel>(payment, "message");
    }

    bool allPaid() {
        return test::waitUntil(30000, [&] { return message->text() == done; });
    }

    QStringList said() const {
        QStringList lines;
        for (const QString& line :
             textfile::readLines(game->chatLogPath()).value_or(QStringList())) {
            lines << line.mid(11);
        }
        return lines;
    }

    const QString done = QStringLiteral(
        "All payments have been made. Would you like the paid shares cleared from the table?");
    test::RealDesktop desktop;
    SystemClock& clock = desktop.clock;
    test::TempFolder program;
    test::TempFolder home;
    std::unique_ptr<test::GameSimProcess> game;
    GameInput gameInput{desktop.windows, desktop.input, desktop.clipboard, clock};
    ProgramSession session{
        program.path(), clock, {nullptr, nullptr, &gameInput, &desktop.windows, nullptr}};
    Context& ctx = session.ctx;
    test::RecordingShell shell;
    std::unique_ptr<MainWindows> main;
    BootyManagerWindow* booty = nullptr;
    PaymentWindow* payment = nullptr;
    QLabel* message = nullptr;
};

TEST_F(PayingOnTheGame, EachPayCommandIsTypedOnceAndConfirmedByTheGame) {
    EXPECT_EQ(message->text(), "Tallyhand will now proceed to payout the shares as specified. You "
                               "will require at least 530 poe to complete all transactions.");
    child<QPushButton>(payment, "left")->click(); // "Begin"

    EXPECT_TRUE(allPaid()) << message->text().toStdString();
    EXPECT_EQ(game->typed(), QStringList({"/pay Ann 520", "/pay Bob 10"}));
    EXPECT_EQ(said(), QStringList({"Ye have paid 520 pieces of eight to Ann.",
                                   "Ye have paid 10 pieces of eight to Bob."}));

    child<QPushButton>(payment, "left")->click(); // "Clear"
    EXPECT_EQ(pillage::row(ctx.pillage.table, 1).fruit, 0);
    EXPECT_EQ(pillage::row(ctx.pillage.table, 2).fruit, 0);
    EXPECT_TRUE(greedies::unpaidByPirate(ctx.ledger).isEmpty());
    EXPECT_TRUE(child<QPushButton>(booty, "pay")->isEnabled());
}

// The officer skips Ann while her command is being pasted: it is typed whole, once, and Bob's
// command after it is not lost.
TEST_F(PayingOnTheGame, ASkipWhileTheCommandIsPastedLosesNothing) {
    child<QPushButton>(payment, "left")->click(); // "Begin"
    // The command is on the clipboard from just before the paste until the Enter after it.
    ASSERT_TRUE(test::waitUntil(10000, [&] {
        return ctx.chatQueue.typing() && desktop.clipboard.text() == "\r/pay Ann 520";
    }));
    child<QPushButton>(payment, "left")->click();  // "Skip"
    child<QPushButton>(payment, "right")->click(); // "Skip", sure

    EXPECT_TRUE(allPaid()) << message->text().toStdString();
    EXPECT_EQ(game->typed(), QStringList({"/pay Ann 520", "/pay Bob 10"}));
    EXPECT_EQ(said().count("Ye have paid 10 pieces of eight to Bob."), 1);
}

} // namespace
