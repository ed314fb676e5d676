// Seismic checks. Coordinates as in the long-term calculation: x from the toe edge, y up from
// the base underside. The surcharge q and the top moment M act during the earthquake; the
// surcharge and the front soil get no inertia force; the seismic earth pressure acts at H/3
// and its surcharge part at H/2. Every formula is written in the order the sheet prints it.
#include "calc/Seismic.h"

#include "calc/BearingPressure.h"
#include "calc/MemberDesign.h"
#include "calc/PressureComponents.h"
#include "calc/ResistingLoads.h"
#include "calc/SeismicKA.h"

#include <cmath>

namespace {

enum class Level { Moderate, Large };

// Seismic coefficients and the earth pressure on the virtual back face.
void EarthPressure(const CRTData& c, const CDesignResult& r, CPressureCoefficients& coefficients,
                   CSeismicResult& s) {
    s.theta0 = std::atan(s.kh);
    s.bounded = SeismicWedgeBounded(c.m_phi, c.m_alpha, s.theta0);
    // With the 2/3 phi option the stem takes the wall friction of the earthquake, phi / 2.
    s.deltaWE = c.m_bDeltaWTwoThirdsPhi ? c.m_phi / 2 : r.deltaW;
    s.KEA = coefficients.Seismic(c.m_phi, 0, r.delta, c.m_alpha, s.theta0);
    s.KEAw = coefficients.Seismic(c.m_phi, r.thetaW, s.deltaWE, c.m_alpha, s.theta0);
    s.PAE = s.KEA * 0.5 * c.m_gammaS * r.H * r.H;
    PressureComponents(s.PAE, r.delta, s.PAEh, s.PAEv);
    s.dPAE = (c.m_q - c.m_qDeduct) * s.KEA * r.H;
    PressureComponents(s.dPAE, r.delta, s.dPAEh, s.dPAEv);
}

// Horizontal inertia forces, towards the toe, of the stem, the top load, the base slab and the
// backfill resting on the heel, with their heights above the base underside.
void Inertia(const CRTData& c, const CDesignResult& r, CSeismicResult& s) {
    const double T1 = c.m_T1, T2 = c.m_T2, D1 = c.m_D1, D2 = c.m_D2;
    const double L1 = c.m_L1, L2 = c.m_L2;
    const double Hs = r.Hs;
    s.Ws = c.m_gammaC * (T1 + T2) / 2 * Hs;
    s.ys = D2 + Hs * (T2 + 2 * T1) / (3 * (T1 + T2));
    s.yP = c.WallHeight();

    // Base section: the strip D1 thick over the whole width, the toe and heel wedges above
    // it and the block under the stem.
    const double strip = D1 * r.B, toeWedge = (D2 - D1) * L1 / 2, heelWedge = (D2 - D1) * L2 / 2;
    const double block = (D2 - D1) * T2;
    const double yWedge = D1 + (D2 - D1) / 3, yBlock = D1 + (D2 - D1) / 2;
    s.A2 = strip + toeWedge + heelWedge + block;
    s.A2y = strip * (D1 / 2) + toeWedge * yWedge + heelWedge * yWedge + block * yBlock;
    s.y2 = s.A2 == 0 ? 0.0 : s.A2y / s.A2;

    s.A3 = r.A31 + r.A32 + r.A33 + r.A34;
    s.A3y = r.A31 * (D2 + Hs / 2) + r.A32 * (D2 - (D2 - D1) / 3) + r.A33 * (D2 + 2 * Hs / 3) +
            r.A34 * (s.yP + r.dh / 3);
    s.y3 = s.A3 == 0 ? 0.0 : s.A3y / s.A3;
    s.W3s = c.m_gammaS * (r.A31 + r.A32 + r.A33 + r.A34);

    s.HE = s.kh * (s.Ws + c.m_P + r.W2 + s.W3s);
    s.MHE = s.kh * (s.Ws * s.ys + c.m_P * s.yP + r.W2 * s.y2 + s.W3s * s.y3);
}

void Stability(const CRTData& c, const CDesignResult& r, Level level, CSeismicResult& s) {
    const double B = r.B;
    s.MoE = s.PAEh * r.H / 3 + s.dPAEh * r.H / 2 + s.MHE + c.m_M;
    s.W5E = s.PAEv + s.dPAEv;
    s.MrE = ResistingMoment(r, r.W3, r.x3, s.W5E);
    s.SWE = VerticalSum(r, r.W3, s.W5E);
    // The surcharge has no inertia force: its weight does not resist at either level.
    s.MrER = ResistingMoment(r, r.W3r, r.x3r, s.W5E);
    s.SWER = VerticalSum(r, r.W3r, s.W5E);
    s.FoE = s.MrER / s.MoE;
    s.RHE = s.SWER * c.m_mu;
    s.SPE = s.PAEh + s.dPAEh + s.HE;
    s.FsE = s.RHE / s.SPE;
    s.bearing = BearingPressure(s.SWE, s.MrE, s.MoE, B, c.m_L1, c.m_T2);
    s.qu = c.m_ru * c.m_fe;
    if (level == Level::Large) {
        s.overturnOK = s.bounded && s.FoE >= c.m_FoL;
        s.slidingOK = s.bounded && s.FsE >= c.m_FsL;
        s.bearingOK = s.bounded && s.bearing.ResultantOnBase() && s.bearing.qmax <= s.qu;
    }
}

// The bar stress of the level must be given and must not fall below the long-term one, the
// stress of the member's long-term design.
void JudgeableMember(const CDesignResult& r, int slot, bool judgeable, CSeismicMember& m) {
    m.barUsable = m.m.ft > 0 && m.m.ft >= r.Member(slot).ft;
    m.valid = judgeable && m.barUsable;
}

// The allowable values of a level's members: short-term allowable stresses at the moderate
// earthquake, material strengths at the large one.
CMemberStresses LevelStresses(const CBarTable& bars, Level level, const CSeismicResult& s) {
    return {bars, level == Level::Moderate ? BAR_SHORT_TERM : BAR_YIELD, s.fc / 10};
}

// Off the base no pressure diagram stands under the slabs.
bool MemberJudgeable(const CSeismicResult& s, int slot) {
    return s.bounded && (slot == SLOT_WALL || s.bearing.ResultantOnBase());
}

CSeismicMember& LevelMember(CSeismicResult& s, int slot) {
    return slot == SLOT_WALL ? s.wall : slot == SLOT_TOE ? s.toe : s.heel;
}

// Moderate earthquake: short-term allowable stresses; large earthquake: material strengths.
void Members(const CRTData& c, const CBarTable& bars, const CDesignResult& r, Level level,
             CSeismicResult& s) {
    const bool moderate = level == Level::Moderate;
    s.fc = moderate ? 2 * c.m_Fc / 3 : c.m_Fc;
    // Slabs without shear reinforcement do not reach the concrete's material shear strength:
    // both levels allow the short-term shear stress.
    s.fs = 1.5 * r.fs;
    const CMemberStresses stresses = LevelStresses(bars, level, s);

    const double Hs = r.Hs;
    s.cw = std::cos(r.thetaW + s.deltaWE);
    s.P1E = s.KEAw * Hs * Hs * c.m_gammaS * 0.5 * s.cw;
    s.P2E = (c.m_q - c.m_qDeduct) * s.KEAw * Hs * s.cw;
    CMemberResult& w = s.wall.m;
    w.M =
        s.P2E * Hs / 2 + s.P1E * Hs / 3 + s.kh * s.Ws * (s.ys - c.m_D2) + s.kh * c.m_P * Hs + c.m_M;
    w.Q = s.P1E + s.P2E + s.kh * (s.Ws + c.m_P);
    SectionDepths(c.m_T2, c.m_dtWall, w);
    DesignSection(c, r, SLOT_WALL, MemberCover(c, SLOT_WALL), stresses, w);
    w.tau = ShearStress(w);

    DesignToe(c, r, s.bearing, stresses, s.toeLoad, s.toe.m);
    DesignHeel(c, r, s.bearing, s.W5E, stresses, s.Lh, s.heelLoad, s.heel.m);
    for (int slot : {SLOT_WALL, SLOT_TOE, SLOT_HEEL})
        JudgeableMember(r, slot, MemberJudgeable(s, slot), LevelMember(s, slot));
}

void LevelStability(const CRTData& c, const CDesignResult& r, double kh, Level level,
                    CPressureCoefficients& coefficients, CSeismicResult& s) {
    s.kh = kh;
    s.asked = SeismicLevelAsked(kh);
    // Without an entered friction angle there is no seismic earth pressure to compute.
    s.checked = s.asked && c.PhiEntered();
    if (!s.checked)
        return;
    EarthPressure(c, r, coefficients, s);
    Inertia(c, r, s);
    Stability(c, r, level, s);
}

} // namespace

void SeismicStability(const CRTData& c, CDesignResult& r, CPressureCoefficients& coefficients) {
    r.seismicAsked = c.SeismicAsked();
    LevelStability(c, r, c.m_kh1, Level::Moderate, coefficients, r.moderate);
    LevelStability(c, r, c.m_kh2, Level::Large, coefficients, r.large);
}

void SeismicMembers(const CRTData& c, const CBarTable& bars, CDesignResult& r) {
    for (const Level level : {Level::Moderate, Level::Large}) {
        CSeismicResult& s = level == Level::Moderate ? r.moderate : r.large;
        if (s.checked)
            Members(c, bars, r, level, s);
    }
}

void SeismicSectionsWithBars(const CRTData& c, const CBarTable& bars, int slot, CDesignResult& r) {
    for (const Level level : {Level::Moderate, Level::Large}) {
        CSeismicResult& s = level == Level::Moderate ? r.moderate : r.large;
        if (!s.checked)
            continue;
        CSeismicMember& member = LevelMember(s, slot);
        DesignSection(c, r, slot, MemberCover(c, slot), LevelStresses(bars, level, s), member.m);
        JudgeableMember(r, slot, MemberJudgeable(s, slot), member);
    }
}
