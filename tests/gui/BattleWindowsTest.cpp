/*
 * Clicks through the damage counter, the voyage planner and the ship figures panel and reads the
 * results from their labels. The helpers at the top find widgets by object name and act on them as
 * a user would. The windows work on a small context whose reference data is a test ship table, so
 * the expected figures follow from that table. The damage counter test also follows the score into
 * the chat queue and the battle ledger.
 */
#include "../battle/ShipFixture.h"
#include "FakeClock.h"
#include "core/OptionEntries.h"

#include "battle/DamageCounter.h"
#include "battle/VoyagePlanner.h"
#include "booty/BattleLedger.h"
#include "booty/PillageState.h"
#include "core/Context.h"
#include "windows/DamageCounterWindow.h"
#include "windows/ShipFiguresPanel.h"
#include "windows/VoyagePlannerWindow.h"

#include <QAbstractButton>
#include <QComboBox>
#include <QLabel>
#include <QLineEdit>
#include <QTest>

#include <gtest/gtest.h>

namespace th {
namespace {

template <typename T = QWidget> T* child(QWidget& window, const char* name) {
    T* found = window.findChild<T*>(QLatin1String(name));
    // EXPECT, because gtest's ASSERT can't be used in a function that returns a value. The message
    // names the widget that was not found.
    EXPECT_NE(found, nullptr) << name;
    return found;
}

QString text(QWidget& window, const char* name) {
    return child<QLabel>(window, name)->text();
}

void click(QWidget& window, const char* name) {
    QTest::mouseClick(child<QAbstractButton>(window, name), Qt::LeftButton);
}

void pick(QWidget& window, const char* name, const QString& item) {
    auto* box = child<QComboBox>(window, name);
    // A narrow list shows a long name shortened, the whole name in the item's tooltip.
    int index = box->findText(item);
    if (index < 0) {
        index = box->findData(item, Qt::ToolTipRole);
    }
    ASSERT_GE(index, 0) << item.toStdString();
    box->setCurrentIndex(index);
    // Qt sends `activated` only for a choice made by the user, not for setCurrentIndex, so the
    // signal is sent by hand for code that listens to it.
    emit box->activated(index);
}

class BattleWindowsTest : public ::testing::Test {
protected:
    // Has to come before a test makes its window, since the counter, the planner and the panel are
    // all built from ctx.reference.
    BattleWindowsTest() { ctx.reference = test::battleShipTable(); }

    // The context is built with the clock and the pillage state, so both are declared before it
    // and outlive it.
    test::FakeClock clock;
    PillageState pillageState;
    Context ctx{ProgramFolder(QStringLiteral(TALLYHAND_SHARE_DIR)), clock, pillageState};
};

TEST_F(BattleWindowsTest, DamageCounterButtonsChangeTheFigures) {
    DamageCounter counter(ctx.reference);
    counter.hit(Side::Home); // a tally left from the last battle is cleared on opening
    DamageCounterWindow window(ctx, counter, QStringLiteral("Sloop"));
    window.show();
    EXPECT_EQ(text(window, "homeFigure"), "0.0");
    EXPECT_EQ(text(window, "homeCapacity"), "Mx:6.0");

    click(window, "homeHit");
    click(window, "homeHit");
    EXPECT_EQ(text(window, "homeFigure"), "2.0");
    // A ram hurts both ships: half a hit is added on each side.
    click(window, "ram");
    EXPECT_EQ(text(window, "homeFigure"), "2.5");
    EXPECT_EQ(text(window, "enemyFigure"), "0.5");
    EXPECT_EQ(child(window, "enemyUndo")->toolTip(),
              "Undo the last damage entry to the enemy ship. (Ram)");
    // The ram is one entry for both ships, so undoing it on the enemy's side takes home from 2.5
    // back to 2.0 as well.
    click(window, "enemyUndo");
    EXPECT_EQ(text(window, "homeFigure"), "2.0");
    EXPECT_EQ(text(window, "enemyFigure"), "0.0");
    click(window, "enemyRock");
    EXPECT_EQ(text(window, "enemyFigure"), "0.5");

    // Sending stores the score in the current battle, so one must have begun; `ctx.ledger.current`
    // is read through below.
    BattleLedger(ctx).battleBegun(QStringLiteral("Cheap Mako"));
    click(window, "send");
    EXPECT_TRUE(ctx.chatQueue.slot(1).isEmpty());
    EXPECT_EQ(ctx.chatQueue.slot(2), "/vessel < Us > 2.0 : 0.5 < Them >");
    // The battle being fought keeps the score sent.
    EXPECT_EQ(ctx.ledger.current->score, "< Us > 2.0 : 0.5 < Them >");

    pick(window, "enemyShips", "War Frigate"); // large balls: 4 a hit
    // Shortened to fit its narrow box rather than clipped.
    EXPECT_EQ(child<QComboBox>(window, "enemyShips")->currentText(), "W. Frigate");
    // The two hits already entered are valued anew at the larger balls. One more hit gives 3.0,
    // that is 3 × 4 = 12 units, so the earlier two count 4 each as well.
    EXPECT_EQ(text(window, "homeFigure"), "2.0");
    EXPECT_EQ(text(window, "enemyCapacity"), "Mx:30.0");
    click(window, "homeHit");
    EXPECT_EQ(text(window, "homeFigure"), "3.0"); // 12 units at 4 a hit

    ctx.options.damage.set(damageoption::cannonballHits, false);
    ctx.options.damage.set(damageoption::percentage, true);
    // The options were changed behind the counter's back, so it must be told before the labels
    // show the new form.
    counter.optionsChanged();
    EXPECT_EQ(text(window, "homeFigure"), "100%"); // 12 of a 20-unit sloop is its melee maximum

    click(window, "rumble");
    EXPECT_TRUE(child<QAbstractButton>(window, "rumble")->isChecked());
    // The two boarding modes exclude each other: choosing one releases the other.
    EXPECT_FALSE(child<QAbstractButton>(window, "swordFight")->isChecked());
    EXPECT_EQ(counter.boardMode(), BoardMode::Rumble);

    click(window, "reset");
    // Reset clears the tally but not the options, so the zero is still shown as a percentage. With
    // nothing left to undo, the tooltip names no entry.
    EXPECT_EQ(text(window, "homeFigure"), "0%");
    EXPECT_EQ(child(window, "homeUndo")->toolTip(),
              "Undo the last damage entry to your home ship.");
}

TEST_F(BattleWindowsTest, VoyagePlannerTakesDigitsAndCalculates) {
    VoyagePlanner planner(ctx.reference);
    VoyagePlannerWindow window(planner);
    window.show();
    auto* length = child<QLineEdit>(window, "length");
    length->setFocus();
    // Selects the old value so that the typed digits replace it instead of being added to it.
    length->selectAll();
    // The "x" is not taken, so "9x5" leaves 95.
    QTest::keyClicks(length, "9x5");
    EXPECT_EQ(length->text(), "95");
    QTest::keyClick(length, Qt::Key_Return);
    auto* crew = child<QLineEdit>(window, "crew");
    crew->selectAll();
    QTest::keyClicks(crew, "12");
    QTest::keyClick(crew, Qt::Key_Return);
    // The 12 is cut to the ship's limit once Return commits it.
    EXPECT_EQ(crew->text(), "7"); // a sloop takes seven

    click(window, "calculate");
    EXPECT_EQ(text(window, "cannonballCaption"), "Cannonballs (Small)");
    EXPECT_EQ(text(window, "cannonballs"), "80");
    // The first figure is 10 × 7 × 0.9 = 63, by the same sum as the grog below: a length of 95
    // counts as 10 and one of 105 as 11.
    EXPECT_EQ(text(window, "rum"), "63/42/25");
    EXPECT_EQ(text(window, "recommendedCrew"), "4+");

    click(window, "lengthUp");
    EXPECT_EQ(length->text(), "105");
    auto* grog = child<QLineEdit>(window, "grogPrice");
    grog->selectAll();
    QTest::keyClicks(grog, "10");
    QTest::keyClick(grog, Qt::Key_Return);
    EXPECT_EQ(text(window, "grogPerProof"), "6.6");
    // The 46 units at the price of 10 make 460. The total follows the new length and price without
    // another click on "calculate".
    EXPECT_EQ(text(window, "grogTotal"), "460"); // 11 × 7 × 0.9 = 69 units, 46 of them grog

    pick(window, "ships", "War Brig");
    click(window, "calculate");
    EXPECT_EQ(text(window, "cannonballCaption"), "Cannonballs (Medium)");
    EXPECT_EQ(text(window, "gunners"), "2-3");
}

TEST_F(BattleWindowsTest, ShipPanelSwitchesBetweenNormalAndMonsterLayouts) {
    ShipFiguresPanel panel(ctx.reference, ctx.folder.path(QStringLiteral("Images")));
    // Fills the list of ship types first, so that there is something to select from.
    panel.fill();
    panel.selectShipType(QStringLiteral("War Brig"));
    EXPECT_FALSE(panel.monsterLayout());
    EXPECT_EQ(text(panel, "shipFigure1"), "30"); // most pirates aboard
    // Asks isHidden, not isVisible: the panel itself is never shown, so isVisible would be false
    // for each child in either layout.
    EXPECT_FALSE(child(panel, "shipFigure10")->isHidden());

    QString picked;
    QObject::connect(&panel, &ShipFiguresPanel::shipTypePicked,
                     [&picked](const QString& type) { picked = type; });
    // Goes through `activated` as a user's choice does, and is expected to announce the type;
    // selectShipType is the program's own way to set it.
    pick(panel, "shipType", "Kraken");
    EXPECT_EQ(picked, "Kraken");
    EXPECT_TRUE(panel.monsterLayout());
    EXPECT_TRUE(child(panel, "shipFigure10")->isHidden());
    EXPECT_EQ(text(panel, "shipFigure1"), "10"); // the monster layout shows field 6 there
    EXPECT_EQ(child(panel, "shipFigure1")->geometry().left(), 42);

    // Going back must undo the whole change of layout: the hidden field returns and the first one
    // moves from 42 back to 4.
    panel.selectShipType(QStringLiteral("Sloop"));
    EXPECT_FALSE(panel.monsterLayout());
    EXPECT_FALSE(child(panel, "shipFigure10")->isHidden());
    EXPECT_EQ(child(panel, "shipFigure1")->geometry().left(), 4);
}

} // namespace
} // namespace th
