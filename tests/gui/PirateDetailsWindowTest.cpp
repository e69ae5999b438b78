// The pirate details window's wiring: what is typed reaches the record when the field is left,
// by Tab, a click elsewhere or the window's close, and a redraw never takes it away.
#include "FakeClock.h"
#include "TempFolder.h"

#include "booty/PillageState.h"
#include "core/Context.h"
#include "database/PirateTable.h"
#include "database/ShownPirate.h"
#include "records/PirateDetails.h"
#include "windows/PirateDetailsWindow.h"

#include <QApplication>
#include <QComboBox>
#include <QLineEdit>
#include <QPushButton>
#include <QTest>

#include <gtest/gtest.h>

#include <memory>

namespace th {
namespace {

// Bob of Emerald, in a fresh pirate table, shown in the window.
class PirateDetailsWindowTest : public ::testing::Test {
protected:
    PirateDetailsWindowTest() {
        ctx.identity = {QStringLiteral("Zegel"), QStringLiteral("Emerald")};
        table = std::move(*PirateTable::create(pirateTablePath(ctx.folder)));
        PirateRecord bob = PirateRecord::make(QStringLiteral("Emerald"), QStringLiteral("Bob"));
        bob.jobTotal = 4;
        bob.planks = 2;
        bob.blackLists = 2;
        EXPECT_TRUE(table->create(bob));
        details = std::make_unique<PirateDetails>(ctx, *table, picks, shown);
        EXPECT_TRUE(details->showPirate(bob.ocean, bob.name));
        window = std::make_unique<PirateDetailsWindow>(ctx, *table, *details, QPoint(0, 0));
        window->show();
        QApplication::setActiveWindow(window.get());
    }

    template <typename T> T* find(const char* name) const {
        T* found = window->findChild<T*>(QLatin1String(name));
        EXPECT_NE(found, nullptr) << name;
        return found;
    }
    PirateRecord bob() const {
        return table->find(QStringLiteral("Emerald"), QStringLiteral("Bob")).value();
    }
    // Empties a field by keys and types `text` into it; the focus stays there.
    static void retype(QWidget* field, const QString& text) {
        field->setFocus();
        QTest::keyClick(field, Qt::Key_A, Qt::ControlModifier);
        QTest::keyClick(field, Qt::Key_Backspace);
        QTest::keyClicks(field, text);
    }

    test::TempFolder folder;
    test::FakeClock clock;
    PillageState pillageState;
    Context ctx{ProgramFolder(folder.path()), clock, pillageState};
    std::unique_ptr<PirateTable> table;
    CrewFlagPicks picks;
    ShownPirate shown;
    std::unique_ptr<PirateDetails> details;
    std::unique_ptr<PirateDetailsWindow> window;
};

TEST_F(PirateDetailsWindowTest, ACrewAndAFlagLeftByTabOrByClosingAreStored) {
    retype(find<QComboBox>("crew"), QStringLiteral("Bob's Raiders"));
    QTest::keyClick(QApplication::focusWidget(), Qt::Key_Tab);
    EXPECT_EQ(bob().crew, "Bob's Raiders");

    retype(find<QComboBox>("flag"), QStringLiteral("Grim Tidings"));
    window->close();
    EXPECT_EQ(bob().flag, "Grim Tidings");
}

TEST_F(PirateDetailsWindowTest, AnEmptiedCountShowsAndStoresZero) {
    auto* planks = find<QLineEdit>("planks");
    auto* jobTotal = find<QLineEdit>("jobTotal");
    retype(planks, QString());
    retype(jobTotal, QString());
    find<QPushButton>("findPirate")->setFocus();
    EXPECT_EQ(planks->text(), "0");
    EXPECT_EQ(jobTotal->text(), "0");
    EXPECT_EQ(bob().planks, 0);
    EXPECT_EQ(bob().jobTotal, 0);
}

// The monitor counts a job for Bob, then touches another pirate, while the officer types Bob's
// planks: the typing stays, the job count is drawn, and leaving the field stores the typed count.
TEST_F(PirateDetailsWindowTest, TheMonitorsChangesLeaveTheFieldBeingTypedAlone) {
    auto* planks = find<QLineEdit>("planks");
    retype(planks, QStringLiteral("7"));

    PirateRecord counted = bob();
    counted.jobTotal = 5;
    ASSERT_TRUE(table->update(counted.oceanName, counted));
    // As the monitor's handlers do: the display held while they work.
    table->holdDisplay(true);
    ASSERT_TRUE(
        table->create(PirateRecord::make(QStringLiteral("Emerald"), QStringLiteral("Ann"))));
    ASSERT_TRUE(table->find(QStringLiteral("Emerald"), QStringLiteral("Bob")));
    table->holdDisplay(false);
    EXPECT_EQ(planks->text(), "7");
    EXPECT_EQ(find<QLineEdit>("jobTotal")->text(), "5");

    find<QPushButton>("findPirate")->setFocus();
    EXPECT_EQ(bob().planks, 7);
    EXPECT_EQ(bob().jobTotal, 5);
}

} // namespace
} // namespace th
