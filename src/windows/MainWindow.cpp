/*
 * Builds the main window from widgets at fixed places and passes what the user does to a Voyage.
 * Results come back by signals: recordsChanged makes render() copy the list, vessel, boarding and
 * queue records of the shared Context into the widgets, and viewSelected restyles the lists. The
 * window also finds the game window, reports its frame and docks itself and its neighbours beside
 * it. Side windows are made by registered opener functions and kept in guarded pointers, so a
 * closed one can be opened anew. The first show event opens the voyage, and closing the window
 * closes it.
 */
#include "windows/MainWindow.h"

#include "core/Context.h"
#include "core/OptionEntries.h"
#include "crew/ListEntries.h"
#include "crew/ListFiles.h"
#include "monitor/ConversationEvents.h"
#include "monitor/PatternTable.h"
#include "platform/Shell.h"
#include "platform/WindowSystem.h"
#include "session/ProgramSession.h"
#include "voyage/DockPlaces.h"
#include "web/WebAddress.h"
#include "windows/AutoChatButtons.h"
#include "windows/AutoChatPanel.h"
#include "windows/ChatQueueList.h"
#include "windows/ConfirmationPanel.h"
#include "windows/DamageCounterWindow.h"
#include "windows/DesktopScale.h"
#include "windows/HotSpotPicture.h"
#include "windows/IconStrip.h"
#include "windows/ListViewTabs.h"
#include "windows/PictureButton.h"
#include "windows/PirateDetailsWindow.h"
#include "windows/ScrollListBox.h"
#include "windows/ShipFiguresPanel.h"
#include "windows/ToolTipStyle.h"

#include <QCheckBox>
#include <QCloseEvent>
#include <QComboBox>
#include <QLabel>
#include <QLineEdit>
#include <QMenu>
#include <QToolButton>
#include <QUrl>

namespace th {

namespace {

// 167 + 407 = 574 is the bottom of the list area, just above the name entry at 578. The split
// layout in placeListBoxes() ends on the same line.
constexpr int listTop = 167;
constexpr int fullHeight = 407;
constexpr int rightColumnWidth = 80;
constexpr int buttonBarWidth = 94;
// The cover sits at 95 over the three boarding buttons while PTB is off, and moves to 400 to
// uncover them.
constexpr int coverLeft = 95;
constexpr int coverAway = 400;
// Pixels of gauge for one waiting entry; 21 entries fill the 105 pixel frame.
constexpr int gaugePerEntry = 5;

QString statePicture(const QString& state) {
    static const QMap<QString, QString> pictures{
        {QStringLiteral("onland"), QStringLiteral("StateOnLand.png")},
        {QStringLiteral("sailing"), QStringLiteral("StateSailing.png")},
        {QStringLiteral("pursuit"), QStringLiteral("StatePursuit.png")},
        {QStringLiteral("inbattle"), QStringLiteral("StateInBattle.png")},
        {QStringLiteral("grappled"), QStringLiteral("StateGrappled.png")}};
    // An unknown or empty state falls back to the on-land picture.
    return pictures.value(state, QStringLiteral("StateOnLand.png"));
}

QLabel* label(QWidget* parent, const QString& name, int x, int y, const QString& style = {}) {
    auto* l = new QLabel(parent);
    l->setObjectName(name);
    l->setTextFormat(Qt::PlainText); // names and alerts come from other players' chat
    l->move(x, y);
    if (!style.isEmpty()) {
        l->setStyleSheet(style);
    }
    return l;
}

void setListColours(ScrollListBox* box, const char* background, const char* text) {
    box->setStyleSheet(QStringLiteral("QListWidget { background: %1; color: %2; } "
                                      "QListWidget::item:selected { background: #000080; color: "
                                      "white; }")
                           .arg(QLatin1String(background), QLatin1String(text)));
}

void showEntries(ScrollListBox* box, const QStringList& entries) {
    // render() runs whenever the records change, so a box whose entries are the same is left as it
    // is instead of being refilled under the user.
    if (box->entries() != entries) {
        box->setEntries(entries);
    }
}

} // namespace

// startVoyage is handed *confirm_, so that panel must exist first. Members are initialised in the
// order of their declaration, which means confirm_ has to stay declared before voyage_. The window
// itself is handed over too, at a time when its lists and buttons are not built, so the voyage
// must not call back on them until the body below has run.
MainWindow::MainWindow(Context& ctx, MainWindowPorts ports, MainWindowPlaces places,
                       QWidget* parent)
    : QWidget(parent), ctx_(ctx), ports_(ports), places_(std::move(places)),
      images_(ctx.folder.path(QStringLiteral("Images"))),
      confirm_(new ConfirmationPanel(images_, this)), reset_(new PirateChangePanel(this)),
      voyage_(ports.session.startVoyage({*confirm_, *this})) {
    setObjectName(QStringLiteral("Form1"));
    setWindowTitle(QStringLiteral("Tallyhand V") + places_.displayVersion);
    // The height is fixed while the width may grow by extraWidth; resizeEvent() then moves the
    // right side and refits the lists.
    setFixedHeight(baseHeight);
    setMinimumWidth(baseWidth);
    setMaximumWidth(baseWidth + extraWidth);
    resize(baseWidth, baseHeight);
    setAutoFillBackground(true);
    setStyleSheet(QStringLiteral("#Form1 { background: #000080; } QLabel { background: none; }") +
                  toolTipStyle());
    QFont small = font();
    small.setPixelSize(11);
    setFont(small);

    // The order counts: later children lie on top of earlier ones, and the auto chat buttons need
    // the right column as their parent.
    buildLeftColumn();
    buildRightColumn();
    buildButtonBar();
    buildContextMenu();
    buildAutoChat(ports.session.talk().autoChat);

    confirm_->move(10, 196);
    reset_->move(10, 200);
    connect(confirm_, &ConfirmationPanel::opened, this, [this] { setPanelUp(true); });
    connect(confirm_, &ConfirmationPanel::closed, this, [this] { setPanelUp(false); });
    connect(confirm_, &ConfirmationPanel::firstPressed, this, &MainWindow::confirmFirst);
    connect(confirm_, &ConfirmationPanel::secondPressed, this, &MainWindow::confirmSecond);
    connect(reset_, &PirateChangePanel::opened, this, [this] { setPanelUp(true); });
    connect(reset_, &PirateChangePanel::closed, this, [this] { setPanelUp(false); });
    connect(reset_, &PirateChangePanel::proceedPressed, this,
            [this](const PirateChangeChoice& choice) { ports_.session.changePirate(choice); });
    // Connected last, when the widgets that render() and the other slots write to exist.
    followVoyage();
}

MainWindow::~MainWindow() = default;

void MainWindow::buildLeftColumn() {
    pirateName_ = label(this, QStringLiteral("PirateName"), 26, 0,
                        QStringLiteral("color: #ff6b6b; font-weight: bold; font-size: 12px;"));
    pirateName_->setFixedWidth(110);
    oceanName_ = label(this, QStringLiteral("OceanName"), 50, 14, QStringLiteral("color: white;"));
    oceanName_->setFixedWidth(85);
    showPirate(ctx_.identity);

    const QString wikiHint =
        QStringLiteral("Enter search words and find related documents in the YPPedia.");
    wikiSearch_ = new QLineEdit(this);
    wikiSearch_->setObjectName(QStringLiteral("WikiSearch"));
    wikiSearch_->setGeometry(4, 31, 82, 18);
    wikiSearch_->setToolTip(wikiHint);
    connect(wikiSearch_, &QLineEdit::returnPressed, this, &MainWindow::searchWiki);
    auto* wikiButton = new PictureButton(
        QPixmap(images_ + QStringLiteral("/HelpSmallButton.png")).scaled(18, 18), wikiHint, this);
    wikiButton->setObjectName(QStringLiteral("WikiButton"));
    wikiButton->setGeometry(88, 31, 18, 18);
    connect(wikiButton, &PictureButton::clicked, this, &MainWindow::searchWiki);

    ptbBox_ = new QCheckBox(this);
    ptbBox_->setObjectName(QStringLiteral("PTBCheck"));
    ptbBox_->setGeometry(3, 51, 14, 14);
    ptbBox_->setToolTip(QStringLiteral("Permission to board"));
    // clicked is sent for the user's click but not for setChecked(), so renderPermission() can set
    // the box without calling the voyage back.
    connect(ptbBox_, &QCheckBox::clicked, this,
            [this](bool on) { voyage_.setPermissionToBoard(on); });
    auto* ptbLabel =
        label(this, QStringLiteral("PTBLabel"), 19, 51, QStringLiteral("color: white;"));
    ptbLabel->setText(QStringLiteral("PTB"));
    speakers_ = new QComboBox(this);
    speakers_->setObjectName(QStringLiteral("RecentSpeakers"));
    speakers_->setGeometry(3, 66, 90, 20);
    speakers_->setEnabled(false);
    connect(speakers_, &QComboBox::activated, this,
            [this] { voyage_.chooseSpeaker(speakers_->currentText()); });

    auto* grant = new PictureButton(QPixmap(images_ + QStringLiteral("/PTBGrant.png")),
                                    QStringLiteral("Grant permission to board."), this);
    grant->setObjectName(QStringLiteral("PTBGrant"));
    grant->move(95, 55);
    connect(grant, &PictureButton::clicked, this, [this] { voyage_.grant(); });
    auto* deny = new PictureButton(QPixmap(images_ + QStringLiteral("/PTBDeny.png")),
                                   QStringLiteral("Deny permission to board."), this);
    deny->setObjectName(QStringLiteral("PTBDeny"));
    deny->move(113, 55);
    connect(deny, &PictureButton::clicked, this, [this] { voyage_.deny(); });
    auto* inBattle = new PictureButton(
        QPixmap(images_ + QStringLiteral("/PTBInBattle.png")),
        QStringLiteral("Notify this pirate that your ship is in battle and allow them to come "
                       "aboard after finishing battle."),
        this);
    inBattle->setObjectName(QStringLiteral("PTBInBattle"));
    inBattle->move(95, 68);
    connect(inBattle, &PictureButton::clicked, this, [this] { voyage_.inBattle(); });
    // Made after the three buttons, the cover lies on top of them and takes the mouse in their
    // place while it is at 95. It reaches from y 55 to 84, across both rows of buttons.
    ptbCover_ = label(this, QStringLiteral("PTBCover"), coverLeft, 55);
    ptbCover_->setPixmap(QPixmap(images_ + QStringLiteral("/PTBCover.png")));
    ptbCover_->setFixedSize(36, 29);
    ptbCover_->setToolTip(QStringLiteral("The PTB system is currently disabled."));

    const QString gaugeHint = QStringLiteral("Chat message queue., and pirate stat loading queue.");
    // Returns the inner bar, which starts with width 0 and is widened by renderQueues(). The frame
    // around it is a tool button so that a gauge can take clicks.
    const auto gauge = [&](const char* name, int y, const char* colour) {
        auto* frame = new QToolButton(this);
        frame->setObjectName(QLatin1String(name) + QStringLiteral("Frame"));
        frame->setAccessibleName(QLatin1String(name));
        frame->setGeometry(2, y, 105, 7);
        frame->setToolTip(gaugeHint);
        // The QWidget rule would also colour the tip shown for this frame, so the tooltip style is
        // added after it.
        frame->setStyleSheet(QStringLiteral("QWidget { background: #000030; border: none; }") +
                             toolTipStyle());
        frame->setAttribute(Qt::WA_StyledBackground);
        auto* bar = new QWidget(frame);
        bar->setObjectName(QLatin1String(name));
        bar->setGeometry(0, 1, 0, 5);
        bar->setStyleSheet(QStringLiteral("background: %1;").arg(QLatin1String(colour)));
        bar->setAttribute(Qt::WA_StyledBackground);
        return bar;
    };
    chatGauge_ = gauge("ChatQueueGauge", 91, "#40c040");
    statsGauge_ = gauge("StatsQueueGauge", 98, "#4080ff");
    // The chat gauge opens the list of what will be typed.
    auto* chatFrame = qobject_cast<QToolButton*>(chatGauge_->parentWidget());
    chatFrame->setToolTip(gaugeHint + QStringLiteral("\nClick to see the queued messages."));
    connect(chatFrame, &QToolButton::clicked, this, [this] {
        // The list is made when there is none yet and placed at the right edge of the window; a
        // click while it exists brings it back without moving it.
        if (!queueList_) {
            queueList_ = new ChatQueueList(ctx_.chatQueue, this);
            queueList_->move(mapToGlobal(QPoint(width(), 80)));
        }
        queueList_->show();
        queueList_->raise();
    });
    pause_ = new PictureButton(QPixmap(images_ + QStringLiteral("/QueueRun.png")), gaugeHint, this);
    pause_->setObjectName(QStringLiteral("QueuePause"));
    pause_->move(110, 92);
    connect(pause_, &PictureButton::clicked, this, [this] { voyage_.togglePause(); });

    tabs_ = new HotSpotPicture(this);
    tabs_->setObjectName(QStringLiteral("ListViewTabs"));
    tabs_->setGeometry(2, 108, 131, 36);
    tabs_->setHotSpots(listViewHotSpots());
    // The tab picture is not changed here. The restyling waits for the voyage's viewSelected
    // signal, so a view change takes the same path wherever it starts. A region name that matches
    // no view is ignored.
    connect(tabs_, &HotSpotPicture::hotSpotClicked, this, [this](const HotSpot& spot) {
        if (const std::optional<ListView> view = listViewNamed(spot.name)) {
            selectView(*view);
        }
    });

    viewTitle_ = label(this, QStringLiteral("ViewTitle"), 4, 148);
    viewTitle_->setFixedWidth(68);
    // The count ends before the update button at 74, whatever its digits.
    crewCount_ = label(this, QStringLiteral("CrewCount"), 38, 151,
                       QStringLiteral("color: white; font-size: 10px;"));
    crewCount_->setFixedWidth(35);
    crewCount_->setText(QStringLiteral("(000)"));
    auto* updateCrew = new PictureButton(QPixmap(images_ + QStringLiteral("/UpdateCrew.png")),
                                         QStringLiteral("Update your vessel's crew list."), this);
    updateCrew->setObjectName(QStringLiteral("UpdateCrew"));
    updateCrew->move(74, 147);
    connect(updateCrew, &PictureButton::clicked, this, [this] { voyage_.askToReloadCrew(); });
    auto* clear = new PictureButton(QPixmap(images_ + QStringLiteral("/ClearList.png")),
                                    QStringLiteral("Clear all data from the list below."), this);
    clear->setObjectName(QStringLiteral("ClearList"));
    clear->move(94, 147);
    connect(clear, &PictureButton::clicked, this, [this] { voyage_.askToClearList(); });

    iconStrip_ = new IconStrip(images_, this);
    iconStrip_->setObjectName(QStringLiteral("IconStrip"));
    iconStrip_->setGeometry(3, listTop, 106, fullHeight);
    // The strip has no selection of its own. The height of the press is turned into a row of the
    // main list, counted from its top visible row, and that row is made current first because the
    // menu acts on the selected entry. A press with no row behind it does nothing.
    connect(iconStrip_, &IconStrip::pressed, this, [this](int y, Qt::MouseButton button) {
        const std::optional<int> row =
            iconStripRowAt(y, mainList_->topIndex(), mainList_->count(), ScrollListBox::rowHeight);
        if (!row) {
            return;
        }
        mainList_->setCurrentRow(*row);
        if (button == Qt::RightButton) {
            prepareContextMenu(ListBox::Main)->popup(QCursor::pos());
        }
    });

    // Both boxes share one menu, so each passes its own ListBox value to tell prepareContextMenu()
    // which of them was asked.
    const auto listBox = [this](const char* name, ListBox box) {
        auto* list = new ScrollListBox(this);
        list->setObjectName(QLatin1String(name));
        connect(list, &QWidget::customContextMenuRequested, this, [this, list, box] {
            prepareContextMenu(box)->popup(QCursor::pos());
            Q_UNUSED(list);
        });
        return list;
    };
    mainList_ = listBox("ListBox100", ListBox::Main);
    upperList_ = listBox("ListBox200", ListBox::Upper);
    // Scrolling and keys can shift the top row, and the icons have to follow at once rather than
    // wait for the next render().
    connect(mainList_, &ScrollListBox::scrolled, this, &MainWindow::lineUpIcons);
    connect(mainList_, &ScrollListBox::keyed, this, &MainWindow::lineUpIcons);

    mainEntry_ = new QLineEdit(this);
    mainEntry_->setObjectName(QStringLiteral("Edit100"));
    mainEntry_->setGeometry(6, 578, 97, 18);
    connect(mainEntry_, &QLineEdit::returnPressed, this, &MainWindow::addFromMainEntry);
    auto* add = new PictureButton(QPixmap(images_ + QStringLiteral("/AddName.png")),
                                  QStringLiteral("Add the name to the list."), this);
    add->setObjectName(QStringLiteral("Image2"));
    add->move(105, 577);
    connect(add, &PictureButton::clicked, this, &MainWindow::addFromMainEntry);

    upperEntryPanel_ = new QWidget(this);
    upperEntryPanel_->setObjectName(QStringLiteral("UpperEntryPanel"));
    upperEntryPanel_->setGeometry(2, 453, 125, 24);
    upperEntry_ = new QLineEdit(upperEntryPanel_);
    upperEntry_->setObjectName(QStringLiteral("Edit200"));
    upperEntry_->setGeometry(4, 3, 97, 18);
    connect(upperEntry_, &QLineEdit::returnPressed, this, &MainWindow::addFromUpperEntry);
    auto* addAbove =
        new PictureButton(QPixmap(images_ + QStringLiteral("/AddName.png")),
                          QStringLiteral("Add the name to the list above."), upperEntryPanel_);
    addAbove->setObjectName(QStringLiteral("Image34"));
    addAbove->move(103, 4);
    connect(addAbove, &PictureButton::clicked, this, &MainWindow::addFromUpperEntry);
    // viewSelected() shows the panel on the views that have an upper list.
    upperEntryPanel_->hide();
}

void MainWindow::buildRightColumn() {
    rightColumn_ = new QWidget(this);
    rightColumn_->setObjectName(QStringLiteral("RightColumn"));
    rightColumn_->setGeometry(width() - rightColumnWidth, 0, rightColumnWidth, baseHeight);

    vesselState_ =
        new PictureButton(QPixmap(images_ + QStringLiteral("/StateOnLand.png")),
                          QStringLiteral("Click to step the vessel state."), rightColumn_);
    vesselState_->setObjectName(QStringLiteral("VesselState"));
    vesselState_->move(38, 30);
    connect(vesselState_, &PictureButton::clicked, this, [this] { voyage_.stepVesselState(); });
    atlantis_ = new PictureButton(
        QPixmap(images_ + QStringLiteral("/AtlantisOff.png")),
        QStringLiteral("Click to manually toggle your vessels Atlantis status."), rightColumn_);
    atlantis_->setObjectName(QStringLiteral("Atlantis"));
    atlantis_->move(67, 30);
    connect(atlantis_, &PictureButton::clicked, this, [this] { voyage_.toggleAtlantis(); });

    alertPicture_ = label(rightColumn_, QStringLiteral("AlertPicture"), 2, 51);
    alertPicture_->setFixedSize(76, 14);
    alertPicture_->hide();
    // The first line, at y 66, takes the current alert and the second, at 77, the previous one;
    // renderAlerts() fills them.
    for (int i = 0; i < 2; ++i) {
        alertLines_[i] =
            label(rightColumn_, QStringLiteral("AlertLine%1").arg(i + 1), 2, 66 + 11 * i);
        alertLines_[i]->setFixedSize(76, 11);
        alertLines_[i]->setAlignment(Qt::AlignCenter);
        alertLines_[i]->setToolTip(
            QStringLiteral("Alerts you to the presence of gold listed pirates."));
    }

    struct SideButton {
        const char* picture;
        const char* hint;
        SideWindow window;
    };
    const SideButton buttons[] = {
        {"CrewButton", "View your current crew or link your pirate to a new one.",
         SideWindow::Crew},
        {"TrainerButton", "Learn about the world of Puzzle Pirates!", SideWindow::Trainer},
        {"BootyButton", "Open the Booty Manager for payment info on your pillages.",
         SideWindow::Booty},
        {"PlannerButton", "Work out your stock needs before setting sail.", SideWindow::Planner},
        {"DamageButton", "Open the Damage Counter to record damage in sea battles.",
         SideWindow::Damage},
        {"PiratesButton", "View and edit pirates in your pirate database.", SideWindow::Pirates},
        {"ReportButton", "Open the voyage report: every battle with its plunder and greedy hits.",
         SideWindow::Report},
    };
    // The buttons stand 16 pixels apart, so the seventh ends up at 96 + 6 x 16 = 192.
    int y = 96;
    for (const SideButton& b : buttons) {
        auto* button = new PictureButton(
            QPixmap(images_ + QLatin1Char('/') + QLatin1String(b.picture) + QStringLiteral(".png")),
            QLatin1String(b.hint), rightColumn_);
        // The picture's name serves as both file name and object name.
        button->setObjectName(QLatin1String(b.picture));
        button->move(5, y);
        // Copied because b refers to an array that is gone once this method returns, while the
        // lambda lives as long as the button.
        const SideWindow which = b.window;
        connect(button, &PictureButton::clicked, this, [this, which] { openSideWindow(which); });
        addSideButton(which, button);
        y += 16;
    }

    shipFigures_ = new ShipFiguresPanel(ctx_.reference, images_, rightColumn_);
    shipFigures_->setObjectName(QStringLiteral("ShipFigures"));
    shipFigures_->move(0, 305);
    connect(shipFigures_, &ShipFiguresPanel::shipTypePicked, this,
            [this](const QString& type) { voyage_.pickShipType(type); });
}

// Ties together the panel that edits the tables and the buttons that speak from them; both are
// handed the session's one set. A change in the panel refreshes the buttons, and a pressed button
// brings the game forward through the session. The right column has to be built before this is
// called.
void MainWindow::buildAutoChat(AutoChatTables& tables) {
    autoChatButtons_ = new AutoChatButtons(tables, ctx_.chatQueue, images_, rightColumn_);
    autoChatPanel_ = new AutoChatPanel(tables, ctx_.files, this);
    autoChatPanel_->move(10, 28);
    connect(autoChatButtons_, &AutoChatButtons::settingsPressed, this,
            [this] { autoChatPanel_->open(listfiles::listFolder(ctx_)); });
    connect(autoChatButtons_, &AutoChatButtons::buttonSaid, this,
            [this] { ports_.session.raiseGame(); });
    connect(autoChatPanel_, &AutoChatPanel::tablesChanged, autoChatButtons_,
            &AutoChatButtons::refresh);
    connect(autoChatPanel_, &AutoChatPanel::opened, this, [this] { setPanelUp(true); });
    connect(autoChatPanel_, &AutoChatPanel::closed, this, [this] { setPanelUp(false); });
}

void MainWindow::buildButtonBar() {
    buttonBar_ = new QWidget(this);
    buttonBar_->setObjectName(QStringLiteral("ButtonBar"));
    buttonBar_->setGeometry(width() - buttonBarWidth, 0, buttonBarWidth, 27);
    const auto barButton = [this](const char* picture, const char* hint, int x) {
        auto* button = new PictureButton(
            QPixmap(images_ + QLatin1Char('/') + QLatin1String(picture) + QStringLiteral(".png")),
            QLatin1String(hint), buttonBar_);
        button->setObjectName(QLatin1String(picture));
        button->setGeometry(x, 4, 20, 20);
        return button;
    };
    PictureButton* chatButton = barButton("ChatButton", "Open or locate the TH chat window.", 1);
    addSideButton(SideWindow::ChatLog, chatButton);
    // The voyage is told where this window is and whether the chat log is open, and decides what
    // the press means. Its answer arrives through the chatLog signals connected in followVoyage().
    connect(chatButton, &PictureButton::clicked, this,
            [this] { voyage_.pressChatButton(pos(), sideWindow(SideWindow::ChatLog) != nullptr); });
    connect(barButton("ChangePirateButton",
                      "Log in to a different pirate or change your online status.", 24),
            &PictureButton::clicked, this,
            [this] { reset_->open(QStringLiteral("Pirate Change")); });
    PictureButton* help = barButton("HelpSmallButton", "View Tallyhand help files.", 47);
    addSideButton(SideWindow::Help, help);
    connect(help, &PictureButton::clicked, this, [this] { openSideWindow(SideWindow::Help); });
    PictureButton* options = barButton("OptionsButton", "Set you TH program options here.", 70);
    addSideButton(SideWindow::Options, options);
    connect(options, &PictureButton::clicked, this,
            [this] { openSideWindow(SideWindow::Options); });

    // A child of the window, not of the bar. It lies over the top right corner of the tabs, which
    // span x 2 to 133 and y 108 to 144, and gets the clicks there because it is made after them.
    auto* hearty =
        new PictureButton(QPixmap(images_ + QStringLiteral("/HeartyButton.png")), {}, this);
    hearty->setObjectName(QStringLiteral("HeartyButton"));
    hearty->setGeometry(122, 107, 13, 13);
    connect(hearty, &PictureButton::clicked, this, [this] { openSideWindow(SideWindow::Hearty); });
    addSideButton(SideWindow::Hearty, hearty);
}

void MainWindow::addSideButton(SideWindow which, QAbstractButton* button) {
    // The tooltip is saved as the plain hint because showSideButton() replaces it. Building on the
    // button's current text would add the message once more at each call.
    sideButtons_[which] = {button, button->toolTip()};
    showSideButton(which);
}

// Runs when a button is added and when its opener is set or removed, so the two may come in either
// order. A kind without a button gives a null pointer and is skipped.
void MainWindow::showSideButton(SideWindow which) {
    const auto [button, hint] = sideButtons_.value(which);
    if (!button) {
        return;
    }
    const bool available = openers_.contains(which);
    button->setEnabled(available);
    const QString missing = QStringLiteral("This window is not available yet.");
    // Without an opener the message becomes a second line under the hint; a button with no hint,
    // such as the hearty button, shows the message alone.
    button->setToolTip(available        ? hint
                       : hint.isEmpty() ? missing
                                        : hint + QLatin1Char('\n') + missing);
}

void MainWindow::buildContextMenu() {
    menu_ = new QMenu(this);
    menu_->setObjectName(QStringLiteral("ListMenu"));
    const char* const captions[] = {
        "Remove",    "Plank",      "Pay Cut", "Black List", "Perm. Black List",
        "Gold List", "Load Stats", "/who",    "/tell",      "Edit"};
    for (const char* caption : captions) {
        QAction* action = menu_->addAction(QLatin1String(caption));
        // The result is dereferenced unchecked, so a caption added above must be one that
        // ListOperations::menuItem() knows.
        const MenuItem item = *ListOperations::menuItem(QLatin1String(caption));
        menuActions_[item] = action;
        connect(action, &QAction::triggered, this, [this, item] { runMenuItem(item); });
    }
}

void MainWindow::showPirate(const PirateIdentity& identity) {
    pirateName_->setText(identity.name);
    oceanName_->setText(QStringLiteral("of ") + identity.ocean);
}

// Must be called before the menu is popped up: it stores the box that a chosen item will act on,
// and enables the items for the current view and that box.
QMenu* MainWindow::prepareContextMenu(ListBox box) {
    menuBox_ = box;
    for (auto it = menuActions_.cbegin(); it != menuActions_.cend(); ++it) {
        it.value()->setEnabled(ListOperations::enabled(it.key(), ctx_.lists.listView, box));
    }
    return menu_;
}

QString MainWindow::selectedEntry(ListBox box) const {
    const ScrollListBox* list = box == ListBox::Main ? mainList_ : upperList_;
    const QListWidgetItem* item = list->currentItem();
    // A list can keep a current item that is not selected. That counts as no entry and gives a
    // null string.
    return item && item->isSelected() ? item->text() : QString();
}

void MainWindow::runMenuItem(MenuItem item) {
    // Edit opens a window, which is handled here; the remaining items go to the voyage.
    if (item == MenuItem::Edit) {
        editPirate(selectedEntry(menuBox_));
        return;
    }
    voyage_.runMenuItem(item, menuBox_, selectedEntry(menuBox_));
}

void MainWindow::raiseChatLogWindow() {
    if (QWidget* chat = sideWindow(SideWindow::ChatLog)) {
        chat->raise();
        chat->activateWindow();
    }
}

void MainWindow::moveChatLogWindow(const QPoint& corner) {
    if (QWidget* chat = sideWindow(SideWindow::ChatLog)) {
        chat->move(corner);
    }
}

void MainWindow::editPirate(const QString& entry) {
    // No name means there is nobody to edit, and no window is opened.
    const std::optional<QString> name = voyage_.pirateToEdit(entry);
    if (!name) {
        return;
    }
    // An open details window looks the pirate up; otherwise it opens on him.
    if (auto* details = qobject_cast<PirateDetailsWindow*>(sideWindow(SideWindow::Pirates))) {
        details->findPirate(*name, ctx_.identity.ocean);
        details->raise();
    } else {
        showInDetails(*name);
    }
}

void MainWindow::showInDetails(const QString& name) {
    if (QWidget* open = sideWindow(SideWindow::Pirates)) {
        open->raise();
    } else {
        openSideWindow(SideWindow::Pirates);
    }
    // Opening may have failed, for want of an opener or because it returned nothing, so the window
    // is fetched again and checked before use.
    if (auto* details = qobject_cast<PirateDetailsWindow*>(sideWindow(SideWindow::Pirates))) {
        details->showPirate(name, ctx_.identity.ocean);
    }
}

void MainWindow::addFromMainEntry() {
    // The text is cleared when the voyage reports success; otherwise it stays for the user to
    // correct.
    if (voyage_.addByName(mainEntry_->text())) {
        mainEntry_->clear();
    }
}

void MainWindow::addFromUpperEntry() {
    if (voyage_.addAbove(upperEntry_->text())) {
        upperEntry_->clear();
    }
}

void MainWindow::selectView(ListView view) {
    voyage_.selectView(view);
}

// Restyles the window for the view the voyage reports. placeListBoxes() takes the view from the
// Context and not from the argument, so ctx_.lists.listView has to be set before the signal is
// sent.
void MainWindow::viewSelected(ListView view) {
    const ListViewStyle& style = listViewStyle(view);
    tabs_->setPixmap(QPixmap(images_ + QLatin1Char('/') + style.tabPicture));
    tabs_->update();
    setListColours(mainList_, style.mainBackground, style.mainText);
    if (style.upperBackground) {
        setListColours(upperList_, style.upperBackground, style.upperText);
    }
    viewTitle_->setText(style.title);
    viewTitle_->setStyleSheet(
        QStringLiteral("color: %1; font-weight: bold;").arg(QLatin1String(style.titleColour)));
    const bool vessel = view == ListView::Vessel;
    // A style without an upper background marks a view with one list; the upper box and its entry
    // are then hidden.
    const bool split = style.upperBackground != nullptr;
    crewCount_->setVisible(vessel);
    iconStrip_->setVisible(vessel);
    upperList_->setVisible(split);
    upperEntryPanel_->setVisible(split);
    if (split) {
        // 358 is listTop + 191, the bottom of the upper box. The 24 pixel panel ends at 382, just
        // above the lower box at 384.
        upperEntryPanel_->move(3, 358);
    }
    // Without a value the typed text stays; with one, both entries receive it.
    if (const auto text =
            lists::entryTextOnView(view, mainEntry_->text(), ctx_.vessel.vesselCrewName)) {
        for (QLineEdit* entry : {mainEntry_, upperEntry_}) {
            entry->setText(*text);
            // A long crew name shows from its start.
            entry->setCursorPosition(0);
        }
    }
    placeListBoxes();
    // The views share these boxes, so the previous view's entries are taken out here, and
    // renderLists() puts in the new ones.
    mainList_->setEntries({});
    upperList_->setEntries({});
}

// In the three layouts the main box ends at w - 88, eight pixels before the right column at w -
// 80: w - 164 + 76 for the vessel column, 4 + w - 92 for the others. The split halves run from 167
// to 358 and from 384 to 574, which leaves room for the upper entry between them. Without a split
// the upper box is parked at y 800.
void MainWindow::placeListBoxes() {
    const int w = width();
    switch (listViewStyle(ctx_.lists.listView).place) {
    case ListPlace::VesselColumn:
        mainList_->setGeometry(w - 164, listTop, 76, fullHeight);
        upperList_->move(4, 800);
        break;
    case ListPlace::Full:
        mainList_->setGeometry(4, listTop, w - 92, fullHeight);
        upperList_->move(4, 800);
        break;
    case ListPlace::Split:
        mainList_->setGeometry(4, 384, w - 92, 190);
        upperList_->setGeometry(4, listTop, w - 92, 191);
        break;
    }
}

// The columns are used without a null check. Qt holds back the resize event of a window that is
// not shown yet, and by the time it arrives the constructor has built them.
void MainWindow::resizeEvent(QResizeEvent* event) {
    QWidget::resizeEvent(event);
    rightColumn_->move(width() - rightColumnWidth, 0);
    buttonBar_->move(width() - buttonBarWidth, 0);
    placeListBoxes();
}

// The lists come before the icons, because lining up the strip reads the top row of the filled
// main box.
void MainWindow::render() {
    renderLists();
    renderIcons();
    renderVesselState();
    renderAlerts();
    renderQueues();
    renderPermission();
}

void MainWindow::renderLists() {
    const PirateLists& lists = ctx_.lists;
    switch (lists.listView) {
    case ListView::Vessel:
        showEntries(mainList_, lists.vesselList);
        break;
    case ListView::Paycut:
        showEntries(mainList_, lists.payCutList);
        break;
    // On the split views the lower box is the main one: here it takes the permanent list, and the
    // upper box the other black list.
    case ListView::Blacklist:
        showEntries(mainList_, lists.permBlackList);
        showEntries(upperList_, lists.blackList);
        break;
    case ListView::Goldlist:
        showEntries(mainList_, lists.goldList);
        break;
    case ListView::Crews:
        showEntries(mainList_, lists.crewBlackList);
        showEntries(upperList_, lists.crewGoldList);
        break;
    }
    // Set whatever the view, so the number is up to date when the vessel view shows it again.
    crewCount_->setText(QStringLiteral("(%1)").arg(lists.vesselList.size()));
}

void MainWindow::renderIcons() {
    const IconStripLayout& layout = voyage_.iconStrip();
    // The canvas is redrawn when the layout has changed, but the strip is lined up at each call,
    // since the list may have been refilled or scrolled meanwhile.
    if (layout.rowTops != drawnLayout_.rowTops || layout.icons != drawnLayout_.icons) {
        drawnLayout_ = layout;
        iconStrip_->draw(drawnLayout_);
    }
    lineUpIcons();
}

void MainWindow::lineUpIcons() {
    // On other views the main box holds a different list, whose top row means nothing to the
    // strip.
    if (ctx_.lists.listView == ListView::Vessel) {
        iconStrip_->lineUp(mainList_->topIndex());
    }
}

void MainWindow::renderVesselState() {
    // shownState_ remembers the state last drawn, so the picture is loaded again just when the
    // state differs.
    if (shownState_ != ctx_.vessel.state) {
        shownState_ = ctx_.vessel.state;
        vesselState_->setPicture(QPixmap(images_ + QLatin1Char('/') + statePicture(shownState_)));
    }
    atlantis_->setPicture(
        QPixmap(images_ + (ctx_.vessel.atlantis ? QStringLiteral("/AtlantisOn.png")
                                                : QStringLiteral("/AtlantisOff.png"))));
}

void MainWindow::renderAlerts() {
    const BoardingState& b = ctx_.boarding;
    const AlertLine* lines[] = {&b.currentAlert, &b.previousAlert};
    for (int i = 0; i < 2; ++i) {
        alertLines_[i]->setText(lines[i]->text);
        // An alert without a colour of its own is shown in yellow.
        alertLines_[i]->setStyleSheet(
            QStringLiteral("color: %1; font-weight: bold;")
                .arg(lines[i]->colour.isEmpty() ? QStringLiteral("yellow") : lines[i]->colour));
    }
    alertPicture_->setVisible(!b.warningPicture.isEmpty());
    if (b.warningPicture == QLatin1String("gold")) {
        alertPicture_->setPixmap(QPixmap(images_ + QStringLiteral("/AlertGold.png")));
    } else if (b.warningPicture == QLatin1String("black")) {
        alertPicture_->setPixmap(QPixmap(images_ + QStringLiteral("/AlertBlack.png")));
    }
}

void MainWindow::renderQueues() {
    // Both widths stop at 105, the width of the frame. Four waiting statistics give 20 pixels;
    // thirty would give 150 and are cut to 105.
    chatGauge_->setFixedWidth(std::min(105, ctx_.chatQueue.barWidth()));
    statsGauge_->setFixedWidth(
        std::min<int>(105, gaugePerEntry * static_cast<int>(ctx_.statsQueue.size())));
    pause_->setPicture(
        QPixmap(images_ + (ctx_.chatQueue.paused() ? QStringLiteral("/QueuePause.png")
                                                   : QStringLiteral("/QueueRun.png"))));
}

void MainWindow::renderPermission() {
    const BoardingState& b = ctx_.boarding;
    QStringList shown;
    for (int i = 0; i < speakers_->count(); ++i) {
        shown << speakers_->itemText(i);
    }
    // Keeps the box's signals quiet while it is refilled and its index set, so that drawing does
    // not look like a choice.
    const QSignalBlocker quiet(speakers_);
    if (shown != b.recentSpeakers) {
        speakers_->clear();
        speakers_->addItems(b.recentSpeakers);
    }
    // With PTB off no speaker is chosen. With it on, a speaker missing from the list makes
    // findText() give -1, and the box is blank as well.
    speakers_->setCurrentIndex(b.ptbOn ? speakers_->findText(b.chosenSpeaker) : -1);
    ptbBox_->setChecked(b.ptbOn);
    speakers_->setEnabled(b.ptbOn);
    speakers_->setStyleSheet(
        QStringLiteral("QComboBox { background: %1; color: black; }")
            .arg(b.speakerColour.isEmpty() ? QStringLiteral("white") : b.speakerColour));
    ptbCover_->move(b.ptbOn ? coverAway : coverLeft, 55);
}

// Greys the window's direct child widgets while a panel is up and leaves the three panels
// themselves usable. The argument covers the panel that is opening, and anyUp the others: if one
// closes while another is still shown, the rest stays disabled. A panel therefore has to be hidden
// before it sends closed, or it would still be counted.
void MainWindow::setPanelUp(bool up) {
    // isVisibleTo() gives a panel's own state even while the main window is hidden, where
    // isVisible() would say no.
    const bool anyUp = confirm_->isVisibleTo(this) || reset_->isVisibleTo(this) ||
                       (autoChatPanel_ && autoChatPanel_->isVisibleTo(this));
    for (QObject* child : children()) {
        auto* widget = qobject_cast<QWidget*>(child);
        if (widget && widget != confirm_ && widget != reset_ && widget != autoChatPanel_) {
            widget->setEnabled(!(up || anyUp));
        }
    }
}

void MainWindow::searchWiki() {
    // wikiSearchAddress() may give no address for the words entered, and then nothing is opened.
    if (const auto address = wikiSearchAddress(places_.wikiAddress, wikiSearch_->text())) {
        ports_.shell.openAddress(*address);
    }
}

// An empty function withdraws the opener and greys the button; a window that is already open is
// not touched.
void MainWindow::setSideWindowOpener(SideWindow which, std::function<QWidget*()> opener) {
    if (opener) {
        openers_[which] = std::move(opener);
    } else {
        openers_.remove(which);
    }
    showSideButton(which);
}

QWidget* MainWindow::sideWindow(SideWindow which) const {
    // Null both for a kind that has not been opened and for one whose window has been destroyed.
    return sideWindows_.value(which).data();
}

// Keeps to one window of a kind. One that is already open is not raised here, so a caller that
// wants it in front, such as showInDetails(), does that itself. A missing opener, or one that
// returns null, leaves everything as it was.
void MainWindow::openSideWindow(SideWindow which) {
    if (!sideWindow(which)) {
        const auto opener = openers_.value(which);
        if (!opener) {
            return;
        }
        QWidget* window = opener();
        if (!window) {
            return;
        }
        // Destroying the window on close is what empties the guarded pointer, so that the next
        // press makes a new window.
        window->setAttribute(Qt::WA_DeleteOnClose);
        sideWindows_[which] = window;
        if (keeper_) {
            keeper_(which, *window);
        }
        // This comes after the keeper, so it replaces a position the keeper may have given the
        // counter. The place depends on the main window and the screen height, and holds when no
        // game window is known.
        if (which == SideWindow::Damage) {
            window->move(DamageCounterWindow::openingPosition(
                frameGeometry(), toLogical(ports_.windows.screenSize()).height()));
        }
        window->show();
    }
    // Done for a new counter and for one already open, so pressing its button also docks the
    // windows again.
    if (which == SideWindow::Damage) {
        if (const std::optional<Frame> game = frame()) {
            dockBeside(*game);
        }
    }
}

void MainWindow::shipSelected(const QString& shipType) {
    shipFigures_->selectShipType(shipType);
    shipFigures_->showFigures();
}

void MainWindow::vesselCrewNamed(const QString& crew) {
    // Crew names belong in the entries on the crews view alone; elsewhere the user's own text must
    // not be overwritten.
    if (ctx_.lists.listView == ListView::Crews) {
        mainEntry_->setText(crew);
        upperEntry_->setText(crew);
        mainEntry_->setCursorPosition(0);
        upperEntry_->setCursorPosition(0);
    }
}

// The title is not used, as the session finds the window. Its id is kept for frame() and dropped
// when the session gives 0, which stands for none.
bool MainWindow::locate(const QString& /*title*/) {
    const WindowId id = ports_.session.findGameWindow();
    gameWindow_ = id != 0 ? std::optional<WindowId>(id) : std::nullopt;
    return gameWindow_.has_value();
}

std::optional<GameWindowPort::Frame> MainWindow::frame() const {
    if (!gameWindow_) {
        return std::nullopt;
    }
    // Asked for at each call, because the game window can move or vanish after locate() found it.
    const std::optional<WindowRect> r = ports_.windows.rect(*gameWindow_);
    if (!r) {
        return std::nullopt;
    }
    const QRect game = toLogical(*r);
    // QRect::right() is left + width - 1, so 1 is added to get the edge just past the window: left
    // 100 and width 800 give 899 there and 900 in the frame.
    return Frame{game.left(), game.top(), game.right() + 1, game.bottom() + 1};
}

void MainWindow::dockBeside(const Frame& game) {
    // Filled by position, so the order has to match DockedWindows. The chat and counter values
    // start empty and are set below when those windows exist.
    DockedWindows windows{frameGeometry(),
                          std::nullopt,
                          false,
                          std::nullopt,
                          toLogical(ports_.windows.screenSize()),
                          ctx_.settings.chatWindowHorizontal};
    QWidget* chat = sideWindow(SideWindow::ChatLog);
    if (chat) {
        windows.chat = chat->frameGeometry();
    }
    // The counter's own state, not its widget: a closing counter is still there while the others
    // are docked once more.
    windows.damageOpen = voyage_.damageCounterOpen();
    QWidget* counter = sideWindow(SideWindow::Damage);
    if (counter) {
        windows.damage = counter->frameGeometry();
    }
    // chat and counter are used below without a check, which relies on dockPlaces() giving a place
    // just to a window whose frame it was handed. Frame geometry goes in because move() positions
    // the outer frame too.
    const DockPlaces places = dockPlaces(game, windows, ctx_.options);
    if (places.main) {
        move(*places.main);
    }
    if (places.chat) {
        chat->move(*places.chat);
    }
    if (places.damage) {
        counter->move(*places.damage);
    }
}

void MainWindow::confirmFirst() {
    voyage_.pressFirst(confirm_->ticks());
}

void MainWindow::confirmSecond() {
    voyage_.pressSecond();
}

// Button handlers call the voyage, and what the user sees changes in the slots connected here.
// vesselStateRead redraws the vessel state by itself, without a whole render().
void MainWindow::followVoyage() {
    connect(&voyage_, &Voyage::recordsChanged, this, &MainWindow::render);
    connect(&voyage_, &Voyage::chatLogToFront, this, &MainWindow::raiseChatLogWindow);
    connect(&voyage_, &Voyage::chatLogOpenWanted, this,
            [this] { openSideWindow(SideWindow::ChatLog); });
    connect(&voyage_, &Voyage::chatLogMoveWanted, this, &MainWindow::moveChatLogWindow);
    connect(&voyage_, &Voyage::shipChosen, this, &MainWindow::shipSelected);
    connect(&voyage_, &Voyage::otherCrewNamed, this, &MainWindow::vesselCrewNamed);
    connect(&voyage_, &Voyage::vesselStateRead, this, &MainWindow::renderVesselState);
    connect(&voyage_, &Voyage::crewRosterWanted, this,
            [this] { openSideWindow(SideWindow::Crew); });
    connect(&voyage_, &Voyage::singAlongEnded, this, &MainWindow::singAlongEnded);
    connect(&voyage_, &Voyage::returnedToSignIn, this, &MainWindow::returnedToSignIn);
    connect(&voyage_, &Voyage::viewSelected, this, &MainWindow::viewSelected);
}

void MainWindow::singAlongEnded() {
    confirm_->showSingAlong(false);
}

// The window is hidden and not closed, so closeEvent() does not run and the voyage is not closed.
// Four side windows are closed and the other kinds are left alone. The signal comes last, when
// this window is already out of the way.
void MainWindow::returnedToSignIn() {
    reset_->dismiss();
    for (SideWindow w :
         {SideWindow::ChatLog, SideWindow::Booty, SideWindow::Planner, SideWindow::Report}) {
        if (QWidget* window = sideWindow(w)) {
            window->close();
        }
    }
    hide();
    emit pirateChangeRequested();
}

void MainWindow::showEvent(QShowEvent* event) {
    QWidget::showEvent(event);
    if (autoChatButtons_) {
        autoChatButtons_->refresh();
    }
    // The flag is set before open() runs, so a show event arriving meanwhile cannot open the
    // voyage twice. It stays set, so showing the window again after a pirate change does not open
    // it again either.
    if (!opened_) {
        opened_ = true;
        open();
    }
}

// The order matters: the ship type is read from the vessel record after the voyage has opened, and
// the panel is filled before a type is selected in it.
void MainWindow::open() {
    voyage_.open();
    shipFigures_->fill();
    shipFigures_->selectShipType(ctx_.vessel.shipType);
    shipFigures_->showFigures();
}

void MainWindow::tick() {
    voyage_.tick();
}

// The voyage is closed while the side windows still exist, and they are closed after it. Pointers
// to windows already destroyed read null and are skipped. closedDown is sent last, once the side
// windows have been told to close.
void MainWindow::closeEvent(QCloseEvent* event) {
    voyage_.close();
    for (const QPointer<QWidget>& window : sideWindows_) {
        if (window) {
            window->close();
        }
    }
    event->accept();
    emit closedDown();
}

} // namespace th
