/*
 * Expands a checked design grid for one case into the shapes and member choices the search walks.
 * Build first runs CheckDesignGrid and bounds the product of the range sizes. It then lists the
 * heads (T1, T2, D2 and D1 that fit together) and the L1 and L2 values. For each member it lists
 * every bar and pitch with its steel per metre, plus an index order by that steel. A shape number
 * packs a head, an L1 index and an L2 index, L2 fastest; IsSection and ApplyShape unpack it the
 * same way.
 */
#include "design/DesignSpace.h"

#include "design/SectionCost.h"

#include <algorithm>
#include <cmath>

namespace {

// More shapes than this are taken for a mistyped grid: their numbers and bounds are held in
// memory during the search.
constexpr std::size_t kMostShapes = 20'000'000;

// A length of the case in centimetres, rounded up: the least whole centimetre not below it.
int CentimetresUp(double metres) {
    // The 1e-6 keeps a product that floating point leaves just above a whole number from rounding
    // up one more centimetre.
    return static_cast<int>(std::ceil(metres * 100 - 1e-6));
}

std::vector<int> RangeValues(const CDimensionRange& r) {
    std::vector<int> values;
    // Values run from, from + step, ... while not above to: 0 to 60 by 5 gives 13 values, and 0 to
    // 62 by 5 also stops at 60.
    for (int v = r.from; v <= r.to; v += r.step)
        values.push_back(v);
    return values;
}

// The values of a dimension in m: the range's, or the case's own value when it is fixed.
std::vector<double> Values(const CDimensionRange& r, double caseValue) {
    if (r.fixed)
        return {caseValue};
    std::vector<double> values;
    for (int v : RangeValues(r))
        values.push_back(v / 100.0);
    return values;
}

// Single bars in the table's order, then the offered pairs the table resolves.
std::vector<std::wstring> TableBars(const CBarTable& bars) {
    std::vector<std::wstring> list;
    for (const BARDATA& row : bars.rows) {
        // A row whose first data value is 0 ends the single bars; rows after it are not read.
        if (row.nData[0] == 0)
            break;
        list.emplace_back(row.szName);
    }
    for (const wchar_t* offered : kOfferedBarDesignations) {
        const std::wstring bar = offered;
        // Only designations with a '+' are added here, so no single bar is listed twice, and only
        // those the table gives an area.
        if (bar.find(L'+') != std::wstring::npos && bars.Area(bar) > 0)
            list.push_back(bar);
    }
    return list;
}

} // namespace

std::optional<CDesignSpace> CDesignSpace::Build(const CRTData& c, const CDesignGrid& grid,
                                                const CBarTable& bars, CGridFault& fault) {
    if (std::optional<CGridFault> f = CheckDesignGrid(grid)) {
        fault = *f;
        return std::nullopt;
    }
    // Counted in a double so that six large ranges cannot overflow; the bound applies to the
    // ranges before any head is dropped.
    double most = 1;
    for (int i = 0; i < kDesignDimensions; ++i) {
        const CDimensionRange& r = grid.dimensions[i];
        const bool equalsD2 = i == static_cast<int>(DesignDimension::D1) && grid.d1EqualsD2;
        most *= r.fixed || equalsD2 ? 1 : RangeValues(r).size();
    }
    if (most > kMostShapes) {
        fault = {L"断面の形が多すぎます（2000 万まで）。範囲を狭めるか刻みを大きくしてください",
                 "too many shapes (20 million at most): narrow a range or widen a step"};
        return std::nullopt;
    }
    CDesignSpace space;
    const CDimensionRange& t1 = grid[DesignDimension::T1];
    const CDimensionRange& t2 = grid[DesignDimension::T2];
    const CDimensionRange& d2 = grid[DesignDimension::D2];
    const CDimensionRange& d1 = grid[DesignDimension::D1];
    const int t3 = CentimetresUp(c.m_T3);
    const std::vector<double> t1Values = Values(t1, c.m_T1);
    for (std::size_t i = 0; i < t1Values.size(); ++i) {
        const double T1 = t1Values[i];
        // T2 in whole centimetres above T1 where both come from the grid.
        std::vector<double> t2Values;
        if (t2.fixed) {
            t2Values = {c.m_T2};
        } else {
            // T1's index i in t1Values is also its index in RangeValues(t1), so the exact
            // centimetre value is taken rather than recomputed from metres.
            const int t1cm = t1.fixed ? CentimetresUp(T1) : RangeValues(t1)[i];
            for (int v : RangeValues(t2)) {
                const int t2cm = grid.t2AboveT1 ? t1cm + v : v;
                // Keeps T2 at least T1 + T3 in both modes, with T3 rounded up to a centimetre:
                // with T1 at 30 cm and T3 of 2 cm, offset 0 is dropped and offset 5 gives T2 =
                // 0.35 m.
                if (t2cm - t1cm < t3)
                    continue;
                // With a fixed T1 the offset is added to the case's own T1, so T2 - T1 is exactly
                // the grid's offset.
                t2Values.push_back(grid.t2AboveT1 && t1.fixed ? T1 + v / 100.0 : t2cm / 100.0);
            }
        }
        for (double T2 : t2Values) {
            // Drops any T2 below T1, as a fixed T2 from the case can be.
            if (T2 < T1)
                continue;
            for (double D2 : Values(d2, c.m_D2)) {
                // A base thicker than H2 is dropped; with d1EqualsD2 set, D1 is D2 itself,
                // otherwise only D1 values not above D2 make a head.
                if (D2 > c.m_H2)
                    continue;
                const std::vector<double> d1Values =
                    grid.d1EqualsD2 ? std::vector<double>{D2} : Values(d1, c.m_D1);
                for (double D1 : d1Values)
                    if (D1 <= D2)
                        space.m_heads.push_back({T1, T2, D2, D1});
            }
        }
    }
    space.m_l1 = Values(grid[DesignDimension::L1], c.m_L1);
    space.m_l2 = Values(grid[DesignDimension::L2], c.m_L2);

    std::uint64_t choices = 1;
    for (int m = 0; m < kDesignMembers; ++m) {
        const int slot = m; // the members are the slots SLOT_WALL, SLOT_TOE, SLOT_HEEL
        const CMemberGrid& member = grid.members[m];
        const std::vector<std::wstring> barList =
            member.barFixed ? std::vector<std::wstring>{c.m_strBar[slot]} : TableBars(bars);
        const std::vector<int> pitches =
            member.pitchFixed ? std::vector<int>{c.m_nPitch[slot]} : member.pitches;
        std::vector<CMemberOption>& options = space.m_options[m];
        // Bar outer, pitch inner, so order numbers the options bar after bar, each bar's pitches
        // in turn.
        for (const std::wstring& bar : barList)
            for (int pitch : pitches)
                options.push_back({bar, pitch, SteelPerLength(bars, bar, pitch),
                                   static_cast<int>(options.size())});
        std::vector<int>& byMass = space.m_byMass[m];
        for (std::size_t i = 0; i < options.size(); ++i)
            byMass.push_back(static_cast<int>(i));
        // stable_sort keeps the grid's order among options of equal steel, so ties follow order.
        std::stable_sort(byMass.begin(), byMass.end(), [&](int a, int b) {
            return options[a].steelPerLength < options[b].steelPerLength;
        });
        // A member without any option makes choices 0, and Build then reports that the ranges hold
        // no section.
        choices *= options.size();
    }

    std::uint64_t sections = 0;
    for (double L1 : space.m_l1)
        for (double L2 : space.m_l2)
            sections += !(L1 <= 0 && L2 <= 0);
    space.m_sections = sections * space.m_heads.size() * choices;
    if (space.m_sections == 0) {
        fault = {L"範囲の中に断面がありません", "the ranges hold no section"};
        return std::nullopt;
    }
    return space;
}

bool CDesignSpace::IsSection(std::size_t shape) const {
    // shape = head × (L1 count × L2 count) + L1 index × L2 count + L2 index; with 3 L1 and 4 L2
    // values, shape 17 is head 1, L1 index 1, L2 index 1.
    const double L1 = m_l1[shape / m_l2.size() % m_l1.size()];
    const double L2 = m_l2[shape % m_l2.size()];
    return !(L1 <= 0 && L2 <= 0);
}

void CDesignSpace::ApplyShape(std::size_t shape, CRTData& c) const {
    // Unpacks the shape as IsSection does; only the six dimensions are written, and everything
    // else in c stays.
    const CShapeHead& head = m_heads[shape / m_l2.size() / m_l1.size()];
    c.m_T1 = head.T1;
    c.m_T2 = head.T2;
    c.m_D2 = head.D2;
    c.m_D1 = head.D1;
    c.m_L1 = m_l1[shape / m_l2.size() % m_l1.size()];
    c.m_L2 = m_l2[shape % m_l2.size()];
}

void CDesignSpace::ApplyOption(int member, const CMemberOption& option, CRTData& c) {
    c.m_strBar[member] = option.bar;
    // member is used as the slot, which relies on the members being SLOT_WALL, SLOT_TOE and
    // SLOT_HEEL in that order.
    c.m_nPitch[member] = option.pitch;
}

double CDesignSpace::LeastSteel(const CRTData& c, int stemChoice) const {
    double steel = 0;
    for (int m = 0; m < kDesignMembers; ++m) {
        // The shape fixes each member's length, so taking each member's lightest option (the front
        // of m_byMass) gives the least total; a stem choice pins the stem only.
        const int choice = m == SLOT_WALL && stemChoice >= 0 ? stemChoice : m_byMass[m].front();
        steel += m_options[m][choice].steelPerLength * MemberLength(c, m);
    }
    return steel;
}
