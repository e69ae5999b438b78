/*
 * Runs one long pass through the real crew window: linking by id, choosing a member, storing a
 * rating, updating, closing and reopening. Widgets are found by object name and worked with
 * simulated clicks and keys, while the fixture's server supplies the crew page. The dialogue and
 * roster belong to the fixture, not the window, so the link and the cool-down outlast a closed
 * window.
 */
#include "FetchPage.h"
#include "RecordsFixture.h"

#include "web/CrewDialogue.h"
#include "web/CrewRoster.h"
#include "windows/CrewWindow.h"

#include <QComboBox>
#include <QLabel>
#include <QLineEdit>
#include <QPointer>
#include <QPushButton>
#include <QTest>
#include <QTreeWidget>

using namespace th;
using namespace th::test;

namespace {

class CrewWindowTest : public RecordsFixture {
protected:
    CrewWindowTest() {
        yoweb.crew("5000123", webFixture("crew-raiders.html"));
        ctx.webAddress = yoweb.address();
    }

    template <typename W> W* find(const char* name) const {
        return window->findChild<W*>(QLatin1String(name));
    }
    // Visibility is checked first, so a step that hides its button fails here under the button's
    // name. A failed check ends only this helper, not the test.
    void click(const char* name) const {
        auto* button = find<QPushButton>(name);
        ASSERT_NE(button, nullptr) << name;
        ASSERT_TRUE(button->isVisible()) << name;
        QTest::mouseClick(button, Qt::LeftButton);
    }
    QString message() const { return find<QLabel>("message")->text(); }

    CrewRoster roster{ctx, *table, web};
    // The empty list gives no game folder; the id is typed in, so no log is needed.
    CrewDialogue dialogue{ctx, *table, roster, shown, {}};
    // Does not own the window but turns null when it is destroyed, which the test uses to see that
    // closing deletes it.
    QPointer<CrewWindow> window;
};

TEST_F(CrewWindowTest, LinksACrewShowsItsTreeAndStoresARatingChoice) {
    window = new CrewWindow(ctx, *table, dialogue, QPoint(10, 20));
    window->show();
    EXPECT_EQ(window->objectName(), "TForm11");
    // The window opens 50 right of and 100 below the given point: (10, 20) becomes (60, 120).
    EXPECT_EQ(window->pos(), QPoint(60, 120));
    EXPECT_EQ(window->windowTitle(), "Crew - Unknown");
    EXPECT_TRUE(find<QWidget>("dialogue")->isVisible());
    EXPECT_FALSE(find<QPushButton>("update")->isEnabled());

    click("leftButton"); // "Yes"
    QTest::keyClicks(find<QLineEdit>("crewId"), "5000123");
    click("link");
    ASSERT_TRUE(th::test::spinUntil([this] { return !dialogue.reading(); }));
    EXPECT_EQ(message(),
              "This ID number corresponds to the crew \"Bob's Raiders\". Is this your crew?");
    click("rightButton"); // "Yes"
    EXPECT_EQ(message(), "Your crew list has been successfully updated.");
    click("rightButton"); // "OK"
    EXPECT_FALSE(find<QWidget>("dialogue")->isVisible());
    EXPECT_EQ(window->windowTitle(), "Crew - Bob's Raiders");
    EXPECT_EQ(find<QLabel>("crewTitle")->text(), "Bob's Raiders");

    auto* tree = find<QTreeWidget>("crewTree");
    // One top-level item for each of the six ranks, with members as children; item 3 holds the
    // officers Zegelstein and Mo.
    ASSERT_EQ(tree->topLevelItemCount(), 6);
    EXPECT_EQ(tree->topLevelItem(3)->text(0), "Officer");
    ASSERT_EQ(tree->topLevelItem(3)->childCount(), 2);
    EXPECT_EQ(find<QLabel>("memberName")->text(), "Zegelstein");

    // Choosing Bob in the tree shows him; a rating chosen is stored in his record.
    QTreeWidgetItem* bob = tree->topLevelItem(0)->child(0);
    ASSERT_EQ(bob->text(0), "Bob");
    // The click goes to a spot in the viewport, so the row has to be scrolled into view first.
    tree->scrollToItem(bob);
    QTest::mouseClick(tree->viewport(), Qt::LeftButton, {}, tree->visualItemRect(bob).center());
    EXPECT_EQ(find<QLabel>("memberName")->text(), "Bob");
    EXPECT_EQ(find<QLabel>("memberRank")->text(), "Captain");
    auto* guns = find<QComboBox>("rating2");
    guns->setCurrentIndex(7);
    // Setting the index from code does not send activated, which Qt keeps for choices by the user,
    // so it is sent by hand.
    emit guns->activated(7);
    EXPECT_EQ(record("Bob").guns, 7);

    click("update");
    ASSERT_TRUE(th::test::spinUntil([this] { return !dialogue.reading(); }));
    EXPECT_EQ(message(), "Your crew list has been fully updated.");
    click("rightButton");
    EXPECT_EQ(find<QPushButton>("update")->text(), "Cooldown");
    EXPECT_FALSE(find<QPushButton>("update")->isEnabled());

    click("close");
    // Deferred deletion waits for an event loop, and none is running here, so the posted deletes
    // are delivered explicitly.
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    EXPECT_TRUE(window.isNull());

    // Reopened during the cool-down.
    window = new CrewWindow(ctx, *table, dialogue, QPoint(10, 20));
    window->show();
    // The crew is linked by now, so the offer to link must not come up again.
    EXPECT_FALSE(find<QWidget>("dialogue")->isVisible());
    EXPECT_EQ(find<QPushButton>("update")->text(), "Cooldown");
    // Nothing else deletes this window, and it must go before the dialogue it was given.
    delete window;
}

} // namespace
