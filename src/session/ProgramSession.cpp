/*
 * Holds the program-wide objects together and makes them in the order they depend on each other:
 * the pirate table first, then the conversation handlers that work on it, then the web readers,
 * the loader and the voyage. The calls build on one another, so openPirateTable() must have
 * succeeded before readWeb(), load() or startVoyage(). The web readers may come before or after
 * the voyage, as both sides attach them. Loader and voyage are replaced at each sign-in, while
 * table, handlers and readers stay.
 */
#include "session/ProgramSession.h"

#include "bridge/GameInput.h"
#include "bridge/GameTyper.h"
#include "crew/IconCodes.h"
#include "database/PirateTable.h"
#include "settings/ConfigReader.h"
#include "settings/OptionsFile.h"
#include "settings/SettingsFile.h"
#include "web/CrewRoster.h"
#include "web/StatsReader.h"

#include <QFileInfo>

namespace th {

// The session makes its own typer only when no typer is given and there is a game input to type
// through. typer() needs one of the two.
ProgramSession::ProgramSession(const QString& folder, Clock& clock, SessionPorts ports)
    : ctx(ProgramFolder(folder), clock, pillage_), ports_(ports),
      gameTyper_(
          ports.typer || !ports.gameInput
              ? nullptr
              : std::make_unique<GameTyper>(*ports.gameInput, *this, ctx.options, ctx.chatQueue)),
      damage_(ctx.reference) {}

// The voyage goes first: it paces the readers and prompts through the handlers' panel.
ProgramSession::~ProgramSession() {
    // The panel lets go of the voyage before it is destroyed, so that no prompt reaches a dead
    // one.
    panel_.setVoyage(nullptr);
    voyage_.reset();
    loader_.reset();
}

Result<> ProgramSession::readStartFiles() {
    // A damaged file is kept aside and read as far as it goes; the THLog says so.
    QString damaged;
    // The exchange empties the text as it is posted, so the second call cannot repeat the notice
    // about the options file.
    const auto tellDamaged = [this, &damaged] {
        if (!damaged.isEmpty()) {
            ctx.channels.post(QStringLiteral("THLog"), std::exchange(damaged, {}));
        }
    };
    const QString options = ctx.folder.path(QStringLiteral("Users/Options.txt"));
    // A failure here is reported and start-up goes on; only the reference data below can end it.
    if (!readOptions(options, ctx.options, ctx.clock.now(), &damaged)) {
        ctx.files.reportFailure(options);
    }
    tellDamaged();
    const QString settings = ctx.folder.path(QStringLiteral("Users/Settings.txt"));
    if (!readSettings(settings, ctx.settings, ctx.clock.now(), &damaged)) {
        ctx.files.reportFailure(settings);
    }
    tellDamaged();
    Result<ReferenceData> reference =
        readReferenceData(ctx.folder.path(QStringLiteral("Config.txt")));
    if (!reference) {
        return Failed{reference.reason()};
    }
    ctx.reference = *std::move(reference);
    return {};
}

Result<> ProgramSession::openPirateTable(const QString& key, bool createMissing) {
    const QString path = pirateTablePath(ctx.folder);
    // An existing file is always opened, never made anew, even with createMissing.
    auto opening = createMissing && !QFileInfo::exists(path) ? PirateTable::create(path, key)
                                                             : PirateTable::open(path, key);
    if (!opening) {
        return Failed{opening.reason()};
    }
    table_ = *std::move(opening);
    table_->setClock(ctx.clock);
    table_->setFailureHandler([this](const QString& file, const QString& reason) {
        ctx.files.reportFailure(file, reason);
    });
    // The handlers keep working on this table, so it must be in place first.
    talk_ = std::make_unique<ConversationEvents>(ctx, patterns, *table_, panel_, ports_.sound);
    return {};
}

void ProgramSession::readWeb(Web& web) {
    stats_ = std::make_unique<StatsReader>(ctx, *table_, web, panel_);
    crew_ = std::make_unique<CrewRoster>(ctx, *table_, web);
    // With no voyage yet, startVoyage() attaches the readers later.
    if (voyage_) {
        voyage_->attachWebReaders(*stats_, *crew_);
    }
}

MessageTyper& ProgramSession::typer() {
    if (ports_.typer) {
        return *ports_.typer;
    }
    return *gameTyper_;
}

WindowId ProgramSession::findGameWindow() const {
    const QString& title = patterns.gameWindowTitle();
    return ports_.desktop && !title.isEmpty() ? ports_.desktop->findByTitle(title) : 0;
}

void ProgramSession::raiseGame() const {
    if (const WindowId game = findGameWindow(); game != 0 && ports_.gameInput) {
        ports_.gameInput->raise(game);
    }
}

void ProgramSession::lowerGame() const {
    // A window other than 0 can only come from the desktop port, so that port needs no test of its
    // own here.
    if (const WindowId game = findGameWindow()) {
        ports_.desktop->setNotTopmost(game);
    }
}

void ProgramSession::pirateRecordsEdited() {
    // The codes are rebuilt before the voyage hears of the edit, so that it finds the new ones.
    icons::rebuildIconCodes(ctx, *table_);
    if (voyage_) {
        voyage_->pirateRecordsEdited();
    }
}

void ProgramSession::load(const LoadOptions& options, LoaderWindows* windows,
                          std::function<void()> done, bool readOwnPages) {
    // A call during a running load is dropped together with its `done`; going on would destroy the
    // loader at work.
    if (loading()) {
        return;
    }
    LoadOptions run = options;
    // The caller's firstLoad is overwritten: the first call finds loads_ at 0 and gets true, the
    // second finds 1 and gets false.
    run.firstLoad = loads_ == 0;
    ++loads_;
    loader_ = std::make_unique<PirateLoader>(
        ctx, *table_, patterns,
        LoaderPorts{windows, readOwnPages ? stats_.get() : nullptr,
                    readOwnPages ? crew_.get() : nullptr, talk_.get(), ports_.desktop, this});
    loader_->load(run, std::move(done));
}

Voyage& ProgramSession::startVoyage(const VoyageDesk& desk) {
    // Must be read before the reset below, after which every voyage would look like the first.
    const bool firstInRun = !voyage_;
    panel_.setVoyage(nullptr);
    voyage_.reset();
    // The title the game window has for the pirate just loaded.
    voyage_ = std::make_unique<Voyage>(ctx,
                                       VoyagePorts{*table_, shown_, patterns, *talk_, damage_,
                                                   typer(), desk.gameWindow, *this, desk.panel,
                                                   ports_.sound, ports_.gameInput, ports_.lines},
                                       firstInRun);
    panel_.setVoyage(voyage_.get());
    // readWeb() makes both readers together, so testing one is enough.
    if (stats_) {
        voyage_->attachWebReaders(*stats_, *crew_);
    }
    return *voyage_;
}

void ProgramSession::changePirate(const PirateChangeChoice& choice) {
    if (voyage_ && !voyage_->ended()) {
        voyage_->proceed(choice);
    }
}

BootyDesk& ProgramSession::bootyDesk() {
    if (!bootyDesk_) {
        // The desk points into the conversation handlers, which must therefore exist by now.
        bootyDesk_ = std::make_unique<BootyDesk>(ctx, &talk_->payment);
    }
    return *bootyDesk_;
}

} // namespace th
