/*
 * Builds a main window for each pirate loaded and tells it how to make its side windows. create()
 * must run before showPirate(), show() or any opener, as these use window_ without a check. The
 * openers are lambdas that run later, on request, and read the session, context and current main
 * window at that moment. What has to outlast a single window, such as the planner inputs, the
 * details and the hearty choices, lives in this object and is lent to each new window.
 */
#include "MainWindows.h"

#include "core/WindowPlacement.h"
#include "crew/ListFiles.h"
#include "monitor/ConversationEvents.h"
#include "platform/WindowSystem.h"
#include "session/ProgramSession.h"
#include "settings/HelpLinks.h"
#include "settings/LogDiscovery.h"
#include "web/CrewDialogue.h"
#include "windows/BootyManagerWindow.h"
#include "windows/ChatLogWindow.h"
#include "windows/CourseEditorWindow.h"
#include "windows/CrewWindow.h"
#include "windows/DamageCounterWindow.h"
#include "windows/DesktopScale.h"
#include "windows/HeartyAssistWindow.h"
#include "windows/HelpWindow.h"
#include "windows/OptionsWindow.h"
#include "windows/PirateDetailsWindow.h"
#include "windows/TrainerWindow.h"
#include "windows/VoyagePlannerWindow.h"
#include "windows/VoyageReportWindow.h"

#include <QDir>
#include <QShortcut>

namespace th {

namespace {

// Where each side window's place is remembered and which help page F1 opens. The chat log viewer
// keeps its place in the settings file itself.
Keeping keepingOf(SideWindow which) {
    switch (which) {
    case SideWindow::Crew:
        return {QStringLiteral("CrewRoster"), QStringLiteral("CrewWindow.html")};
    case SideWindow::Trainer:
        return {QStringLiteral("PirateTrainer"), QStringLiteral("Trainer.html")};
    case SideWindow::Booty:
        return {QStringLiteral("BootyManager"), QStringLiteral("BootyManager.html")};
    case SideWindow::Planner:
        return {QStringLiteral("VoyagePlanner"), QStringLiteral("BattleTools.html")};
    case SideWindow::Damage:
        return {QStringLiteral("DamageCounter"), QStringLiteral("BattleTools.html")};
    case SideWindow::Pirates:
        return {QStringLiteral("PirateDetails"), QStringLiteral("PirateDetails.html")};
    case SideWindow::ChatLog:
        return {QString(), QStringLiteral("ChatLog.html")};
    case SideWindow::Help:
        return {QStringLiteral("Help"), QStringLiteral("index.html")};
    case SideWindow::Options:
        return {QStringLiteral("Options"), QStringLiteral("Options.html")};
    case SideWindow::Hearty:
        return {QStringLiteral("HeartyAssist"), QStringLiteral("HeartyAssist.html")};
    case SideWindow::Report:
        return {QStringLiteral("VoyageReport"), QStringLiteral("VoyageReport.html")};
    }
    // Reached only by a value outside the cases above. With no default, a compiler that checks
    // enum switches can point out a new SideWindow left without a case.
    return {};
}

} // namespace

// ports_, places_ and ctx_ are declared before the members built from them, so keeper_ reads the
// stored places_, not the moved-from parameter. Its callbacks run later and look up help_ and
// window_ then; until setHelp() is called, a help request does nothing.
MainWindows::MainWindows(MainWindowPorts ports, MainWindowPlaces places)
    : session_(ports.session), ctx_(ports.session.ctx), ports_(ports), places_(std::move(places)),
      planner_(ctx_.reference), keeper_({WindowPlaces(places_.windowPlacesFile),
                                         [this](const QString& page) {
                                             if (help_) {
                                                 help_->openOn(helpPage(ctx_.folder.root(), page));
                                             }
                                         },
                                         [this] { return keepClear(); }}) {}

MainWindows::~MainWindows() = default;

// The order matters: the new window takes over the old one's side windows before the old one is
// deleted, and the openers are set afresh since they belong to one MainWindow.
void MainWindows::create() {
    MainWindow* before = window_.release();
    if (before) {
        // Deletion waits for the event loop, so the old window is still whole for
        // takeSideWindows() below, and may even be the sender of the signal being handled.
        before->deleteLater();
    }
    window_ = std::make_unique<MainWindow>(ctx_, ports_, places_);
    // A side window left open through the pirate change stays the only one of its kind.
    if (before) {
        window_->takeSideWindows(*before);
    }
    picks_ = {};
    // Made on the first call only; later calls keep the same object, which an open details window
    // may still be using.
    if (!details_) {
        details_ =
            std::make_unique<PirateDetails>(ctx_, session_.table(), picks_, session_.shownPirate());
    }
    // The signed-in pirate is shown, his record as soon as there is one: an open details window
    // and crew window follow.
    session_.shownPirate().show(ctx_.identity.ocean, ctx_.identity.name);
    window_->setSideWindowKeeper(
        [this](SideWindow which, QWidget& window) { keeper_.keep(&window, keepingOf(which)); });
    window_->setSideWindowOpener(SideWindow::Damage, [this]() -> QWidget* {
        return new DamageCounterWindow(ctx_, session_.damageCounter(), ctx_.vessel.shipType);
    });
    // The report callback goes through window_ instead of a captured pointer, so a booty window
    // carried over a pirate change opens the report on the current main window.
    window_->setSideWindowOpener(SideWindow::Booty, [this]() -> QWidget* {
        return new BootyManagerWindow(
            ctx_, &session_.talk().payment, bootyPlace_, [this] { session_.lowerGame(); }, nullptr,
            [this] { window_->openSideWindow(SideWindow::Report); });
    });
    window_->setSideWindowOpener(SideWindow::Report,
                                 [this]() -> QWidget* { return new VoyageReportWindow(ctx_); });
    window_->setSideWindowOpener(
        SideWindow::Planner, [this]() -> QWidget* { return new VoyagePlannerWindow(planner_); });
    window_->setSideWindowOpener(SideWindow::Options, [this]() -> QWidget* {
        auto* options = new OptionsWindow(
            ctx_,
            {session_.talk().jobs, session_.damageCounter(), [this] {
                 if (help_) {
                     help_->openOn(helpPage(ctx_.folder.root(), QStringLiteral("Options.html")));
                 }
             }});
        // The offset counts from the corner inside the window frame: with that corner at (100,
        // 100), the options open at (140, 180).
        options->move(window_->geometry().topLeft() + QPoint(40, 80));
        // Changed icon options show on the vessel list at once.
        connect(options, &QObject::destroyed, this, [this] { session_.pirateRecordsEdited(); });
        return options;
    });
    window_->setSideWindowOpener(SideWindow::Help,
                                 [this]() -> QWidget* { return help_ ? help_->open() : nullptr; });
    window_->setSideWindowOpener(SideWindow::Trainer, [this] { return makeTrainer(); });
    // The course editor is not one of the main window's side windows, so it is closed here. Qt
    // calls slots in the order they were connected, so this happens before closedDown is passed on
    // below.
    connect(window_.get(), &MainWindow::closedDown, this, [this] {
        if (courseEditor_) {
            courseEditor_->close();
        }
    });
    window_->setSideWindowOpener(SideWindow::ChatLog, [this] { return openChatLog(); });
    window_->setSideWindowOpener(SideWindow::Pirates, [this] { return openPirates(); });
    window_->setSideWindowOpener(SideWindow::Hearty, [this] { return openHearty(); });
    // openCrew() dereferences the roster, so without one the crew window gets no opener.
    if (session_.crewRoster()) {
        window_->setSideWindowOpener(SideWindow::Crew, [this] { return openCrew(); });
    }
    // Passing the signals on lets listeners connect once to this object, however many main windows
    // come and go.
    connect(window_.get(), &MainWindow::closedDown, this, &MainWindows::closedDown);
    connect(window_.get(), &MainWindow::pirateChangeRequested, this,
            &MainWindows::pirateChangeRequested);
}

// Gives no, one or two rectangles: a hidden main window, a game that is not found or one whose
// rectangle cannot be read is left out. The game's rectangle is made logical first, to match Qt's
// frameGeometry().
QList<QRect> MainWindows::keepClear() const {
    QList<QRect> clear;
    if (window_ && window_->isVisible()) {
        clear << window_->frameGeometry();
    }
    if (const WindowId game = session_.findGameWindow()) {
        if (const std::optional<WindowRect> r = ports_.windows.rect(game)) {
            clear << placement::gameChatArea(toLogical(*r));
        }
    }
    return clear;
}

QWidget* MainWindows::openChatLog() {
    // A reference to the session's own object, so the [&talk] capture below stays good after this
    // function returns, for as long as that object lives.
    ConversationEvents& talk = session_.talk();
    ChatLogWindow::Ports ports{ports_.shell, &talk.autoChat, {}, {}, {}};
    ports.lastTeller = [&talk] { return talk.jobs.lastTeller(); };
    ports.raiseGame = [this] { session_.raiseGame(); };
    ports.mainTopLeft = [this] { return window_ ? window_->pos() : QPoint(); };
    return new ChatLogWindow(ctx_, std::move(ports));
}

// Needs details_, which create() makes. The window only borrows it, so the pirate shown outlives
// the window.
QWidget* MainWindows::openPirates() {
    auto* window = new PirateDetailsWindow(ctx_, session_.table(), *details_, window_->pos());
    // Ratings and ranks may have changed: the vessel list's icons follow.
    connect(window, &QObject::destroyed, this, [this] { session_.pirateRecordsEdited(); });
    return window;
}

QWidget* MainWindows::openHearty() {
    return new HeartyAssistWindow(
        ctx_, session_.table(), hearty_,
        QDir(listfiles::listFolder(ctx_)).filePath(QStringLiteral("HeartyNotes.txt")),
        [this](const QString& pirate) { window_->showInDetails(pirate); });
}

QWidget* MainWindows::openCrew() {
    // The window's constructor needs the dialogue, so the dialogue is made first and without an
    // owner. Once it is the window's child, Qt deletes it with the window, after CrewWindow's own
    // destructor has run.
    auto* dialogue = new CrewDialogue(ctx_, session_.table(), *session_.crewRoster(),
                                      session_.shownPirate(), gameInstallFolders(QDir::homePath()));
    auto* window = new CrewWindow(ctx_, session_.table(), *dialogue, window_->pos());
    dialogue->setParent(window);
    return window;
}

QWidget* MainWindows::makeTrainer() {
    auto* trainer = new TrainerWindow(
        ctx_, {session_.table(), ports_.shell, video_, session_.sound(), session_.stats()});
    trainer->move(window_->pos() + QPoint(55, 110));
    trainer->setEditorOpener([this] { openCourseEditor(); });
    return trainer;
}

void MainWindows::openCourseEditor() {
    // courseEditor_ is a QPointer and turns null when the editor is deleted; until then another
    // request leaves the existing editor and its contents alone.
    if (courseEditor_) {
        return;
    }
    // The name Bob and the ocean Emerald give "Bob of Emerald".
    courseEditor_ = new CourseEditorWindow(
        ctx_.folder.root(), ctx_.identity.name + QStringLiteral(" of ") + ctx_.identity.ocean);
    courseEditor_->move(window_->pos() + QPoint(45, 90));
    // Handed to the keeper directly, because the editor does not come through the main window's
    // side window openers.
    keeper_.keep(courseEditor_, {QStringLiteral("CourseEditor"), QStringLiteral("Trainer.html")});
    // The trainer is opened first so that there is a window to look up. If none results, the cast
    // gives null and the preview is dropped.
    courseEditor_->setPreviewer([this](const QStringList& document) {
        window_->openSideWindow(SideWindow::Trainer);
        if (auto* trainer =
                qobject_cast<TrainerWindow*>(window_->sideWindow(SideWindow::Trainer))) {
            trainer->showPreview(document);
        }
    });
    courseEditor_->show();
}

void MainWindows::showPirate(const PirateIdentity& identity) {
    window_->showPirate(identity);
}

void MainWindows::show() {
    // The main window comes first because keepClear() counts it only while it is visible, and a
    // side window opened earlier could be placed over it.
    window_->show();
    nameControls(*window_);
    window_->openSideWindow(SideWindow::ChatLog);
}

} // namespace th
