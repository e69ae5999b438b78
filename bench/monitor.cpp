// The chat monitor's hot path: a short mix of lines through the tick of the whole program
// (small lists; TickBench.cpp runs whole voyages), and our mask matcher against
// QRegularExpression built from the same masks.
#include "BenchVoyage.h"

#include "monitor/PatternTable.h"

#include <QFileInfo>
#include <QRegularExpression>
#include <QTemporaryDir>

#include <benchmark/benchmark.h>

using namespace th;
using namespace th::bench;

namespace {

// Each benchmark prepares its input before its timed loop, so loading and compiling stay out of
// the figures. The sample lines from realisticMix feed them all, whole for the tick and without
// stamps for the rest. The parsed masks and the pattern table are built from this language file on
// first use and then shared by the later benchmarks. Rates count lines for the tick and the
// whole-table scans, and single line-pattern tests for the two matchers, whose results are also
// checked against each other.
const QString englishFile = QStringLiteral(TALLYHAND_SHARE_DIR "/Languages/English.txt");

// Mostly chat, some game events, a few lines no pattern knows.
QStringList realisticMix() {
    const QStringList chat{
        "[19:00:01] Bob says, \"we just got intercepted\"",
        "[19:00:01] Ann crew chats, \"who has the helm?\"",
        "[19:00:02] Zed tells ye, \"job me please\"",
        "[19:00:02] Ann officer chats, \"bilge is at 40%\"",
        "[19:00:03] Kate flag officer chats, \"form up at the island\"",
        "[19:00:03] Bob says, \"see www.ship-guide.com for the map\"",
        "[19:00:04] Tom says, \"arr\"",
        "[19:00:04] Feisty Agatha says, \"Ahoy there, matey!\"",
    };
    const QStringList events{
        "[19:00:05] Bob has come aboard.",
        "[19:00:05] You are being pursued by 'Cheap Mako'.",
        "[19:00:06] Mean Shad has grappled Shifty Shiner. A melee breaks out between the crews!",
        "[19:00:06] Game over.  Winners: Bob, Ann, Zed.",
        "[19:00:07] Ye received 387 pieces of eight as your initial cut of the booty!",
    };
    const QStringList unknown{
        "[19:00:08] The wind freshens from the north-east.",
        "===== 2024/01/06 =====",
    };
    // Ten rounds give 80 chat lines, 25 event lines (rounds 0, 2, 4, 6 and 8) and 4 unknown ones
    // (rounds 0 and 5), 109 in all.
    QStringList mix;
    for (int round = 0; round < 10; ++round) {
        mix += chat;
        if (round % 2 == 0) {
            mix += events;
        }
        if (round % 5 == 0) {
            mix += unknown;
        }
    }
    return mix;
}

void BM_TickLines(benchmark::State& state) {
    if (!QFileInfo::exists(englishFile)) {
        state.SkipWithError("no shipped English patterns");
        return;
    }
    QTemporaryDir dir;
    // Declared after the temporary folder, so it is destroyed before the folder is removed. One
    // voyage takes the same mix in every iteration, so what it gathers carries over.
    BenchVoyage voyage(dir.path(), Pace::Burst);
    const QStringList mix = realisticMix();
    for (auto _ : state) {
        voyage.tick(mix);
    }
    state.SetItemsProcessed(state.iterations() * mix.size());
    state.SetLabel("lines");
}
BENCHMARK(BM_TickLines);

// A chat mask as a regular expression: "*" any run, "?" one character, sets kept ("!" negates),
// everything else literal; anchored at both ends, case-blind.
QRegularExpression regexFromMask(const QString& mask) {
    QString re = QStringLiteral("\\A(?:");
    for (qsizetype i = 0; i < mask.size(); ++i) {
        const QChar c = mask[i];
        if (c == QLatin1Char('*')) {
            re += QStringLiteral(".*");
        } else if (c == QLatin1Char('?')) {
            re += QLatin1Char('.');
        } else if (c == QLatin1Char('[')) {
            // For "a[!bc]d" the bracket opens at 1 and closes at 5, the set "!bc" becomes "^bc",
            // and the loop goes on at 6 with "d". The set is copied unescaped so that ranges keep
            // their meaning.
            const qsizetype close = mask.indexOf(QLatin1Char(']'), i + 1);
            QString set = mask.mid(i + 1, close - i - 1);
            if (set.startsWith(QLatin1Char('!'))) {
                set[0] = QLatin1Char('^');
            }
            re += QLatin1Char('[') + set + QLatin1Char(']');
            i = close;
        } else {
            re += QRegularExpression::escape(QString(c));
        }
    }
    // \z matches only at the very end, where $ would also accept a position before a final line
    // break.
    re += QStringLiteral(")\\z");
    QRegularExpression compiled(re, QRegularExpression::CaseInsensitiveOption |
                                        QRegularExpression::DotMatchesEverythingOption);
    // Compiles the expression now; otherwise the first matches would pay for it inside the timed
    // loop.
    compiled.optimize();
    return compiled;
}

// masks and regexes run in parallel: index k in both comes from the same pattern. Add to them
// together, or the agreement check compares unrelated patterns. The index is not the slot number,
// as empty slots are left out.
struct MatcherInput {
    std::vector<Mask> masks;
    std::vector<QRegularExpression> regexes;
    QStringList bodies;
};

// Built once by the static's initializer and shared by reference, so callers must fetch it before
// their timed loop.
const MatcherInput& matcherInput() {
    static const MatcherInput input = [] {
        MatcherInput in;
        PatternTable patterns;
        patterns.load(englishFile, "Me", "Emerald");
        for (int slot = 1; slot <= PatternTable::slotCount; ++slot) {
            const QString mask = patterns.pattern(slot);
            if (!mask.isEmpty()) {
                in.masks.emplace_back(mask);
                in.regexes.push_back(regexFromMask(mask));
            }
        }
        for (const QString& raw : realisticMix()) {
            // The stamp "[19:00:01] " is 11 characters long. The date line has no stamp and is cut
            // all the same, to "01/06 =====".
            in.bodies << raw.mid(11);
        }
        return in;
    }();
    return input;
}

// Sums the matches over every body and mask, the same nested loops as the regular expression run,
// so that the two rates differ only by the matcher.
void BM_OurMatcher(benchmark::State& state) {
    const MatcherInput& in = matcherInput();
    qint64 hits = 0;
    for (auto _ : state) {
        for (const QString& body : in.bodies) {
            for (const Mask& mask : in.masks) {
                hits += mask.matches(body);
            }
        }
    }
    // Uses the sum, so the compiler cannot drop the matching as work without effect.
    benchmark::DoNotOptimize(hits);
    state.SetItemsProcessed(state.iterations() * in.bodies.size() * qint64(in.masks.size()));
    state.SetLabel("line-pattern tests");
}
BENCHMARK(BM_OurMatcher);

void BM_RegularExpression(benchmark::State& state) {
    const MatcherInput& in = matcherInput();
    qint64 hits = 0;
    for (auto _ : state) {
        for (const QString& body : in.bodies) {
            for (const QRegularExpression& re : in.regexes) {
                // Each call also builds a match object, and that cost is part of the measured
                // time.
                hits += re.match(body).hasMatch();
            }
        }
    }
    benchmark::DoNotOptimize(hits);
    state.SetItemsProcessed(state.iterations() * in.bodies.size() * qint64(in.regexes.size()));
    state.SetLabel("line-pattern tests");
}
BENCHMARK(BM_RegularExpression);

// Both matchers must agree on every line and pattern, or the comparison means nothing.
void BM_MatchersAgree(benchmark::State& state) {
    const MatcherInput& in = matcherInput();
    for (auto _ : state) {
        for (const QString& body : in.bodies) {
            for (std::size_t k = 0; k < in.masks.size(); ++k) {
                if (in.masks[k].matches(body) != in.regexes[k].match(body).hasMatch()) {
                    // Marks the run as failed; the loop must then be left by hand, as the library
                    // does not stop it.
                    state.SkipWithError("the matchers disagree");
                    return;
                }
            }
        }
    }
}
// The inputs are fixed, so a second pass could only repeat the first.
BENCHMARK(BM_MatchersAgree)->Iterations(1);

// One line body against every slot of the English table, as the tick's handlers and the scan of
// an unhandled line ask: every slot tried, or only those the prefilter leaves (the sifting
// counted in). A line a second.
const PatternTable& englishTable() {
    static const PatternTable table = [] {
        PatternTable patterns;
        patterns.load(englishFile, "Me", "Emerald");
        return patterns;
    }();
    return table;
}

// The baseline for the sifted run: empty slots are tried too, and the rate counts bodies rather
// than tests, so both runs stay comparable however many slots each one tries.
void BM_AllPatternsEveryTry(benchmark::State& state) {
    const PatternTable& patterns = englishTable();
    const MatcherInput& in = matcherInput();
    qint64 hits = 0;
    for (auto _ : state) {
        for (const QString& body : in.bodies) {
            for (int slot = 1; slot <= PatternTable::slotCount; ++slot) {
                hits += patterns.matches(body, slot);
            }
        }
    }
    benchmark::DoNotOptimize(hits);
    state.SetItemsProcessed(state.iterations() * in.bodies.size());
    state.SetLabel("lines");
}
BENCHMARK(BM_AllPatternsEveryTry);

void BM_AllPatternsSifted(benchmark::State& state) {
    const PatternTable& patterns = englishTable();
    const MatcherInput& in = matcherInput();
    qint64 hits = 0;
    ChatLine line;
    for (auto _ : state) {
        for (const QString& body : in.bodies) {
            line.body = body;
            // Body and candidates must change together, since the line object is reused and would
            // otherwise keep the previous body's slots.
            line.candidates = patterns.candidates(body);
            // Slots start at 1, which leaves 0 free both to ask for the first candidate and to
            // signal the end.
            for (int slot = line.candidates.next(0); slot != 0; slot = line.candidates.next(slot)) {
                hits += patterns.matches(line, slot);
            }
        }
    }
    benchmark::DoNotOptimize(hits);
    state.SetItemsProcessed(state.iterations() * in.bodies.size());
    state.SetLabel("lines");
}
BENCHMARK(BM_AllPatternsSifted);

} // namespace

BENCHMARK_MAIN();
