// Speed of the whole clipboard text of a case, the sheet as text lines as the copy command
// builds it (goal: under 10 us for the default case).
#include "GeneratedWalls.h"
#include "calc/Calculate.h"
#include "model/BarTable.h"
#include "model/RTData.h"
#include "sheet/Sheet.h"

#include <benchmark/benchmark.h>

namespace {

// The copy command's work: the calculation and the text of its sheet.
void CopyText(const CRTData& c, const CBarTable& bars) {
    const std::wstring text = SheetText(c, Calculate(c, bars));
    benchmark::DoNotOptimize(text.data());
}

void BM_SheetTextDefaultCase(benchmark::State& state) {
    const CBarTable bars = LoadBarTable(TARVO_BIN_DIR "/reinf.txt").table;
    const CRTData c;
    for (auto _ : state)
        CopyText(c, bars);
}
BENCHMARK(BM_SheetTextDefaultCase)->Unit(benchmark::kMicrosecond);

void BM_SheetTextGeneratedWall(benchmark::State& state) {
    const CBarTable bars = LoadBarTable(TARVO_BIN_DIR "/reinf.txt").table;
    const std::vector<CRTData> walls = GeneratedWalls(600);
    std::size_t i = 0;
    for (auto _ : state) {
        CopyText(walls[i], bars);
        i = i + 1 == walls.size() ? 0 : i + 1;
    }
}
BENCHMARK(BM_SheetTextGeneratedWall)->Unit(benchmark::kMicrosecond);

} // namespace
