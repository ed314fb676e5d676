// The heel-side bearing pressure, the failed bearing check of a resultant off the base and the
// shear check on the magnitude of Q change only the walls they concern. Every other wall of a
// broad generated set renders exactly as before those mends, in its clipboard text and in every
// drawing call of the screen and of both printed pages: golden/generated_fingerprints.txt holds
// the fingerprints taken before them. The walls whose heel carries a vertical earth pressure
// (W5 > 0, from delta > 0) are stored as rendered after the heel took W5 on; every wall with
// W5 = 0 is stored as it rendered before.
#include "GeneratedWalls.h"
#include "SheetFingerprint.h"
#include "ShippedBarTable.h"
#include "calc/Calculate.h"
#include "calc/DesignResult.h"
#include "model/RTData.h"

#include <gtest/gtest.h>

#include <fstream>
#include <string>
#include <vector>

namespace {

std::vector<std::string> StoredFingerprints() {
    std::ifstream in(TARVO_TEST_DATA "/golden/generated_fingerprints.txt");
    std::vector<std::string> lines;
    for (std::string line; std::getline(in, line);)
        if (!line.empty() && line[0] != '#')
            lines.push_back(line);
    return lines;
}

// Shear of the usual sign in every printed member: stem and toe Q >= 0, heel Q <= 0.
bool UsualShear(const CRTData& c, const CDesignResult& r) {
    return r.wall.Q >= 0 && (!(c.m_L1 > 0) || r.toe.Q >= 0) && (!(c.m_L2 > 0) || r.heel.Q <= 0);
}

TEST(UnchangedSheets, WallsTheMendsDoNotConcernRenderAsBefore) {
    std::vector<CRTData> walls = GeneratedWalls(600);
    walls.insert(walls.begin(), CRTData());
    const std::vector<std::string> stored = StoredFingerprints();
    ASSERT_EQ(stored.size(), walls.size());

    int heelSide = 0, offBaseOnly = 0, shearSign = 0, unchanged = 0, heelW5 = 0;
    for (size_t i = 0; i < walls.size(); ++i) {
        SCOPED_TRACE("wall " + std::to_string(i));
        CRTData c = walls[i];
        const CDesignResult r = Calculate(c, ShippedBarTable());
        const CBearingPressure& p = r.bearing;
        const bool heel = p.HeelSide();
        const bool offBase = p.d <= 0 || p.d >= p.B;
        const bool shear = !UsualShear(c, r);
        const std::string now = ToLine(FingerprintOf(c));
        heelSide += heel;
        shearSign += shear && !heel;
        if (!heel && !shear && !offBase) {
            ++unchanged;
            heelW5 += r.W5 != 0 && c.m_L2 != 0;
            EXPECT_EQ(now, stored[i]);
        } else if (offBase && !heel && !shear && r.overturnFailure) {
            // An overturning wall's sheet ends before the bearing pressure: only the second
            // printed page, with the summary's bearing verdict, may differ.
            ++offBaseOnly;
            EXPECT_EQ(now.substr(0, 50), stored[i].substr(0, 50));
        }
    }
    // The set must exercise every mend, and most walls none of them.
    EXPECT_GE(heelSide, 20);
    EXPECT_GE(offBaseOnly, 20);
    EXPECT_GE(shearSign, 20);
    EXPECT_GE(unchanged, 400);
    EXPECT_GE(heelW5, 300);
    EXPECT_GE(unchanged - heelW5, 100);
    RecordProperty("heel_side", heelSide);
    RecordProperty("off_base_only", offBaseOnly);
    RecordProperty("shear_sign", shearSign);
    RecordProperty("unchanged", unchanged);
    RecordProperty("heel_w5", heelW5);
}

} // namespace
