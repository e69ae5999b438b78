#include "MainWindows.h"

#include "bridge/GameTyper.h"
#include "monitor/ConversationEvents.h"
#include "monitor/PatternTable.h"
#include "windows/BootyManagerWindow.h"
#include "windows/CourseEditorWindow.h"
#include "windows/DamageCounterWindow.h"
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
    window_->setSideWindowOpener(SideWindow::Booty, [this]() -> QWidget* {
        return new BootyManagerWindow(
            ctx_, ports_->conversations ? &ports_->conversations->payment : nullptr, bootyPlace_,
            [this] {
                const WindowId game =
                    ports_->windows.findByTitle(ports_->patterns.gameWindowTitle());
                if (game != 0) {
                    ports_->windows.setNotTopmost(game);
                }
            });
    });
    window_->setSideWindowOpener(
        SideWindow::Planner, [this]() -> QWidget* { return new VoyagePlannerWindow(planner_); });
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
