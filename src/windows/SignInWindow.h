#pragma once

#include "core/Result.h"

#include <QWidget>

#include <functional>

class QCheckBox;
class QComboBox;
class QFrame;
class QLabel;
class QLineEdit;
class QPushButton;

namespace th {

class PictureButton;
class SignIn;
struct Context;

// The sign-in window (TForm3): pirate and ocean pickers, the Universal Pirate and music toggles,
// the login, log location and help buttons, the log location panel and the update panel. It
// stays alive for the whole run; closing it ends the program.
class SignInWindow : public QWidget {
    Q_OBJECT

public:
    // Picks a file for a browse button: (caption, start folder, filter) -> path, empty when
    // cancelled.
    using FileChooser = std::function<QString(const QString& caption, const QString& folder,
                                              const QString& filter)>;

    SignInWindow(Context& ctx, SignIn& signIn, const QString& imagesFolder,
                 QWidget* parent = nullptr);

    // The first show's set-up. Fails when Config.txt cannot be read: the rest of the window is
    // then left unset.
    Result<> prepare();

    void setFileChooser(FileChooser chooser) { chooseFile_ = std::move(chooser); }
    // The chat log window exists: its geometry is saved at close.
    void setChatWindowCreated(bool created) { chatWindowCreated_ = created; }

    // The buttons, as a click would run them.
    void login();
    void openLogLocations();
    void firstPanelButton(); // "Apply" or "Cont."
    void closePanel();       // "Close", "Cancel" or "Abort"
    void browseChatLog();
    void browseClientLog();

    // The loader's progress: only the panel's label is shown, everything else disabled.
    void showProgress(const QString& text);
    // The loader's end: the panel hidden and the window enabled.
    void endProgress();
    // After sign-in the window leaves the screen but stays alive; the pirate change brings it
    // back, centred.
    void putAway();
    void bringBack();

    bool disableClientLog() const;

signals:
    // The login checks passed (or the user continued): the identity is set, load the pirate.
    void signInAccepted();
    // A help page of the program folder to open.
    void helpRequested(const QString& page);
    // The window closed after its close steps: the program ends.
    void closed();

protected:
    void closeEvent(QCloseEvent* event) override;

private:
    void buildPickers(const QString& images);
    void buildButtons(const QString& images);
    void buildLogPanel();
    void buildUpdatePanel();
    void showLogPanel(const QString& message, const QString& detail, const QString& first,
                      const QString& third, bool fields);
    void placeLogPanel(bool fields);
    void hideOverlay(QWidget* panel);
    void showOverlay(QWidget* panel);
    void fillPirates();
    void showUniversal();
    void showMusic();
    void showUpdateStatus();

    Context& ctx_;
    SignIn& signIn_;
    QString images_;
    FileChooser chooseFile_;
    bool chatWindowCreated_ = false;
    // What the log panel's first button answers: the log locations it shows ("Apply"), or the
    // question whether to sign in on an old chat log ("Cont.").
    enum class LogPanelAsks { Locations, OldLog };
    LogPanelAsks logPanelAsks_ = LogPanelAsks::Locations;
    bool chatLogEdited_ = false;
    bool clientLogEdited_ = false;
    // A panel asked for while the other is up waits for it to close, so they never overlap.
    QWidget* waitingPanel_ = nullptr;

    QLabel* background_;
    QLabel* pirateLabel_;
    QLabel* oceanLabel_;
    QComboBox* pirates_;
    QComboBox* oceans_;
    PictureButton* universal_;
    PictureButton* music_;
    PictureButton* loginButton_;
    PictureButton* logLocButton_;
    PictureButton* helpButton_;

    QFrame* logPanel_;
    QLabel* logMessage_;
    QLabel* logDetail_;
    QLabel* chatLogLabel_;
    QLineEdit* chatLogField_;
    QPushButton* chatLogBrowse_;
    QLabel* clientLogLabel_;
    QLineEdit* clientLogField_;
    QPushButton* clientLogBrowse_;
    QCheckBox* disableParsing_;
    QCheckBox* remember_;
    QPushButton* firstButton_;
    QPushButton* panelHelp_;
    QPushButton* thirdButton_;

    QFrame* updatePanel_;
    QLabel* updateStatus_;
    QPushButton* download_;
    QPushButton* updateClose_;
};

} // namespace th
