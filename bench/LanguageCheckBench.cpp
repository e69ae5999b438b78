// tallyhand-check --chat-log over a long log: the language check's cost per line, for a log of
// game lines, chat and lines no slot knows (a 100 MB log is about two million lines).
#include "monitor/LanguageCheck.h"
#include "monitor/PatternTable.h"

#include <benchmark/benchmark.h>

using namespace th;

namespace {

// A hundred rounds of eight kinds of line, 800 in all. The names run from Piratea to Piratez and
// start again at n = 26, while n itself goes into the says, plunder and global chat lines, so
// those differ from round to round.
QStringList voyageLines() {
    QStringList lines;
    for (int n = 0; n < 100; ++n) {
        const QString pirate = QStringLiteral("Pirate%1").arg(QChar(u'a' + n % 26));
        lines << QStringLiteral("[19:00:01] %1 has come aboard.").arg(pirate)
              << QStringLiteral("[19:00:02] %1 says, \"ahoy, %2\"").arg(pirate).arg(n)
              << QStringLiteral("[19:00:03] Yer hearty, %1, has logged on.").arg(pirate)
              << QStringLiteral("[19:00:04] %1 swings a devious blow against Dizzy Carter, "
                                "jarring some treasure loose!")
                     .arg(pirate)
              << QStringLiteral("[19:00:05] The victors plundered %1,738 pieces of eight and 1 "
                                "unit of goods from the defeated vessel.")
                     .arg(n)
              << QStringLiteral("[19:00:06] %1 global chats, \"selling rum, %2 kegs\"")
                     .arg(pirate)
                     .arg(n)
              << QStringLiteral("[19:00:07] %1 shrugs").arg(pirate)
              << QStringLiteral("[19:00:08] %1 has been bested by Seajay-East!").arg(pirate);
    }
    return lines;
}

// Loading the patterns and building the lines happen before the loop, so only addLine() is timed.
void BM_LanguageCheckLines(benchmark::State& state) {
    PatternTable patterns;
    if (!patterns.load(QStringLiteral(TALLYHAND_SHARE_DIR "/Languages/English.txt"), "Me",
                       "Emerald")) {
        state.SkipWithError("no shipped English patterns");
        return;
    }
    const QStringList lines = voyageLines();
    qint64 bytes = 0;
    for (const QString& line : lines) {
        // The lines are plain ASCII, so size() in UTF-16 units is also their size in bytes.
        bytes += line.size() + 2;
    }
    // One check serves all iterations, so what it gathers carries over from one pass over the
    // lines to the next.
    LanguageCheck check(patterns);
    for (auto _ : state) {
        for (const QString& line : lines) {
            check.addLine(line);
        }
    }
    benchmark::DoNotOptimize(check.unmatchedLines());
    // An item is one log line: each iteration counts for 800.
    state.SetItemsProcessed(state.iterations() * lines.size());
    state.SetBytesProcessed(state.iterations() * bytes);
    state.SetLabel("chat log lines");
}
BENCHMARK(BM_LanguageCheckLines);

} // namespace

BENCHMARK_MAIN();
