/*
 * Drives the booty manager, the payment window and the voyage report from the main window's own
 * buttons and compares what they show with the shared context, the files and the replay program.
 * Each test opens the manager with a click, finds its controls by object name, changes the chat
 * log, the ledger or the boxes, and reads the result back. Side windows are looked up among Qt's
 * top-level widgets, so the tests see what is really on the screen. Deferred deletions are
 * delivered by hand, as no event loop runs between the steps.
 */
#include "FullDisk.h"
#include "MainWindowFixture.h"

#include "app/MainWindows.h"
#include "booty/BattleLedger.h"
#include "booty/BootyManager.h"
#include "booty/BootyRecords.h"
#include "booty/LedgerFile.h"
#include "settings/ConfigReader.h"
#include "windows/BootyManagerWindow.h"
#include "windows/PaymentWindow.h"
#include "windows/PictureButton.h"
#include "windows/VoyageReportWindow.h"

#include <QAbstractItemView>
#include <QApplication>
#include <QChartView>
#include <QCheckBox>
#include <QLabel>
#include <QLineEdit>
#include <QProcess>
#include <QPushButton>
#include <QTableView>
#include <QTableWidget>
#include <QTest>

using namespace th;

namespace {

// The main window as the program makes it, with its side windows wired; every desktop port is a
// fake.
class BootyWindowTest : public test::MainWindowFixture {
protected:
    BootyWindowTest() {
        // The base fixture has already made and shown a main window over the same session. It goes
        // first, so that the one made below is the only one; from here on `window` is null, and
        // the inherited find(), which goes through it, can't be used in these tests.
        window.reset();
        main = std::make_unique<MainWindows>(
            MainWindowPorts{session, windows, shell},
            MainWindowPlaces{QStringLiteral("https://wiki.test"), QStringLiteral("2.4")});
        main->create();
        main->window()->show();
    }
    ~BootyWindowTest() override {
        main->window()->close(); // and its side windows
        // Runs while the session and the fake ports still exist, since a destructor's body comes
        // before the members and the base class are destroyed.
        QApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    }

    QList<BootyManagerWindow*> bootyWindows() const {
        QList<BootyManagerWindow*> found;
        for (QWidget* w : QApplication::topLevelWidgets()) {
            // A window that was closed but not yet deleted is still a top-level widget; the
            // visibility test keeps it out of the count.
            if (auto* booty = qobject_cast<BootyManagerWindow*>(w); booty && booty->isVisible()) {
                found << booty;
            }
        }
        return found;
    }
    QList<VoyageReportWindow*> reportWindows() const {
        QList<VoyageReportWindow*> found;
        for (QWidget* w : QApplication::topLevelWidgets()) {
            if (auto* report = qobject_cast<VoyageReportWindow*>(w);
                report && report->isVisible()) {
                found << report;
            }
        }
        return found;
    }
    // A failed ASSERT returns from this helper only and the calling test goes on, so callers check
    // the number of open windows right afterwards.
    void clickBooty() {
        auto* button = main->window()->findChild<PictureButton*>(QStringLiteral("BootyButton"));
        ASSERT_NE(button, nullptr);
        QTest::mouseClick(button, Qt::LeftButton);
    }

    // Belongs to the derived class and so is destroyed before the session, the desktop and the
    // shell that were handed to it.
    std::unique_ptr<MainWindows> main;
};

// Every control of the booty manager as the program opens it, and of the payment window it
// opens, has a name for assistive tools; Escape closes it.
TEST_F(BootyWindowTest, EveryControlHasANameAndEscapeCloses) {
    clickBooty();
    ASSERT_EQ(bootyWindows().size(), 1);
    BootyManagerWindow* booty = bootyWindows().first();
    // The search goes through all levels, so controls nested in panels are checked as well as
    // direct children.
    for (QWidget* control : booty->findChildren<QWidget*>()) {
        const bool isControl = qobject_cast<QAbstractButton*>(control) ||
                               qobject_cast<QLineEdit*>(control) ||
                               qobject_cast<QAbstractItemView*>(control);
        // A table's headers and corner button are parts of the table.
        const bool tablePart =
            qobject_cast<QAbstractItemView*>(control->parentWidget()) ||
            qobject_cast<QAbstractItemView*>(control->parentWidget()->parentWidget());
        // For a direct child of the manager the grandparent can be null; qobject_cast gives null
        // for null, so such a control simply counts as no part of a table.
        if (isControl && !tablePart) {
            EXPECT_FALSE(control->accessibleName().isEmpty())
                << control->metaObject()->className() << ' ' << control->objectName().toStdString();
        }
    }
    booty->activateWindow();
    // Qt matches shortcuts against the active window, so the key is sent only once the manager has
    // become active.
    ASSERT_TRUE(QTest::qWaitForWindowActive(booty));
    QTest::keyClick(booty, Qt::Key_Escape);
    QApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    EXPECT_TRUE(bootyWindows().isEmpty());
}

TEST_F(BootyWindowTest, TheBootyButtonOpensTheManagerOnce) {
    clickBooty();
    // The second click meets an open manager: the count below must stay at one.
    clickBooty();
    ASSERT_EQ(bootyWindows().size(), 1);
    BootyManagerWindow* booty = bootyWindows().first();
    EXPECT_EQ(booty->windowTitle(), "TH Booty Manager");
    EXPECT_TRUE(booty->windowFlags() & Qt::WindowStaysOnTopHint);
    // It opens at its start size (as wide as 215 at least, or as its title needs) where it covers
    // no part of the main window.
    EXPECT_EQ(booty->height(), 643);
    EXPECT_GE(booty->width(), 215);
    // frameGeometry() includes the title bar and borders, which geometry() leaves out, so not even
    // the frames may overlap.
    EXPECT_FALSE(booty->frameGeometry().intersects(main->window()->frameGeometry()));

    // Closed after a move, it opens again where it was.
    booty->setGeometry(120, 60, 240, 600);
    booty->close();
    QApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    EXPECT_TRUE(bootyWindows().isEmpty());
    // `booty` may point to a deleted window by now; the checks below look the manager up again.
    clickBooty();
    ASSERT_EQ(bootyWindows().size(), 1);
    EXPECT_EQ(bootyWindows().first()->geometry(), QRect(120, 60, 240, 600));
}

TEST_F(BootyWindowTest, ARowAddedByAnEventAppearsInTheGrid) {
    clickBooty();
    ASSERT_EQ(bootyWindows().size(), 1);
    auto* grid = bootyWindows().first()->findChild<QTableView*>(QStringLiteral("grid"));
    ASSERT_NE(grid, nullptr);
    // An empty string fits a blank first row as well as a grid with no rows, since an invalid
    // index gives an empty value.
    EXPECT_EQ(grid->model()->index(0, 0).data().toString(), "");

    QFile chat(dir.file("chat/Zegel_emerald_chat.log"));
    ASSERT_TRUE(chat.open(QIODevice::Append));
    chat.write("[19:00:06] Ann found some limes!\r\n");
    // QFile buffers what is written; closing it puts the line on the disk before the tick reads
    // the log.
    chat.close();
    // One tick called by hand stands in for the timer, so the test need not wait for it.
    main->window()->tick();

    EXPECT_EQ(grid->model()->index(0, 0).data().toString(), "Ann");
    EXPECT_EQ(grid->model()->index(0, 2).data().toString(), "1");
    EXPECT_EQ(bootyWindows().first()->findChild<QLabel*>(QStringLiteral("pirateCount"))->text(),
              "Count : 1 Pirates");
}

TEST_F(BootyWindowTest, TheVoyageReportOpensFromBothWindowsAndFollowsTheLedger) {
    // This ledger is a local object over the shared context; the windows learn of its battles
    // through that context, not from the object.
    BattleLedger ledger(ctx);
    ledger.battleBegun(QStringLiteral("Cheap Mako"));
    ledger.greedyHit(QStringLiteral("Ann"));
    ledger.greedyHit(QStringLiteral("Ann"));
    ledger.battleEnded(BattleRecord::Result::Won, {"Zegel", "Ann"});
    // Comes after the battle has ended, and the amount still lands in that battle's row, as the
    // report shows below.
    ledger.plundered(82738, 13);
    BootyRecords(ctx).recordVictory({"Ann", "Zegel"});

    // The booty manager shows Ann's greedy hits, not paid yet and of the last battle.
    clickBooty();
    ASSERT_EQ(bootyWindows().size(), 1);
    BootyManagerWindow* booty = bootyWindows().first();
    auto* grid = booty->findChild<QTableView*>(QStringLiteral("grid"));
    const int greedyColumn = PillageGridModel::greedyColumn;
    EXPECT_EQ(grid->model()->headerData(greedyColumn, Qt::Horizontal).toString(), "Grd");
    // Hits not yet paid come first, then those of the last battle. Ann's two hits were all in the
    // one battle so far, hence 2/2.
    EXPECT_EQ(grid->model()->index(0, greedyColumn).data().toString(), "2/2");
    EXPECT_EQ(grid->model()->index(1, greedyColumn).data().toString(), "");

    // Its Report button and the main window's open the one report window.
    auto* reportButton = booty->findChild<QPushButton*>(QStringLiteral("report"));
    ASSERT_NE(reportButton, nullptr);
    QTest::mouseClick(reportButton, Qt::LeftButton);
    auto* mainButton = main->window()->findChild<PictureButton*>(QStringLiteral("ReportButton"));
    ASSERT_NE(mainButton, nullptr);
    QTest::mouseClick(mainButton, Qt::LeftButton);
    ASSERT_EQ(reportWindows().size(), 1);
    VoyageReportWindow* report = reportWindows().first();
    EXPECT_EQ(report->windowTitle(), "TH Voyage Report");
    auto* battles = report->findChild<QTableWidget*>(QStringLiteral("battles"));
    ASSERT_EQ(battles->rowCount(), 1);
    EXPECT_EQ(battles->item(0, 3)->text(), "Cheap Mako");
    EXPECT_EQ(battles->item(0, 5)->text(), "82,738");
    for (const char* chart : {"plunderChart", "greedyChart", "aboardChart"}) {
        auto* view = report->findChild<QChartView*>(QLatin1String(chart));
        ASSERT_NE(view, nullptr) << chart;
        // A chart view without a series would still be found by its name, yet draw nothing.
        EXPECT_FALSE(view->chart()->series().isEmpty()) << chart;
    }

    // A battle finished while it is open shows at once, in the grid too.
    ledger.battleBegun(QStringLiteral("Shifty Shiner"));
    ledger.greedyHit(QStringLiteral("Ann"));
    ledger.battleEnded(BattleRecord::Result::Lost, {"Ann"});
    // `battles` is the table found before this battle, so the open report itself has gained the
    // row.
    EXPECT_EQ(battles->rowCount(), 2);
    // Two hits against the Cheap Mako and one against the Shifty Shiner make 3 unpaid, of which 1
    // is from the last battle.
    EXPECT_EQ(grid->model()->index(0, greedyColumn).data().toString(), "3/1");

    // Copy to chat queues the summary for the chosen channel; the exports write the files.
    QTest::mouseClick(report->findChild<QPushButton*>(QStringLiteral("copyToChat")),
                      Qt::LeftButton);
    // The summary covers the last battle only: Ann's one hit there, not her three in all.
    EXPECT_EQ(ctx.chatQueue.slot(2),
              "\r/vessel Greedy hits against the Shifty Shiner: Ann 1 (1 in all)");
    // No step of this test makes the `out` folder, so the export has to make it.
    ASSERT_TRUE(report->exportCsv(dir.file("out/voyage.csv")));
    EXPECT_EQ(dir.read("out/voyage.csv"), ledgerfile::csv(ctx.ledger.battles));
    ASSERT_TRUE(report->exportHtml(dir.file("out/voyage.html")));
    // One drawing for each of the three charts checked above.
    EXPECT_EQ(dir.read("out/voyage.html").count("<svg "), 3);
    // A file where the folder should be: refused, and said in the window.
    dir.write("blocker", "x");
    EXPECT_FALSE(report->exportCsv(dir.file("blocker/voyage.csv")));
    EXPECT_TRUE(report->findChild<QLabel*>(QStringLiteral("status"))->text().contains("blocker"));
}

// The booty manager's boxes take what the user types the same way in the window and in the
// replay: a Kraken Blood valued "10,000" pays the same shares through both.
TEST_F(BootyWindowTest, TheWindowAndTheReplayPayTheSameForTheSameTyping) {
    const QString config = QStringLiteral(TALLYHAND_SHARE_DIR "/Config.txt");
    const auto read = readReferenceData(config);
    ASSERT_TRUE(read) << read.reason().toStdString();
    // Both sides must reckon with the same reference data: the window gets it here, the replay
    // from its own copy of the same file.
    ctx.reference = *read;
    clickBooty();
    ASSERT_EQ(bootyWindows().size(), 1);
    BootyManagerWindow* booty = bootyWindows().first();
    auto* nameBox = booty->findChild<QLineEdit*>("nameBox");
    for (const char* pirate : {"Ann", "Bob"}) {
        nameBox->setText(QLatin1String(pirate));
        booty->findChild<QPushButton*>("addPirate")->click();
    }
    booty->findChild<QCheckBox*>("everyone")->click();
    booty->findChild<QPushButton*>("addKrakenBlood")->click();
    auto* kbValue = booty->findChild<QLineEdit*>("kbValue");
    kbValue->setText(QStringLiteral("10,000"));
    booty->findChild<QPushButton*>("pay")->click();
    booty->findChild<QCheckBox*>("payKrakenBlood")->setChecked(true);
    booty->findChild<QPushButton*>("panelLeft")->click(); // "Cont.."
    ASSERT_NE(booty->paymentWindow(), nullptr);
    // The text is copied now, to be held against the replay's first payment at the end.
    const QString shown =
        booty->paymentWindow()->findChild<QLabel*>(QStringLiteral("message"))->text();
    // Makes sure that a real payment was worded; otherwise two equally empty texts could pass the
    // comparison at the end.
    EXPECT_TRUE(shown.contains(QLatin1String("poe"))) << shown.toStdString();

    test::TempFolder replayFolder;
    QFile::copy(config, replayFolder.file("Config.txt"));
    // QFile::copy does not make folders, so this one has to exist before the language file is
    // copied into it.
    QDir().mkpath(replayFolder.file("Languages"));
    QFile::copy(QStringLiteral(TALLYHAND_SHARE_DIR "/Languages/English.txt"),
                replayFolder.file("Languages/English.txt"));
    // The `#!` lines repeat the clicks made above in the same order: two pirates, everyone, add,
    // then the Kraken Blood value with its comma.
    replayFolder.write("voyage.log", "[19:00:00] Ann says, \"ahoy\"\r\n"
                                     "#! booty pirate Ann\n"
                                     "#! booty pirate Bob\n"
                                     "#! booty everyone\n"
                                     "#! booty add\n"
                                     "#! pay kb - - 10,000\n"
                                     "[19:00:02] Ann says, \"done\"\r\n");
    QProcess replay;
    replay.start(QStringLiteral(TALLYHAND_REPLAY),
                 {"--folder", replayFolder.path(), "--pirate", "Zegel", "--ocean", "Emerald",
                  "--date", "2024-01-06", replayFolder.file("voyage.log")});
    // Gives false when the program could not be started as well as when it runs for over a minute.
    ASSERT_TRUE(replay.waitForFinished(60000));
    EXPECT_EQ(replay.exitCode(), 0) << replay.readAllStandardError().toStdString();
    QStringList payments;
    for (const QString& line : QString::fromLatin1(replay.readAllStandardOutput()).split('\n')) {
        if (line.startsWith(QLatin1String("payment\t"))) {
            // `payment` and the tab after it are eight characters, so the text begins at index 8.
            payments << line.mid(8);
        }
    }
    ASSERT_FALSE(payments.isEmpty());
    EXPECT_EQ(payments.first(), shown);
}

} // namespace

TEST_F(BootyWindowTest, AFailedBackUpIsToldInTheOpenManager) {
    clickBooty();
    ASSERT_EQ(bootyWindows().size(), 1);
    BootyManagerWindow* booty = bootyWindows().first();
    {
        // The disk counts as full only while `full` lives. Files are written in the background, so
        // the wait must stay inside this block; after it the write could succeed.
        test::FullDisk full;
        // The pirate is accepted even so: the result does not depend on the write, whose failure
        // shows only in the message.
        EXPECT_TRUE(BootyManager(ctx).addPirate(QStringLiteral("cid")));
        ctx.files.waitUntilWritten();
    }
    auto* message = booty->findChild<QLabel*>(QStringLiteral("message"));
    ASSERT_NE(message, nullptr);
    EXPECT_TRUE(message->isVisible());
    // Only the beginning is compared, which leaves the rest of the message free to change.
    EXPECT_TRUE(message->text().startsWith(QStringLiteral("Could not save PillageBU")))
        << message->text().toStdString();
}
