/*
 * Builds a whole program session on an empty folder and drives it tick by tick for the benchmarks.
 * The constructor copies the shipped files in, sets identity and options, then opens the table,
 * loads the session and starts the voyage, in that order. tick() hands a batch of lines to the
 * voyage through the shared line source and moves the clock on; settle() waits for the background
 * work this leaves.
 */
#include "BenchVoyage.h"

#include "database/PirateTable.h"
#include "settings/ConfigReader.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>

#include <tuple>

namespace th::bench {

namespace {

void copyShipped(const QString& folder, const char* file) {
    // QFile::copy creates no folders, so Languages/ has to be made before the patterns can go in.
    const QString target = folder + QLatin1Char('/') + QLatin1String(file);
    QDir().mkpath(QFileInfo(target).absolutePath());
    QFile::copy(QStringLiteral(TALLYHAND_SHARE_DIR "/") + QLatin1String(file), target);
}

} // namespace

BenchVoyage::BenchVoyage(const QString& folder, Pace pace)
    : pace(pace), session(folder, clock, {&typer, nullptr, nullptr, nullptr, &lines}),
      ctx(session.ctx) {
    copyShipped(folder, "Config.txt");
    copyShipped(folder, "Languages/English.txt");
    // The shipped Config.txt, copied just above, always reads.
    ctx.reference = *readReferenceData(ctx.folder.path(QStringLiteral("Config.txt")));
    ctx.identity = {QStringLiteral("Me"), QStringLiteral("Emerald")};
    ctx.logs.yohohoFolder = QStringLiteral("not found");
    // Option numbers start at 1, so the loop includes size itself.
    for (int i = 1; i <= ctx.options.pillage.size; ++i) {
        ctx.options.pillage.set(i, true);
    }
    for (int i = 1; i <= ctx.options.general.size; ++i) {
        ctx.options.general.set(i, true);
    }
    // A new table in a fresh temporary folder always opens.
    std::ignore = session.openPirateTable(PirateTable::defaultKey(), true);
    session.table().waitUntilCheckpointerOpen();
    session.load({QStringLiteral("bench")}, nullptr, {}, false);
    voyage = &session.startVoyage({prompter, gameWindow, view});
    voyage->open(false);
}

void BenchVoyage::tick(QStringList next) {
    lines.next = std::move(next);
    voyage->tick();
    if (pace == Pace::Program) {
        // The two steps add up to one second: the gathering time passes before the files are
        // handed over, the rest after.
        clock.step(FileWriter::gatherTime);
        ctx.files.handOver();
        clock.step(std::chrono::seconds(1) - FileWriter::gatherTime);
    }
    clock.advance();
}

void BenchVoyage::settle() {
    ctx.files.waitUntilWritten();
    session.table().waitUntilCheckpointerIdle();
}

} // namespace th::bench
