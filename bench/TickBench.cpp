// The whole tick over long generated voyages: lines a second at 10k, 100k and 1M lines, and the
// slowest single tick with the program folder on a real disk, each at two paces (BenchVoyage.h):
// "Burst", ticks back to back as in a replay, and "Program", a tick a second as the program runs
// them. The folder is made under $TALLYHAND_BENCH_DIR when set, else in the system's temporary
// folder.
#include "BenchVoyage.h"
#include "VoyageGenerator.h"

#include "booty/PillageTable.h"

#include <QTemporaryDir>

#include <benchmark/benchmark.h>

#include <algorithm>
#include <chrono>

#include <sys/resource.h>

using namespace th;
using namespace th::bench;

namespace {

QTemporaryDir benchFolder() {
    const QByteArray base = qgetenv("TALLYHAND_BENCH_DIR");
    return base.isEmpty() ? QTemporaryDir()
                          : QTemporaryDir(QString::fromLocal8Bit(base) +
                                          QStringLiteral("/tallyhand-bench-XXXXXX"));
}

// How big the voyage's records have grown, shown beside the figures.
void reportGrowth(benchmark::State& state, const BenchVoyage& voyage,
                  const VoyageGenerator& generator) {
    state.counters["pirates"] = generator.piratesMet();
    state.counters["pillageRows"] = pillage::pirateCount(voyage.ctx.pillage.table);
    state.counters["blackList"] = double(voyage.ctx.lists.blackList.size());
    state.counters["payCut"] = double(voyage.ctx.lists.payCutList.size());
}

// The CPU time of the whole process so far, every thread included, in user space and in the
// kernel (the files' writes and syncs), in seconds.
struct CpuTime {
    double user = 0;
    double kernel = 0;

    static CpuTime now() {
        rusage usage{};
        ::getrusage(RUSAGE_SELF, &usage);
        const auto seconds = [](const timeval& t) { return double(t.tv_sec) + t.tv_usec * 1e-6; };
        return {seconds(usage.ru_utime), seconds(usage.ru_stime)};
    }
};

// A voyage of state.range(0) lines through the tick, a thousand game seconds generated at a
// time outside the timing. Lines a second count the CPU time of the whole process, every thread
// included: the machine may be shared, so wall time says little. Beside them, the microseconds a
// line takes in user space and in the kernel.
template <Pace pace> void BM_VoyageTick(benchmark::State& state) {
    const qint64 voyageLines = state.range(0);
    qint64 played = 0;
    CpuTime spent;
    for (auto _ : state) {
        state.PauseTiming();
        QTemporaryDir dir = benchFolder();
        auto voyage = std::make_unique<BenchVoyage>(dir.path(), pace);
        VoyageGenerator generator;
        qint64 lines = 0;
        while (lines < voyageLines) {
            std::vector<QStringList> seconds;
            for (int i = 0; i < 1000 && lines < voyageLines; ++i) {
                seconds.push_back(generator.nextSecond());
                lines += seconds.back().size();
            }
            state.ResumeTiming();
            const CpuTime start = CpuTime::now();
            for (QStringList& second : seconds) {
                voyage->tick(std::move(second));
            }
            const CpuTime end = CpuTime::now();
            state.PauseTiming();
            spent.user += end.user - start.user;
            spent.kernel += end.kernel - start.kernel;
        }
        played += lines;
        reportGrowth(state, *voyage, generator);
        voyage.reset();
        state.ResumeTiming();
    }
    state.SetItemsProcessed(played);
    state.counters["userUsPerLine"] = spent.user / double(played) * 1e6;
    state.counters["kernelUsPerLine"] = spent.kernel / double(played) * 1e6;
    state.SetLabel("lines");
}
// Short voyages are sailed several times: a single one would mostly time the first use of what
// the program sets up once (the locale, the writer's thread).
#define TALLYHAND_VOYAGE_TICK(pace)                                                                \
    BENCHMARK(BM_VoyageTick<pace>)                                                                 \
        ->Arg(10'000)                                                                              \
        ->Unit(benchmark::kMillisecond)                                                            \
        ->MeasureProcessCPUTime()                                                                  \
        ->Iterations(10);                                                                          \
    BENCHMARK(BM_VoyageTick<pace>)                                                                 \
        ->Arg(100'000)                                                                             \
        ->Unit(benchmark::kMillisecond)                                                            \
        ->MeasureProcessCPUTime()                                                                  \
        ->Iterations(3);                                                                           \
    BENCHMARK(BM_VoyageTick<pace>)                                                                 \
        ->Arg(1'000'000)                                                                           \
        ->Unit(benchmark::kMillisecond)                                                            \
        ->MeasureProcessCPUTime()                                                                  \
        ->Iterations(1)
TALLYHAND_VOYAGE_TICK(Pace::Burst);
TALLYHAND_VOYAGE_TICK(Pace::Program);

// Every tick of a 100k-line voyage timed on its own: the slowest and the 99th percentile, in
// milliseconds of wall time (waits for the disk included). At the program's pace a tick's time
// takes in the round of files that follows it, which the window thread hands over too, and the
// file writer and the checkpointer finish their work between two ticks, untimed, as they do in
// the second the program leaves them.
template <Pace pace> void BM_WorstTickOnDisk(benchmark::State& state) {
    using Clock = std::chrono::steady_clock;
    for (auto _ : state) {
        state.PauseTiming();
        QTemporaryDir dir = benchFolder();
        BenchVoyage voyage(dir.path(), pace);
        VoyageGenerator generator;
        std::vector<double> ticks;
        qint64 lines = 0;
        state.ResumeTiming();
        while (lines < state.range(0)) {
            QStringList second = generator.nextSecond();
            lines += second.size();
            const auto start = Clock::now();
            voyage.tick(std::move(second));
            ticks.push_back(
                std::chrono::duration<double, std::milli>(Clock::now() - start).count());
            if (pace == Pace::Program) {
                state.PauseTiming();
                voyage.settle();
                state.ResumeTiming();
            }
        }
        state.PauseTiming();
        std::sort(ticks.begin(), ticks.end());
        state.counters["worstTickMs"] = ticks.back();
        state.counters["p99TickMs"] = ticks[ticks.size() * 99 / 100];
        state.counters["ticks"] = double(ticks.size());
        reportGrowth(state, voyage, generator);
        state.ResumeTiming();
    }
}
BENCHMARK(BM_WorstTickOnDisk<Pace::Burst>)
    ->Arg(100'000)
    ->Unit(benchmark::kMillisecond)
    ->UseRealTime()
    ->Iterations(1);
BENCHMARK(BM_WorstTickOnDisk<Pace::Program>)
    ->Arg(100'000)
    ->Unit(benchmark::kMillisecond)
    ->UseRealTime()
    ->Iterations(1);

} // namespace

BENCHMARK_MAIN();
