/*
 * Checks the main window through its widgets: the five list views, the context menu, the entry
 * boxes, the confirmation panel, the wiki search and the vessel controls. The test groups are
 * other names for one fixture, so each test starts with a new window for the pirate Zegel in the
 * vessel view. Tests write to the context or click a control, then compare the context with what
 * the widgets show. Questions and notices appear in the window's own panel, and the entry boxes
 * wait until it is answered, so a test that goes on to another control closes the panel first.
 */
#include "MainWindowFixture.h"
#include "WidgetChecks.h"
#include "core/OptionEntries.h"

#include "windows/ConfirmationPanel.h"
#include "windows/HotSpotPicture.h"
#include "windows/IconStrip.h"
#include "windows/ScrollListBox.h"

#include <QCheckBox>
#include <QLabel>
#include <QLineEdit>
#include <QMenu>
#include <QPushButton>
#include <QTest>
#include <QTreeWidget>

using namespace th;
using th::test::MainWindowFixture;

namespace {

using MainWindowViews = MainWindowFixture;

TEST_F(MainWindowViews, OpeningShowsTheVesselViewWithThePirateAboard) {
    // The number is the version text that the fixture hands over among the window's places.
    EXPECT_EQ(window->windowTitle(), "Tallyhand V2.4");
    EXPECT_EQ(ctx.lists.listView, ListView::Vessel);
    // No step here puts Zegel on the list: opening the window takes the signed-in pirate aboard.
    EXPECT_EQ(ctx.lists.vesselList, QStringList{"Zegel"});
    EXPECT_EQ(find<ScrollListBox>("ListBox100")->entries(), QStringList{"Zegel"});
    EXPECT_EQ(find<QLabel>("CrewCount")->text(), "(1)");
    EXPECT_TRUE(window->timerRunning());
}

TEST_F(MainWindowViews, EachViewArrangesItsListsAndLabels) {
    const int w = window->width();
    // The boxes share their edges. The wide ones end at 4 + (w - 92) = w - 88, the narrow vessel
    // list at (w - 164) + 76 = w - 88; the tall ones end at 167 + 407 = 574, the short ones at 384
    // + 190 = 574.
    const struct {
        ListView view;
        const char* title;
        QRect mainBox;
        bool upperShown, countShown, stripShown;
    } views[] = {
        {ListView::Paycut, "Pay Cuts", {4, 167, w - 92, 407}, false, false, false},
        {ListView::Blacklist, "Black List", {4, 384, w - 92, 190}, true, false, false},
        {ListView::Goldlist, "Gold List", {4, 167, w - 92, 407}, false, false, false},
        {ListView::Crews, "Crews", {4, 384, w - 92, 190}, true, false, false},
        {ListView::Vessel, "Crew", {w - 164, 167, 76, 407}, false, true, true},
    };
    // The window opens in the vessel view, which comes last here, so its count and icon strip must
    // return after four views have hidden them.
    for (const auto& v : views) {
        window->selectView(v.view);
        SCOPED_TRACE(v.title);
        EXPECT_EQ(ctx.lists.listView, v.view);
        EXPECT_EQ(find<QLabel>("ViewTitle")->text(), v.title);
        EXPECT_EQ(find<ScrollListBox>("ListBox100")->geometry(), v.mainBox);
        EXPECT_EQ(find<ScrollListBox>("ListBox200")->isVisible(), v.upperShown);
        EXPECT_EQ(find<QLineEdit>("Edit200")->isVisible(), v.upperShown);
        EXPECT_EQ(find<QLabel>("CrewCount")->isVisible(), v.countShown);
        EXPECT_EQ(find<IconStrip>("IconStrip")->isVisible(), v.stripShown);
        if (v.upperShown) {
            // The upper list ends at 167 + 191 = 358, which leaves 26 pixels before the main one
            // begins at 384.
            EXPECT_EQ(find<ScrollListBox>("ListBox200")->geometry(), QRect(4, 167, w - 92, 191));
        }
    }
}

TEST_F(MainWindowViews, TheViewsShowTheirLists) {
    // The lists are set straight in the context; the view selected afterwards has to pick them up.
    ctx.lists.blackList = {"Ann (Plank)"};
    ctx.lists.permBlackList = {"<<Permanent Black List>>", "Zed"};
    ctx.lists.crewGoldList = {"<<<Crew Gold List>>>", "Good Crew"};
    ctx.lists.crewBlackList = {"<<<Crew Black List>>>"};
    ctx.vessel.vesselCrewName = "Other Crew";
    window->selectView(ListView::Blacklist);
    EXPECT_EQ(find<ScrollListBox>("ListBox200")->entries(), ctx.lists.blackList);
    EXPECT_EQ(find<ScrollListBox>("ListBox100")->entries(), ctx.lists.permBlackList);
    window->selectView(ListView::Crews);
    EXPECT_EQ(find<ScrollListBox>("ListBox200")->entries(), ctx.lists.crewGoldList);
    // In the crews view both entry boxes start out filled with the name of the vessel's crew.
    EXPECT_EQ(find<QLineEdit>("Edit100")->text(), "Other Crew");
    EXPECT_EQ(find<QLineEdit>("Edit200")->text(), "Other Crew");
}

TEST_F(MainWindowViews, ClickingATabRegionSelectsItsView) {
    auto* tabs = find<HotSpotPicture>("ListViewTabs");
    QTest::mouseClick(tabs, Qt::LeftButton, {}, {100, 20});
    EXPECT_EQ(ctx.lists.listView, ListView::Goldlist);
    // A press at one point that is let go at another, here (66, 10) and (20, 28), selects nothing:
    // the gold list stays.
    QTest::mousePress(tabs, Qt::LeftButton, {}, {66, 10});
    QTest::mouseRelease(tabs, Qt::LeftButton, {}, {20, 28});
    EXPECT_EQ(ctx.lists.listView, ListView::Goldlist);
}

TEST_F(MainWindowViews, WideningMovesTheRightColumnAndStopsAt117More) {
    // 400 is more than the window allows, so the width stops at its limit instead.
    window->resize(400, 600);
    EXPECT_EQ(window->width(), MainWindow::baseWidth + MainWindow::extraWidth);
    // Both positions are reckoned from the right edge, so the column and the narrow list move
    // together and keep 84 pixels between their left sides.
    EXPECT_EQ(find<QWidget>("RightColumn")->x(), window->width() - 80);
    EXPECT_EQ(find<ScrollListBox>("ListBox100")->x(), window->width() - 164);
    // The height is not free to grow: asking for 700 still gives the base height.
    window->resize(213, 700);
    EXPECT_EQ(window->height(), MainWindow::baseHeight);
}

using ListMenu = MainWindowFixture;

TEST_F(ListMenu, ItemsAreEnabledByViewAndBox) {
    // Columns: Vessel, Paycut, Blacklist (main), Blacklist (upper), Goldlist, Crews.
    const struct {
        const char* item;
        // One character for each column, 1 for enabled. "Perm. Black List" has 100100: it is
        // offered for the vessel list and for the upper black list, and greyed in the other four.
        const char* enabled;
    } rows[] = {
        {"Remove", "111111"},
        {"Plank", "100000"},
        {"Pay Cut", "100000"},
        {"Black List", "100000"},
        {"Perm. Black List", "100100"},
        {"Gold List", "100000"},
        {"Load Stats", "100000"},
        {"/who", "111110"},
        {"/tell", "100000"},
        {"Edit", "111110"},
    };
    // The order must match the characters in the `enabled` texts above; a column added here needs
    // one more character in every row and a higher loop limit.
    const std::pair<ListView, ListBox> columns[] = {
        {ListView::Vessel, ListBox::Main},    {ListView::Paycut, ListBox::Main},
        {ListView::Blacklist, ListBox::Main}, {ListView::Blacklist, ListBox::Upper},
        {ListView::Goldlist, ListBox::Main},  {ListView::Crews, ListBox::Main},
    };
    for (int c = 0; c < 6; ++c) {
        window->selectView(columns[c].first);
        // Hands back the menu set up for that box, so its items can be read without popping it up.
        QMenu* menu = window->prepareContextMenu(columns[c].second);
        for (const auto& row : rows) {
            const auto actions = menu->actions();
            const auto it = std::find_if(actions.begin(), actions.end(),
                                         [&](QAction* a) { return a->text() == row.item; });
            // Has to stop the test: the next line reads through the iterator, which must not be at
            // the end.
            ASSERT_NE(it, actions.end()) << row.item;
            EXPECT_EQ((*it)->isEnabled(), row.enabled[c] == '1') << row.item << " column " << c;
        }
    }
}

TEST_F(ListMenu, RemoveActsOnTheSelectedEntry) {
    ctx.lists.goldList = {"Ann", "Bob"};
    window->selectView(ListView::Goldlist);
    auto* list = find<ScrollListBox>("ListBox100");
    // Rows count from 0, so this chooses Bob.
    list->setCurrentRow(1);
    QMenu* menu = window->prepareContextMenu(ListBox::Main);
    // Remove is the first item of the menu; triggering it does what a click on it would.
    menu->actions().first()->trigger();
    EXPECT_EQ(ctx.lists.goldList, QStringList{"Ann"});
    // The box must follow the list in the context without the view being selected again.
    EXPECT_EQ(list->entries(), QStringList{"Ann"});
}

using EntryBoxes = MainWindowFixture;

TEST_F(EntryBoxes, IllegalNamesStayInTheBoxBehindANotice) {
    // A digit, a space and an accented letter, each enough to have the name refused. The last is
    // written as a Latin-1 byte; its escape ends before the o, which is no hexadecimal digit.
    for (const char* typed : {"Bob2", "Bob Smith", "B\xe9o"}) {
        auto* entry = find<QLineEdit>("Edit100");
        entry->setText(QString::fromLatin1(typed));
        QTest::keyClick(entry, Qt::Key_Return);
        const ConfirmationPanel& panel = window->confirmationPanel();
        EXPECT_TRUE(panel.isVisible()) << typed;
        EXPECT_EQ(panel.message(),
                  "This pirate name is illegal. Please enter a single name using only letters.");
        EXPECT_EQ(panel.actionCode(), "Close");
        // The refused text stays, so it can be corrected instead of typed again.
        EXPECT_EQ(entry->text(), QString::fromLatin1(typed));
        EXPECT_FALSE(entry->isEnabled()); // the rest of the window waits for the notice
        // Closing the notice frees the entry box again; while it is disabled, the Return key of
        // the next round would have no effect.
        QTest::mouseClick(find<QPushButton>("Button21"), Qt::LeftButton);
        EXPECT_FALSE(panel.isVisible());
        EXPECT_TRUE(entry->isEnabled());
    }
    // None of the three names has reached the list.
    EXPECT_EQ(ctx.lists.vesselList, QStringList{"Zegel"});
}

TEST_F(EntryBoxes, ATypedNameIsNormalisedAndAdded) {
    window->selectView(ListView::Goldlist);
    auto* entry = find<QLineEdit>("Edit100");
    entry->setText("bOB");
    QTest::keyClick(entry, Qt::Key_Return);
    // The capitals are put right on the way in: bOB becomes Bob.
    EXPECT_EQ(ctx.lists.goldList, QStringList{"Bob"});
    // Unlike a refused name, an accepted one leaves the box empty for the next.
    EXPECT_TRUE(entry->text().isEmpty());
    EXPECT_EQ(find<ScrollListBox>("ListBox100")->entries(), QStringList{"Bob"});
}

TEST_F(EntryBoxes, CrewNamesAreTakenAsTyped) {
    window->selectView(ListView::Crews);
    auto* upper = find<QLineEdit>("Edit200");
    upper->setText("The Black Pearl");
    QTest::keyClick(upper, Qt::Key_Return);
    // Spaces and capitals are kept here, though a pirate name with a space is refused. The upper
    // box feeds the crew gold list; only membership is checked, so other lines in that list don't
    // matter.
    EXPECT_TRUE(ctx.lists.crewGoldList.contains("The Black Pearl"));
}

using ConfirmationCaptions = MainWindowFixture;

TEST_F(ConfirmationCaptions, TheClearButtonAsksPerView) {
    const struct {
        ListView view;
        const char* code;
        const char* message;
        // The captions of the check boxes expected under the question, in order; empty where the
        // view has a single list to clear.
        QStringList boxes;
    } cases[] = {
        {ListView::Vessel,
         "CrewClear",
         "Are you sure you wish to remove all names from the Crew list Captain?",
         {}},
        {ListView::Paycut,
         "PayCutClear",
         "Are you sure you wish to remove all names from the Pay Cut list Captain?",
         {}},
        {ListView::Blacklist,
         "BlackListClear",
         "Please select the lists to be cleared, Captain.",
         {"Black List", "Perm. Black List"}},
        {ListView::Goldlist,
         "GoldListClear",
         "Are you sure you wish to remove all names from the Gold list Captain?",
         {}},
        {ListView::Crews,
         "CrewListsClear",
         "Please select the lists to be cleared, Captain.",
         {"Crew Gold List", "Crew Black List"}},
    };
    const ConfirmationPanel& panel = window->confirmationPanel();
    // The same panel serves all five questions, so each round also shows that nothing is left over
    // from the one before.
    for (const auto& c : cases) {
        SCOPED_TRACE(c.code);
        window->selectView(c.view);
        QTest::mouseClick(find<QWidget>("ClearList"), Qt::LeftButton);
        EXPECT_EQ(panel.actionCode(), c.code);
        EXPECT_EQ(panel.message(), c.message);
        EXPECT_EQ(find<QPushButton>("Button20")->text(), "Clear");
        EXPECT_EQ(find<QPushButton>("Button21")->text(), "Cancel");
        QStringList shown;
        for (QCheckBox* box : panel.findChildren<QCheckBox*>()) {
            // isVisibleTo asks whether the box would show along with the panel, so boxes that the
            // present question does not use are left out.
            if (box->isVisibleTo(&panel) && box->parentWidget()->isVisibleTo(&panel)) {
                shown << box->text();
                // Nothing is ticked beforehand: the user has to choose which list to clear.
                EXPECT_FALSE(box->isChecked());
            }
        }
        EXPECT_EQ(shown, c.boxes);
        // Cancels the question, so that the next round starts with the panel closed.
        QTest::mouseClick(find<QPushButton>("Button21"), Qt::LeftButton);
    }
}

TEST_F(ConfirmationCaptions, PermissionAndCrewReloadQuestions) {
    QTest::mouseClick(find<QCheckBox>("PTBCheck"), Qt::LeftButton);
    const ConfirmationPanel& panel = window->confirmationPanel();
    EXPECT_EQ(panel.actionCode(), "PTBOn");
    EXPECT_EQ(find<QPushButton>("Button20")->text(), "Wipe");
    EXPECT_EQ(find<QPushButton>("Button21")->text(), "Keep");
    // Both are already on while the question still stands; they do not wait for Wipe or Keep.
    EXPECT_TRUE(ctx.boarding.ptbOn);
    EXPECT_TRUE(ctx.options.pillage[pillageoption::autoPlank]);
    // Answers the first question before the crew button asks the second.
    QTest::mouseClick(find<QPushButton>("Button21"), Qt::LeftButton);

    QTest::mouseClick(find<QWidget>("UpdateCrew"), Qt::LeftButton);
    EXPECT_EQ(panel.actionCode(), "CrewReload");
    EXPECT_EQ(find<QPushButton>("Button20")->text(), "Cont.");
    EXPECT_EQ(find<QPushButton>("Button21")->text(), "Cancel");
}

TEST_F(ConfirmationCaptions, NoticesShowOnlyClose) {
    // The third field is the caption of the proceed button. It is empty here, so Button20 is
    // hidden and only Button21 remains, with the fourth field as its caption.
    window->confirmationPanel().show(Prompt{"Close", "Something went wrong.", {}, "Close", {}});
    EXPECT_FALSE(find<QPushButton>("Button20")->isVisible());
    EXPECT_TRUE(find<QPushButton>("Button21")->isVisible());
    EXPECT_EQ(find<QPushButton>("Button21")->text(), "Close");
}

TEST_F(ConfirmationCaptions, OutsideTextIsShownAsPlainText) {
    // A pirate or ship name from chat holding markup is shown as written, never rendered.
    const QString hostile = QStringLiteral("Plank <b>Evil</b><img src=\"x\">?");
    window->confirmationPanel().show(Prompt{"Close", hostile, {}, "Close", {}});
    // The check covers the panel's other labels too, not just the one that carries this message.
    for (const char* name : {"ConfirmMessage", "PirateName", "AlertLine1", "AlertLine2"}) {
        SCOPED_TRACE(name);
        ASSERT_NE(find<QLabel>(name), nullptr);
        EXPECT_EQ(find<QLabel>(name)->textFormat(), Qt::PlainText);
    }
    EXPECT_EQ(find<QLabel>("ConfirmMessage")->text(), hostile);
}

using WikiSearch = MainWindowFixture;

TEST_F(WikiSearch, WordsGoToTheSearchPageJoinedByPlus) {
    // Words are joined by a plus, and signs that mean something in an address are escaped: in
    // a&b=c#d they become %26, %3D and %23. Empty or blank input opens nothing.
    const struct {
        const char* typed;
        QStringList opened;
    } cases[] = {
        {"sea monster", {"https://wiki.test/Special:Search?search=sea+monster"}},
        {"", {}},
        {" ", {}},
        {"a&b=c#d", {"https://wiki.test/Special:Search?search=a%26b%3Dc%23d"}},
    };
    for (const auto& c : cases) {
        // The shell keeps every address it was given, so the record is emptied before each case.
        shell.opened.clear();
        find<QLineEdit>("WikiSearch")->setText(c.typed);
        window->searchWiki();
        EXPECT_EQ(shell.opened, c.opened) << c.typed;
    }
}

using VesselControls = MainWindowFixture;

TEST_F(VesselControls, TheStatePictureStepsRoundAndAtlantisKeepsGrappled) {
    auto* state = find<QWidget>("VesselState");
    QStringList seen;
    // Five clicks run through five different states.
    for (int i = 0; i < 5; ++i) {
        QTest::mouseClick(state, Qt::LeftButton);
        seen << ctx.vessel.state;
    }
    EXPECT_EQ(seen, QStringList({"sailing", "pursuit", "inbattle", "grappled", "onland"}));
    ctx.vessel.state = "grappled";
    // Switching Atlantis on must not push the state on to another one.
    QTest::mouseClick(find<QWidget>("Atlantis"), Qt::LeftButton);
    EXPECT_TRUE(ctx.vessel.atlantis);
    EXPECT_EQ(ctx.vessel.state, "grappled");
}

// The chat gauge opens the list of queued messages with what queued each; Remove takes the
// chosen one off the queue.
TEST_F(VesselControls, TheChatGaugeListsTheQueueAndRemovesAMessage) {
    // Keeps the queue still, so that both messages are there to be listed.
    ctx.chatQueue.setPaused(true);
    ctx.chatQueue.enqueue("/plank Scurvy", "Auto-plank");
    ctx.chatQueue.enqueue("\r/vessel Ahoy!", "AutoChat button");
    QTest::mouseClick(find<QWidget>("ChatQueueGaugeFrame"), Qt::LeftButton);
    auto* list = window->findChild<QTreeWidget*>("queue");
    ASSERT_NE(list, nullptr);
    ASSERT_EQ(list->topLevelItemCount(), 2);
    EXPECT_EQ(list->topLevelItem(0)->text(1), "Auto-plank");
    EXPECT_EQ(list->topLevelItem(1)->text(1), "AutoChat button");
    // The stored message begins with a carriage return; the list shows it without.
    EXPECT_EQ(list->topLevelItem(1)->text(2), "/vessel Ahoy!");
    list->setCurrentItem(list->topLevelItem(0));
    QTest::mouseClick(window->findChild<QPushButton*>("remove"), Qt::LeftButton);
    // With the first message gone, the vessel message stands in slot 1, its carriage return still
    // in front.
    EXPECT_EQ(ctx.chatQueue.slot(1), "\r/vessel Ahoy!");
    ASSERT_EQ(list->topLevelItemCount(), 1);
    EXPECT_EQ(list->topLevelItem(0)->text(1), "AutoChat button");

    // The open list follows the queue between ticks: a message queued and one typing started.
    ctx.chatQueue.enqueue("/tell Bob Aye", "Job answer");
    ASSERT_EQ(list->topLevelItemCount(), 2);
    // The row is asked for anew after each change, since an item pointer kept from before could
    // belong to a row that is gone.
    EXPECT_EQ(list->topLevelItem(1)->text(1), "Job answer");
    ctx.chatQueue.startTyping();
    // The message being typed stays in the list and is marked as such.
    EXPECT_EQ(list->topLevelItem(0)->text(1), "AutoChat button (typing)");
}

// The change pirate button opens the reset panel; its Proceed hands the ticks to the session's
// pirate change, and the window goes back to the sign-in.
TEST_F(VesselControls, ThePirateChangePanelProceedsThroughTheSession) {
    int signIns = 0;
    QObject::connect(window.get(), &MainWindow::pirateChangeRequested, [&] { ++signIns; });
    ctx.lists.payCutList = QStringList({QStringLiteral("Bob")});
    QTest::mouseClick(find<QWidget>("ChangePirateButton"), Qt::LeftButton);
    auto* panel = find<QWidget>("ResetPanel");
    ASSERT_TRUE(panel->isVisible());
    const QList<QCheckBox*> boxes = panel->findChildren<QCheckBox*>();
    // The boxes are told apart by their order alone, so their number is checked before one is
    // picked by its index.
    ASSERT_EQ(boxes.size(), 4);
    boxes[1]->setChecked(false); // keep the pay cut list
    QTest::mouseClick(find<QPushButton>("ResetProceed"), Qt::LeftButton);
    EXPECT_TRUE(session.stopped());
    // Bob is still there because the second box was unticked; with the tick left on, the list
    // would have been reset.
    EXPECT_EQ(ctx.lists.payCutList, QStringList({"Bob"}));
    EXPECT_FALSE(window->isVisible());
    // One change of pirate must ask for the sign-in exactly once.
    EXPECT_EQ(signIns, 1);
}

TEST_F(VesselControls, PauseFlipsTheQueue) {
    QTest::mouseClick(find<QWidget>("QueuePause"), Qt::LeftButton);
    EXPECT_TRUE(ctx.chatQueue.paused());
    QTest::mouseClick(find<QWidget>("QueuePause"), Qt::LeftButton);
    EXPECT_FALSE(ctx.chatQueue.paused());
}

} // namespace

// Every hint of the main window shows dark text on the pale tooltip ground, whatever style sheet
// its control has; the tabs show the hint of the region under the mouse.
TEST_F(MainWindowViews, EveryHintIsDarkTextOnAPaleGround) {
    for (ListView view : {ListView::Crews, ListView::Blacklist, ListView::Vessel}) {
        // Long and short arrangements differ between views, so the texts are checked for fit in
        // each of the three.
        window->selectView(view);
        test::expectTextsFit(*window);
    }
    // The tab picture has a hint for each region instead of one of its own, so a sample text is
    // supplied for it; other widgets are judged by their own tooltip.
    test::expectReadableHints(*window, [](QWidget* w) {
        return qobject_cast<HotSpotPicture*>(w) ? QStringLiteral("View your gold listed pirates.")
                                                : w->toolTip();
    });
}

// The confirmation panel's check boxes stand on a black strip: an unticked box still shows its
// pale square, so the officer sees there is something to tick.
TEST_F(ConfirmationCaptions, UntickedBoxesAreVisibleOnTheBlackStrip) {
    window->selectView(ListView::Blacklist);
    QTest::mouseClick(find<QWidget>("ClearList"), Qt::LeftButton);
    const ConfirmationPanel& panel = window->confirmationPanel();
    // For looking at the panel by eye: set the variable to a file path and the window's picture is
    // saved there. The checks below run either way.
    if (!qEnvironmentVariableIsEmpty("TALLYHAND_SAVE_PANEL")) {
        window->grab().save(qEnvironmentVariable("TALLYHAND_SAVE_PANEL"));
    }
    for (QCheckBox* box : panel.findChildren<QCheckBox*>()) {
        if (!box->isVisibleTo(&panel)) {
            continue;
        }
        SCOPED_TRACE(box->text().toStdString());
        ASSERT_FALSE(box->isChecked());
        const QImage picture = box->grab().toImage();
        int pale = 0;
        // Only the first 14 columns are counted, where the square stands, so that the pale letters
        // of the caption add little. A narrower picture is read to its own edge.
        for (int x = 0; x < std::min(picture.width(), 14); ++x) {
            for (int y = 0; y < picture.height(); ++y) {
                // Lightness runs from 0 to 255; above 180 a pixel counts as pale.
                pale += picture.pixelColor(x, y).lightness() > 180 ? 1 : 0;
            }
        }
        EXPECT_GT(pale, 40);
    }
}

// A long question over check boxes keeps every line: the message takes the height its lines
// need, the boxes stand under it and the buttons under them, inside the panel.
TEST_F(ConfirmationCaptions, ALongQuestionOverCheckBoxesKeepsEveryLine) {
    // The question goes in through the voyage's prompter, yet comes up in the same panel as the
    // window's own questions.
    window->voyage().prompter().show(
        {QStringLiteral("BootyClear"),
         QStringLiteral("The booty chest has been emptied. You have made 12500 PoE this voyage. "
                        "Do ye wish to reset any data?"),
         QStringLiteral("Reset"),
         QStringLiteral("Close"),
         {{QStringLiteral("Booty Totals"), true}, {QStringLiteral("Victory Count"), true}}});
    const ConfirmationPanel& panel = window->confirmationPanel();
    auto* message = panel.findChild<QLabel*>(QStringLiteral("ConfirmMessage"));
    auto* boxes = panel.findChild<QWidget*>(QStringLiteral("ConfirmBoxes"));
    auto* first = find<QPushButton>("Button20");
    // All three are used without further checks below, so the test stops here if one was not
    // found.
    ASSERT_TRUE(message && boxes && first);
    EXPECT_GE(message->height(), message->heightForWidth(message->width()));
    // Makes sure that the text really takes more than three lines at this width; a shorter one
    // would prove nothing about growing.
    EXPECT_GT(message->heightForWidth(message->width()), 3 * message->fontMetrics().height());
    // bottom() is the last row inside a rectangle: a message at y 0 and 60 high ends at 59, and
    // boxes that start at 60 stand right under it.
    EXPECT_GE(boxes->y(), message->geometry().bottom());
    EXPECT_GE(first->y(), boxes->geometry().bottom());
    EXPECT_LE(first->geometry().bottom(), panel.height());
    // The buttons are measured within the panel, the panel within the window, so a panel that grew
    // must still fit above the window's lower edge.
    EXPECT_LE(panel.geometry().bottom(), window->height());

    // A short notice keeps the panel's first size.
    window->voyage().prompter().show({QStringLiteral("Close"),
                                      QStringLiteral("Short."),
                                      QString(),
                                      QStringLiteral("Close"),
                                      {}});
    // The panel had grown for the long question before; a short text must bring it back down.
    EXPECT_EQ(panel.size(), QSize(185, 125));
}
