/*
 * Drives the sign-in window as an officer would, over the real SignIn logic, with fakes for the
 * web, shell, desktop windows and sound. Tests prepare the game home first, then call open(),
 * which prepares and shows the window, and then work the pickers and panel buttons. Widgets are
 * found by their object names, so those names are part of what is tested. The outcome is read from
 * the visible panels, the window's signals, the shared Context and the files in the program
 * folder.
 */
#include "windows/SignInWindow.h"
#include "settings/LogDiscovery.h"
#include "settings/SignIn.h"

#include "ActionLog.h"
#include "FakeClock.h"
#include "FakeWeb.h"
#include "FakeWindows.h"
#include "RecordingShell.h"
#include "RecordingSoundPlayer.h"
#include "TempFolder.h"

#include "booty/PillageState.h"
#include "platform/qt/QtPreferences.h"

#include <QCheckBox>
#include <QComboBox>
#include <QDir>
#include <QFile>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QSignalSpy>

#include <gtest/gtest.h>

using namespace th;

namespace {

// Gives empty bytes when the file cannot be opened, so a failure here shows up later, in whatever
// uses the contents.
QByteArray shipped(const QString& relative) {
    QFile file(QStringLiteral(TALLYHAND_SHARE_DIR "/") + relative);
    return file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray();
}

// A program folder with the shipped Config.txt and a home whose game preferences point at
// logs/chat.log; the window is made over the real sign-in logic.
class SignInWindowTest : public ::testing::Test {
protected:
    // The two logs belong to one pirate, spelt "Bob" and "bob", on two oceans. No chat log
    // preference is written here: a test that wants the logs discovered calls
    // setChatLogPreference() before open(), and without it the window has to ask.
    SignInWindowTest() {
        program.write("Config.txt", shipped("Config.txt"));
        home.write("logs/Bob_emerald_chat.log", "");
        home.write("logs/bob_cerulean_chat.log", "");
        home.write("puzzlepirates/Yohoho.log", "");
    }

    // Writes the game's setting where Java keeps user preferences under the home folder. The path
    // goes into the XML as it is, so it must not hold characters such as an ampersand or a
    // quotation mark.
    void setChatLogPreference(const QString& path) {
        home.write(".java/.userPrefs/rsrc/config/yohoho/client/prefs.xml",
                   "<?xml version=\"1.0\" encoding=\"UTF-8\"?>\n<map MAP_XML_VERSION=\"1.0\">\n"
                   "  <entry key=\"chat_log\" value=\"" +
                       path.toUtf8() + "\"/>\n</map>\n");
    }

    // Preferences and web pages must be set before this call, because prepare() reads them here.
    // The file chooser is replaced, so no dialog opens: it notes the folder it was given and
    // returns picked as it is at that moment, which lets a test set picked after the window is
    // open.
    SignInWindow& open() {
        window = std::make_unique<SignInWindow>(ctx, signIn, program.file("Images"));
        window->setFileChooser([this](const QString&, const QString& folder, const QString&) {
            startedIn = folder;
            return picked;
        });
        const Result<> prepared = window->prepare();
        // EXPECT and not ASSERT, because ASSERT can be used only in functions that return void.
        EXPECT_TRUE(prepared);
        window->show();
        return *window;
    }

    // findChild() gives null when no child has this name and type, and the tests use the result
    // directly, so renaming a widget in the window means changing the name here too.
    template <typename T> T* child(const char* name) const {
        return window->findChild<T*>(QLatin1String(name));
    }
    QWidget* logPanel() const { return child<QWidget>("LogLocPanel"); }
    QString logMessage() const { return child<QLabel>("LogLocMessage")->text(); }

    // The order matters twice. Members are built from top to bottom, so what ctx and signIn refer
    // to has to come before them; they are destroyed in reverse, so the window goes before the
    // signIn it works on.
    test::TempFolder program;
    test::TempFolder home;
    test::FakeClock clock{QDateTime(QDate(2024, 3, 10), QTime(15, 30))};
    PillageState pillageState;
    Context ctx{ProgramFolder(program.path()), clock, pillageState};
    QtPreferences prefs{home.path(), home.file("tallyhand.ini")};
    test::FakeWeb web;
    test::RecordingShell shell;
    test::ActionLog log;
    test::FakeWindows windows{log};
    test::RecordingSoundPlayer sound;
    SignIn signIn{ctx,
                  {prefs, web, shell, windows, sound},
                  {"http://127.0.0.1:1", gameInstallFolders(home.path()), {}}};
    std::unique_ptr<SignInWindow> window;
    QString picked;
    QString startedIn; // the folder the last file dialog started in
};

} // namespace

TEST_F(SignInWindowTest, DiscoveredLogsFillThePickersWithoutThePanel) {
    setChatLogPreference(home.file("logs/chat.log"));
    // The constructor writes both logs at nearly the same time. Moving the Cerulean one back a day
    // makes Emerald clearly the newest.
    QFile older(home.file("logs/bob_cerulean_chat.log"));
    older.open(QIODevice::ReadWrite);
    older.setFileTime(QDateTime::currentDateTime().addDays(-1), QFileDevice::FileModificationTime);
    open();
    const auto* pirates = child<QComboBox>("PiratePicker");
    // Both spellings of the name end up as one entry.
    ASSERT_EQ(pirates->count(), 1);
    EXPECT_EQ(pirates->currentText(), "Bob");
    // No last sign-in: the ocean of Bob's newest chat log.
    EXPECT_EQ(child<QComboBox>("OceanPicker")->currentText(), "Emerald");
    EXPECT_FALSE(logPanel()->isVisible());
    EXPECT_FALSE(child<QWidget>("UpdatePanel")->isVisible());
    EXPECT_EQ(window->windowTitle(), "Tallyhand V2.5.BETA-1");
}

TEST_F(SignInWindowTest, MissingLogsOpenThePanelAndApplyUsesThePickedChatLog) {
    // The chat logs exist on disk, but no preference points to them, so they count as not found.
    open();
    ASSERT_TRUE(logPanel()->isVisible());
    EXPECT_EQ(logMessage(), "Unable to locate your chat logs. Please specify the location "
                            "manually.");
    EXPECT_FALSE(child<QComboBox>("PiratePicker")->isEnabled());
    EXPECT_EQ(child<QPushButton>("PanelFirst")->text(), "Apply");

    // The hint names where the game's chat log setting was looked for.
    EXPECT_TRUE(child<QLabel>("LogLocDetail")
                    ->text()
                    .remove(QChar(0x200B))
                    .contains(home.file(".java/.userPrefs/rsrc/config/yohoho/client/prefs.xml")));

    picked = home.file("logs/bob_cerulean_chat.log");
    window->browseChatLog();
    // With no log folder known, the dialog starts in the user's real home folder, not in the
    // temporary one of this test.
    EXPECT_EQ(startedIn, QDir::homePath());
    EXPECT_EQ(child<QLineEdit>("ChatLogField")->text(), picked);
    window->firstPanelButton();

    EXPECT_FALSE(logPanel()->isVisible());
    EXPECT_TRUE(child<QComboBox>("PiratePicker")->isEnabled());
    EXPECT_EQ(child<QComboBox>("PiratePicker")->currentText(), "Bob");
    // The ocean comes from the name of the picked file, although the Emerald log lies in the same
    // folder.
    EXPECT_EQ(child<QComboBox>("OceanPicker")->currentText(), "Cerulean");
    EXPECT_EQ(ctx.logs.chatLogSuffix, "_chat.log");
    EXPECT_TRUE(program.read("Users/LogLoc.txt").startsWith("Manual\r\n"));
}

TEST_F(SignInWindowTest, LoginChecksShowTheirPanelsOrSignIn) {
    setChatLogPreference(home.file("logs/chat.log"));
    open();
    QSignalSpy accepted(window.get(), &SignInWindow::signInAccepted);
    auto* oceans = child<QComboBox>("OceanPicker");

    // A picker that cannot be edited ignores a text it does not list, so this needs Obsidian among
    // its oceans. Bob has no log there.
    oceans->setCurrentText("Obsidian");
    window->login();
    EXPECT_TRUE(logPanel()->isVisible());
    EXPECT_TRUE(logMessage().startsWith("Unable to locate your chat log for this pirate."));
    EXPECT_TRUE(child<QLabel>("LogLocDetail")
                    ->text()
                    .remove(QChar(0x200B))
                    .contains(home.file("logs/Bob_Obsidian_chat.log")));
    // In this case the panel only informs: there is no field to fill in and no first button, just
    // "Close".
    EXPECT_FALSE(child<QPushButton>("PanelFirst")->isVisible());
    EXPECT_FALSE(child<QLineEdit>("ChatLogField")->isVisible());
    EXPECT_EQ(child<QPushButton>("PanelThird")->text(), "Close");
    window->closePanel();

    // One hour past the limit of 750, counted from the start of the fake clock's day. The file is
    // changed after the window has opened, so the login has to read its time anew.
    QFile old(home.file("logs/Bob_emerald_chat.log"));
    old.open(QIODevice::ReadWrite);
    old.setFileTime(clock.now().date().startOfDay().addSecs(-751 * 3600),
                    QFileDevice::FileModificationTime);
    old.close();
    oceans->setCurrentText("Emerald");
    window->login();
    EXPECT_TRUE(logMessage().startsWith("The chat log for this pirate is more than a month old."));
    EXPECT_EQ(child<QPushButton>("PanelFirst")->text(), "Cont.");
    EXPECT_EQ(child<QPushButton>("PanelThird")->text(), "Abort");
    // Neither the missing log nor the old one has signed anybody in so far.
    EXPECT_EQ(accepted.count(), 0);

    // The same button that applies the picked logs in the other panel means "Cont." here and signs
    // in despite the old log.
    window->firstPanelButton();
    EXPECT_EQ(accepted.count(), 1);
    EXPECT_EQ(ctx.identity.name, "Bob");
    EXPECT_EQ(ctx.identity.ocean, "Emerald");
}

TEST_F(SignInWindowTest, UpdateAvailableShowsTheUpdatePanel) {
    setChatLogPreference(home.file("logs/chat.log"));
    // Set before open(), because the update check runs while the window is being prepared.
    web.pages["http://127.0.0.1:1/THVersion.txt"] = "2.5";
    open();
    ASSERT_TRUE(child<QWidget>("UpdatePanel")->isVisible());
    EXPECT_EQ(child<QLabel>("UpdateStatus")->text(), "Update Available.");
    EXPECT_TRUE(child<QPushButton>("DownloadButton")->isEnabled());
    // The pickers are locked while the update panel is showing, just as they are while the logs
    // are missing.
    EXPECT_FALSE(child<QComboBox>("PiratePicker")->isEnabled());

    QSignalSpy closed(window.get(), &SignInWindow::closed);
    // One click does two things: it opens the download page, built from the same base address as
    // the version file, and it closes the sign-in.
    child<QPushButton>("DownloadButton")->click();
    EXPECT_EQ(shell.opened, QStringList{"http://127.0.0.1:1/download.html"});
    EXPECT_EQ(closed.count(), 1);
    EXPECT_TRUE(program.exists("Users/Settings.txt"));
}
