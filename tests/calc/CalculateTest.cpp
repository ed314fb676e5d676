// The design calculation against the worked figures of hand calculations.
#include "calc/Calculate.h"
#include "NamedWalls.h"
#include "ShippedBarTable.h"
#include "calc/CoulombKA.h"
#include "calc/DesignResult.h"
#include "model/BarTable.h"
#include "model/RTData.h"
#include "model/Units.h"

#include <gtest/gtest.h>

#include <cmath>
#include <cstdio>
#include <string>

namespace {

class CalculateTest : public ::testing::Test {
protected:
    // The calculation, with its derived inputs taken into the case as the commands take them.
    CDesignResult Run(CRTData& c) {
        CDesignResult r = Calculate(c, bars);
        ApplyDerivedInputs(c, r);
        return r;
    }

    CBarTable bars = ShippedBarTable();
};

std::string Printed(const char* format, double value) {
    char buf[64];
    std::snprintf(buf, sizeof buf, format, value);
    return buf;
}

TEST_F(CalculateTest, DefaultCaseEarthPressureAndDerivedInputs) {
    CRTData c;
    CDesignResult r = Run(c);
    EXPECT_DOUBLE_EQ(RadToDeg(c.m_deltaW), 20.0); // 2/3 phi written back
    EXPECT_EQ(c.m_delta, 0.0);
    EXPECT_EQ(c.m_thetaW, 0.0);
    EXPECT_NEAR(c.m_KA, 1.0 / 3.0, 1e-12); // cos^2 30 / (1 + sin 30)^2, stored into the case
    EXPECT_EQ(r.KA, c.m_KA);
    EXPECT_EQ(r.KAw, CoulombKA(c.m_phi, 0, c.m_deltaW, 0));
    // By hand: cos²30 / (cos 20 (1 + √(sin 50 sin 30 / cos 20))²) = 0.75 / 2.5226; the golden
    // sheet prints 0.297.
    EXPECT_NEAR(r.KAw, 0.29731, 1e-5);
    EXPECT_DOUBLE_EQ(r.H, 1.5);
    EXPECT_DOUBLE_EQ(r.Hs, 1.3);
    EXPECT_DOUBLE_EQ(r.B, 1.45);
    EXPECT_NEAR(r.b, 0.0, 1e-15);
    EXPECT_NEAR(r.PA, 6.75, 1e-12);
    EXPECT_EQ(r.Ph, r.PA);
    EXPECT_EQ(r.Pv, 0.0);
    EXPECT_NEAR(r.dPA, 5.0, 1e-12);
    EXPECT_EQ(r.dPh, r.dPA);
    EXPECT_EQ(r.dPv, 0.0);
}

TEST_F(CalculateTest, DefaultCaseStability) {
    CRTData c;
    CDesignResult r = Run(c);
    EXPECT_NEAR(r.W1, 7.02, 1e-12);
    EXPECT_NEAR(r.W2, 6.96, 1e-12);
    EXPECT_NEAR(r.W3, 18 * (0.9 * 1.3 + 1.3 / 2 * 0.05) + 10 * 0.95, 1e-12);
    EXPECT_NEAR(r.W4, 0.54, 1e-12);
    EXPECT_EQ(r.W5, 0.0);
    EXPECT_NEAR(r.Mo, 6.75 * 1.5 / 3 + 5 * 1.5 / 2, 1e-12);
    // The hand figures of the golden sheet: Mr = 38.66 (to 0.01) over Mo = 7.125; ΣW = 45.665
    // times μ = 0.45 over ΣP = 11.75; d = (Mr - Mo) / ΣW = 0.6906, e = B / 2 - d = 0.0344,
    // Xn = B / 2 (1 + 1 / (6 e / B)) = 5.82, q = ΣW / B (1 ± 6 e / B) = 36.0 and 27.0.
    EXPECT_NEAR(r.Fo, 38.66 / 7.125, 1e-3);
    EXPECT_TRUE(r.overturnOK);
    EXPECT_NEAR(r.Fs, 1.7489, 1e-4);
    EXPECT_TRUE(r.slidingOK);
    EXPECT_NEAR(r.bearing.e, 0.0344, 2e-4);
    EXPECT_TRUE(r.bearing.MiddleThird());
    EXPECT_NEAR(r.bearing.Xn, 5.82, 0.05);
    EXPECT_NEAR(r.bearing.qL, 36.0, 0.05);
    EXPECT_NEAR(r.bearing.qR, 27.0, 0.05);
    EXPECT_TRUE(r.toeBearingOK);
    EXPECT_TRUE(r.heelBearingOK);
    EXPECT_TRUE(r.bearingOK);
    EXPECT_GT(r.bearing.q1, 0.0);
    EXPECT_GT(r.bearing.q2, 0.0);
    EXPECT_GT(r.bearing.qR0, 0.0);
}

// These values sit exactly on a rounding boundary of their print format: any reordering of
// the written formulas, or a fused multiply-add, changes the printed digits.
TEST_F(CalculateTest, DefaultCasePrintsOnRoundingBoundariesAsWritten) {
    CRTData c;
    CDesignResult r = Run(c);
    EXPECT_EQ(Printed("%6.2f", r.W3), " 31.15");
    EXPECT_EQ(Printed("%6.2f", r.SW), " 45.66");
    EXPECT_EQ(Printed("%6.2f", r.Mo), "  7.12");
    EXPECT_EQ(Printed("%6.1f", r.bearing.qL), "  36.0");
    EXPECT_EQ(Printed("%6.1f", r.bearing.q1), "  34.1");
    EXPECT_EQ(Printed("%6.1f", r.bearing.q2), "  32.6");
    EXPECT_EQ(Printed("%6.1f", r.bearing.qR0), "  27.0");
}

TEST_F(CalculateTest, DefaultCaseMemberDesign) {
    CRTData c;
    CDesignResult r = Run(c);
    EXPECT_EQ(r.n, 15);
    EXPECT_DOUBLE_EQ(r.fc, 7.0);
    EXPECT_DOUBLE_EQ(r.fs, 0.70);

    const double cw = std::cos(DegToRad(20));
    EXPECT_NEAR(r.P1, r.KAw * 1.3 * 1.3 * 18 * 0.5 * cw, 1e-12);
    EXPECT_NEAR(r.P2, 10 * r.KAw * 1.3 * cw, 1e-12);
    EXPECT_NEAR(r.wall.M, r.P2 * 1.3 / 2 + r.P1 * 1.3 / 3, 1e-12);
    EXPECT_GT(r.wall.Q, 0.0);
    EXPECT_NEAR(r.wall.d, 0.175, 1e-12);
    EXPECT_NEAR(r.wall.j, 0.175 * 0.875, 1e-12);
    // D10+D13 at 200: mean area of D10 and D13, the lower stress of the two.
    EXPECT_NEAR(r.wall.a, (0.71 + 1.27) / 2, 1e-12);
    EXPECT_NEAR(r.wall.ft, 19.5, 1e-12);
    EXPECT_NEAR(r.wall.at_p, 0.99 * 1000 / 200, 1e-12);
    // Balanced ratio with single reinforcement: 0.5 / ((1 + ft/(n fc)) ft/fc), fc in kN/cm^2.
    EXPECT_NEAR(r.wall.Ptb, 0.5 / ((1 + 19.5 / (15 * 0.7)) * 19.5 / 0.7), 1e-15);

    EXPECT_NEAR(r.Wt, 1.44, 1e-12);
    EXPECT_NEAR(r.xt, 0.15, 1e-12);
    EXPECT_NEAR(r.toe.d, 0.125, 1e-12);
    EXPECT_NEAR(r.toe.M,
                (2 * r.bearing.qL + r.bearing.q1) * 0.09 / 6 - r.W4 * (0.3 - r.x4) - 1.44 * 0.15,
                1e-12);

    EXPECT_NEAR(r.Wh, 4.32, 1e-12);
    EXPECT_NEAR(r.xh, 0.45, 1e-12);
    EXPECT_LT(r.heel.M, 0.0);
    EXPECT_LT(r.heel.Q, 0.0);
    EXPECT_GT(r.heel.tau, 0.0);
    for (const CMemberResult* m : {&r.wall, &r.toe, &r.heel}) {
        EXPECT_TRUE(m->SteelOK());
        EXPECT_TRUE(m->BalancedOK());
        EXPECT_TRUE(m->ShearOK(r.fs));
        EXPECT_TRUE(m->RatioOK());
        EXPECT_NEAR(m->rho, m->at / m->at_p, 1e-15);
    }
}

// A tall wall on a short base: outside the middle third, pressure diagram shorter than the toe.
TEST_F(CalculateTest, TallWallOnShortBase) {
    CRTData c = OutsideToeWall();
    CDesignResult r = Run(c);
    EXPECT_GT(r.Fo, 1.0);
    EXPECT_LT(r.Fo, 1.5);
    EXPECT_FALSE(r.overturnOK);
    EXPECT_FALSE(r.overturnFailure);
    EXPECT_LT(r.Fs, 1.0);
    EXPECT_FALSE(r.slidingOK);
    EXPECT_GT(r.bearing.eB, 1.0 / 6);
    EXPECT_FALSE(r.bearing.MiddleThird());
    EXPECT_NEAR(r.bearing.Xn, (r.B / 2 - r.bearing.e) * 3, 1e-12);
    EXPECT_LT(r.bearing.Xn, c.m_L1);
    EXPECT_GT(r.bearing.qL, c.m_fe);
    EXPECT_FALSE(r.toeBearingOK);
    EXPECT_LT(r.bearing.qR, 0.0);
    EXPECT_EQ(r.bearing.q1, 0.0);
    EXPECT_EQ(r.bearing.q2, 0.0);
    EXPECT_EQ(r.bearing.qR0, 0.0);
    // Toe: triangular pressure; heel: no pressure term left.
    const double toeDown = -r.W4 * (c.m_L1 - r.x4) - r.Wt * r.xt;
    EXPECT_NEAR(r.toe.M, r.bearing.qL * r.bearing.Xn / 2 * (c.m_L1 - r.bearing.Xn / 3) + toeDown,
                1e-12);
    EXPECT_NEAR(r.toe.Q, r.bearing.qL * r.bearing.Xn / 2 - r.W4 - r.Wt, 1e-12);
    EXPECT_LT(r.Lh, 0.0);
    EXPECT_NEAR(r.heel.M, -r.W3 * (r.x3 - c.m_L1 - c.m_T2) - r.Wh * r.xh, 1e-12);
    EXPECT_NEAR(r.heel.Q, -r.W3 - r.Wh, 1e-12);
}

TEST_F(CalculateTest, FrontBatterAndFrontSurcharge) {
    CRTData c;
    c.m_T2 = 0.45;
    c.m_T3 = 0.10;
    c.m_qFront = 10;
    CDesignResult r = Run(c);
    EXPECT_NEAR(r.b, 0.15, 1e-12);
    const double bf = 0.1 * 0.15 / 1.3;
    EXPECT_NEAR(r.bf, bf, 1e-15);
    const double A41 = 0.1 * 0.3, A43 = 0.1 * bf / 2;
    EXPECT_NEAR(r.W4, 18 * (A41 + A43) + 10 * (0.3 + bf), 1e-12);
    const double moment4 =
        18 * (A41 * 0.15 + A43 * (0.3 + bf / 3)) + 10 * (0.3 + bf) * (0.3 + bf) / 2;
    EXPECT_NEAR(r.x4, moment4 / r.W4, 1e-12);
    // The backfill triangle behind the battered back face acts at L1 + T2 - T3/3.
    const double A31 = 0.9 * 1.3, A33 = 1.3 / 2 * 0.1;
    const double moment3 =
        18 * (A31 * (1.65 - 0.45) + A33 * (0.75 - 0.1 / 3)) + 10 * 1.0 * (1.65 - 0.5);
    EXPECT_NEAR(r.x3, moment3 / r.W3, 1e-12);
}

TEST_F(CalculateTest, AllowableValuesFollowConcreteStrength) {
    const struct {
        double Fc, n, fs;
    } cases[] = {{18, 15, 0.60}, {21, 15, 0.70}, {24, 15, 0.73}, {27, 15, 0.76}, {30, 13, 0.79},
                 {36, 13, 0.85}, {40, 11, 0.89}, {48, 11, 0.97}, {50, 9, 0.99}};
    for (const auto& k : cases) {
        CRTData c;
        c.m_Fc = k.Fc;
        CDesignResult r = Run(c);
        EXPECT_EQ(r.n, k.n) << k.Fc;
        EXPECT_NEAR(r.fs, k.fs, 1e-12) << k.Fc;
        EXPECT_DOUBLE_EQ(r.fc, k.Fc / 3) << k.Fc;
    }
}

TEST_F(CalculateTest, DerivedInputOptions) {
    CRTData c;
    c.m_alpha = DegToRad(10);
    c.m_bDeltaIsAlpha = 1;
    c.m_bThetaWAuto = 1;
    CDesignResult r = Run(c);
    EXPECT_EQ(c.m_delta, c.m_alpha);
    EXPECT_EQ(c.m_thetaW, std::atan2(0.05, 1.3));
    EXPECT_EQ(r.KA, CoulombKA(c.m_phi, 0, c.m_delta, c.m_alpha));
    EXPECT_EQ(r.KAw, CoulombKA(c.m_phi, c.m_thetaW, c.m_deltaW, c.m_alpha));
    EXPECT_GT(r.Pv, 0.0);
    EXPECT_NEAR(r.dh, std::tan(c.m_alpha) * 0.95, 1e-15);

    c.m_T3 = 0;
    Run(c);
    EXPECT_EQ(c.m_thetaW, 0.0);
}

TEST_F(CalculateTest, EnteredKAIsKeptForBothCoefficients) {
    CRTData c;
    c.m_bPhiInput = 0;
    c.m_KA = 0.5;
    c.m_phi = DegToRad(40); // ignored while KA is entered
    CDesignResult r = Run(c);
    EXPECT_EQ(c.m_KA, 0.5);
    EXPECT_EQ(r.KA, 0.5);
    EXPECT_EQ(r.KAw, 0.5);
    EXPECT_DOUBLE_EQ(RadToDeg(c.m_deltaW), 40.0 * 2 / 3); // the 2/3 phi option still applies
}

// The deducted surcharge reduces only the surcharge earth pressure and the stem load.
TEST_F(CalculateTest, DeductedSurcharge) {
    CRTData c;
    c.m_qDeduct = 4;
    CDesignResult r = Run(c);
    EXPECT_NEAR(r.dPA, 6 * r.KA * 1.5, 1e-12);
    EXPECT_NEAR(r.W3, 18 * (0.9 * 1.3 + 1.3 / 2 * 0.05) + 10 * 0.95, 1e-12);
    EXPECT_NEAR(r.P2, 6 * r.KAw * 1.3 * std::cos(c.m_deltaW), 1e-12);
}

TEST_F(CalculateTest, TopLoadsEnterStemWeightAndMoments) {
    CRTData base, loaded;
    loaded.m_P = 5;
    loaded.m_M = 2;
    CDesignResult r0 = Run(base), r1 = Run(loaded);
    EXPECT_NEAR(r1.W1 - r0.W1, 5, 1e-12);
    EXPECT_NEAR(r1.Mo - r0.Mo, 2, 1e-12);
    EXPECT_NEAR(r1.wall.M - r0.wall.M, 2, 1e-12);
}

TEST_F(CalculateTest, EmptySoilLoadsGiveZeroLeverArms) {
    CRTData c;
    c.m_gammaS = 0;
    c.m_q = 0;
    c.m_gammaSFront = 0;
    c.m_qFront = 0;
    CDesignResult r = Run(c);
    EXPECT_EQ(r.W3, 0.0);
    EXPECT_EQ(r.x3, 0.0);
    EXPECT_EQ(r.W4, 0.0);
    EXPECT_EQ(r.x4, 0.0);
    EXPECT_TRUE(std::isfinite(r.Mr));
}

// Only a weight of exactly 0 has no lever arm: a negative backfill load (a suction surcharge)
// keeps the lever arm of its parts, so that W3 x3 is the sum of their moments about the toe.
TEST_F(CalculateTest, NegativeBackfillLoadKeepsItsLeverArm) {
    CRTData c;
    c.m_q = -100;
    const CDesignResult r = Run(c);
    ASSERT_LT(r.W3, 0.0);
    const double B = r.B, L2 = c.m_L2, T3 = c.m_T3;
    const double moment =
        c.m_gammaS * (r.A31 * (B - L2 / 2) + r.A32 * (B - L2 / 3) +
                      r.A33 * (c.m_L1 + c.m_T2 - T3 / 3) + r.A34 * (B - (T3 + L2) / 3)) +
        c.m_q * (T3 + L2) * (B - (T3 + L2) / 2);
    EXPECT_NEAR(r.W3 * r.x3, moment, 1e-9);
}

// Bad input never stops the calculation: NaN and infinity travel on and every judgement is NG.
TEST_F(CalculateTest, NanAndInfinityGiveNg) {
    CRTData nanPhi;
    nanPhi.m_phi = NAN;
    CRTData noStem; // zero stem thickness: the stem centroid is 0/0
    noStem.m_T1 = 0;
    noStem.m_T2 = 0;
    noStem.m_T3 = 0;
    for (CRTData* c : {&nanPhi, &noStem}) {
        CDesignResult r = Run(*c);
        EXPECT_TRUE(std::isnan(r.Fo));
        EXPECT_FALSE(r.overturnOK);
        EXPECT_FALSE(r.overturnFailure);
        EXPECT_FALSE(r.toeBearingOK);
        EXPECT_FALSE(r.heelBearingOK);
        EXPECT_FALSE(r.bearingOK);
        EXPECT_FALSE(r.wall.RatioOK() && r.toe.RatioOK() && r.heel.RatioOK());
    }
    CRTData noBase; // B = 0: infinite mean pressure
    noBase.m_L1 = 0;
    noBase.m_L2 = 0;
    noBase.m_T2 = 0;
    noBase.m_T1 = 0;
    noBase.m_T3 = 0;
    CDesignResult r = Run(noBase);
    EXPECT_FALSE(std::isfinite(r.bearing.qm));
    EXPECT_FALSE(r.bearingOK);
}

TEST_F(CalculateTest, UnknownDesignationGivesZeroAreaAndNg) {
    CRTData c;
    c.m_strBar[SLOT_WALL] = L"D99";
    CDesignResult r = Run(c);
    EXPECT_EQ(r.wall.a, 0.0);
    EXPECT_EQ(r.wall.ft, 0.0);
    EXPECT_EQ(r.wall.at_p, 0.0);
    EXPECT_TRUE(std::isinf(r.wall.at));
    EXPECT_FALSE(r.wall.SteelOK());
    EXPECT_FALSE(r.wall.RatioOK());
}

// A wall with KA entered (0.4) and backfill sloping at tan(alpha) = 0.25 with delta = alpha:
// T1 = T2 = 0.30, T3 = 0, D1 = D2 = 0.30, H1 = 2.70, H2 = 0.30, L1 = 0.50, L2 = 1.20, q = 0.
CRTData SlopedBackfillWall() {
    CRTData c;
    c.m_bPhiInput = 0;
    c.m_KA = 0.4;
    c.m_alpha = std::atan(0.25);
    c.m_bDeltaIsAlpha = 1;
    c.m_T1 = 0.3;
    c.m_T2 = 0.3;
    c.m_T3 = 0;
    c.m_D1 = 0.3;
    c.m_D2 = 0.3;
    c.m_H1 = 2.7;
    c.m_H2 = 0.3;
    c.m_L1 = 0.5;
    c.m_L2 = 1.2;
    c.m_q = 0;
    c.m_mu = 0.5;
    c.m_fe = 200;
    return c;
}

// The heel slab carries the vertical earth pressure W5 standing at its end. By hand, for the
// sloped backfill wall: dh = 0.25 x 1.2 = 0.3, H = 3.3, B = 2.0; PA = 0.4 x 0.5 x 18 x 3.3^2
// = 39.204, W5 = Pv = 39.204 x sin(14.036) = 9.5084. W1 = 19.44 at 0.65, W2 = 14.40 at 1.0,
// W3 = 18 x (3.24 + 0.18) = 61.56 at 86.832 / 61.56 = 1.41053, W4 = 0; SW = 104.908;
// Mo = 38.0335 x 1.1 = 41.8368, Mr = 12.636 + 14.4 + 86.832 + 19.0167 = 132.885;
// d = 0.86788, e/B = 0.06606 (middle third): qL = 73.245, qR = 31.664, q2 = p(0.8) = 56.612.
// Heel: Wh = 8.64 at 0.6; M = (2 x 31.664 + 56.612) x 1.2^2 / 6 - 61.56 x 0.61053
// - 8.64 x 0.6 - 9.5084 x 1.2 = 28.786 - 37.584 - 5.184 - 11.410 = -25.393 (-13.983 without
// W5); Q = (31.664 + 56.612) x 1.2 / 2 - 61.56 - 8.64 - 9.5084 = -26.743 (-17.235 without).
TEST_F(CalculateTest, HeelCarriesTheVerticalEarthPressureAtItsEnd) {
    CRTData c = SlopedBackfillWall();
    const CDesignResult r = Run(c);
    EXPECT_NEAR(r.W5, 9.5084, 5e-5);
    EXPECT_NEAR(r.bearing.qR0, 31.664, 5e-4);
    EXPECT_NEAR(r.bearing.q2, 56.612, 5e-4);
    EXPECT_NEAR(r.heel.M, -25.393, 5e-4);
    EXPECT_NEAR(r.heel.Q, -26.743, 5e-4);
    // The toe and the stem do not carry it.
    CRTData level = c;
    level.m_bDeltaIsAlpha = 0;
    level.m_delta = 0;
    const CDesignResult r0 = Run(level);
    EXPECT_EQ(r0.W5, 0.0);
    EXPECT_EQ(r.wall.M, r0.wall.M);
}

// The option leaves the surcharge q x (T3 + L2) out of the resistance to overturning and
// sliding, not out of the base's load. Default case by hand: W3 = 18 x (1.17 + 0.0325) + 10 x
// 0.95 = 31.145, without the surcharge W3' = 21.645 at x3' = 18 x (1.17 x 1.0 + 0.0325 x
// 0.78333) / 21.645 = 0.98739; Mr = 7.02 x 0.41296 + 6.96 x 0.725 + 21.645 x 0.98739 + 0.54
// x 0.15 = 29.398 (38.661 with the surcharge); Fo = 29.398 / 7.125 = 4.126;
// SW' = 45.665 - 9.5 = 36.165, RH = 36.165 x 0.45 = 16.274, Fs = 16.274 / 11.75 = 1.385 (NG
// against 1.5, where 1.749 passed). The bearing pressure keeps d = 0.69058.
TEST_F(CalculateTest, SurchargeOptionLeavesTheSurchargeOutOfTheResistanceOnly) {
    CRTData off;
    const CDesignResult r0 = Run(off);
    CRTData on;
    on.m_nOptions = CASE_OPTION_SURCHARGE_NOT_RESISTING;
    const CDesignResult r = Run(on);
    EXPECT_NEAR(r.W3r, 21.645, 1e-9);
    EXPECT_NEAR(r.x3r, 0.987387, 5e-7);
    EXPECT_NEAR(r.Mr, 29.398, 5e-4);
    EXPECT_NEAR(r.Fo, 4.126, 5e-4);
    EXPECT_NEAR(r.SWr, 36.165, 1e-9);
    EXPECT_NEAR(r.RH, 16.274, 5e-4);
    EXPECT_NEAR(r.Fs, 1.385, 5e-4);
    EXPECT_FALSE(r.slidingOK);
    EXPECT_TRUE(r0.slidingOK);
    EXPECT_NEAR(r0.Mr, 38.661, 5e-4);
    EXPECT_EQ(r0.SWr, r0.SW);
    EXPECT_EQ(r0.MrBearing, r0.Mr);
    // What loads the base and the members is the same with the option on or off.
    EXPECT_EQ(r.W3, r0.W3);
    EXPECT_EQ(r.SW, r0.SW);
    EXPECT_EQ(r.MrBearing, r0.Mr);
    EXPECT_NEAR(r.bearing.d, 0.690584, 5e-7);
    EXPECT_EQ(r.bearing.d, r0.bearing.d);
    EXPECT_EQ(r.bearing.qmax, r0.bearing.qmax);
    EXPECT_EQ(r.heel.M, r0.heel.M);
    EXPECT_EQ(r.toe.Q, r0.toe.Q);
    // Bits the program does not know leave the calculation alone.
    CRTData other;
    other.m_nOptions = 0x80000000u;
    EXPECT_EQ(Run(other).Mr, r0.Mr);
}

} // namespace
