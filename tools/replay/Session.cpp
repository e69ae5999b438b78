#include "Session.h"

#include "ReplayClientLog.h"
#include "ReplayTalk.h"
#include "ReplayWeb.h"

#if TALLYHAND_REPLAY_X11
#include "X11Typing.h"
#endif

#include "core/Names.h"
#include "database/PirateTable.h"
#include "settings/SettingsFile.h"
#include "settings/SoundCue.h"
#include "settings/Versions.h"

#include <QFileInfo>

#include <iostream>

namespace th::replay {

namespace {

// Says what the replay met on the error stream, after the events printed before it.
void warn(Session& s, const QString& text) {
    s.printer.flush();
    std::cerr << "tallyhand-replay: " << text.toLocal8Bit().constData() << '\n';
}

// The sign-in picks the ocean from the reference data's list: an ocean it does not list is
// refused, and one it lists is taken as the list spells it.
Result<> listedOcean(Session& s) {
    const QStringList& oceans = s.ctx.reference.oceans;
    if (oceans.isEmpty()) {
        return {}; // no list was read, and readStartFiles said why
    }
    for (const QString& ocean : oceans) {
        if (ocean.compare(s.ctx.identity.ocean, Qt::CaseInsensitive) == 0) {
            s.ctx.identity.ocean = ocean;
            return {};
        }
    }
    return Failed{QStringLiteral("the ocean \"%1\" is not one the reference data lists (%2)")
                      .arg(s.ctx.identity.ocean, oceans.join(QStringLiteral(", ")))};
}

Result<> readStartFiles(Session& s) {
    if (const Result<> read = s.program.readStartFiles(); !read) {
        warn(s, read.reason());
    }
    return listedOcean(s);
}

Result<> openPirateTable(Session& s) {
    if (Result<> opened = s.program.openPirateTable(PirateTable::defaultKey(), true); !opened) {
        return opened;
    }
    s.startVoyage();
    return {};
}

// The sign-in's pirate loader without its window and desktop ports, nor the own pages.
Result<> loadPirate(Session& s) {
    // A replay is no sign-in of the folder's user: the last sign-in record stays as it was.
    s.program.load({.displayVersion = th::displayVersion(), .rememberSignIn = false}, nullptr, {},
                   false);
    return {};
}

// The loader takes a pattern file it cannot read or a broken pattern in silence; a replay says so.
Result<> checkChatPatterns(Session& s) {
    const QString path =
        s.ctx.folder.path(QStringLiteral("Languages/") + s.ctx.language + QStringLiteral(".txt"));
    if (!QFileInfo(path).isReadable()) {
        warn(s, QStringLiteral("cannot read the chat patterns ") + path);
    }
    for (int slot : s.program.patterns.invalidSlots()) {
        warn(s, QStringLiteral("chat pattern %1 has an unclosed bracket and matches nothing")
                    .arg(slot));
    }
    return {};
}

Result<> openVoyage(Session& s) {
    s.voyage().open(false);
    return {};
}

} // namespace

Session::Session(const QString& folder, const PirateIdentity& identity, const QDate& firstDay,
                 QTextStream& out, [[maybe_unused]] bool typeIntoX11)
    : printer(out), sound(printer),
      program(folder, clock, {&typing, &sound, nullptr, nullptr, &lines}), ctx(program.ctx),
      chatToggles(ctx.settings, [this] { queueSettings(ctx, false); }),
      typer(printer, ctx.chatQueue),
#if TALLYHAND_REPLAY_X11
      gameTyper(typeIntoX11 ? std::make_unique<X11Typing>(typer, program.patterns, ctx.options,
                                                          ctx.chatQueue)
                            : nullptr),
#endif
      prompter(printer) {
    typing.to = gameTyper ? gameTyper.get() : &typer;
    clock.set(gameTime(firstDay, 0));
    ctx.todayStamp = todayStamp(firstDay);
    ctx.identity = {normaliseName(identity.name), identity.ocean};
    cueChannelSounds(ctx, &sound);
    // The chat log viewer as it opens: showing "THLog", so the other logs ring their own sounds.
    ctx.channels.openViewer(QStringLiteral("THLog"));
    ctx.channels.setPostObserver([this](const QString& log, const QString& text) {
        printer.print({QStringLiteral("post"), log, text});
    });
}

void Session::startVoyage() {
    Voyage& voyage = program.startVoyage({prompter, gameWindow});
    QObject::connect(&voyage, &Voyage::ticked, &voyage, [this] { view.ticked(); });
    QObject::connect(&voyage, &Voyage::shipChosen, &voyage,
                     [this](const QString& shipType) { view.shipSelected(shipType); });
    QObject::connect(&voyage, &Voyage::vesselStateRead, &voyage,
                     [this] { view.vesselStateRead(); });
    QObject::connect(&voyage, &Voyage::chatLogMoveWanted, &voyage,
                     [this](const QPoint& corner) { view.moveChatLogWindow(corner); });
}

void ReplayView::ticked() {
    if (web) {
        web->awaitReads();
    }
}

void ReplayView::shipSelected(const QString& shipType) {
    if (clientLog) {
        clientLog->shipSelected(shipType);
    }
}

void ReplayView::moveChatLogWindow(const QPoint& corner) {
    printer_.print(
        {QStringLiteral("chat"), QString::number(corner.x()), QString::number(corner.y())});
}

void ReplayView::vesselStateRead() {
    // The watch runs last among the tick's vessel changes, so comparing here also catches what
    // the chat changed in the same tick.
    if (clientLog) {
        clientLog->reportStateChange();
    }
}

Result<> signInAgain(Session& s, const QStringList& args) {
    if (args.size() != 2) {
        return Failed{QStringLiteral("signin takes a pirate name and an ocean")};
    }
    if (!s.stopped()) {
        return Failed{QStringLiteral("signin: the main window is still open (sign in again after "
                                     "\"panel Proceed\")")};
    }
    s.ctx.identity = {normaliseName(args[0]), args[1]};
    for (const Step step : {listedOcean, loadPirate, checkChatPatterns}) {
        if (Result<> done = step(s); !done) {
            return done;
        }
    }
    s.startVoyage();
    if (Result<> opened = openVoyage(s); !opened) {
        return opened;
    }
    s.view.vesselStateRead();
    return {};
}

const QList<NamedStep>& loaderSteps() {
    static const QList<NamedStep> steps{
        {"options, settings and reference data", readStartFiles},
        {"pirate table", openPirateTable},
        {"pirate loader", loadPirate},
        {"chat patterns", checkChatPatterns},
        {"auto responses and AutoChat tables", startConversations},
    };
    return steps;
}

// Kept apart from the loader steps so that the client log and the web readers can be set up
// between the two lists.
const QList<NamedStep>& openingSteps() {
    static const QList<NamedStep> steps{
        {"main window opening", openVoyage},
    };
    return steps;
}

} // namespace th::replay
