/*
 * Exercises the chat log window on its own, with a context, a recording shell and small callbacks
 * in place of the main window. The tests post lines or addresses to the channels, click the
 * window's controls, and read the outcome from the widgets, the chat queue, the shell or
 * Settings.txt. Toggles and geometry are checked in the file itself, which is read only after the
 * background writer has finished. A second window opened from freshly read settings proves that a
 * place survives closing.
 */
#include "FakeClock.h"
#include "RecordingShell.h"
#include "TempFolder.h"

#include "booty/PillageState.h"
#include "core/Context.h"
#include "settings/SettingsFile.h"
#include "windows/ChatLogWindow.h"
#include "windows/StripButton.h"

#include <QDir>
#include <QFile>
#include <QLabel>
#include <QLineEdit>
#include <QPlainTextEdit>
#include <QPointer>
#include <QTest>

#include <gtest/gtest.h>

using namespace th;

namespace {

class ChatLogWindowTest : public ::testing::Test {
protected:
    ChatLogWindowTest() {
        QFile::link(QStringLiteral(TALLYHAND_SHARE_DIR "/Images"), folder.file("Images"));
        QDir().mkpath(folder.file("Users"));
        // The temporary folder has no Settings.txt yet: reading must succeed all the same and
        // leave the values of a first opening.
        EXPECT_TRUE(readSettings(settingsPath(), ctx.settings, ctx.clock.now()));
    }
    // Deletes the window while the context and shell it was given still exist. After a test that
    // deleted it itself the pointer is null, and deleting null does nothing.
    ~ChatLogWindowTest() override { delete window; }

    QString settingsPath() const { return folder.file("Users/Settings.txt"); }
    void open() {
        // The fourth argument counts in `raised` each time the window hands the focus back. The
        // point (100, 50) is what the window's places are measured against below.
        window = new ChatLogWindow(ctx, {shell, nullptr, [] { return QStringLiteral("Bob"); },
                                         [this] { ++raised; }, [] { return QPoint(100, 50); }});
        window->show();
    }
    template <typename T> T* find(const char* name) const {
        return window->findChild<T*>(QLatin1String(name));
    }
    void click(const char* name) const { QTest::mouseClick(find<QWidget>(name), Qt::LeftButton); }
    // The file as it stands once the background writer is done.
    QStringList settingsLines() {
        ctx.files.waitUntilWritten();
        QFile file(settingsPath());
        file.open(QIODevice::ReadOnly);
        return QString::fromLatin1(file.readAll()).split(QStringLiteral("\r\n"));
    }

    test::TempFolder folder;
    test::FakeClock clock;
    PillageState pillageState;
    // Must stay below the folder, the clock and the pillage state: members are made in the order
    // of their declaration, and this one uses all three.
    Context ctx{ProgramFolder(folder.path()), clock, pillageState};
    test::RecordingShell shell;
    int raised = 0;
    // Turns null by itself once the window is deleted, so a test may delete the window early.
    QPointer<ChatLogWindow> window;
};

} // namespace

TEST_F(ChatLogWindowTest, ShowsTheChosenChannelMarksTheOthersAndQueuesTypedLines) {
    ctx.channels.post("THLog", "- Welcome");
    open();
    EXPECT_EQ(window->windowTitle(), "Tallyhand - Chat Logs");
    auto* text = find<QPlainTextEdit>("LogText");
    EXPECT_EQ(text->toPlainText(), "- Welcome");
    EXPECT_EQ(find<StripButton>("THLog")->frame(), 21);

    ctx.channels.post("THLog", "- Crew Add: Bob");
    ctx.channels.post("OfficerLog", "Ann says to officers, \"fire!\"");
    EXPECT_EQ(text->toPlainText(), "- Welcome\n- Crew Add: Bob");
    // A line for a channel that is not chosen leaves the text alone and marks its button with
    // frame 17.
    EXPECT_EQ(find<StripButton>("OfficerLog")->frame(), 17);

    click("OfficerLog");
    EXPECT_EQ(text->toPlainText(), "Ann says to officers, \"fire!\"");
    // Choosing the channel takes its button from the mark 17 to 24, while THLog falls from 21 back
    // to 0.
    EXPECT_EQ(find<StripButton>("OfficerLog")->frame(), 24);
    EXPECT_EQ(find<StripButton>("THLog")->frame(), 0);

    auto* entry = find<QLineEdit>("ChatEntry");
    QTest::keyClicks(entry, "hello");
    QTest::keyClick(entry, Qt::Key_Return);
    // The typed line gets the /o command in front because the officer channel is the chosen one.
    EXPECT_EQ(ctx.chatQueue.slot(2), "|/o hello");
    EXPECT_TRUE(entry->text().isEmpty());
}

TEST_F(ChatLogWindowTest, ClicksHandTheFocusBackUnlessLockedAndTogglesAreWrittenAtOnce) {
    open();
    click("SpeakLog");
    EXPECT_EQ(raised, 1);
    // The text box gets its mouse events through its viewport, so the click has to be sent there.
    QTest::mouseClick(find<QPlainTextEdit>("LogText")->viewport(), Qt::LeftButton);
    EXPECT_EQ(raised, 2);

    click("FocusLock");
    EXPECT_TRUE(ctx.settings.chatFocusLock);
    EXPECT_EQ(settingsLines().value(2), "+");
    QTest::mouseClick(find<QPlainTextEdit>("LogText")->viewport(), Qt::LeftButton);
    click("TellLog");
    // Still 2, one from each click before the lock: neither the lock button nor the two clicks
    // after it added to the count.
    EXPECT_EQ(raised, 2);

    click("TimeStamps");
    EXPECT_EQ(settingsLines().value(1), "+");
    click("LayoutToggle");
    EXPECT_EQ(settingsLines().value(0), "-");
    // This layout stands 20 left of and 10 above the point (100, 50); the other one, checked
    // below, starts at the same x and 625 further down.
    EXPECT_EQ(window->geometry(), QRect(80, 40, 181, 573));
    EXPECT_EQ(find<QWidget>("LogPanel")->geometry(), QRect(0, 89, 181, 573 - 89));
    click("LayoutToggle");
    EXPECT_EQ(settingsLines().value(0), "+");
    EXPECT_EQ(window->geometry(), QRect(100, 675, 1016, 150));
}

// A first opening (nothing kept in Settings.txt) shows a log of eight lines, not three.
TEST_F(ChatLogWindowTest, TheFirstOpeningShowsEightLinesOfTheLog) {
    open();
    auto* log = find<QPlainTextEdit>("LogText");
    // Measured in the font's own line spacing, so the check holds whatever font the machine uses.
    EXPECT_GE(log->viewport()->height(), 8 * log->fontMetrics().lineSpacing());
}

TEST_F(ChatLogWindowTest, ComesBackAtThePlaceAndSizeItWasClosedAt) {
    open();
    click("FocusLock");
    window->setGeometry(40, 300, 900, 140);
    window->close();
    delete window;
    // Each group of four is top, left, width, height: the window at x 40, y 300 gives
    // 300^40^900^140. The last group is the log panel, 181 from the left and 719 wide, which
    // together fill the 900.
    EXPECT_EQ(settingsLines().value(3), "300^40^900^140^0^0^181^89^0^181^719^140^");

    WindowSettings fresh;
    ASSERT_TRUE(readSettings(settingsPath(), fresh, ctx.clock.now()));
    // Replacing the settings with those read from the file shows that the place comes from the
    // disk and not from memory.
    ctx.settings = fresh;
    open();
    EXPECT_EQ(window->geometry(), QRect(40, 300, 900, 140));
    EXPECT_EQ(find<QWidget>("LogPanel")->geometry(), QRect(181, 0, 719, 140));
}

TEST_F(ChatLogWindowTest, TheAddressViewOpensACaughtAddress) {
    ctx.channels.addLink("Bob", "www.example.org", "green");
    open();
    click("AddressList");
    EXPECT_FALSE(find<QPlainTextEdit>("LogText")->isVisible());
    auto* line = find<QLabel>("Address1");
    ASSERT_TRUE(line->isVisible());
    EXPECT_EQ(line->text(), "[ Bob ] : www.example.org");
    EXPECT_FALSE(find<QLabel>("Address2")->isVisible());
    QTest::mouseClick(line, Qt::LeftButton);
    EXPECT_EQ(shell.opened, QStringList{"http://www.example.org"});
    EXPECT_EQ(line->palette().color(QPalette::WindowText), QColor(Qt::red));
}

// An address caught from chat may hold markup; it is shown as the characters typed, never drawn.
TEST_F(ChatLogWindowTest, AnAddressIsShownAsTypedNeverAsMarkup) {
    const QString caught = "www.example.org/<b>x</b><img src=http://evil.example/a.png>";
    ctx.channels.addLink("Bob", caught, "green");
    open();
    click("AddressList");
    auto* line = find<QLabel>("Address1");
    ASSERT_TRUE(line->isVisible());
    // A QLabel left to guess the format itself would take these tags for rich text.
    EXPECT_EQ(line->textFormat(), Qt::PlainText);
    EXPECT_EQ(line->text(), "[ Bob ] : " + caught);
}
