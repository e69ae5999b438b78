#include "MainWindows.h"

#include "bridge/GameTyper.h"
#include "monitor/PatternTable.h"
#include "windows/DamageCounterWindow.h"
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
    connect(window_.get(), &MainWindow::closedDown, this, &MainWindows::closedDown);
    connect(window_.get(), &MainWindow::pirateChangeRequested, this,
            &MainWindows::pirateChangeRequested);
    return false;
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
