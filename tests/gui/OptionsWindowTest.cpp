/*
 * Drives a real options window with simulated clicks, keys and focus moves, then compares what its
 * widgets show with the option store in ctx.options and with Options.txt on disk. The fixture
 * reads the options first and builds the window over the same store, so a test can look at either
 * side of a change. Ticks reach the store at once, while typed text gets there when its box loses
 * focus, on Enter or as the window closes. The file is compared only around closing: the Close
 * button writes it, and closing the window directly leaves it alone.
 */
#include "FakeClock.h"
#include "OptionsParts.h"
#include "RecordingPrompter.h"
#include "TempFolder.h"
#include "WidgetChecks.h"
#include "core/OptionEntries.h"

#include "battle/DamageCounter.h"
#include "booty/PillageState.h"
#include "core/Context.h"
#include "crew/Permissions.h"
#include "monitor/JobRequests.h"
#include "monitor/PatternTable.h"
#include "settings/OptionsFile.h"
#include "windows/OptionsWindow.h"

#include <QAbstractButton>
#include <QApplication>
#include <QComboBox>
#include <QFile>
#include <QLabel>
#include <QLineEdit>
#include <QPlainTextEdit>
#include <QTabWidget>
#include <QTest>

#include <gtest/gtest.h>

#include <memory>

namespace th {
namespace {

// Gives an empty array when the file can't be opened, so a missing data file shows up as a failed
// comparison in the calling test. The folder macro must be a string literal, since it is joined to
// "/options/" at compile time.
QByteArray fixture(const char* name) {
    QFile file(QStringLiteral(TALLYHAND_TEST_DATA "/options/") + QLatin1String(name));
    return file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray();
}

// An options window over a program folder whose Options.txt was just made new, as on a first run.
class OptionsWindowTest : public ::testing::Test, protected test::OptionsParts {
protected:
    // The ranks and the options are filled in before the window is built, because its widgets take
    // their first state from them. The read is checked with EXPECT, as gtest's ASSERT macros can't
    // be used in a constructor.
    OptionsWindowTest() {
        ctx.reference.crewRanks = {"Captain", "Senior Officer", "Officer", "Pirate"};
        EXPECT_TRUE(readOptions(optionsFile(), ctx.options, ctx.clock.now()));
        window = std::make_unique<OptionsWindow>(
            ctx, OptionsWindowPorts{jobs, counter, [this] { ++helpOpened; }});
        window->show();
        // Focus changes reach the boxes only in the active window, and the typing tests depend on
        // them.
        QApplication::setActiveWindow(window.get());
    }

    QString optionsFile() const { return folder.file("Users/Options.txt"); }

    // Looks a widget up by its Qt object name, so renaming a widget in the window breaks the tests
    // that use it. The check is an EXPECT because ASSERT returns without a value and so fits only
    // void functions.
    template <typename T = QWidget> T* find(const char* name) const {
        T* found = window->findChild<T*>(QLatin1String(name));
        EXPECT_NE(found, nullptr) << name;
        return found;
    }
    void click(const char* name) const {
        QTest::mouseClick(find<QAbstractButton>(name), Qt::LeftButton);
    }
    // Chooses an item by its text as a user would. A failed ASSERT here leaves only this helper,
    // and the calling test goes on.
    void pick(const char* name, const QString& item) const {
        auto* box = find<QComboBox>(name);
        const int index = box->findText(item);
        ASSERT_GE(index, 0) << item.toStdString();
        box->setCurrentIndex(index);
        // Qt sends activated only for a choice made by the user, not for setCurrentIndex, so it is
        // sent by hand for any handler that listens to it.
        emit box->activated(index);
    }
    // Types lines into a text box, then moves the focus on, as a user does.
    void type(QWidget* box, const QString& text) const {
        box->setFocus();
        // Empty parts are kept: "kraken\n\nsail ho" gives three lines, the middle one empty, and
        // so two presses of Return.
        const QStringList lines = text.split(QLatin1Char('\n'));
        for (qsizetype i = 0; i < lines.size(); ++i) {
            if (i > 0) {
                QTest::keyClick(box, Qt::Key_Return);
            }
            QTest::keyClicks(box, lines[i]);
        }
        // Only the focus goes to the button. It is not pressed, so the typed text is stored but
        // the window stays open.
        find("CloseButton")->setFocus();
    }
    bool checked(const char* name) const { return find<QAbstractButton>(name)->isChecked(); }

    int helpOpened = 0;
    // As a member of the derived class it is destroyed before the OptionsParts base, whose objects
    // it refers to.
    std::unique_ptr<OptionsWindow> window;
};

TEST_F(OptionsWindowTest, BoxesChangeTheStoreAtOnce) {
    const std::vector<std::tuple<const char*, bool (*)(const OptionStore&)>> boxes{
        {"DockPillage", [](const OptionStore& o) { return o.general[1]; }},
        {"LoadCrew", [](const OptionStore& o) { return o.general[11]; }},
        {"SoundTell", [](const OptionStore& o) { return o.sounds[3]; }},
        {"CrewmateLogin", [](const OptionStore& o) { return o.sounds[18]; }},
        {"NoMusic", [](const OptionStore& o) { return o.sounds[17]; }},
        {"AutoLoadStats", [](const OptionStore& o) { return o.pillage[13]; }},
        {"ShowHeartyIcon", [](const OptionStore& o) { return o.pillage[15]; }},
        {"OrderByStanding", [](const OptionStore& o) { return o.pillage[11]; }},
    };
    for (const auto& [name, option] : boxes) {
        // The starting value is read from the store and not assumed, so the test holds whichever
        // way an option is set by default.
        const bool before = option(ctx.options);
        EXPECT_EQ(checked(name), before) << name;
        click(name);
        EXPECT_EQ(option(ctx.options), !before) << name;
        EXPECT_EQ(checked(name), !before) << name;
    }
}

TEST_F(OptionsWindowTest, AutoJobbingCarriesThirdPartyRequests) {
    auto* thirdParty = find<QAbstractButton>("ThirdParty");
    EXPECT_FALSE(thirdParty->isEnabled());

    click("AutoJobbing");
    EXPECT_TRUE(ctx.options.pillage[pillageoption::autoJobbing]);
    EXPECT_TRUE(thirdParty->isEnabled());
    EXPECT_FALSE(thirdParty->isChecked());
    click("ThirdParty");
    EXPECT_TRUE(ctx.options.pillage[pillageoption::thirdPartyRequests]);
    EXPECT_TRUE(thirdParty->isChecked());

    // Unticking the parent must also clear the dependent option in the store, not just grey out
    // its button.
    click("AutoJobbing");
    EXPECT_FALSE(ctx.options.pillage[pillageoption::autoJobbing]);
    EXPECT_FALSE(ctx.options.pillage[pillageoption::thirdPartyRequests]);
    EXPECT_FALSE(thirdParty->isEnabled());
    EXPECT_FALSE(thirdParty->isChecked());

    // Ticked again, the radio button comes back enabled but unticked.
    click("AutoJobbing");
    EXPECT_TRUE(thirdParty->isEnabled());
    EXPECT_FALSE(thirdParty->isChecked());
}

TEST_F(OptionsWindowTest, TextBoxesFollowTheirTicks) {
    auto* plank = find<QLineEdit>("PlankMessage");
    auto* keywords = find<QPlainTextEdit>("Keywords");
    auto* custom = find<QLineEdit>("DamageScoreMessage");
    EXPECT_FALSE(plank->isEnabled());
    EXPECT_FALSE(keywords->isEnabled());
    EXPECT_FALSE(custom->isEnabled());
    click("AutoPlank");
    click("KeywordAlert");
    click("DamageCustom");
    EXPECT_TRUE(plank->isEnabled());
    EXPECT_TRUE(keywords->isEnabled());
    EXPECT_TRUE(custom->isEnabled());
    EXPECT_TRUE(ctx.options.pillage[pillageoption::autoPlank]);
    EXPECT_TRUE(ctx.options.sounds[soundoption::keywordAlert]);

    // Permission to board switched off elsewhere: the box and the message box follow the store.
    test::RecordingPrompter prompter;
    permissions::setPtb(ctx, prompter, false);
    EXPECT_FALSE(checked("AutoPlank"));
    EXPECT_FALSE(plank->isEnabled());
}

TEST_F(OptionsWindowTest, DamageBoxesPickOneOfEachGroupAndThePreviewFollows) {
    auto* preview = find<QLabel>("Preview");
    const QString simplified = preview->text();
    click("DamagePercentage");
    click("DamagePercentage"); // clicking the ticked box leaves it ticked
    EXPECT_TRUE(checked("DamagePercentage"));
    EXPECT_FALSE(checked("DamageHits"));
    EXPECT_TRUE(ctx.options.damage[damageoption::percentage]);
    EXPECT_FALSE(ctx.options.damage[damageoption::cannonballHits]);

    // A click on the text " Simplified" or " Full" acts on its box.
    QLabel* fullText = nullptr;
    for (QLabel* label : window->findChildren<QLabel*>()) {
        if (label->text() == QLatin1String(" Full")) {
            fullText = label;
        }
    }
    ASSERT_NE(fullText, nullptr);
    QTest::mouseClick(fullText, Qt::LeftButton);
    EXPECT_TRUE(checked("DamageFull"));
    EXPECT_FALSE(checked("DamageSimplified"));
    EXPECT_NE(preview->text(), simplified);

    // The custom message is previewed when it is the display kind; Enter stores it.
    click("DamageCustom");
    auto* custom = find<QLineEdit>("DamageScoreMessage");
    custom->setFocus();
    QTest::keyClicks(custom, "Arr!");
    QTest::keyClick(custom, Qt::Key_Return);
    EXPECT_EQ(ctx.options.damageScoreMessage, "Arr!");
    EXPECT_TRUE(preview->text().contains("Arr!")) << preview->text().toStdString();

    // A change in the damage counter reaches the preview.
    click("DamageHits");
    // Taken after the click on DamageHits, so that only the counter's hit can account for a
    // different text.
    const QString before = preview->text();
    counter.hit(Side::Enemy);
    EXPECT_NE(preview->text(), before);
}

// The arrows swap neighbours, so no two rows share a position: rows 1 and 2 go from 1, 2 to 2, 1.
TEST_F(OptionsWindowTest, IconOrderArrowsSwapRows) {
    click("OrderUp1");
    EXPECT_EQ(ctx.options.iconPositions[1], 2);
    EXPECT_EQ(ctx.options.iconPositions[2], 1);
    EXPECT_EQ(find<QLabel>("OrderNumber1")->text(), "2");
    EXPECT_EQ(find<QLabel>("OrderNumber2")->text(), "1");
    click("OrderDown2"); // already at 1: nothing moves
    EXPECT_EQ(ctx.options.iconPositions[2], 1);
    EXPECT_EQ(ctx.options.iconPositions[1], 2);
}

TEST_F(OptionsWindowTest, CloseWritesTheStoreAsTheProgramEndDoes) {
    click("AutoJobbing");
    click("ThirdParty");
    click("SoundTell");
    click("DamagePercentage");
    click("DamageFull");
    click("KeywordAlert");
    click("AutoPlank");
    type(find("Keywords"), "kraken\n\nsail ho");
    // The blank line typed between the two keywords is not stored as a keyword.
    EXPECT_EQ(ctx.options.alertKeywords, QStringList({"kraken", "sail ho"}));
    type(find("PlankMessage"), "Begone, landlubber");
    EXPECT_EQ(ctx.options.plankMessage, "Begone, landlubber");
    auto* days = find<QLineEdit>("BlackListDays");
    // Typing adds to the text already there, so the box is emptied first.
    days->clear();
    // Of "0a60" neither the leading zero nor the letter stays, while the zero after the 6 does,
    // which leaves "60".
    type(days, "0a60");
    EXPECT_EQ(days->text(), "60");
    EXPECT_EQ(ctx.options.blackListDays, "60");
    auto* offences = find<QLineEdit>("BlackListOffences");
    offences->clear();
    type(offences, "x5");
    EXPECT_EQ(offences->text(), "5");
    pick("ImmuneRank", "Captain");
    pick("Rating5", "Able");
    click("OrderUp1");

    click("CloseButton");
    // The whole file is compared byte for byte, so a changed default, option or layout in the
    // written file also needs a new data file.
    EXPECT_EQ(folder.read("Users/Options.txt"), fixture("Options-after-window.txt"));
}

TEST_F(OptionsWindowTest, ClosingOtherwiseKeepsTheTypedTextButWritesNothing) {
    const QByteArray before = folder.read("Users/Options.txt");
    click("AutoPlank");
    auto* plank = find<QLineEdit>("PlankMessage");
    plank->setFocus();
    QTest::keyClicks(plank, "Walk!");
    // Ownership is given up first, or the unique_ptr would delete the window a second time. From
    // here on window is null and plank must not be used, so the checks read only the store and the
    // file.
    window.release()->close(); // deletes itself on close
    EXPECT_EQ(ctx.options.plankMessage, "Walk!");
    EXPECT_EQ(folder.read("Users/Options.txt"), before);
}

TEST_F(OptionsWindowTest, DefaultsRestoreTheSwitchesAndShowThem) {
    click("AutoJobbing");
    click("DockPillage");
    pick("ImmuneRank", "Pirate");
    // The tick comes first because the keyword box is disabled without it and would take no
    // typing.
    click("KeywordAlert");
    type(find("Keywords"), "kraken");
    click("DefaultsButton");
    EXPECT_FALSE(ctx.options.pillage[pillageoption::autoJobbing]);
    EXPECT_FALSE(checked("AutoJobbing"));
    EXPECT_FALSE(find("ThirdParty")->isEnabled());
    EXPECT_TRUE(checked("DockPillage"));
    EXPECT_FALSE(checked("AutoLoadStats"));
    EXPECT_EQ(find<QComboBox>("ImmuneRank")->currentText(), "Officer");
    EXPECT_EQ(find<QComboBox>("Rating5")->currentText(), "Master");
    // Keywords present: the keyword alert is on and each keyword shown once.
    EXPECT_TRUE(checked("KeywordAlert"));
    EXPECT_EQ(find<QPlainTextEdit>("Keywords")->toPlainText(), "kraken");
}

TEST_F(OptionsWindowTest, AnUnknownImmuneRankLeavesTheDropDownEmpty) {
    // The window from the fixture goes before the rank is changed, so the new one is the only
    // window over the altered store.
    window.reset();
    ctx.options.immuneRank = "Quartermaster";
    window = std::make_unique<OptionsWindow>(ctx, OptionsWindowPorts{jobs, counter, {}});
    EXPECT_EQ(find<QComboBox>("ImmuneRank")->currentIndex(), -1);
    // The four ranks take indexes 0 to 3, and "Plank All" follows them.
    EXPECT_EQ(find<QComboBox>("ImmuneRank")->itemText(4), "Plank All");
    // Showing an unknown rank as no choice must not overwrite it in the store.
    EXPECT_EQ(ctx.options.immuneRank, "Quartermaster");
}

TEST_F(OptionsWindowTest, HelpAsksForTheHelpWindow) {
    click("HelpButton");
    // The window only calls the function it was given, and the count shows that one click makes
    // one call.
    EXPECT_EQ(helpOpened, 1);
}

} // namespace

// Every tab's hints are dark text on the pale tooltip ground, the icon picture's boxes too, and
// every caption and box shows whole.
TEST_F(OptionsWindowTest, EveryHintIsDarkTextOnAPaleGroundAndEveryTextFits) {
    // The longest rank and a plank message longer than its box.
    ctx.reference.crewRanks << "Cabin Person";
    ctx.options.immuneRank = QStringLiteral("Cabin Person");
    ctx.options.plankMessage =
        QStringLiteral("Ye be on this vessel's black list, matey. Off ye go!");
    // The new window is built while the old one still exists, then replaces it, so widgets must be
    // looked up after this line.
    window = std::make_unique<OptionsWindow>(ctx, OptionsWindowPorts{jobs, counter, [] {}});
    window->show();
    auto* tabs = find<QTabWidget>("Tabs");
    for (int i = 0; i < tabs->count(); ++i) {
        SCOPED_TRACE(tabs->tabText(i).toStdString());
        // The hint check skips widgets that aren't visible, so each page has to be brought to the
        // front before it is checked.
        tabs->setCurrentIndex(i);
        test::expectReadableHints(*window);
        test::expectTextsFit(*window);
    }
}

} // namespace th
