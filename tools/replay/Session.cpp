#include "Session.h"

#include "ReplayClientLog.h"
#include "ReplayTalk.h"
#include "ReplayWeb.h"

#if TALLYHAND_REPLAY_X11
#include "X11Typing.h"
#endif

#include "core/Names.h"
#include "loader/PirateLoader.h"
#include "startup/ConfigReader.h"
#include "startup/OptionsFile.h"
#include "startup/SettingsFile.h"
#include "startup/SoundCue.h"
#include "startup/Versions.h"

#include <QFile>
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
QString listedOcean(Session& s) {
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
    return QStringLiteral("the ocean \"%1\" is not one the reference data lists (%2)")
        .arg(s.ctx.identity.ocean, oceans.join(QStringLiteral(", ")));
}

QString readStartFiles(Session& s) {
    QString damaged;
    const auto tellDamaged = [&s, &damaged] {
        if (!damaged.isEmpty()) {
            s.ctx.channels.post(QStringLiteral("THLog"), std::exchange(damaged, {}));
        }
    };
    const QString options = s.ctx.folder.path(QStringLiteral("Users/Options.txt"));
    if (!readOptions(options, s.ctx.options, s.clock.now(), &damaged)) {
        s.ctx.files.reportFailure(options);
    }
    tellDamaged();
    const QString settings = s.ctx.folder.path(QStringLiteral("Users/Settings.txt"));
    if (!readSettings(settings, s.ctx.settings, s.clock.now(), &damaged)) {
        s.ctx.files.reportFailure(settings);
    }
    tellDamaged();
    if (const auto error =
            readReferenceData(s.ctx.folder.path(QStringLiteral("Config.txt")), s.ctx.reference)) {
        warn(s, *error);
    }
    return listedOcean(s);
}

QString openPirateTable(Session& s) {
    const QString path = pirateTablePath(s.ctx.folder);
    auto opening = QFile::exists(path) ? PirateTable::open(path) : PirateTable::create(path);
    if (!opening.table) {
        return opening.error;
    }
    s.table = std::move(opening.table);
    s.table->setFailureHandler([&s](const QString& file, const QString& reason) {
        s.ctx.files.reportFailure(file, reason);
    });
    s.startVoyage();
    return {};
}

// The sign-in's pirate loader without its window, web and desktop ports; at a sign-in after a
// pirate change it reads the auto responses and AutoChat tables as the program's does.
QString loadPirate(Session& s) {
    PirateLoader loader(s.ctx, *s.table, s.patterns,
                        {nullptr, nullptr, nullptr, s.talk.get(), nullptr});
    // A replay is no sign-in of the folder's user: the last sign-in record stays as it was.
    loader.load({th::displayVersion(), false, s.signIns++ == 0, QString(), false});
    s.listFolder = loader.listFolder();
    s.profileFolder = loader.profileFolder();
    return {};
}

// The loader takes a pattern file it cannot read or a broken pattern in silence; a replay says so.
QString checkChatPatterns(Session& s) {
    const QString path =
        s.ctx.folder.path(QStringLiteral("Languages/") + s.ctx.language + QStringLiteral(".txt"));
    if (!QFileInfo(path).isReadable()) {
        warn(s, QStringLiteral("cannot read the chat patterns ") + path);
    }
    for (int slot : s.patterns.invalidSlots()) {
        warn(s, QStringLiteral("chat pattern %1 has an unclosed bracket and matches nothing")
                    .arg(slot));
    }
    return {};
}

QString openVoyage(Session& s) {
    s.voyage->open(false);
    return {};
}

} // namespace

Session::Session(const QString& folder, const PirateIdentity& identity, const QDate& firstDay,
                 QTextStream& out, [[maybe_unused]] bool typeIntoX11)
    : ctx(ProgramFolder(folder), clock), printer(out), typer(printer, ctx.chatQueue),
#if TALLYHAND_REPLAY_X11
      gameTyper(typeIntoX11
                    ? std::make_unique<X11Typing>(typer, patterns, ctx.options, ctx.chatQueue)
                    : nullptr),
#endif
      sound(printer), prompter(printer) {
    clock.set(firstDay, 0);
    ctx.todayStamp = todayStamp(firstDay);
    ctx.identity = {normaliseName(identity.name), identity.ocean};
    cueChannelSounds(ctx, &sound);
    ctx.channels.setViewer(&viewer);
    ctx.channels.setPostObserver([this](const QString& log, const QString& text) {
        printer.print({QStringLiteral("post"), log, text});
    });
}

void Session::startVoyage() {
    MessageTyper& messages = gameTyper ? *gameTyper : static_cast<MessageTyper&>(typer);
    voyage = std::make_unique<Voyage>(
        ctx, VoyagePorts{*table, patterns, messages, gameWindow, prompter, &sound, nullptr, &lines},
        view, signIns == 0);
    panel.setVoyage(voyage.get());
    if (talk) {
        voyage->attachConversations(*talk);
    }
    if (web) {
        voyage->attachWebReaders(web->stats, web->crew);
    }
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

void ReplayView::vesselStateRead() {
    // The watch runs last among the tick's vessel changes, so comparing here also catches what
    // the chat changed in the same tick.
    if (clientLog) {
        clientLog->reportStateChange();
    }
}

QString signInAgain(Session& s, const QStringList& args) {
    if (args.size() != 2) {
        return QStringLiteral("signin takes a pirate name and an ocean");
    }
    if (!s.stopped()) {
        return QStringLiteral("signin: the main window is still open (sign in again after "
                              "\"panel Proceed\")");
    }
    s.ctx.identity = {normaliseName(args[0]), args[1]};
    for (const Step step : {listedOcean, loadPirate, checkChatPatterns}) {
        if (const QString error = step(s); !error.isEmpty()) {
            return error;
        }
    }
    s.startVoyage();
    openVoyage(s);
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

const QList<NamedStep>& openingSteps() {
    static const QList<NamedStep> steps{
        {"main window opening", openVoyage},
    };
    return steps;
}

} // namespace th::replay
