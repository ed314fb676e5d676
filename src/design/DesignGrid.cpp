/*
 * Builds a case's default design grid and checks any grid for faults before a section is looked
 * at. DefaultDesignGrid reads the case's wall height, H1 and H2 and fills every range in whole
 * centimetres. CheckDesignGrid walks the dimensions in grid order, then the three members, then
 * the two prices. It returns the first fault it meets, in Japanese and English, each text prefixed
 * by the variable's name.
 */
#include "design/DesignGrid.h"

#include <cmath>
#include <utility>

namespace {

// A length of the case in whole centimetres, to the nearest.
int Centimetres(double metres) {
    return static_cast<int>(std::lround(metres * 100));
}

// More values than this in one range is taken for a mistyped range.
constexpr int kMostValues = 2000;

CGridFault Fault(const std::string& name, const wchar_t* ja, const char* en) {
    return {std::wstring(name.begin(), name.end()) + L": " + ja, name + ": " + en};
}

std::optional<CGridFault> CheckRange(const std::string& name, int from, int to, int step,
                                     int least) {
    if (step <= 0)
        return Fault(name, L"刻みは 0 より大きくしてください", "the step must be above 0");
    if (to < from)
        return Fault(name, L"終わりが始めより小さくなっています",
                     "the range ends before it starts");
    if (from < least)
        return Fault(
            name, least > 0 ? L"厚さは 0 より大きくしてください" : L"長さは 0 以上にしてください",
            least > 0 ? "a thickness must be above 0" : "a length must not be below 0");
    // The range holds (to - from) / step + 1 values, so 0 to 9995 by 5 (2000 values) passes and 0
    // to 10000 by 5 (2001 values) fails.
    if ((to - from) / step >= kMostValues)
        return Fault(name, L"値が多すぎます（2000 個まで）", "too many values (2000 at most)");
    return std::nullopt;
}

} // namespace

CDesignGrid DefaultDesignGrid(const CRTData& c) {
    // An H1 above 2.0 m raises the least T1 from 15 to 20 cm and the least base thickness from 20
    // to 25 cm.
    const bool high = c.m_H1 > 2.0;
    const int height = Centimetres(c.WallHeight());
    CDesignGrid grid;
    grid[DesignDimension::T1] = {false, high ? 20 : 15, 50, 5};
    grid[DesignDimension::T2] = {false, 0, 60, 5};
    const int dMin = high ? 25 : 20;
    const int h2 = Centimetres(c.m_H2);
    // D2 never runs past H2 nor past 120 cm; when H2 rounds below dMin the range ends before it
    // starts, and CheckDesignGrid reports it.
    grid[DesignDimension::D2] = {false, dMin, h2 < 120 ? h2 : 120, 5};
    // D1 copies D2's range; it is used only when d1EqualsD2 is cleared.
    grid[DesignDimension::D1] = grid[DesignDimension::D2];
    grid[DesignDimension::L1] = {false, 0, height, 5};
    // Integer halving: a height of 250 cm gives L2 up to 375, and one of 255 cm gives up to 382.
    grid[DesignDimension::L2] = {false, 0, height * 3 / 2, 5};
    return grid;
}

const char* DimensionName(DesignDimension d) {
    // Indexed by the enumerator's value, so the array must follow the enum's order T1 ... L2.
    static const char* const names[kDesignDimensions] = {"T1", "T2", "D2", "D1", "L1", "L2"};
    return names[static_cast<int>(d)];
}

const char* PitchName(int member) {
    static const char* const names[kDesignMembers] = {"pitch_wall", "pitch_toe", "pitch_heel"};
    return names[member];
}

const char* BarName(int member) {
    static const char* const names[kDesignMembers] = {"bar_wall", "bar_toe", "bar_heel"};
    return names[member];
}

std::optional<CGridFault> CheckDesignGrid(const CDesignGrid& grid) {
    for (int i = 0; i < kDesignDimensions; ++i) {
        const auto d = static_cast<DesignDimension>(i);
        const CDimensionRange& r = grid.dimensions[i];
        // A fixed range is never used, and D1 takes D2's values when d1EqualsD2 is set, so neither
        // is checked.
        if (r.fixed || (d == DesignDimension::D1 && grid.d1EqualsD2))
            continue;
        // Lengths, and a T2 counted above T1, may start at 0; every other dimension is a thickness
        // and must start at 1 cm or more.
        const bool length = d == DesignDimension::L1 || d == DesignDimension::L2;
        const bool offset = d == DesignDimension::T2 && grid.t2AboveT1;
        if (auto fault =
                CheckRange(DimensionName(d), r.from, r.to, r.step, length || offset ? 0 : 1))
            return fault;
    }
    for (int m = 0; m < kDesignMembers; ++m) {
        const CMemberGrid& member = grid.members[m];
        if (member.pitchFixed)
            continue;
        // A free member with no pitch would have no option, which would leave the grid with no
        // section.
        if (member.pitches.empty())
            return Fault(PitchName(m), L"間隔がありません", "no pitch");
        if (member.pitches.size() > kMostValues)
            return Fault(PitchName(m), L"値が多すぎます（2000 個まで）",
                         "too many values (2000 at most)");
        for (int pitch : member.pitches)
            if (pitch <= 0)
                return Fault(PitchName(m), L"間隔は 0 より大きくしてください",
                             "a pitch must be above 0");
    }
    const std::pair<const char*, double> prices[] = {{"price-concrete", grid.priceConcrete},
                                                     {"price-steel", grid.priceSteel}};
    for (const auto& [name, price] : prices)
        if (!(price >= 0) || std::isinf(price))
            return Fault(name, L"単価は 0 以上の数値にしてください",
                         "a price must be a number not below 0");
    return std::nullopt;
}
