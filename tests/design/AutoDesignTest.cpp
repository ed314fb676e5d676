// The automatic design against a plain enumeration of every section of small grids: the same
// best sections, the same front, the same verdict when nothing passes; whatever the number of
// threads, and without touching the starting case.
#include "design/AutoDesign.h"
#include "NamedWalls.h"
#include "calc/Calculate.h"
#include "design/DesignSpace.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <limits>
#include <optional>
#include <sstream>
#include <tuple>

namespace {

// Three bars give five designations with their pairs: small enough to enumerate every section.
CBarTable SmallBarTable() {
    std::istringstream in("BarGrade area,dia,ft-long,ft-short,perimeter,mass,fy\n"
                          "D10 SD295 71,95,195,295,30,560,295\n"
                          "D13 SD295 127,127,195,295,40,995,295\n"
                          "D16 SD295 199,159,195,295,50,1560,295\n");
    return LoadBarTable(in).table;
}

const std::vector<std::wstring> kBars = {L"D10", L"D13", L"D16", L"D10+D13", L"D13+D16"};

CDesignGrid SmallGrid(const CRTData& c, int t1From, int t1To, int l1To, int l2From, int l2To) {
    CDesignGrid grid = DefaultDesignGrid(c);
    grid[DesignDimension::T1] = {false, t1From, t1To, 10};
    grid[DesignDimension::T2] = {false, 0, 20, 10};
    grid[DesignDimension::D2].step = 10;
    grid[DesignDimension::L1] = {false, 0, l1To, 25};
    grid[DesignDimension::L2] = {false, l2From, l2To, 25};
    for (CMemberGrid& m : grid.members)
        m.pitches = {150, 300};
    return grid;
}

struct CEnumerated {
    CRTData c;
    CSectionCost cost;
    std::tuple<double, double, double> key; // cost, volume, B
};

std::vector<int> Values(const CDimensionRange& r) {
    std::vector<int> v;
    for (int x = r.from; x <= r.to; x += r.step)
        v.push_back(x);
    return v;
}

// Every section of the grid in the grid's order, each shape's cheapest passing section kept
// (the first of equal cost, volume and base width).
std::vector<CEnumerated> EnumerateShapes(const CRTData& start, const CDesignGrid& grid,
                                         const CBarTable& bars) {
    std::vector<CEnumerated> shapes;
    const int t3 = static_cast<int>(start.m_T3 * 100 + 0.5);
    for (int t1 : Values(grid[DesignDimension::T1]))
        for (int off : Values(grid[DesignDimension::T2]))
            for (int d2 : Values(grid[DesignDimension::D2]))
                for (int l1 : Values(grid[DesignDimension::L1]))
                    for (int l2 : Values(grid[DesignDimension::L2])) {
                        if (off < t3 || d2 / 100.0 > start.m_H2 || (l1 == 0 && l2 == 0))
                            continue;
                        CRTData c = start;
                        c.m_T1 = t1 / 100.0;
                        c.m_T2 = (t1 + off) / 100.0;
                        c.m_D1 = c.m_D2 = d2 / 100.0;
                        c.m_L1 = l1 / 100.0;
                        c.m_L2 = l2 / 100.0;
                        std::optional<CEnumerated> best;
                        for (int choice = 0; choice < 1000; ++choice) {
                            int rest = choice;
                            for (int m = 0; m < 3; ++m) {
                                const int option = rest % 10;
                                rest /= 10;
                                c.m_strBar[2 - m] = kBars[option / 2];
                                c.m_nPitch[2 - m] = grid.members[2 - m].pitches[option % 2];
                            }
                            if (!c.Validate().empty() || !AllChecksOK(Calculate(c, bars)))
                                continue;
                            CEnumerated e{
                                c, SectionCost(c, bars, grid.priceConcrete, grid.priceSteel), {}};
                            e.key = {e.cost.cost, e.cost.volume, c.m_T2 + c.m_L1 + c.m_L2};
                            if (!best || e.key < best->key)
                                best = e;
                        }
                        if (best)
                            shapes.push_back(*best);
                    }
    return shapes;
}

void ExpectSameSection(const CRTData& a, const CRTData& b) {
    EXPECT_EQ(std::make_tuple(a.m_T1, a.m_T2, a.m_D1, a.m_D2, a.m_L1, a.m_L2),
              std::make_tuple(b.m_T1, b.m_T2, b.m_D1, b.m_D2, b.m_L1, b.m_L2));
    for (int m = 0; m < 3; ++m) {
        EXPECT_EQ(a.m_strBar[m], b.m_strBar[m]) << m;
        EXPECT_EQ(a.m_nPitch[m], b.m_nPitch[m]) << m;
    }
}

struct CWallCase {
    const char* name;
    CRTData wall;
    int t1From, t1To, l1To, l2From, l2To;
};

std::vector<CWallCase> Walls() {
    CRTData low; // the default 1.5 m wall
    CRTData seismic = low;
    seismic.m_kh1 = 0.2;
    seismic.m_kh2 = 0.25;
    CRTData sloped = SlopedBatterWall();
    return {
        {"Wall35 without seismic levels", Wall35(), 20, 30, 50, 100, 200},
        {"default wall", low, 15, 25, 75, 25, 150},
        {"default wall at both seismic levels", seismic, 15, 25, 75, 25, 300},
        {"sloped backfill, battered front", sloped, 20, 30, 50, 50, 200},
    };
}

TEST(AutoDesign, FindsTheBestShapesAndTheFrontOfAPlainEnumeration) {
    const CBarTable bars = SmallBarTable();
    for (const CWallCase& w : Walls()) {
        SCOPED_TRACE(w.name);
        const CDesignGrid grid = SmallGrid(w.wall, w.t1From, w.t1To, w.l1To, w.l2From, w.l2To);
        std::vector<CEnumerated> all = EnumerateShapes(w.wall, grid, bars);
        ASSERT_FALSE(all.empty());
        std::stable_sort(all.begin(), all.end(),
                         [](const CEnumerated& a, const CEnumerated& b) { return a.key < b.key; });
        const CDesignOutcome o = AutoDesign(w.wall, grid, bars, 2);
        ASSERT_EQ(o.status, CDesignOutcome::Status::Designed);
        EXPECT_EQ(o.feasible > 0, true);
        ASSERT_EQ(o.best.size(), std::min<std::size_t>(10, all.size()));
        for (std::size_t i = 0; i < o.best.size(); ++i) {
            SCOPED_TRACE(i);
            ExpectSameSection(o.best[i].c, all[i].c);
            EXPECT_EQ(o.best[i].cost.cost, all[i].cost.cost);
        }
        // The front: the shapes no other beats in volume and steel, within 5 % of the best.
        std::vector<std::pair<double, double>> front;
        for (const CEnumerated& e : all) {
            const bool beaten = std::any_of(all.begin(), all.end(), [&](const CEnumerated& q) {
                return q.cost.volume <= e.cost.volume && q.cost.steel <= e.cost.steel &&
                       (q.cost.volume < e.cost.volume || q.cost.steel < e.cost.steel);
            });
            if (!beaten && e.cost.cost <= all.front().cost.cost * 1.05)
                front.emplace_back(e.cost.volume, e.cost.steel);
        }
        std::sort(front.begin(), front.end());
        front.erase(std::unique(front.begin(), front.end()), front.end());
        std::vector<std::pair<double, double>> found;
        for (const CDesignedSection& s : o.front)
            found.emplace_back(s.cost.volume, s.cost.steel);
        EXPECT_EQ(found, front);
        ASSERT_TRUE(o.chosenOnFront);
        ExpectSameSection(o.front[*o.chosenOnFront].c, o.best.front().c);
    }
}

TEST(AutoDesign, EverySectionItReturnsPassesTheChecksOfTheSheet) {
    const CBarTable bars = SmallBarTable();
    for (const CWallCase& w : Walls()) {
        SCOPED_TRACE(w.name);
        const CDesignGrid grid = SmallGrid(w.wall, w.t1From, w.t1To, w.l1To, w.l2From, w.l2To);
        const CDesignOutcome o = AutoDesign(w.wall, grid, bars, 1);
        ASSERT_EQ(o.status, CDesignOutcome::Status::Designed);
        std::vector<CDesignedSection> sections = o.best;
        sections.insert(sections.end(), o.front.begin(), o.front.end());
        for (CDesignedSection& s : sections) {
            EXPECT_TRUE(s.c.Validate().empty());
            EXPECT_TRUE(AllChecksOK(Calculate(s.c, bars)));
            EXPECT_EQ(s.cost.cost,
                      SectionCost(s.c, bars, grid.priceConcrete, grid.priceSteel).cost);
        }
    }
}

TEST(AutoDesign, GivesTheSameOutcomeOnOneAndOnTwoThreadsAndLeavesTheCaseAlone) {
    CRTData wall = Wall35();
    wall.m_kh1 = 0.2;
    wall.m_kh2 = 0.25;
    const CRTData before = wall;
    CDesignGrid grid = DefaultDesignGrid(wall);
    grid[DesignDimension::L1].step = 10;
    grid[DesignDimension::L2].step = 10;
    const CDesignOutcome one = AutoDesign(wall, grid, SmallBarTable(), 1);
    const CDesignOutcome two = AutoDesign(wall, grid, SmallBarTable(), 2);
    EXPECT_EQ(wall, before);
    ASSERT_EQ(one.status, CDesignOutcome::Status::Designed);
    ASSERT_EQ(one.best.size(), two.best.size());
    for (std::size_t i = 0; i < one.best.size(); ++i)
        EXPECT_EQ(one.best[i].c, two.best[i].c);
    ASSERT_EQ(one.front.size(), two.front.size());
    for (std::size_t i = 0; i < one.front.size(); ++i)
        EXPECT_EQ(one.front[i].c, two.front[i].c);
    EXPECT_EQ(one.chosenOnFront, two.chosenOnFront);
    EXPECT_EQ(std::make_tuple(one.sections, one.calculated, one.feasible),
              std::make_tuple(two.sections, two.calculated, two.feasible));
}

// Whether the check belongs to member m (stem 0, toe 1, heel 2): its steel, balanced steel,
// shear and stress ratio, long-term and at both seismic levels. Every other check is one of
// the wall's stability, which no bar changes.
bool IsCheckOfMember(int id, int m) {
    constexpr int kChecksPerMember = 4;
    for (CheckId first :
         {CheckId::WallSteel, CheckId::ModerateWallSteel, CheckId::LargeWallSteel}) {
        const int from = static_cast<int>(first) + m * kChecksPerMember;
        if (id >= from && id < from + kChecksPerMember)
            return true;
    }
    return false;
}

bool IsStabilityCheck(int id) {
    return !IsCheckOfMember(id, 0) && !IsCheckOfMember(id, 1) && !IsCheckOfMember(id, 2);
}

// The printed checks chosen by `of`: whether they all pass, and the highest utilisation.
template <typename Of> std::pair<bool, double> Worst(const CDesignResult& r, Of of) {
    bool ok = true;
    double worst = -std::numeric_limits<double>::infinity();
    for (int id = 0; id < kCheckCount; ++id) {
        const CJudgedCheck& check = r.checks[id];
        if (!check.printed || !of(id))
            continue;
        ok = ok && check.ok;
        worst = std::max(worst, check.utilisation);
    }
    return {ok, worst};
}

// How near a shape comes to passing: a shape that does not stand (a stability check fails, or
// the wall overturns) misses by its worst stability check, whatever its bars; a shape that
// stands misses by its worst failing member, each member at the bar and pitch that comes
// nearest to passing (the lowest utilisation of its worst check).
double ShapeMiss(CRTData c, const CDesignSpace& space, const CBarTable& bars) {
    for (int m = 0; m < 3; ++m)
        CDesignSpace::ApplyOption(m, space.Options(m).front(), c);
    const CDesignResult r = Calculate(c, bars);
    const auto [stands, stabilityWorst] = Worst(r, IsStabilityCheck);
    if (!stands || r.overturnFailure)
        return stabilityWorst;
    double miss = -std::numeric_limits<double>::infinity();
    for (int m = 0; m < 3; ++m) {
        bool passes = false;
        double nearest = std::numeric_limits<double>::infinity();
        for (const CMemberOption& option : space.Options(m)) {
            CDesignSpace::ApplyOption(m, option, c);
            const auto [ok, worst] =
                Worst(Calculate(c, bars), [m](int id) { return IsCheckOfMember(id, m); });
            passes = passes || ok;
            nearest = std::min(nearest, worst);
        }
        if (!passes)
            miss = std::max(miss, nearest);
    }
    return miss;
}

TEST(AutoDesign, NamesTheNearestMissWhenNothingPasses) {
    // No base on the grid keeps the bearing pressure this low, and none keeps the wall from
    // sliding in the large earthquake: no shape stands. With only the smallest bar, the shapes
    // stand and their members fail, long-term or at the moderate level.
    CRTData lowBearing = Wall35();
    lowBearing.m_fe = 20;
    CRTData seismic = Wall35();
    seismic.m_kh1 = 0.2;
    seismic.m_kh2 = 0.25;
    CRTData moderate = Wall35();
    moderate.m_kh1 = 0.2;
    std::istringstream smallestOnly("BarGrade area,dia,ft-long,ft-short,perimeter,mass,fy\n"
                                    "D10 SD295 71,95,195,295,30,560,295\n");
    const CBarTable smallest = LoadBarTable(smallestOnly).table;
    const struct {
        const char* name;
        CRTData wall;
        CBarTable bars;
    } cases[] = {
        {"bearing pressure", lowBearing, SmallBarTable()},
        {"heel at both seismic levels", seismic, SmallBarTable()},
        {"only the smallest bar, long term", Wall35(), smallest},
        {"only the smallest bar, moderate level", moderate, smallest},
    };
    for (const auto& k : cases) {
        SCOPED_TRACE(k.name);
        const CBarTable& bars = k.bars;
        const CDesignGrid grid = SmallGrid(k.wall, 20, 30, 50, 200, 325);
        EXPECT_TRUE(EnumerateShapes(k.wall, grid, bars).empty());
        // The nearest miss is that of the shape that comes nearest to passing.
        CGridFault fault;
        const std::optional<CDesignSpace> space = CDesignSpace::Build(k.wall, grid, bars, fault);
        ASSERT_TRUE(space);
        double nearest = std::numeric_limits<double>::infinity();
        for (std::size_t shape = 0; shape < space->ShapeCount(); ++shape) {
            CRTData c = k.wall;
            space->ApplyShape(shape, c);
            if (space->IsSection(shape) && c.Validate().empty())
                nearest = std::min(nearest, ShapeMiss(c, *space, bars));
        }
        for (int threads : {1, 2}) {
            const CDesignOutcome o = AutoDesign(k.wall, grid, bars, threads);
            ASSERT_EQ(o.status, CDesignOutcome::Status::NothingFeasible);
            EXPECT_TRUE(o.best.empty());
            EXPECT_EQ(o.feasible, 0u);
            ASSERT_TRUE(o.nearestMiss);
            ASSERT_TRUE(o.nearestMiss->check);
            const CDesignResult r = Calculate(o.nearestMiss->c, bars);
            EXPECT_FALSE(r.Check(*o.nearestMiss->check).ok);
            EXPECT_EQ(r.Check(*o.nearestMiss->check).utilisation, o.nearestMiss->utilisation);
            EXPECT_GT(o.nearestMiss->utilisation, 1.0);
            EXPECT_EQ(o.nearestMiss->utilisation, nearest);
        }
    }
}

TEST(AutoDesign, RefusesAGridWithAFaultAndNamesTheVariable) {
    const CRTData wall = Wall35();
    struct CFault {
        const char* variable;
        void (*spoil)(CDesignGrid&);
    };
    const CFault faults[] = {
        {"T1", [](CDesignGrid& g) { g[DesignDimension::T1].step = 0; }},
        {"L2", [](CDesignGrid& g) { g[DesignDimension::L2].to = -5; }},
        {"T1", [](CDesignGrid& g) { g[DesignDimension::T1].from = 0; }},
        {"L1",
         [](CDesignGrid& g) {
             g[DesignDimension::L1] = {false, -10, 50, 5};
         }},
        {"D2",
         [](CDesignGrid& g) {
             g[DesignDimension::D2] = {false, 1, 100000, 1};
         }},
        {"pitch_toe",
         [](CDesignGrid& g) {
             g.members[SLOT_TOE].pitches = {100, 0};
         }},
        {"pitch_heel", [](CDesignGrid& g) { g.members[SLOT_HEEL].pitches.clear(); }},
        {"price-steel", [](CDesignGrid& g) { g.priceSteel = -1; }},
        {"price-concrete", [](CDesignGrid& g) { g.priceConcrete = std::nan(""); }},
    };
    for (const CFault& f : faults) {
        CDesignGrid grid = DefaultDesignGrid(wall);
        f.spoil(grid);
        const CDesignOutcome o = AutoDesign(wall, grid, SmallBarTable(), 1);
        EXPECT_EQ(o.status, CDesignOutcome::Status::Refused) << f.variable;
        EXPECT_EQ(o.fault.en.rfind(std::string(f.variable) + ": ", 0), 0u) << o.fault.en;
    }
    // A grid whose every thickness lies above the embedment holds no section.
    CDesignGrid deep = DefaultDesignGrid(wall);
    deep[DesignDimension::D2] = {false, 60, 80, 5};
    EXPECT_EQ(AutoDesign(wall, deep, SmallBarTable(), 1).status, CDesignOutcome::Status::Refused);
    // A case that fails the input check is no start.
    CRTData bad = wall;
    bad.m_fe = 0;
    EXPECT_EQ(AutoDesign(bad, DefaultDesignGrid(bad), SmallBarTable(), 1).status,
              CDesignOutcome::Status::Refused);
}

TEST(AutoDesign, StopsWhenTheProgressAsksToCancel) {
    const CRTData wall = Wall35();
    int calls = 0;
    const CDesignOutcome o =
        AutoDesign(wall, DefaultDesignGrid(wall), SmallBarTable(), 2, [&](double share) {
            EXPECT_GE(share, 0.0);
            EXPECT_LE(share, 1.0);
            return ++calls < 3;
        });
    EXPECT_EQ(o.status, CDesignOutcome::Status::Cancelled);
    EXPECT_EQ(calls, 3);
}

// The rules the search prunes with: the stem's checks depend on T1, T2 and D2 alone, and each
// member's checks on its own bar and pitch alone.
TEST(AutoDesign, StemChecksDependOnTheStemAloneAndEachMemberOnItsOwnBar) {
    CRTData wall = Wall35();
    wall.m_kh1 = 0.2;
    wall.m_kh2 = 0.25;
    const CBarTable bars = SmallBarTable();
    auto part = [](const CDesignResult& r, CheckId first) {
        std::vector<std::tuple<double, double, bool, bool>> checks;
        for (CheckId level : {first, static_cast<CheckId>(static_cast<int>(first) + 12),
                              static_cast<CheckId>(static_cast<int>(first) + 27)})
            for (int k = 0; k < 4; ++k) {
                const CJudgedCheck& c = r.Check(static_cast<CheckId>(static_cast<int>(level) + k));
                checks.emplace_back(c.value, c.limit, c.ok, c.printed);
            }
        return checks;
    };
    const auto stem = part(Calculate(wall, bars), CheckId::WallSteel);
    CRTData other = wall;
    other.m_L1 = 0.2;
    other.m_L2 = 2.7;
    other.m_D1 = 0.3;
    other.m_strBar[SLOT_TOE] = L"D10";
    other.m_nPitch[SLOT_HEEL] = 300;
    EXPECT_EQ(part(Calculate(other, bars), CheckId::WallSteel), stem);
    CRTData heelBar = wall;
    heelBar.m_strBar[SLOT_WALL] = L"D13+D16";
    heelBar.m_nPitch[SLOT_TOE] = 100;
    EXPECT_EQ(part(Calculate(heelBar, bars), CheckId::HeelSteel),
              part(Calculate(wall, bars), CheckId::HeelSteel));
}

TEST(DesignGrid, DefaultsFollowTheWallHeight) {
    CRTData low;
    low.m_H1 = 2.0;
    low.m_H2 = 0.5;
    const CDesignGrid a = DefaultDesignGrid(low);
    EXPECT_EQ(a[DesignDimension::T1].from, 15);
    EXPECT_EQ(a[DesignDimension::D2].from, 20);
    EXPECT_EQ(a[DesignDimension::D2].to, 50);
    EXPECT_EQ(a[DesignDimension::L1].to, 250);
    EXPECT_EQ(a[DesignDimension::L2].to, 375);
    CRTData high = low;
    high.m_H1 = 2.01;
    high.m_H2 = 1.6;
    const CDesignGrid b = DefaultDesignGrid(high);
    EXPECT_EQ(b[DesignDimension::T1].from, 20);
    EXPECT_EQ(b[DesignDimension::D2].from, 25);
    EXPECT_EQ(b[DesignDimension::D2].to, 120);
    EXPECT_EQ(b[DesignDimension::T1].to, 50);
    EXPECT_EQ(b[DesignDimension::T2].to, 60);
}

TEST(SectionCost, AddsConcreteAndSteelAtTheirPrices) {
    CRTData c; // T1 .20 T2 .25 D .20 H 1.5 L1 .30 L2 .90; D10+D13 @200, D13 @200 twice
    c.m_strBar[SLOT_WALL] = L"D13";
    const CBarTable bars = SmallBarTable();
    const CSectionCost cost = SectionCost(c, bars, 30000, 200);
    EXPECT_DOUBLE_EQ(cost.volume, 0.225 * 1.3 + 0.2 * 1.2 + 0.25 * 0.2);
    // 127 mm^2 at 7.85 g/m per mm^2 and five bars a metre: 4.98475 kg per m of member.
    EXPECT_DOUBLE_EQ(cost.steel, 4.98475 * (1.3 + 0.3 + 0.9));
    EXPECT_DOUBLE_EQ(cost.cost, cost.volume * 30000 + cost.steel * 200);
    // A pair weighs the mean of its bars.
    EXPECT_DOUBLE_EQ(SteelPerLength(bars, L"D10+D13", 100), (71 + 127) / 2.0 * 7.85 / 100);
}

} // namespace
