// Speed of one full design calculation (goal: under 0.3 us), of the default case and over a
// fixed set of 600 generated walls of every shape, one wall per iteration.
#include "GeneratedWalls.h"
#include "calc/Calculate.h"
#include "model/BarTable.h"
#include "model/RTData.h"

#include <benchmark/benchmark.h>

namespace {

void BM_CalculateDefaultCase(benchmark::State& state) {
    const CBarTable bars = LoadBarTable(TARVO_BIN_DIR "/reinf.txt").table;
    const CRTData c;
    for (auto _ : state) {
        CDesignResult r = Calculate(c, bars);
        benchmark::DoNotOptimize(r);
    }
}
BENCHMARK(BM_CalculateDefaultCase);

void BM_CalculateGeneratedWall(benchmark::State& state) {
    const CBarTable bars = LoadBarTable(TARVO_BIN_DIR "/reinf.txt").table;
    const std::vector<CRTData> walls = GeneratedWalls(600);
    std::size_t i = 0;
    for (auto _ : state) {
        CDesignResult r = Calculate(walls[i], bars);
        benchmark::DoNotOptimize(r);
        i = i + 1 == walls.size() ? 0 : i + 1;
    }
}
BENCHMARK(BM_CalculateGeneratedWall);

} // namespace
