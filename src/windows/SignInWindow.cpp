/*
 * Builds the sign-in window and drives it: the user picks a pirate and an ocean, sets the log
 * locations, or signs in, while the decisions and stored settings stay with the SignIn object and
 * the shared context. The constructor lays everything out, but the pickers stay empty until
 * prepare() succeeds and fills them. Two child frames, one for logs, questions and progress, the
 * other for updates, act as overlays that go through showOverlay() and hideOverlay(), which
 * disable and re-enable the main controls and let one panel wait for the other. Results leave as
 * signals, so acceptance, help and closing are acted on by whoever is connected.
 */
#include "windows/SignInWindow.h"

#include "core/Context.h"
#include "settings/LogDiscovery.h"
#include "settings/SignIn.h"
#include "settings/Versions.h"
#include "windows/PictureButton.h"
#include "windows/ToolTipStyle.h"

#include <QCheckBox>
#include <QCloseEvent>
#include <QComboBox>
#include <QCoreApplication>
#include <QDir>
#include <QFileDialog>
#include <QFileInfo>
#include <QFrame>
#include <QGuiApplication>
#include <QLabel>
#include <QLineEdit>
#include <QListView>
#include <QMessageBox>
#include <QPushButton>
#include <QScreen>

#include <utility>

namespace th {

namespace {

constexpr int windowWidth = 400;
constexpr int windowHeight = 300;
// The log location panel: wide enough for a path and the hint on where Tallyhand looked.
constexpr int panelWidth = 380;
constexpr int panelHeight = 284;
// The panel's rows hang together: the lower check box ends at 156 + 66 + 17 = 239, the buttons run
// from 256 to 278, and the panel ends at 284. Moving one of these values means checking the
// others.
constexpr int panelButtonsY = 256;
constexpr int fieldsTop = 156; // the first row of fields; the message and hint stand above

QPixmap picture(const QString& images, const char* name) {
    return QPixmap(images + QLatin1Char('/') + QLatin1String(name));
}

// The pickers: the closed box white on blue, the open list over its picture with the selected
// row white and the others black, all bold.
QString pickerStyle(const QString& listPicture) {
    return QStringLiteral("QComboBox { background: #1f6fa8; color: white; font: bold 13px Verdana;"
                          " border: 1px solid #0d3a5c; padding-left: 4px; }"
                          "QComboBox QAbstractItemView { border-image: url(%1); color: black;"
                          " font: bold 13px Verdana; selection-background-color: #1f6fa8;"
                          " selection-color: white; outline: none; }"
                          "QComboBox QAbstractItemView::item { min-height: 18px; }")
        .arg(listPicture);
}

// The row's height and y are fixed here, so callers choose only x. With the 380 wide panel the
// three buttons start at 12, 150 and 288, leaving 12 pixels at either end.
QPushButton* panelButton(const QString& caption, QWidget* parent, int x) {
    auto* button = new QPushButton(caption, parent);
    button->setGeometry(x, panelButtonsY, 80, 22);
    return button;
}

// Paths under the home folder written from "~", and every path breakable after its slashes, so a
// long one wraps inside its label instead of running out.
QString breakablePaths(QString text) {
    // The home folder has to be shortened first: the next step puts a zero-width space after each
    // slash, and the home path would then no longer match. With the home folder /home/ann,
    // "/home/ann/logs/a" becomes "~/logs/a" and then gains a break point after both slashes. The
    // result holds invisible characters, so it is for display and not for opening files.
    text.replace(QDir::homePath() + QLatin1Char('/'), QStringLiteral("~/"));
    return text.replace(QLatin1Char('/'), QStringLiteral("/\u200B"));
}

// The folder a file dialog starts in: the first of `folders` that exists, else the home folder.
QString startFolder(const QStringList& folders) {
    for (const QString& folder : folders) {
        // Order is preference. An entry that is empty, missing or a plain file is passed over, so
        // callers may pass locations that have not been checked.
        if (!folder.isEmpty() && QFileInfo(folder).isDir()) {
            return folder;
        }
    }
    return QDir::homePath();
}

} // namespace

SignInWindow::SignInWindow(Context& ctx, SignIn& signIn, const QString& imagesFolder,
                           QWidget* parent)
    : QWidget(parent), ctx_(ctx), signIn_(signIn), images_(imagesFolder) {
    setObjectName(QStringLiteral("TForm3"));
    setWindowFlags(Qt::Window | Qt::MSWindowsFixedSizeDialogHint | Qt::WindowTitleHint |
                   Qt::WindowSystemMenuHint | Qt::WindowMinimizeButtonHint |
                   Qt::WindowCloseButtonHint);
    setFixedSize(windowWidth, windowHeight);
    setWindowTitle(QStringLiteral("Tallyhand V") + displayVersion());
    // Both browse methods open their dialog through this function. It returns an empty string when
    // the user cancels, which they take as "change nothing".
    chooseFile_ = [this](const QString& caption, const QString& folder, const QString& filter) {
        return QFileDialog::getOpenFileName(this, caption, folder, filter);
    };

    // Siblings created later are stacked above earlier ones, so the background must come first and
    // the two panels last; otherwise the picture would cover the controls.
    background_ = new QLabel(this);
    background_->setPixmap(picture(images_, "SignInBack.png"));
    background_->setGeometry(0, 0, windowWidth, windowHeight);
    background_->setScaledContents(true);

    buildPickers(images_);
    buildButtons(images_);
    buildLogPanel();
    buildUpdatePanel();

    // Centres the window by its client area, without the frame. On a 1920 × 1080 screen at the
    // origin this is (959, 539) − (199, 149), so the window opens at (760, 390). Without a primary
    // screen the position is left to the desktop.
    if (const QScreen* screen = QGuiApplication::primaryScreen()) {
        move(screen->geometry().center() - rect().center());
    }
}

void SignInWindow::buildPickers(const QString& images) {
    const auto makePicker = [&](const char* name, const char* listPicture, int y) {
        auto* box = new QComboBox(this);
        box->setObjectName(QLatin1String(name));
        box->setEditable(false);
        box->setView(new QListView(box));
        box->setStyleSheet(pickerStyle(images + QLatin1Char('/') + QLatin1String(listPicture)));
        box->setGeometry(96, y, 145, 24);
        return box;
    };
    pirates_ = makePicker("PiratePicker", "PirateListBack.png", 112);
    oceans_ = makePicker("OceanPicker", "OceanListBack.png", 146);
    // The label is placed from its picker: 62 pixels to the left and 58 wide, which leaves a gap
    // of 4. As the picker's buddy it also makes the letter after "&" a keyboard shortcut to the
    // picker.
    const auto makeLabel = [this](const QString& caption, QComboBox* picker) {
        auto* label = new QLabel(caption, this);
        label->setGeometry(picker->x() - 62, picker->y(), 58, picker->height());
        label->setAlignment(Qt::AlignRight | Qt::AlignVCenter);
        label->setStyleSheet(QStringLiteral("color: white; font: bold 13px Verdana;"));
        label->setBuddy(picker);
        return label;
    };
    pirateLabel_ = makeLabel(QStringLiteral("&Pirate"), pirates_);
    oceanLabel_ = makeLabel(QStringLiteral("&Ocean"), oceans_);
    // Picking a pirate shows the ocean of his newest chat log.
    connect(pirates_, &QComboBox::activated, this, [this] {
        // activated comes only from the user's choice, so filling the pickers in code does not run
        // this. An empty answer leaves the ocean as it was; an ocean missing from the list gives
        // index -1, which clears the selection.
        if (const QString ocean = signIn_.oceanFor(pirates_->currentText()); !ocean.isEmpty()) {
            oceans_->setCurrentIndex(oceans_->findText(ocean));
        }
    });

    universal_ = new PictureButton(picture(images, "UniversalOn.png"),
                                   QStringLiteral("Universal Pirate: share the lists of all your "
                                                  "pirates."),
                                   this);
    universal_->setObjectName(QStringLiteral("UniversalToggle"));
    universal_->move(247, 114);
    // The setting is changed first because showUniversal() picks the picture from the setting's
    // current value.
    connect(universal_, &QAbstractButton::clicked, this, [this] {
        signIn_.toggleUniversalPirate();
        showUniversal();
    });
}

void SignInWindow::buildButtons(const QString& images) {
    loginButton_ = new PictureButton(picture(images, "LoginButton.png"),
                                     QStringLiteral("Login in to Tallyhand."), this);
    loginButton_->setObjectName(QStringLiteral("LoginButton"));
    loginButton_->move(30, 252);
    connect(loginButton_, &QAbstractButton::clicked, this, &SignInWindow::login);

    logLocButton_ = new PictureButton(picture(images, "LogLocButton.png"),
                                      QStringLiteral("Set up your data connection to Puzzle "
                                                     "Pirates."),
                                      this);
    logLocButton_->setObjectName(QStringLiteral("LogLocButton"));
    logLocButton_->move(152, 252);
    connect(logLocButton_, &QAbstractButton::clicked, this, &SignInWindow::openLogLocations);

    helpButton_ = new PictureButton(picture(images, "HelpButton.png"),
                                    QStringLiteral("View Tallyhand help files."), this);
    helpButton_->setObjectName(QStringLiteral("HelpButton"));
    helpButton_->move(274, 252);
    connect(helpButton_, &QAbstractButton::clicked, this, [this] {
        emit helpRequested(ctx_.folder.path(QStringLiteral("HelpProject/BeforeStart.html")));
    });

    // The picture and the empty tool tip are only a start: showMusic() sets both from the real
    // state, in prepare() and after each click.
    music_ = new PictureButton(picture(images, "MusicOn.png"), QString(), this);
    music_->setObjectName(QStringLiteral("MusicToggle"));
    music_->move(windowWidth - 32, 8);
    connect(music_, &QAbstractButton::clicked, this, [this] {
        signIn_.toggleMusic();
        showMusic();
    });
}

// One frame serves three purposes: entering log locations, showing a message or question after a
// login attempt, and showing progress. showLogPanel() and showProgress() choose which children are
// visible, so a widget added here has to be handled there as well.
void SignInWindow::buildLogPanel() {
    logPanel_ = new QFrame(this);
    logPanel_->setObjectName(QStringLiteral("LogLocPanel"));
    logPanel_->setGeometry((windowWidth - panelWidth) / 2, (windowHeight - panelHeight) / 2,
                           panelWidth, panelHeight);
    // The name selector keeps the background and border on the frame itself, while the type
    // selectors reach its children. Tool tips of those children inherit this sheet too, hence the
    // tool tip rules at the end.
    logPanel_->setStyleSheet(
        QStringLiteral("#LogLocPanel { background: #0b2239; border: 1px solid #6f9cc4; }"
                       "QLabel { color: white; font: 11px Arial; }"
                       "QCheckBox { font: 11px Arial; }"
                       "QLineEdit { font: 11px Arial; }") +
        toolTipStyle());

    logMessage_ = new QLabel(logPanel_);
    logMessage_->setObjectName(QStringLiteral("LogLocMessage"));
    logMessage_->setTextFormat(Qt::PlainText); // may show folder names
    logMessage_->setAlignment(Qt::AlignCenter);
    logMessage_->setWordWrap(true);
    logDetail_ = new QLabel(logPanel_);
    logDetail_->setObjectName(QStringLiteral("LogLocDetail"));
    logDetail_->setTextFormat(Qt::PlainText);
    logDetail_->setAlignment(Qt::AlignHCenter | Qt::AlignTop);
    logDetail_->setWordWrap(true);
    logDetail_->setStyleSheet(QStringLiteral("color: #bfe0ff; font: 10px Arial;"));

    // The last three parameters are references to the pointer members, so each call fills in the
    // members for its row. The field runs from 74 to 346 and the browse button from 350 to 374,
    // inside the 380 wide panel.
    const auto row = [this](const QString& caption, const char* name, int y, QLabel*& label,
                            QLineEdit*& field, QPushButton*& browse) {
        label = new QLabel(caption, logPanel_);
        label->setGeometry(6, y + 2, 66, 16);
        field = new QLineEdit(logPanel_);
        field->setObjectName(QLatin1String(name));
        field->setGeometry(74, y, panelWidth - 108, 20);
        browse = new QPushButton(QStringLiteral("..."), logPanel_);
        browse->setGeometry(panelWidth - 30, y, 24, 20);
        browse->setToolTip(QStringLiteral("Browse your computers drives for chat files."));
    };
    row(QStringLiteral("Chat Log :"), "ChatLogField", fieldsTop, chatLogLabel_, chatLogField_,
        chatLogBrowse_);
    row(QStringLiteral("Yohoho.log :"), "YohohoField", fieldsTop + 24, clientLogLabel_,
        clientLogField_, clientLogBrowse_);
    clientLogField_->setPlaceholderText(notFound());
    // A path typed by hand counts like a picked one.
    connect(chatLogField_, &QLineEdit::textEdited, this, [this] { chatLogEdited_ = true; });
    // textEdited is sent for typing but not for setText(), so filling the fields from the known
    // locations does not count as an edit.
    connect(clientLogField_, &QLineEdit::textEdited, this, [this] { clientLogEdited_ = true; });
    connect(chatLogBrowse_, &QPushButton::clicked, this, &SignInWindow::browseChatLog);
    connect(clientLogBrowse_, &QPushButton::clicked, this, &SignInWindow::browseClientLog);

    disableParsing_ = new QCheckBox(QStringLiteral("Disable Yohoho.log Parsing"), logPanel_);
    disableParsing_->setObjectName(QStringLiteral("DisableParsing"));
    disableParsing_->setGeometry(8, fieldsTop + 48, panelWidth - 16, 17);
    remember_ = new QCheckBox(QStringLiteral("Remember Settings"), logPanel_);
    remember_->setObjectName(QStringLiteral("RememberSettings"));
    remember_->setGeometry(8, fieldsTop + 66, panelWidth - 16, 17);
    remember_->setChecked(true);
    for (QCheckBox* box : {disableParsing_, remember_}) {
        // White captions on the dark panel; the tick keeps its dark colour on the white box.
        QPalette palette = box->palette();
        palette.setColor(QPalette::WindowText, Qt::white);
        palette.setColor(QPalette::Text, Qt::black);
        box->setPalette(palette);
    }

    firstButton_ = panelButton(QStringLiteral("Apply"), logPanel_, 12);
    firstButton_->setObjectName(QStringLiteral("PanelFirst"));
    panelHelp_ = panelButton(QStringLiteral("Help"), logPanel_, (panelWidth - 80) / 2);
    panelHelp_->setObjectName(QStringLiteral("PanelHelp"));
    QFont bold = panelHelp_->font();
    bold.setBold(true);
    panelHelp_->setFont(bold);
    thirdButton_ = panelButton(QStringLiteral("Close"), logPanel_, panelWidth - 92);
    thirdButton_->setObjectName(QStringLiteral("PanelThird"));
    connect(firstButton_, &QPushButton::clicked, this, &SignInWindow::firstPanelButton);
    connect(panelHelp_, &QPushButton::clicked, this, [this] {
        emit helpRequested(ctx_.folder.path(QStringLiteral("HelpProject/SetUp.html")));
    });
    connect(thirdButton_, &QPushButton::clicked, this, &SignInWindow::closePanel);
    // A child not hidden explicitly would appear together with the window.
    logPanel_->hide();
}

// Starts hidden and is raised by showUpdateStatus() only when an update is available. Its status
// text is a placeholder until the first status arrives.
void SignInWindow::buildUpdatePanel() {
    updatePanel_ = new QFrame(this);
    updatePanel_->setObjectName(QStringLiteral("UpdatePanel"));
    updatePanel_->setGeometry((windowWidth - 185) / 2, (windowHeight - 93) / 2, 185, 93);
    updatePanel_->setStyleSheet(
        QStringLiteral("#UpdatePanel { background: black; border: 1px solid #6f9cc4; }"));
    auto* title = new QLabel(QStringLiteral("Update Notification"), updatePanel_);
    title->setGeometry(1, 1, 183, 18);
    title->setAlignment(Qt::AlignCenter);
    title->setStyleSheet(QStringLiteral("background: #1f4fbf; color: white; font: bold 11px;"));
    updateStatus_ = new QLabel(QStringLiteral("Unable to Connect."), updatePanel_);
    updateStatus_->setObjectName(QStringLiteral("UpdateStatus"));
    updateStatus_->setGeometry(1, 28, 183, 24);
    updateStatus_->setAlignment(Qt::AlignCenter);
    download_ = new QPushButton(QStringLiteral("DOWNLOAD"), updatePanel_);
    download_->setObjectName(QStringLiteral("DownloadButton"));
    download_->setGeometry(12, 62, 76, 22);
    updateClose_ = new QPushButton(QStringLiteral("CLOSE"), updatePanel_);
    updateClose_->setObjectName(QStringLiteral("UpdateCloseButton"));
    updateClose_->setGeometry(97, 62, 76, 22);
    connect(download_, &QPushButton::clicked, this, [this] {
        signIn_.openDownload();
        // Events already queued are handled while the window is still open; close() then takes the
        // normal way through closeEvent().
        QCoreApplication::processEvents();
        close();
    });
    // Goes through hideOverlay() instead of hide(), as the main controls would otherwise stay
    // disabled and a waiting log panel would not appear.
    connect(updateClose_, &QPushButton::clicked, this, [this] { hideOverlay(updatePanel_); });
    updatePanel_->hide();
}

// Fills the window from SignIn's state. The listener is set before SignIn prepares, so a status
// reported during that step is shown too. When preparation fails the error is returned at once and
// the pickers are left untouched. The log panel opens by itself only if discovery left a message.
Result<> SignInWindow::prepare() {
    signIn_.setUpdateListener([this] { showUpdateStatus(); });
    if (Result<> prepared = signIn_.prepare(); !prepared) {
        return prepared;
    }
    showMusic();
    // Clearing first keeps a second call from doubling the list. The oceans must be in place
    // before fillPirates(), which looks up the chosen ocean among them.
    oceans_->clear();
    oceans_->addItems(ctx_.reference.oceans);
    fillPirates();
    chatLogEdited_ = false;
    clientLogEdited_ = false;
    if (!signIn_.discoveryMessage().isEmpty()) {
        showLogPanel(signIn_.discoveryMessage(), signIn_.discoveryLookedFor(),
                     QStringLiteral("Apply"), QStringLiteral("Close"), true);
    }
    showUniversal();
    return {};
}

// Relists the pirates and selects SignIn's chosen pirate and ocean. A name not in its list gives
// index -1, so that picker shows no selection and its currentText() is empty. The ocean is set
// directly and does not follow from selecting the pirate, since that signal answers only to the
// user.
void SignInWindow::fillPirates() {
    pirates_->clear();
    pirates_->addItems(signIn_.pirates());
    pirates_->setCurrentIndex(pirates_->findText(signIn_.chosenPirate()));
    oceans_->setCurrentIndex(oceans_->findText(signIn_.chosenOcean()));
}

void SignInWindow::showUniversal() {
    universal_->setPicture(
        picture(images_, ctx_.settings.universalPirate ? "UniversalOn.png" : "UniversalOff.png"));
}

void SignInWindow::showMusic() {
    music_->setPicture(picture(images_, signIn_.musicOn() ? "MusicOn.png" : "MusicOff.png"));
    music_->setToolTip(signIn_.musicOn() ? QStringLiteral("Theme music on")
                                         : QStringLiteral("Theme music off"));
}

// Called through the listener set in prepare(). The text, colour and button are updated whether or
// not the panel is showing, but only an available update opens it; other results do not interrupt
// the user.
void SignInWindow::showUpdateStatus() {
    const UpdateStatus& update = signIn_.update();
    updateStatus_->setText(update.text);
    updateStatus_->setStyleSheet(QStringLiteral("color: %1; font: bold 13px;").arg(update.colour));
    download_->setEnabled(update.updateAvailable);
    if (update.updateAvailable) {
        showOverlay(updatePanel_);
    }
}

// If the other panel is visible, this one is only noted in waitingPanel_ and hideOverlay() shows
// it later. For example, an update found while the log panel is open appears once that panel is
// closed. There is one waiting place, which is enough for two panels.
void SignInWindow::showOverlay(QWidget* panel) {
    QWidget* other = panel == logPanel_ ? static_cast<QWidget*>(updatePanel_) : logPanel_;
    if (other->isVisible()) {
        waitingPanel_ = panel;
        return;
    }
    // The panels do not cover the whole window, so the controls around them are disabled.
    // hideOverlay() must enable the same list.
    for (QWidget* w : std::initializer_list<QWidget*>{pirates_, oceans_, universal_, music_,
                                                      loginButton_, logLocButton_, helpButton_}) {
        w->setEnabled(false);
    }
    panel->show();
    panel->raise();
}

// Closes a panel, then either shows the one waiting or gives the main controls back. The hiding
// has to come first: showOverlay() would otherwise still find this panel visible and make the
// other wait again.
void SignInWindow::hideOverlay(QWidget* panel) {
    panel->hide();
    // A panel hidden while it was itself waiting must not come up later.
    if (waitingPanel_ == panel) {
        waitingPanel_ = nullptr;
    }
    // The waiting place is emptied before the panel is shown, so the same panel is not brought up
    // a second time.
    if (QWidget* waiting = std::exchange(waitingPanel_, nullptr)) {
        showOverlay(waiting);
        return;
    }
    // The other panel can be up without having waited, because isVisible() is false for children
    // of a window not yet shown. The controls then stay disabled until that panel is closed too.
    if (logPanel_->isVisible() || updatePanel_->isVisible()) {
        return;
    }
    for (QWidget* w : std::initializer_list<QWidget*>{pirates_, oceans_, universal_, music_,
                                                      loginButton_, logLocButton_, helpButton_}) {
        w->setEnabled(true);
    }
}

void SignInWindow::placeLogPanel(bool fields) {
    // Without the fields the message and the hint have the panel down to the buttons.
    logMessage_->setGeometry(6, 4, panelWidth - 12, fields ? 40 : 90);
    // The hint starts 2 pixels below the message and ends 6 above what follows. With fields it
    // runs from 46 for 152 − 40 − 8 = 104 pixels, to 150, before the first row at 156; without
    // them from 96 for 154 pixels, to 250, before the buttons at 256.
    logDetail_->setGeometry(6, logMessage_->y() + logMessage_->height() + 2, panelWidth - 12,
                            (fields ? fieldsTop - 4 : panelButtonsY - 4) - logMessage_->height() -
                                8);
}

// Sets up the whole panel for one use. An empty `detail` hides the hint, an empty `first` leaves
// only the closing button, and `fields` decides whether the location rows and check boxes are
// there. Visibility is set for each child in both directions, because showProgress() may have
// hidden them.
void SignInWindow::showLogPanel(const QString& message, const QString& detail, const QString& first,
                                const QString& third, bool fields) {
    // Each showing starts as the location form; a caller that asks something else sets its own
    // value after this call.
    logPanelAsks_ = LogPanelAsks::Locations;
    logMessage_->setText(message);
    logDetail_->setText(breakablePaths(detail));
    logDetail_->setVisible(!detail.isEmpty());
    placeLogPanel(fields);
    for (QWidget* w : std::initializer_list<QWidget*>{
             chatLogLabel_, chatLogField_, chatLogBrowse_, clientLogLabel_, clientLogField_,
             clientLogBrowse_, disableParsing_, remember_}) {
        w->setVisible(fields);
    }
    if (fields) {
        chatLogField_->setText(ctx_.logs.chatLogFolder);
        // The "not found" marker is not a path, so the field is left empty and shows the marker as
        // its placeholder, where it cannot be mistaken for typed text.
        const bool clientLogKnown = ctx_.logs.yohohoFolder != notFound();
        clientLogField_->setText(clientLogKnown ? ctx_.logs.yohohoFolder : QString());
    }
    firstButton_->setText(first);
    firstButton_->setVisible(!first.isEmpty());
    firstButton_->setEnabled(true);
    // Help comes and goes with the first button. When both are hidden the closing button moves to
    // (380 − 80) / 2 = 150, the place Help otherwise takes.
    panelHelp_->setVisible(!first.isEmpty());
    thirdButton_->setText(third);
    thirdButton_->setVisible(true);
    // Alone, the close button sits in the middle.
    thirdButton_->move(first.isEmpty() ? (panelWidth - thirdButton_->width()) / 2 : panelWidth - 92,
                       thirdButton_->y());
    showOverlay(logPanel_);
}

// Has SignIn check the picked pair and acts on the answer: Ready is announced at once, a missing
// log is explained with a panel that can only be closed, and an old log asks whether to continue.
// The window does not hide itself on success.
void SignInWindow::login() {
    const LoginCheck check = signIn_.login(pirates_->currentText(), oceans_->currentText());
    switch (check) {
    case LoginCheck::Ready:
        emit signInAccepted();
        break;
    case LoginCheck::MissingLog:
        showLogPanel(loginMessage(check),
                     missingLogHint(ctx_.logs, pirates_->currentText(), oceans_->currentText()),
                     QString(), QStringLiteral("Close"), false);
        break;
    case LoginCheck::OldLog:
        showLogPanel(loginMessage(check), QString(), QStringLiteral("Cont."),
                     QStringLiteral("Abort"), false);
        // Has to follow showLogPanel(), which resets the value to Locations; set earlier, "Cont."
        // would apply log locations instead of signing in.
        logPanelAsks_ = LogPanelAsks::OldLog;
        break;
    }
}

void SignInWindow::openLogLocations() {
    showLogPanel(QStringLiteral("Please enter the location of your Yohoho log and any one of "
                                "your chat logs."),
                 QString(), QStringLiteral("Apply"), QStringLiteral("Cancel"), true);
}

// The first button means "Cont." or "Apply", depending on logPanelAsks_. Continuing uses the
// pickers' current texts, which the user cannot have changed since the check because the pickers
// are disabled under the panel. That branch leaves the panel up, where showProgress() can reuse
// it.
void SignInWindow::firstPanelButton() {
    if (logPanelAsks_ == LogPanelAsks::OldLog) {
        signIn_.proceed(pirates_->currentText(), oceans_->currentText());
        emit signInAccepted();
        return;
    }
    // The edited flags go along with the texts, so SignIn can tell a location the user entered
    // from one that was merely displayed. The pickers are refilled afterwards because other
    // locations can bring other pirates.
    signIn_.applyLogLocations({chatLogField_->text(), chatLogEdited_, clientLogField_->text(),
                               clientLogEdited_, remember_->isChecked()});
    chatLogEdited_ = false;
    clientLogEdited_ = false;
    fillPirates();
    hideOverlay(logPanel_);
}

// Serves Close, Cancel and Abort alike: nothing is applied, and the fields are filled again from
// the known locations the next time they are shown.
void SignInWindow::closePanel() {
    hideOverlay(logPanel_);
}

void SignInWindow::browseChatLog() {
    const QString path =
        chooseFile_(QStringLiteral("Chat Log"), startFolder({ctx_.logs.chatLogFolder}), QString());
    if (!path.isEmpty()) {
        chatLogField_->setText(path);
        // setText() does not send textEdited, so the flag has to be set by hand.
        chatLogEdited_ = true;
    }
}

void SignInWindow::browseClientLog() {
    // The known folder is tried first, then the game's install folders; startFolder() falls back
    // to the home folder when none of them exists.
    QStringList folders{ctx_.logs.yohohoFolder};
    folders += gameInstallFolders(QDir::homePath());
    const QString path = chooseFile_(QStringLiteral("Yohoho.log"), startFolder(folders),
                                     QStringLiteral("Log Files (*.log)"));
    if (!path.isEmpty()) {
        clientLogField_->setText(path);
        clientLogEdited_ = true;
    }
}

// Turns the log panel into a plain message over its full area by hiding its other direct children.
// If the update panel is visible, the text waits behind it like any other overlay. showLogPanel()
// restores the normal layout.
void SignInWindow::showProgress(const QString& text) {
    logMessage_->setText(text);
    logMessage_->setGeometry(6, 4, panelWidth - 12, panelHeight - 8);
    for (QWidget* w : logPanel_->findChildren<QWidget*>(Qt::FindDirectChildrenOnly)) {
        w->setVisible(w == logMessage_);
    }
    showOverlay(logPanel_);
    // Paints at once instead of waiting for the event loop, so the text can be seen even if the
    // caller goes straight on with long work.
    repaint();
}

// Ends the display started by showProgress() and, through hideOverlay(), brings up an update
// notice that arrived meanwhile or enables the controls again.
void SignInWindow::endProgress() {
    hideOverlay(logPanel_);
}

void SignInWindow::putAway() {
    hide();
}

void SignInWindow::bringBack() {
    if (const QScreen* screen = QGuiApplication::primaryScreen()) {
        move(screen->geometry().center() - rect().center());
    }
    show();
    raise();
}

// Read straight from the check box, which is not among the values passed on by "Apply": a tick
// counts even if the panel is then cancelled.
bool SignInWindow::disableClientLog() const {
    return disableParsing_->isChecked();
}

void SignInWindow::closeEvent(QCloseEvent* event) {
    // Nothing is lost silently: a file that could not be saved is named with the reason.
    if (const QStringList problems = signIn_.close(chatWindowCreated_); !problems.isEmpty()) {
        QMessageBox::warning(this, QStringLiteral("Tallyhand"), problems.join(QLatin1Char('\n')));
    }
    // Problems with saving are reported but do not keep the window open. closed() is sent last,
    // after the user has dismissed the warning.
    event->accept();
    emit closed();
}

} // namespace th
