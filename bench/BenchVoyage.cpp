#include "BenchVoyage.h"

#include "booty/BootyManager.h"
#include "crew/ListOperations.h"
#include "loader/PirateLoader.h"
#include "startup/ConfigReader.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>

namespace th::bench {

namespace {

void copyShipped(const QString& folder, const char* file) {
    const QString target = folder + QLatin1Char('/') + QLatin1String(file);
    QDir().mkpath(QFileInfo(target).absolutePath());
    QFile::copy(QStringLiteral(TALLYHAND_SHARE_DIR "/") + QLatin1String(file), target);
}

} // namespace

BenchVoyage::BenchVoyage(const QString& folder, Pace pace)
    : pace(pace), ctx(ProgramFolder(folder), clock), sender(ctx.chatQueue, typer),
      monitor(ctx, patterns, lines, sender, gameWindow, prompter) {
    copyShipped(folder, "Config.txt");
    copyShipped(folder, "Languages/English.txt");
    readReferenceData(ctx.folder.path(QStringLiteral("Config.txt")), ctx.reference);
    ctx.identity = {QStringLiteral("Me"), QStringLiteral("Emerald")};
    for (int i = 1; i <= ctx.options.pillage.size; ++i) {
        ctx.options.pillage.set(i, true);
    }
    for (int i = 1; i <= ctx.options.general.size; ++i) {
        ctx.options.general.set(i, true);
    }
    table = PirateTable::create(pirateTablePath(ctx.folder)).table;
    table->waitUntilCheckpointerOpen();
    if (pace == Pace::Program) {
        ctx.files.setTimeSource([this] { return steady; });
        table->setTimeSource([this] { return steady; });
    }
    talk = std::make_unique<ConversationEvents>(ctx, patterns, *table, prompter, nullptr);
    PirateLoader loader(ctx, *table, patterns, {.talk = talk.get()});
    loader.load({QStringLiteral("bench")});
    vessel = std::make_unique<VesselEvents>(ctx, patterns, *table, booty, prompter, nullptr);
    monitor.attachVessel(*vessel);
    monitor.attachTable(*table);
    monitor.attachConversations(*talk);
    ctx.vessel.shipType = QStringLiteral("Sloop");
    monitor.prepareFirstTick();
    BootyManager(ctx).startNewBackUp(1);
    ctx.lists.listView = ListView::Vessel;
    ListOperations(ctx, *table, prompter).addByName(ctx.identity.name);
}

void BenchVoyage::tick(QStringList next) {
    lines.next = std::move(next);
    monitor.run();
    if (pace == Pace::Program) {
        steady += FileWriter::gatherTime;
        ctx.files.handOver();
        steady += std::chrono::seconds(1) - FileWriter::gatherTime;
    }
    clock.advance();
}

void BenchVoyage::settle() {
    ctx.files.waitUntilWritten();
    table->waitUntilCheckpointerIdle();
}

} // namespace th::bench
