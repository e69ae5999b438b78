/*
 * The tests drive the side windows as the program wires them: button presses, the Edit menu entry,
 * names for the open option, a prompt's answer and chat log lines go in. The results are read from
 * the window that sideWindow() returns, from its child widgets and from the shared context. Child
 * widgets are found by object name, so a renamed widget makes its test fail. A test that closes a
 * window and looks again first sends the deferred deletes, because Qt only schedules the deletion
 * when such a window closes.
 */
#include "FakeWeb.h"
#include "RecordingPrompter.h"
#include "SideWindowsFixture.h"
#include "WidgetChecks.h"
#include "core/OptionEntries.h"

#include "app/MainWindows.h"
#include "app/OpenOption.h"
#include "booty/BootyManager.h"
#include "bridge/GameInput.h"
#include "core/Context.h"
#include "crew/IconCodes.h"
#include "database/PirateTable.h"
#include "monitor/ConversationEvents.h"
#include "monitor/PatternTable.h"
#include "windows/BootyManagerWindow.h"
#include "windows/ConfirmationPanel.h"
#include "windows/ScrollListBox.h"

#include <QAbstractButton>
#include <QApplication>
#include <QFile>
#include <QLabel>
#include <QLineEdit>
#include <QMenu>
#include <QPushButton>
#include <QTest>
#include <QTreeWidget>

#include <gtest/gtest.h>

#include <optional>

using namespace th;
using namespace th::test;

TEST_F(SideWindowButtons, TheChatLogViewerOpensWithTheMainWindow) {
    EXPECT_EQ(shown("ChatLogWindow"), 1);
    // Nothing was pressed or selected so far, so the viewer has picked this view by itself on
    // opening.
    EXPECT_EQ(ctx.channels.shownView(), std::optional<QString>("THLog"));
}

// The first press must leave a visible window, and the second must return the same pointer. The
// chat viewer is already open from the start, so for that row even the first press is a find.
TEST_F(SideWindowButtons, EachButtonOpensItsWindowOnceAndASecondPressFindsIt) {
    const struct {
        const char* button;
        SideWindow window;
        const char* objectName;
    } buttons[] = {
        {"ChatButton", SideWindow::ChatLog, "ChatLogWindow"},
        {"CrewButton", SideWindow::Crew, "TForm11"},
        {"PiratesButton", SideWindow::Pirates, "TForm5"},
        {"HeartyButton", SideWindow::Hearty, "TForm15"},
        {"DamageButton", SideWindow::Damage, "DamageCounterWindow"},
        {"PlannerButton", SideWindow::Planner, "VoyagePlannerWindow"},
    };
    for (const auto& b : buttons) {
        SCOPED_TRACE(b.button);
        ASSERT_NE(button(b.button), nullptr);
        EXPECT_TRUE(button(b.button)->isEnabled());
        QTest::mouseClick(button(b.button), Qt::LeftButton);
        QWidget* first = main->window()->sideWindow(b.window);
        ASSERT_NE(first, nullptr);
        EXPECT_TRUE(first->isVisible());
        QTest::mouseClick(button(b.button), Qt::LeftButton);
        EXPECT_EQ(main->window()->sideWindow(b.window), first);
        // The count goes over all top-level widgets of the application. It would also catch a
        // second copy that the main window no longer knows of, which comparing the pointers
        // cannot.
        EXPECT_EQ(shown(first->objectName()), 1);
    }
    // The chat button finds the viewer and puts it under the main window.
    QWidget* chat = main->window()->sideWindow(SideWindow::ChatLog);
    // The offset is taken from the main window's own position: with the main window at (100, 50)
    // the viewer lands at (120, 550).
    EXPECT_EQ(chat->pos(), main->window()->pos() + QPoint(20, 500));
}

TEST_F(SideWindowButtons, ButtonsOfWindowsNotMadeYetAreDisabledWithAHint) {
    // The program has every side window: each button is live with its own hint.
    for (const char* name : {"TrainerButton", "BootyButton", "HelpSmallButton", "OptionsButton"}) {
        ASSERT_NE(button(name), nullptr) << name;
        EXPECT_TRUE(button(name)->isEnabled()) << name;
        EXPECT_FALSE(button(name)->toolTip().contains("not available")) << name;
    }
    // A window taken away leaves its button disabled, saying why.
    main->window()->setSideWindowOpener(SideWindow::Trainer, {});
    // The empty opener has to reach the existing button at once, without a new main window.
    EXPECT_FALSE(button("TrainerButton")->isEnabled());
    EXPECT_TRUE(button("TrainerButton")->toolTip().endsWith("This window is not available yet."));
    // This call goes past the disabled button. Without an opener it must simply leave the window
    // absent, so callers other than the button may ask for it too.
    main->window()->openSideWindow(SideWindow::Trainer);
    EXPECT_EQ(main->window()->sideWindow(SideWindow::Trainer), nullptr);
    // Taking one window away must not touch the hint of another window's button.
    EXPECT_EQ(button("PiratesButton")->toolTip(), "View and edit pirates in your pirate database.");
}

TEST_F(SideWindowButtons, EditShowsTheListedPirateInTheDetailsWindow) {
    runEdit("Bob");
    // The table has no record of Bob yet, so Edit answers with a message on the main window's
    // panel and opens no window.
    EXPECT_EQ(main->window()->confirmationPanel().message(),
              "The pirate \"Bob\" was not found in your Tallyhand Pirate Database.");
    EXPECT_EQ(main->window()->sideWindow(SideWindow::Pirates), nullptr);
    main->window()->confirmationPanel().dismiss();

    // The records are added only now, so the same menu entry is tried both without and with a
    // record to find.
    ASSERT_TRUE(table->create(PirateRecord::make("Emerald", "Bob")));
    ASSERT_TRUE(table->create(PirateRecord::make("Emerald", "Ann")));
    // A list entry can carry more than the name. The lookup must drop the part in brackets, so
    // "Bob (Plank)" finds the record "Bob".
    runEdit("Bob (Plank)");
    QWidget* details = main->window()->sideWindow(SideWindow::Pirates);
    ASSERT_NE(details, nullptr);
    EXPECT_EQ(details->findChild<QLabel*>("pirateName")->text(), "Bob");
    runEdit("Ann");
    // The window is still open, so the second Edit reuses it and swaps the pirate in place. The
    // look-up box has to follow as well as the label.
    EXPECT_EQ(main->window()->sideWindow(SideWindow::Pirates), details);
    EXPECT_EQ(details->findChild<QLabel*>("pirateName")->text(), "Ann");
    EXPECT_EQ(details->findChild<QLineEdit*>("lookUpName")->text(), "Ann");
}

// The details window keeps the pirate it shows while other pirates are found and changed, and
// opens on him again once closed.
TEST_F(SideWindowButtons, TheDetailsWindowKeepsItsPirateAndReopensOnHim) {
    ASSERT_TRUE(table->create(PirateRecord::make("Emerald", "Bob")));
    PirateRecord ann = PirateRecord::make("Emerald", "Ann");
    ASSERT_TRUE(table->create(ann));
    runEdit("Bob");
    QWidget* details = main->window()->sideWindow(SideWindow::Pirates);
    ASSERT_NE(details, nullptr);

    // Ann is found and updated straight in the table, as other parts of the program might do it.
    // Neither call asks the window to show her, so the label must stay on Bob.
    ASSERT_TRUE(table->find("Emerald", "Ann"));
    ann.jobTotal = 3;
    ASSERT_TRUE(table->update(ann.oceanName, ann));
    EXPECT_EQ(details->findChild<QLabel*>("pirateName")->text(), "Bob");

    details->close();
    // close() only schedules the deletion. Sending the event here makes the window really go, so
    // the next press has to build a new one.
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    ASSERT_EQ(main->window()->sideWindow(SideWindow::Pirates), nullptr);
    QTest::mouseClick(button("PiratesButton"), Qt::LeftButton);
    details = main->window()->sideWindow(SideWindow::Pirates);
    ASSERT_NE(details, nullptr);
    // The button names no pirate, so the choice of Bob has to outlive the window that showed him.
    EXPECT_EQ(details->findChild<QLabel*>("pirateName")->text(), "Bob");
}

TEST_F(SideWindowButtons, OpenOptionOpensKnownWindowsAndNotesTheMissingOnes) {
    const struct {
        const char* list;
        int windows;
        bool error;
    } lists[] = {{"", 0, false},
                 {"chat, crew,,Pirates", 3, false},
                 {"booty,payment", 2, false},
                 {"chat,bogus", 0, true}};
    // Blanks, empty entries and letter case do not matter: "chat, crew,,Pirates" gives three
    // windows. One unknown name drops the whole list, so "chat,bogus" gives none rather than one.
    for (const auto& l : lists) {
        const OpenRequest request = parseOpenNames(l.list);
        EXPECT_EQ(request.windows.size(), l.windows) << l.list;
        EXPECT_EQ(request.error.contains("unknown window"), l.error) << l.list;
    }

    // The payment window opens through the booty manager's Pay; with nobody on the pillage
    // table it cannot, and says why.
    const QStringList notes =
        openNamedWindows(*main->window(), parseOpenNames("pirates,booty,payment,hearty"));
    // A window that cannot open adds a note and does not stop the rest: "hearty" comes after
    // "payment" in the list and is still expected to be open below.
    EXPECT_EQ(notes, QStringList({"tallyhand: --open: the payment window cannot open: the "
                                  "pillage table holds no pirate to pay"}));
    EXPECT_NE(main->window()->sideWindow(SideWindow::Pirates), nullptr);
    EXPECT_NE(main->window()->sideWindow(SideWindow::Hearty), nullptr);
    EXPECT_NE(main->window()->sideWindow(SideWindow::Booty), nullptr);
}

TEST_F(SideWindowButtons, OpenPaymentPaysTheOwedItemsThroughTheBootyManager) {
    // Bob must be known to the booty manager and also have something owed in the pillage table.
    // The test before this one shows the refusal when nobody is there to pay.
    EXPECT_TRUE(BootyManager(ctx).addPirate(QStringLiteral("Bob")));
    ctx.pillage.table.set(1, PillageRow{.name = "Bob", .fruit = 3});
    // Only the payment is named, yet the booty manager must open too, because the payment window
    // is reached through it.
    EXPECT_TRUE(openNamedWindows(*main->window(), parseOpenNames("payment")).isEmpty());
    auto* booty = qobject_cast<BootyManagerWindow*>(main->window()->sideWindow(SideWindow::Booty));
    ASSERT_NE(booty, nullptr);
    ASSERT_NE(booty->paymentWindow(), nullptr);
    EXPECT_TRUE(booty->paymentWindow()->isVisible());
    test::expectTextsFit(*booty->paymentWindow());
    test::expectTitleFits(*booty->paymentWindow());
    // The three fruit in Bob's row are the one amount set here, and the message asks for 30 poe,
    // which is 10 for each.
    EXPECT_EQ(talk.payment.screen().message,
              "Tallyhand will now proceed to payout the shares as specified. You will require at "
              "least 30 poe to complete all transactions.");
}

// The prompt is put up by hand, so the test needs no crew change in the chat. What it checks is
// that the Yes answer to "CrewUpdate" leads to the crew window.
TEST_F(SideWindowButtons, CrewUpdateYesOpensTheCrewWindow) {
    // The crew membership handler asks through the program's prompter.
    session.panel().show(Prompt{QStringLiteral("CrewUpdate"),
                                QStringLiteral("You have joined a new crew."),
                                QStringLiteral("Yes"),
                                QStringLiteral("No"),
                                {}});
    QTest::mouseClick(main->window()->findChild<QPushButton*>("Button20"), Qt::LeftButton);
    QWidget* crewWindow = main->window()->sideWindow(SideWindow::Crew);
    ASSERT_NE(crewWindow, nullptr);
    EXPECT_TRUE(crewWindow->isVisible());
    EXPECT_EQ(shown("TForm11"), 1);
}

// The options window changes what the vessel list's icons show: closing it builds them again, as
// closing the pirate details window does.
TEST_F(SideWindowButtons, ClosingTheOptionsShowsTheChangedIconsAtOnce) {
    // Zegel is on the gold list and the option is on, so the codes built here include the gold
    // icon. They are the state to compare with later.
    ctx.lists.goldList = {"Zegel"};
    ctx.options.pillage.set(pillageoption::showGoldIcon, true);
    icons::rebuildIconCodes(ctx, *table);
    const QStringList withGoldIcon = ctx.lists.iconCodeList;
    ASSERT_FALSE(withGoldIcon.isEmpty());

    QTest::mouseClick(button("OptionsButton"), Qt::LeftButton);
    QWidget* options = main->window()->sideWindow(SideWindow::Options);
    ASSERT_NE(options, nullptr);
    // The option is set directly, which builds no icon codes. Any difference found below therefore
    // has to come from closing the window.
    ctx.options.pillage.set(pillageoption::showGoldIcon, false); // its "Show Icon" box
    options->close();
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);

    EXPECT_NE(ctx.lists.iconCodeList, withGoldIcon);
    // The check is turned round: with the option on again, a rebuild by hand must differ from the
    // list left by closing. This ties the difference to the option and not to some other change
    // during the test.
    ctx.options.pillage.set(pillageoption::showGoldIcon, true);
    const QStringList afterClose = ctx.lists.iconCodeList;
    icons::rebuildIconCodes(ctx, *table);
    EXPECT_NE(ctx.lists.iconCodeList, afterClose);
}

// A pirate change makes a new main window; the side windows left open stay the only ones.
TEST_F(SideWindowButtons, ASideWindowLeftOpenThroughAPirateChangeIsNotOpenedTwice) {
    QTest::mouseClick(button("PiratesButton"), Qt::LeftButton);
    QWidget* details = main->window()->sideWindow(SideWindow::Pirates);
    ASSERT_NE(details, nullptr);
    // create() replaces the main window, so main->window() has to be asked again and an old
    // pointer to it must not be kept. The pointer to the details window stays good, as it is not
    // replaced.
    main->create();
    main->show();
    // The new main window must know of the open window before any press. The press that follows
    // then has to find it and not build another.
    EXPECT_EQ(main->window()->sideWindow(SideWindow::Pirates), details);
    QTest::mouseClick(button("PiratesButton"), Qt::LeftButton);
    EXPECT_EQ(main->window()->sideWindow(SideWindow::Pirates), details);
    EXPECT_EQ(shown("TForm5"), 1);
}

// After a pirate change the details window shows the new pirate, his record as soon as there is
// one.
TEST_F(SideWindowButtons, ThePirateChangeShowsTheNewPirateInTheOpenDetailsWindow) {
    ASSERT_TRUE(table->create(PirateRecord::make("Emerald", "Bob")));
    runEdit("Bob");
    QWidget* details = main->window()->sideWindow(SideWindow::Pirates);
    ASSERT_NE(details, nullptr);
    // The identity is changed before create(), so the new main window is made for Dorothea.
    ctx.identity = {QStringLiteral("Dorothea"), QStringLiteral("Emerald")};
    main->create();
    main->show();
    // Making the main window may already have added her record. The test creates one only if it is
    // missing, so it holds either way.
    if (!table->find("Emerald", "Dorothea")) {
        ASSERT_TRUE(table->create(PirateRecord::make("Emerald", "Dorothea")));
    }
    // No press or Edit came in between: the open window has to turn to the new pirate by itself.
    EXPECT_EQ(details->findChild<QLabel*>("pirateName")->text(), "Dorothea");
}

// Every side window, opened by its button, shows each caption whole at the program's font.
TEST_F(SideWindowButtons, EverySideWindowShowsItsTextsWhole) {
    for (QWidget* window : openEverySideWindow()) {
        // The checks run in a loop, so a failure would not tell which window it belongs to without
        // this name.
        SCOPED_TRACE(window->objectName().toStdString());
        test::expectTextsFit(*window);
        test::expectTitleFits(*window);
    }
}

// The details window and the crew window's member panel show the pirate the program means to
// show: a jobber, the user's own record when the crew window opens, a pirate chosen in the crew
// tree or found in the details window; a boarding only works on its record and moves neither.
TEST_F(SideWindowButtons, TheDetailsWindowAndTheMemberPanelFollowThePirateShown) {
    // The crew tree is filled from these values. Cid is the one pirate put on a roster, so he can
    // be clicked in the tree further down.
    ctx.reference.crewRanks = {QStringLiteral("Captain"), QStringLiteral("Pirate")};
    ctx.ownCrew.name = QStringLiteral("Scurvy Dogs");
    ctx.ownCrew.rankRosters[1] = {QStringLiteral("Cid")};
    // A record may already exist, such as one for the user's own pirate, so each name is looked up
    // before it is created.
    for (const char* name : {"Zegel", "Ann", "Bob", "Cid"}) {
        if (!table->find("Emerald", name)) {
            ASSERT_TRUE(table->create(PirateRecord::make("Emerald", name)));
        }
    }
    runEdit("Ann");
    QWidget* details = main->window()->sideWindow(SideWindow::Pirates);
    ASSERT_NE(details, nullptr);
    const auto detailsName = [details] {
        return details->findChild<QLabel*>("pirateName")->text();
    };
    // Appends one line to Zegel's chat log and lets the voyage read it. The file is closed before
    // the tick, so the text has left the buffer by the time it is read. A failed ASSERT in here
    // ends only the lambda, not the test.
    const auto tick = [this](const char* line) {
        QFile log(dir.file("chat/Zegel_emerald_chat.log"));
        ASSERT_TRUE(log.open(QIODevice::Append));
        log.write(QByteArray(line) + "\r\n");
        log.close();
        session.voyage()->tick();
    };

    tick("[19:00:01] Bob has come aboard.");
    // This proves that the boarding line was read. Without it, the unchanged name below could also
    // mean that the line was missed.
    ASSERT_EQ(ctx.lists.vesselList.count("Bob"), 1);
    EXPECT_EQ(detailsName(), "Ann");
    tick("[19:00:02] Dan has taken a job with 'The Salty Dogs'.");
    // Dan is not among the records made above: the job line itself has to add him, and the details
    // window then moves from Ann to him.
    ASSERT_TRUE(table->find("Emerald", "Dan"));
    EXPECT_EQ(detailsName(), "Dan");

    main->window()->openSideWindow(SideWindow::Crew);
    QWidget* crew = main->window()->sideWindow(SideWindow::Crew);
    ASSERT_NE(crew, nullptr);
    const auto memberName = [crew] { return crew->findChild<QLabel*>("memberName")->text(); };
    // Opening the crew window moves both displays to the user's own pirate, although the details
    // window was on Dan a moment ago.
    EXPECT_EQ(memberName(), "Zegel");
    EXPECT_EQ(detailsName(), "Zegel");

    auto* tree = crew->findChild<QTreeWidget*>("crewTree");
    const QList<QTreeWidgetItem*> cid = tree->findItems("Cid", Qt::MatchRecursive);
    ASSERT_EQ(cid.size(), 1);
    // visualItemRect() gives a place within the viewport, so the item has to be scrolled into view
    // before its centre can be clicked. The click goes to the viewport, because that is the widget
    // which takes the mouse events of a tree.
    tree->scrollToItem(cid.first());
    QTest::mouseClick(tree->viewport(), Qt::LeftButton, {},
                      tree->visualItemRect(cid.first()).center());
    EXPECT_EQ(memberName(), "Cid");
    EXPECT_EQ(detailsName(), "Cid");

    auto* lookUp = details->findChild<QLineEdit*>("lookUpName");
    // The name is typed in small letters on purpose: "ann" must still find the record "Ann".
    lookUp->setText("ann");
    QTest::mouseClick(details->findChild<QPushButton*>("findPirate"), Qt::LeftButton);
    EXPECT_EQ(detailsName(), "Ann");
    // The search was made in the details window only, so the member panel has to follow without
    // being touched.
    EXPECT_EQ(memberName(), "Ann");
}
