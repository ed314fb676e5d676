// Coulomb active earth pressure coefficients against published tables.
#include "calc/CoulombKA.h"
#include "calc/PressureCoefficients.h"
#include "calc/SeismicKA.h"
#include "model/Units.h"

#include <gtest/gtest.h>

#include <cmath>
#include <cstring>
#include <limits>

namespace {

struct KACase {
    double phi, theta, delta, alpha; // degrees
    double ka;                       // published value, four decimals
};

// B. M. Das, "Principles of Foundation Engineering", Table 7.4 (Coulomb's Ka for
// delta = 2/3 phi) and Table 7.5 (delta = phi/2); theta is the inclination of the back face
// from the vertical and alpha the slope of the backfill.
const KACase kPublished[] = {
    {28, 0, 28.0 * 2 / 3, 0, 0.3213}, {30, 0, 20, 0, 0.2973},   {32, 0, 32.0 * 2 / 3, 0, 0.2750},
    {34, 0, 34.0 * 2 / 3, 0, 0.2543}, {36, 0, 24, 0, 0.2349},   {38, 0, 38.0 * 2 / 3, 0, 0.2168},
    {40, 0, 40.0 * 2 / 3, 0, 0.1998}, {42, 0, 28, 0, 0.1840},   {30, 0, 15, 0, 0.3014},
    {34, 0, 17, 0, 0.2564},           {40, 0, 20, 0, 0.1994},   {30, 10, 20, 0, 0.3769},
    {30, 0, 20, 10, 0.3400},          {36, 10, 24, 10, 0.3574},
};

TEST(CoulombKA, MatchesPublishedTables) {
    for (const KACase& c : kPublished) {
        double ka =
            CoulombKA(DegToRad(c.phi), DegToRad(c.theta), DegToRad(c.delta), DegToRad(c.alpha));
        EXPECT_NEAR(ka, c.ka, 5e-5) << "phi " << c.phi << " theta " << c.theta << " delta "
                                    << c.delta << " alpha " << c.alpha;
    }
}

TEST(CoulombKA, SmoothVerticalWallIsRankine) {
    for (double phi : {20.0, 30.0, 40.0}) {
        double s = std::sin(DegToRad(phi));
        EXPECT_NEAR(CoulombKA(DegToRad(phi), 0, 0, 0), (1 - s) / (1 + s), 1e-12) << phi;
    }
}

// Once the slope reaches the friction angle the root term vanishes and alpha drops out.
TEST(CoulombKA, SlopeAtOrBeyondFrictionAngle) {
    const double phi = DegToRad(30), delta = DegToRad(20);
    const double expected = std::cos(phi) * std::cos(phi) / std::cos(delta);
    EXPECT_NEAR(CoulombKA(phi, 0, delta, phi), expected, 1e-12);
    EXPECT_NEAR(CoulombKA(phi, 0, delta, DegToRad(40)), expected, 1e-12);
}

TEST(CoulombKA, BadArgumentsGiveNanWithoutFailing) {
    // Negative radicand: sin(phi + delta) < 0.
    EXPECT_TRUE(std::isnan(CoulombKA(DegToRad(30), 0, DegToRad(-60), 0)));
    EXPECT_TRUE(std::isnan(CoulombKA(NAN, 0, 0, 0)));
    EXPECT_TRUE(std::isnan(CoulombKA(INFINITY, 0, 0, 0)));
}

// The coefficients kept for a search are those computed afresh, bit for bit, through more
// sets of angles than it keeps at once, each set met again after others: a signed zero and a
// NaN are angles of their own.
TEST(PressureCoefficients, GiveTheCoefficientsComputedAfresh) {
    const double nan = std::numeric_limits<double>::quiet_NaN();
    const double sets[][5] = {
        {0.52, 0, 0.35, 0, 0.1},    {0.52, 0.1, 0.35, 0, 0.1}, {0.52, -0.0, 0.35, 0, 0.1},
        {0.52, 0, 0.35, -0.0, 0.2}, {0.6, 0, 0.4, 0.2, 0.2},   {0.52, 0, nan, 0, 0.1},
        {0.52, 0, 0.35, 0, 0.45},   {0.7, 0.2, 0.45, 0.3, 0},
    };
    CPressureCoefficients kept;
    for (int round = 0; round < 3; ++round)
        for (int i : {0, 1, 0, 2, 3, 4, 5, 0, 6, 7, 1, 7, 2}) {
            const double* a = sets[(i + round) % 8];
            const double coulomb = CoulombKA(a[0], a[1], a[2], a[3]);
            const double seismic = SeismicKA(a[0], a[1], a[2], a[3], a[4]);
            const double keptCoulomb = kept.Coulomb(a[0], a[1], a[2], a[3]);
            const double keptSeismic = kept.Seismic(a[0], a[1], a[2], a[3], a[4]);
            EXPECT_EQ(std::memcmp(&keptCoulomb, &coulomb, sizeof coulomb), 0) << round << " " << i;
            EXPECT_EQ(std::memcmp(&keptSeismic, &seismic, sizeof seismic), 0) << round << " " << i;
        }
}

} // namespace
