// A shape's stability judged before its members are designed, and a result brought to another bar
// or pitch of one member by designing that member's sections again is, to the last bit, the result
// of the whole calculation: every judged check, and the sections of the member at every level, over
// walls that reach each branch of the bearing pressure, seismic levels bounded and unbounded, and a
// table whose seismic stresses are not usable or that does not know the bar.
#include "NamedWalls.h"
#include "ShippedBarTable.h"
#include "calc/Calculate.h"
#include "calc/DesignResult.h"
#include "model/BarTable.h"
#include "model/RTData.h"

#include <gtest/gtest.h>

#include <cstring>
#include <sstream>
#include <string>
#include <vector>

namespace {

// Equal bit for bit, so that a NaN equals itself and 0 differs from -0.
bool Same(double a, double b) {
    return std::memcmp(&a, &b, sizeof a) == 0;
}

void ExpectSameMember(const CMemberResult& got, const CMemberResult& want, const char* where) {
    SCOPED_TRACE(where);
    for (double CMemberResult::*field :
         {&CMemberResult::M, &CMemberResult::Q, &CMemberResult::D, &CMemberResult::d,
          &CMemberResult::j, &CMemberResult::a, &CMemberResult::ft, &CMemberResult::at,
          &CMemberResult::at_p, &CMemberResult::pt, &CMemberResult::Ptb, &CMemberResult::tau,
          &CMemberResult::rho})
        EXPECT_TRUE(Same(got.*field, want.*field)) << got.*field << " " << want.*field;
    EXPECT_EQ(got.grade, want.grade);
}

void ExpectSameSeismicMember(const CSeismicMember& got, const CSeismicMember& want,
                             const char* where) {
    ExpectSameMember(got.m, want.m, where);
    EXPECT_EQ(got.valid, want.valid) << where;
    EXPECT_EQ(got.barUsable, want.barUsable) << where;
}

void ExpectSameResult(const CDesignResult& got, const CDesignResult& want) {
    for (int i = 0; i < kCheckCount; ++i) {
        const CJudgedCheck& g = got.checks[i];
        const CJudgedCheck& w = want.checks[i];
        SCOPED_TRACE(CheckName(static_cast<CheckId>(i)).key);
        EXPECT_TRUE(Same(g.value, w.value)) << g.value << " " << w.value;
        EXPECT_TRUE(Same(g.limit, w.limit)) << g.limit << " " << w.limit;
        EXPECT_TRUE(Same(g.utilisation, w.utilisation)) << g.utilisation << " " << w.utilisation;
        EXPECT_EQ(g.ok, w.ok);
        EXPECT_EQ(g.printed, w.printed);
    }
    EXPECT_EQ(AllChecksOK(got), AllChecksOK(want));
    ExpectSameMember(got.wall, want.wall, "stem");
    ExpectSameMember(got.toe, want.toe, "toe");
    ExpectSameMember(got.heel, want.heel, "heel");
    for (const CSeismicResult CDesignResult::*level :
         {&CDesignResult::moderate, &CDesignResult::large}) {
        ExpectSameSeismicMember((got.*level).wall, (want.*level).wall, "seismic stem");
        ExpectSameSeismicMember((got.*level).toe, (want.*level).toe, "seismic toe");
        ExpectSameSeismicMember((got.*level).heel, (want.*level).heel, "seismic heel");
    }
}

// The short-term stress of D13 is missing and the yield stress of D16 lies below its long-term
// one: their members cannot be judged at those levels. D10 is not in the table.
CBarTable UnusableSeismicBars() {
    std::istringstream in("BarGrade  area,dia,long,short,perimeter,mass,yield\n"
                          "D13 SD295 127,127,195,0,40,995,295\n"
                          "D16 SD295 199,159,195,295,50,1560,180\n"
                          "D19 SD345 287,191,215,345,60,2250,345\n");
    return LoadBarTable(in).table;
}

CRTData AtBothLevels(CRTData c, double kh1, double kh2) {
    c.m_kh1 = kh1;
    c.m_kh2 = kh2;
    return c;
}

struct CWall {
    const char* name;
    CRTData c;
};

std::vector<CWall> Walls() {
    CRTData withoutToe = AtBothLevels(Wall35(), 0.2, 0.25);
    withoutToe.m_L1 = 0;
    CRTData negativeToe = Wall35();
    negativeToe.m_L1 = -0.1;
    return {
        {"Wall35", Wall35()},
        {"Wall35 at both levels", AtBothLevels(Wall35(), 0.2, 0.25)},
        {"Wall35, the large level unbounded", AtBothLevels(Wall35(), 0.2, 0.9)},
        {"Wall35 without a toe", withoutToe},
        {"Wall35 with a negative toe", negativeToe},
        {"default wall at both levels", AtBothLevels(CRTData(), 0.2, 0.25)},
        {"resultant outside the middle third, toe side", AtBothLevels(OutsideToeWall(), 0.2, 0.25)},
        {"overturning", AtBothLevels(OverturningWall(), 0.2, 0.25)},
        {"resultant outside the middle third, heel side", OutsideHeelWall()},
        {"zero point under the stem", AtBothLevels(HeelSideUnderStemWall(), 0.2, 0.25)},
        {"sloped backfill, battered front", AtBothLevels(SlopedBatterWall(), 0.15, 0.2)},
    };
}

TEST(RedesignWithBars, GivesTheWholeCalculationOfTheMembersNewBarAndPitch) {
    struct CTable {
        const char* name;
        CBarTable bars;
    };
    const CTable tables[] = {{"shipped", ShippedBarTable()},
                             {"unusable seismic stresses", UnusableSeismicBars()}};
    const std::wstring designations[] = {L"D10", L"D13", L"D16", L"D19", L"D13+D16", L"D19+D13"};
    const int pitches[] = {100, 150, 250};
    for (const CTable& table : tables)
        for (const CWall& wall : Walls()) {
            const CDesignResult start = Calculate(wall.c, table.bars);
            for (int slot : {SLOT_WALL, SLOT_TOE, SLOT_HEEL})
                for (const std::wstring& bar : designations)
                    for (int pitch : pitches) {
                        SCOPED_TRACE(::testing::Message()
                                     << table.name << ", " << wall.name << ", slot " << slot << ", "
                                     << std::string(bar.begin(), bar.end()) << " @" << pitch);
                        CRTData c = wall.c;
                        c.m_strBar[slot] = bar;
                        c.m_nPitch[slot] = pitch;
                        CDesignResult r = start;
                        RedesignWithBars(c, table.bars, {slot}, r);
                        ExpectSameResult(r, Calculate(c, table.bars));
                        // A second member after the first, and both at once.
                        const int other = (slot + 1) % 3;
                        c.m_strBar[other] = L"D16";
                        c.m_nPitch[other] = 125;
                        CDesignResult both = start;
                        RedesignWithBars(c, table.bars, {other}, r);
                        RedesignWithBars(c, table.bars, {slot, other}, both);
                        const CDesignResult whole = Calculate(c, table.bars);
                        ExpectSameResult(r, whole);
                        ExpectSameResult(both, whole);
                    }
        }
}

// The stability of a shape, judged before any member is designed, is that of the whole
// calculation, and the members designed on it give the whole calculation; so again when the
// coefficients of earth pressure are kept from wall to wall, as a search keeps them.
TEST(CalculateStability, JudgesTheStabilityOfTheWholeCalculation) {
    const CheckId stability[] = {CheckId::Overturning,  CheckId::Sliding,
                                 CheckId::ToeBearing,   CheckId::HeelBearing,
                                 CheckId::Bearing,      CheckId::LargeOverturning,
                                 CheckId::LargeSliding, CheckId::LargeBearing};
    const CBarTable tables[] = {ShippedBarTable(), UnusableSeismicBars()};
    CPressureCoefficients kept;
    for (const CBarTable& bars : tables)
        for (const CWall& wall : Walls()) {
            SCOPED_TRACE(wall.name);
            const CDesignResult whole = Calculate(wall.c, bars);
            CDesignResult r = CalculateStability(wall.c, kept);
            EXPECT_EQ(r.overturnFailure, whole.overturnFailure);
            for (CheckId id : stability) {
                SCOPED_TRACE(CheckName(id).key);
                const CJudgedCheck& g = r.Check(id);
                const CJudgedCheck& w = whole.Check(id);
                EXPECT_TRUE(Same(g.value, w.value)) << g.value << " " << w.value;
                EXPECT_TRUE(Same(g.utilisation, w.utilisation));
                EXPECT_EQ(g.ok, w.ok);
                EXPECT_EQ(g.printed, w.printed);
            }
            DesignMembers(wall.c, bars, r);
            ExpectSameResult(r, whole);
            // The same wall once more: every coefficient now comes from those kept.
            CDesignResult again = CalculateStability(wall.c, kept);
            DesignMembers(wall.c, bars, again);
            ExpectSameResult(again, whole);
        }
}

} // namespace
