// The page readers on pages larger than the game usually serves: a pirate page padded to 100 KB
// and the crew page of a crew of 500.
#include "web/CrewPage.h"
#include "web/PageLines.h"
#include "web/StatsPage.h"

#include <QFile>

#include <benchmark/benchmark.h>

namespace {

// Latin-1 turns each byte into one character, so size() of the result is the file's size in bytes.
// A file that can't be opened gives an empty string.
QString fixture(const char* name) {
    QFile file(QStringLiteral(TALLYHAND_TEST_DATA "/web/") + QLatin1String(name));
    return file.open(QIODevice::ReadOnly) ? QString::fromLatin1(file.readAll()) : QString();
}

// The own page with its hearty list grown until the page holds 100 KB.
QString pirate100k() {
    const QString page = fixture("pirate-own.html");
    // Has to match the page's text exactly, spaces and line end included, since the new entries go
    // in right after it.
    const QString cut =
        QStringLiteral("      <a href=\"/yoweb/pirate.wm?target=Ann\">Ann</a><br>\n");
    QString hearties;
    // Stops at the first entry that brings the sum to 102,400 characters, so the page overshoots
    // by less than one entry.
    for (int i = 0; page.size() + hearties.size() < 100 * 1024; ++i) {
        hearties += QStringLiteral("      <a href=\"/yoweb/pirate.wm?target=Hearty%1\">Hearty%1</a>"
                                   "<br>\n")
                        .arg(i);
    }
    QString grown = page;
    return grown.replace(cut, cut + hearties);
}

// Used twice: crew500() takes its headings from the first five, and parseCrewPage() gets the whole
// list.
const QStringList ranks{"Captain", "Senior Officer", "Fleet Officer",
                        "Officer", "Pirate",         "Cabin Person"};

// Puts 500 members into the crew page under five rank headings of a hundred each: i = 0 opens
// Captain, i = 100 Senior Officer, and i = 400 Pirate.
QString crew500() {
    QString page = fixture("crew-raiders.html");
    QString members;
    for (int i = 0; i < 500; ++i) {
        if (i % 100 == 0) {
            members += QStringLiteral("   <td><b>%1</b></td>\n").arg(ranks[(i / 100) % 5]);
        }
        members += QStringLiteral("         <td align=\"center\" width=\"108\"><a "
                                  "href=\"/yoweb/pirate.wm?target=Member%1\">Member%1</a></td>\n")
                       .arg(i);
    }
    // The new ranks go in front of this heading, which is put back after them so that the jobbers
    // keep their own section.
    const QString jobbing = QStringLiteral("   <td><b>Jobbing Pirate</b></td>");
    return page.replace(jobbing, members + jobbing);
}

void readPiratePage(benchmark::State& state) {
    const QString body = pirate100k();
    for (auto _ : state) {
        const QStringList lines = th::splitPage(body, 500);
        benchmark::DoNotOptimize(th::parseStatsPage(lines, true));
    }
    state.SetBytesProcessed(state.iterations() * body.size());
}
BENCHMARK(readPiratePage)->Unit(benchmark::kMicrosecond);

void readCrewPage(benchmark::State& state) {
    const QString body = crew500();
    for (auto _ : state) {
        const QStringList lines = th::splitPage(body, 0);
        const th::CrewPage crew = th::parseCrewPage(lines, ranks, QStringLiteral("Zegelstein"));
        // The page may have members of its own, so the count is checked as a minimum.
        if (crew.members.size() < 500) {
            state.SkipWithError("the crew page lost members");
        }
    }
    state.SetItemsProcessed(state.iterations() * 500);
}
BENCHMARK(readCrewPage)->Unit(benchmark::kMicrosecond);

} // namespace

BENCHMARK_MAIN();
