// Speed of the automatic section design on the default grid (goal: under 1 s on two cores): a
// 3.5 m wall checked at both seismic levels, and a 2 m wall without seismic checks. The
// counters give the sections of the grid decided per second, the sections calculated and the
// feasible ones among them.
#include "NamedWalls.h"
#include "design/AutoDesign.h"
#include "model/BarTable.h"
#include "model/RTData.h"

#include <benchmark/benchmark.h>

#include <thread>

namespace {

void Design(benchmark::State& state, const CRTData& c) {
    const CBarTable bars = LoadBarTable(TARVO_BIN_DIR "/reinf.txt").table;
    const int threads = static_cast<int>(std::thread::hardware_concurrency());
    const CDesignGrid grid = DefaultDesignGrid(c);
    std::uint64_t sections = 0, calculated = 0, feasible = 0;
    for (auto _ : state) {
        CDesignOutcome outcome = AutoDesign(c, grid, bars, threads);
        sections = outcome.sections;
        calculated = outcome.calculated;
        feasible = outcome.feasible;
        benchmark::DoNotOptimize(outcome);
    }
    state.counters["sections_per_s"] = benchmark::Counter(
        static_cast<double>(sections), benchmark::Counter::kIsIterationInvariantRate);
    state.counters["calculated"] = static_cast<double>(calculated);
    state.counters["feasible"] = static_cast<double>(feasible);
}

void BM_AutoDesignWall35Seismic(benchmark::State& state) {
    CRTData c = Wall35();
    c.m_kh1 = 0.2;
    c.m_kh2 = 0.25;
    Design(state, c);
}
BENCHMARK(BM_AutoDesignWall35Seismic)->Unit(benchmark::kMillisecond)->UseRealTime();

void BM_AutoDesignWall20(benchmark::State& state) {
    CRTData c;
    c.m_H1 = 1.7;
    c.m_H2 = 0.3;
    Design(state, c);
}
BENCHMARK(BM_AutoDesignWall20)->Unit(benchmark::kMillisecond)->UseRealTime();

} // namespace
