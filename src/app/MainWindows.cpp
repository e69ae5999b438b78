#include "MainWindows.h"

#include "bridge/GameTyper.h"
#include "monitor/ConversationEvents.h"
#include "monitor/PatternTable.h"
#include "startup/HelpLinks.h"
#include "windows/CourseEditorWindow.h"
#include "windows/DamageCounterWindow.h"
#include "windows/HelpWindow.h"
#include "windows/OptionsWindow.h"
#include "windows/TrainerWindow.h"
#include "windows/VoyagePlannerWindow.h"

namespace th {

MainWindows::MainWindows(Context& ctx, MainWindowPorts ports, GameTyper& typer,
                         MainWindowPlaces places)
    : ctx_(ctx), ports_(ports), typer_(typer), places_(std::move(places)), damage_(ctx.reference),
      planner_(ctx.reference) {}

MainWindows::~MainWindows() = default;

bool MainWindows::create() {
    if (window_) {
        window_->deleteLater();
        window_.release();
        places_.firstInRun = false;
    }
    window_ = std::make_unique<MainWindow>(ctx_, *ports_, places_);
    window_->voyage().attachDamageCounter(damage_);
    window_->setSideWindowOpener(SideWindow::Damage, [this]() -> QWidget* {
        return new DamageCounterWindow(ctx_, damage_, ctx_.vessel.shipType);
    });
    window_->setSideWindowOpener(
        SideWindow::Planner, [this]() -> QWidget* { return new VoyagePlannerWindow(planner_); });
    window_->setSideWindowOpener(SideWindow::Options, [this]() -> QWidget* {
        if (!ports_->conversations) {
            return nullptr;
        }
        auto* options = new OptionsWindow(
            ctx_,
            {ports_->conversations->jobs, damage_, [this] {
                 if (help_) {
                     help_->openOn(helpPage(ctx_.folder.root(), QStringLiteral("Options.html")));
                 }
             }});
        options->move(window_->geometry().topLeft() + QPoint(40, 80));
        // Changed icon options show on the vessel list at once.
        connect(options, &QObject::destroyed, window_.get(),
                [window = window_.get()] { window->render(); });
        return options;
    });
    window_->setSideWindowOpener(SideWindow::Help,
                                 [this]() -> QWidget* { return help_ ? help_->open() : nullptr; });
    window_->setSideWindowOpener(SideWindow::Trainer, [this] { return makeTrainer(); });
    connect(window_.get(), &MainWindow::closedDown, this, [this] {
        if (courseEditor_) {
            courseEditor_->close();
        }
    });
    connect(window_.get(), &MainWindow::closedDown, this, &MainWindows::closedDown);
    connect(window_.get(), &MainWindow::pirateChangeRequested, this,
            &MainWindows::pirateChangeRequested);
    return false;
}

QWidget* MainWindows::makeTrainer() {
    auto* trainer = new TrainerWindow(
        ctx_, {ports_->table, ports_->shell, video_, ports_->sound, ports_->stats});
    trainer->move(window_->pos() + QPoint(55, 110));
    trainer->setEditorOpener([this] { openCourseEditor(); });
    return trainer;
}

void MainWindows::openCourseEditor() {
    if (courseEditor_) {
        return;
    }
    courseEditor_ = new CourseEditorWindow(
        ctx_.folder.root(), ctx_.identity.name + QStringLiteral(" of ") + ctx_.identity.ocean);
    courseEditor_->move(window_->pos() + QPoint(45, 90));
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

void MainWindows::show(const Prompt& prompt) {
    if (window_) {
        window_->voyage().prompter().show(prompt);
    }
}

void MainWindows::hide() {
    if (window_) {
        window_->voyage().prompter().hide();
    }
}

void MainWindows::retext(const QString& actionCode, const QString& message) {
    if (window_) {
        window_->voyage().prompter().retext(actionCode, message);
    }
}

void MainWindows::show() {
    typer_.setGameWindowTitle(ports_->patterns.gameWindowTitle());
    window_->show();
}

} // namespace th
