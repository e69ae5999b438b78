// The pirate table at the sizes a long-serving officer's table reaches (every pirate met on every
// ocean): records keyed "<Ocean>-Pirate<n>".
#include "database/PirateTable.h"

#include "TickClock.h"

#include <QTemporaryDir>

#include <benchmark/benchmark.h>

#include <chrono>
#include <random>

namespace {

const QStringList oceans = {"Emerald", "Meridian", "Cerulean", "Obsidian"};

th::PirateRecord pirate(int i) {
    th::PirateRecord r =
        th::PirateRecord::make(oceans[i % oceans.size()], QStringLiteral("Pirate%1").arg(i));
    r.crew = QStringLiteral("Crew %1").arg(i % 500);
    return r;
}

std::unique_ptr<th::PirateTable> newTable(const QTemporaryDir& dir) {
    return *th::PirateTable::create(dir.filePath("NewTHData.db"));
}

void fill(th::PirateTable& table, int tableSize) {
    table.holdDisplay(true);
    for (int i = 0; i < tableSize; ++i) {
        if (!table.create(pirate(i))) {
            break; // the benchmark then misses the pirate and says so
        }
    }
    table.holdDisplay(false);
}

void createRecords(benchmark::State& state) {
    const int tableSize = int(state.range(0));
    for (auto _ : state) {
        state.PauseTiming();
        QTemporaryDir dir;
        auto table = newTable(dir);
        state.ResumeTiming();
        fill(*table, tableSize);
        benchmark::DoNotOptimize(table->count());
    }
    state.SetItemsProcessed(state.iterations() * tableSize);
}

// A find and an update of one pirate after another, picked at random among the first `asked`
// of the table; with `perStretch`, that many at a time in one held stretch of work, as a tick's
// chat lines are. With `paced`, the stretches follow one another a second apart, as the ticks of
// the program do, so each stretch is stored as it ends.
void findAndUpdateAmong(benchmark::State& state, int asked, int perStretch = 0,
                        bool paced = false) {
    const int tableSize = int(state.range(0));
    QTemporaryDir dir;
    auto table = newTable(dir);
    fill(*table, tableSize);
    th::bench::TickClock clock(paced);
    table->setClock(clock);
    std::mt19937 random(7);
    std::uniform_int_distribution<int> pick(0, asked - 1);
    int done = 0;
    for (auto _ : state) {
        if (perStretch > 0 && done++ % perStretch == 0) {
            table->holdChanges(false); // a release without a hold does nothing
            clock.step(std::chrono::seconds(1));
            table->holdChanges(true);
        }
        const th::PirateRecord wanted = pirate(pick(random));
        const std::optional<th::PirateRecord> found = table->find(wanted.ocean, wanted.name);
        if (!found) {
            state.SkipWithError("pirate not found");
            break;
        }
        th::PirateRecord record = *found;
        ++record.jobTotal;
        if (!table->update(found->oceanName, record)) {
            state.SkipWithError("update failed");
            break;
        }
    }
    table->holdChanges(false);
    state.SetItemsProcessed(state.iterations());
}

// Any pirate of the table.
void findAndUpdate(benchmark::State& state) {
    findAndUpdateAmong(state, int(state.range(0)));
}

// Any pirate of the table, a tick's stretch each, stored as the program stores a tick: the cost
// of a find and an update committed at the program's pace.
void findAndUpdateCommitted(benchmark::State& state) {
    findAndUpdateAmong(state, int(state.range(0)), 1, true);
}

// The few hundred pirates of a voyage, asked for over and over, twenty to a tick.
void findAndUpdateCrew(benchmark::State& state) {
    findAndUpdateAmong(state, 300, 20);
}

// Start-up: opening checks every page of the file.
void openTable(benchmark::State& state) {
    QTemporaryDir dir;
    fill(*newTable(dir), int(state.range(0)));
    for (auto _ : state) {
        auto opened = th::PirateTable::open(dir.filePath("NewTHData.db"));
        benchmark::DoNotOptimize(opened->get());
    }
}

} // namespace

BENCHMARK(createRecords)->Arg(100'000)->Unit(benchmark::kMillisecond)->Iterations(1);
BENCHMARK(findAndUpdate)->Arg(10'000)->Arg(100'000)->Unit(benchmark::kMicrosecond);
BENCHMARK(findAndUpdateCommitted)
    ->Arg(10'000)
    ->Arg(100'000)
    ->Unit(benchmark::kMicrosecond)
    ->MeasureProcessCPUTime();
BENCHMARK(findAndUpdateCrew)->Arg(10'000)->Arg(100'000)->Unit(benchmark::kMicrosecond);
BENCHMARK(openTable)->Arg(100'000)->Unit(benchmark::kMillisecond);

BENCHMARK_MAIN();
