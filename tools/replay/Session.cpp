#include "Session.h"

#include "ReplayBooty.h"
#include "ReplayTalk.h"

#include "X11Typing.h"

#include "core/Names.h"
#include "crew/ListOperations.h"
#include "loader/PirateLoader.h"
#include "monitor/DropFile.h"
#include "startup/ConfigReader.h"
#include "startup/OptionsFile.h"
#include "startup/SettingsFile.h"
#include "startup/Versions.h"

#include <QFile>
#include <QFileInfo>

#include <iostream>

namespace th::replay {

namespace {

void warn(const QString& text) {
    std::cerr << "tallyhand-replay: " << text.toLocal8Bit().constData() << '\n';
}

QString readStartFiles(Session& s) {
    readOptions(s.ctx.folder.path(QStringLiteral("Users/Options.txt")), s.ctx.options);
    readSettings(s.ctx.folder.path(QStringLiteral("Users/Settings.txt")), s.ctx.settings);
    if (const auto error =
            readReferenceData(s.ctx.folder.path(QStringLiteral("Config.txt")), s.ctx.reference)) {
        warn(*error);
    }
    return {};
}

QString openPirateTable(Session& s) {
    const QString path = pirateTablePath(s.ctx.folder);
    auto opening = QFile::exists(path) ? PirateTable::open(path) : PirateTable::create(path);
    if (!opening.table) {
        return opening.error;
    }
    s.table = std::move(opening.table);
    return {};
}

// The sign-in's pirate loader without its window, web and desktop ports.
QString loadPirate(Session& s) {
    PirateLoader loader(s.ctx, *s.table, s.patterns, {});
    loader.load({th::displayVersion()});
    s.listFolder = loader.listFolder();
    s.profileFolder = loader.profileFolder();
    return {};
}

// The loader takes a pattern file it cannot read or a broken pattern in silence; a replay says so.
QString checkChatPatterns(Session& s) {
    const QString path =
        s.ctx.folder.path(QStringLiteral("Languages/") + s.ctx.language + QStringLiteral(".txt"));
    if (!QFileInfo(path).isReadable()) {
        warn(QStringLiteral("cannot read the chat patterns ") + path);
    }
    for (int slot : s.patterns.invalidSlots()) {
        warn(QStringLiteral("chat pattern %1 has an unclosed bracket and matches nothing")
                 .arg(slot));
    }
    return {};
}

QString attachVesselEvents(Session& s) {
    s.vessel =
        std::make_unique<VesselEvents>(s.ctx, s.patterns, *s.table, s.booty, s.prompter, &s.sound);
    s.tick.attachVessel(*s.vessel);
    return {};
}

// The context is fresh, so the vessel, boarding and list records already hold what the main
// window's opening resets them to.
QString resetVoyage(Session& s) {
    s.ctx.vessel.shipType = QStringLiteral("Sloop");
    s.tick.prepareFirstTick();
    dropfile::discard(s.ctx);
    return {};
}

QString addOwnNameToVessel(Session& s) {
    s.ctx.lists.listView = ListView::Vessel;
    ListOperations(s.ctx, *s.table, s.prompter).addByName(s.ctx.identity.name);
    return {};
}

} // namespace

Session::Session(const QString& folder, const PirateIdentity& identity, const QDate& firstDay,
                 QTextStream& out, bool typeIntoX11)
    : ctx(ProgramFolder(folder), clock), printer(out), typer(printer, ctx.chatQueue),
      gameTyper(typeIntoX11
                    ? std::make_unique<X11Typing>(typer, patterns, ctx.options, ctx.chatQueue)
                    : nullptr),
      sound(printer), prompter(printer),
      sender(ctx.chatQueue, gameTyper ? *gameTyper : static_cast<MessageTyper&>(typer)),
      tick(ctx, patterns, lines, sender, gameWindow, prompter) {
    clock.set(QDateTime(firstDay, QTime(0, 0)));
    ctx.todayStamp = todayStamp(firstDay);
    ctx.identity = {normaliseName(identity.name), identity.ocean};
    ctx.channels.setSoundPlayer(&sound);
    ctx.channels.setViewer(&viewer);
    ctx.channels.setPostObserver([this](const QString& log, const QString& text) {
        printer.print({QStringLiteral("post"), log, text});
    });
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
        {"vessel handlers", attachVesselEvents},
        {"voyage reset", resetVoyage},
        {"new pillage back-up", startPillageBackUp},
        {"own name aboard", addOwnNameToVessel},
    };
    return steps;
}

} // namespace th::replay
