// A pirate's stats page as the web host might answer: split, recognised, read as another
// pirate's page and as the pirate's own.
#include "FuzzInput.h"

#include "web/PageLines.h"
#include "web/StatsPage.h"

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    const QString body = QString::fromLatin1(th::fuzz::bytes(data, size));
    const QStringList lines = th::splitPage(body, 500);
    th::isShortPage(lines);
    th::isStatsPageOf(lines, QStringLiteral("Bob"));
    for (bool own : {false, true}) {
        th::PirateRecord record;
        th::parseStatsPage(lines, own).applyTo(record);
    }
    return 0;
}
