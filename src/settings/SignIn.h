#pragma once

#include "core/Context.h"
#include "core/Result.h"
#include "settings/LoginCheck.h"
#include "settings/UpdateCheck.h"

#include <QString>
#include <QStringList>

#include <functional>
#include <memory>

namespace th {

class Preferences;
class Shell;
class SoundPlayer;
class Web;
class WindowSystem;

// The desktop services the sign-in uses.
struct SignInPorts {
    Preferences& preferences;
    Web& web;
    Shell& shell;
    WindowSystem& windows;
    SoundPlayer& sound;
};

// Where the sign-in looks outside the program folder.
struct SignInPlaces {
    QString updateServer;       // the update server's base address
    QStringList installFolders; // candidate game install folders, see gameInstallFolders()
    QString systemJava;         // the Java runtime on the PATH, empty when none
};

// The sign-in window's logic: everything prepared before a pirate is chosen, the login checks,
// the log location panel's Apply, the theme music and the close steps. The window only shows
// what this holds and passes the user's choices in.
class SignIn {
public:
    SignIn(Context& ctx, SignInPorts ports, SignInPlaces places);

    // Records the program folder as the install folder.
    void recordInstallFolder();

    // The first-show steps in their order: options, theme music, update check, Config.txt, log
    // locations, last choice, pirate list, settings, today, the game window and its launch.
    // Fails when Config.txt cannot be read; the steps after it do not run then.
    Result<> prepare();

    // The update server's answer, empty until it has come; `shown` is called when it comes.
    const UpdateStatus& update() const { return update_; }
    void setUpdateListener(std::function<void()> shown) { updateShown_ = std::move(shown); }
    // The log location panel's message when discovery fell short; empty otherwise.
    const QString& discoveryMessage() const { return discoveryMessage_; }
    // Where discovery looked for what it did not find, and what to do.
    const QString& discoveryLookedFor() const { return discoveryLookedFor_; }
    const QStringList& pirates() const { return pirates_; }
    // The pirate and ocean to select: the last sign-in's when listed, else the first pirate
    // (empty when there is none). When the pirate has no chat log on the last ocean, the ocean
    // of his newest chat log; empty when that is not one of the oceans either.
    const QString& chosenPirate() const { return chosenPirate_; }
    const QString& chosenOcean() const { return chosenOcean_; }
    // The ocean to show when `pirate` is picked: that of his newest chat log; empty when none.
    QString oceanFor(const QString& pirate) const;
    // DOWNLOAD: the update installer's page opened with the desktop's handler.
    void openDownload();

    // The login button: the checks, and on Ready the identity is set.
    LoginCheck login(const QString& pirate, const QString& ocean);
    // "Cont." after the old-log notice: sign in regardless.
    void proceed(const QString& pirate, const QString& ocean);
    // The pirate as the picker listed him at the last sign-in (the chat log's spelling).
    const QString& signedInAs() const { return signedInAs_; }

    // The log location panel's fields as the user left them.
    struct LogEdits {
        QString chatLog;
        bool chatLogEdited = false;
        QString yohohoLog;
        bool yohohoLogEdited = false;
        bool remember = true;
    };
    // "Apply": a picked chat log gives the folder and the suffix (after the pirate and ocean
    // parts), rebuilds the pirate list and chooses the pirate and ocean its name gives; a picked
    // client log gives its folder. LogLoc.txt is written, "Manual" when remembered.
    void applyLogLocations(const LogEdits& edits);

    bool musicOn() const;
    // The music picture: flips "No Music" and starts or stops the theme.
    void toggleMusic();
    // The loader's end: the theme stops, "No Music" stays as it is.
    void stopMusic();
    // The Universal Pirate picture: one list folder for every pirate, or one each; kept in
    // Settings.txt at the close.
    void toggleUniversalPirate();

    // Ends the run: Settings.txt (the chat window geometry only when that window was made) and
    // Options.txt are written, the damage counter's DCData.txt is deleted. Returns a notice for
    // each file that could not be written, naming the file and the reason; empty when all went
    // well.
    QStringList close(bool chatWindowCreated);

private:
    // Posts to the program's log that a file of the program folder could not be written.
    void reportUnsaved(const QString& file);
    // Posts what the officer is told of a damaged file to "THLog", and empties it.
    void tellDamaged(QString& notice);
    void readLogLocations();
    void listPirates();
    void startMusic();

    Context& ctx_;
    SignInPorts ports_;
    SignInPlaces places_;
    UpdateStatus update_;
    std::function<void()> updateShown_;
    // The answer may come after this object has gone.
    std::shared_ptr<int> alive_ = std::make_shared<int>(0);
    QString discoveryMessage_;
    QString discoveryLookedFor_;
    QString lastPirate_;
    QStringList pirates_;
    QString chosenPirate_;
    QString signedInAs_;
    QString chosenOcean_;
};

} // namespace th
