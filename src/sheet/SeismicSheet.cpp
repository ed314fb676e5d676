// Section 7) of the screen's and the text's sheet: the conventions of the seismic loads, then
// for each checked level its earth pressure, inertia forces, stability, bearing pressure and
// members, each value with its formula and numbers, and the summary of its judgements.
#include "model/Units.h"
#include "sheet/SheetComposer.h"
#include "sheet/SheetRows.h"

#include <cmath>

// Section 7): the conventions of the seismic loads once, then one block per asked level and
// the summary of its judgements. Without an entered friction angle only a note.
void SheetComposer::SeismicPart(long long top) {
    const long long LP = m_lay.LP;
    MoveTo(m_lay.x0, top);
    Text(0, kSeismicHead);
    if (!m_phiInput) {
        Text(LP, kSeismicNeedsPhi);
        return;
    }
    Text(LP, kSeismicLoadsActing);
    Text(LP, kSeismicPressureHeights);
    Text(LP, kKEAFormula);
    Text(LP, kKEARoot);
    if (m_r.moderate.checked)
        SeismicLevel(kModerateName, m_r.moderate, false);
    if (m_r.large.checked)
        SeismicLevel(kLargeName, m_r.large, true);
}

void SheetComposer::SeismicLevel(const wchar_t* name, const CSeismicResult& s, bool large) {
    const long long LP = m_lay.LP;
    MoveTo(m_lay.x0, m_y);
    Line(LP + m_lay.fh, kLevelHead, name, s.kh);
    Line(2 * m_lay.fh, kTheta0, s.kh, RadToDeg(s.theta0));
    SeismicEarthPressure(s);
    SeismicInertia(s);
    SeismicStability(s, large);
    SeismicBearing(s, large);
    SeismicMembers(s, large);
    SeismicSummary(name, large);
}

void SheetComposer::SeismicEarthPressure(const CSeismicResult& s) {
    const long long LP = m_lay.LP;
    const double phi = RadToDeg(m_c.m_phi), alpha = RadToDeg(m_c.m_alpha);
    const double delta = RadToDeg(m_r.delta);
    Line(LP, kKEA, s.KEA, phi, delta, alpha, 0.0);
    Line(LP, kKEAw, s.KEAw, phi, RadToDeg(s.deltaWE), alpha, RadToDeg(m_r.thetaW));
    if (!s.bounded)
        Text(LP, kSeismicUnbounded);
    Line(LP, kPAE, s.KEA, m_c.m_gammaS, m_r.H, s.PAE);
    Line(LP, kPAEh, s.PAE, delta, s.PAEh);
    Line(LP, kPAEv, s.PAE, delta, s.PAEv);
    Line(LP, kDPAE, s.KEA, m_c.m_q, m_r.H, s.dPAE);
    Line(LP, kDPAEh, s.dPAE, delta, s.dPAEh);
    Line(LP, kDPAEv, s.dPAE, delta, s.dPAEv);
}

void SheetComposer::SeismicInertia(const CSeismicResult& s) {
    const long long LP = m_lay.LP;
    Line(LP + m_lay.fh, kWs, m_c.m_gammaC, (m_c.m_T1 + m_c.m_T2) / 2, m_r.Hs, s.Ws);
    Line(LP, kYs, m_c.m_D2, m_r.Hs, m_c.m_T2 + 2 * m_c.m_T1, m_c.m_T1 + m_c.m_T2, s.ys);
    Line(LP, kY2, s.A2y, s.A2, s.y2);
    Line(LP, kW3s, m_c.m_gammaS, m_r.A31, m_r.A32 + m_r.A33 + m_r.A34, s.W3s);
    Line(LP, kY3, s.A3y, s.A3, s.y3);
    Line(LP, kHE, s.kh, s.Ws, m_c.m_P, m_r.W2, s.W3s, s.HE);
    Line(LP, kMHE, s.kh, s.Ws, s.ys, m_c.m_P, s.yP);
    Line(LP, kMHECont, m_r.W2, s.y2, s.W3s, s.y3, s.MHE);
}

// Moments and vertical loads of the level; the safety factors are judged in the large
// earthquake only.
void SheetComposer::SeismicStability(const CSeismicResult& s, bool large) {
    const long long LP = m_lay.LP;
    Line(LP + m_lay.fh, kMoE, s.PAEh, m_r.H, s.dPAEh, m_r.H);
    Line(LP, kMoECont, s.MHE, m_c.m_M, s.MoE);
    Line(LP, kW5E, s.PAEv, s.dPAEv, s.W5E);
    Line(LP, kSumWE, m_r.W1, m_r.W2, m_r.W3, m_r.W4, s.W5E, s.SWE);
    Line(LP, kMrE, m_r.W1, m_r.x1, m_r.W2, m_r.x2, m_r.W3, m_r.x3);
    Line(LP, kMrCont, m_r.W4, m_r.x4, s.W5E, m_r.B, s.MrE);
    if (!large)
        return;
    // The surcharge has no inertia force, so its weight does not resist: the backfill alone
    // (W3s) stands on the heel side in the resisting moment and the friction.
    Line(LP, kMrER, m_r.W1, m_r.x1, m_r.W2, m_r.x2, m_r.W3r, m_r.x3r);
    Line(LP, kMrCont, m_r.W4, m_r.x4, s.W5E, m_r.B, s.MrER);
    const bool overturnOK = m_r.Check(CheckId::LargeOverturning).ok;
    Line(LP, kFo, s.MrER, s.MoE, s.FoE, overturnOK ? kSignGreaterEqual : kSignLess, m_c.m_FoL,
         Verdict(overturnOK));
    Line(LP, kSumWER, m_r.W1, m_r.W2, m_r.W3r, m_r.W4, s.W5E, s.SWER);
    Line(LP, kRHE, s.SWER, m_c.m_mu, s.RHE);
    Line(LP, kSumPE, s.PAEh, s.dPAEh, s.HE, s.SPE);
    const bool slidingOK = m_r.Check(CheckId::LargeSliding).ok;
    Line(LP, kFs, s.RHE, s.SPE, s.FsE, slidingOK ? kSignGreaterEqual : kSignLess, m_c.m_FsL,
         Verdict(slidingOK));
}

// The bearing pressure the slabs of the level are designed for; the large earthquake judges
// its largest value against the ultimate bearing capacity.
void SheetComposer::SeismicBearing(const CSeismicResult& s, bool large) {
    const long long LP = m_lay.LP;
    const CBearingPressure& p = s.bearing;
    ResultantRows(LP + m_lay.fh, p, s.MrE, s.MoE, s.SWE);
    Line(LP, kQLE, p.qm, p.alphaL, p.qL);
    if (p.HeelEndInContact())
        Line(LP, kQRE, p.qm, p.alphaR, p.qR);
    if (!large)
        return;
    Line(LP, kQu, m_c.m_ru, m_c.m_fe, s.qu);
    const bool bearingOK = m_r.Check(CheckId::LargeBearing).ok;
    Line(LP, kQmaxE, p.qmax, bearingOK ? kSignLessEqual : kSignGreater, s.qu, Verdict(bearingOK));
}

void SheetComposer::SeismicMembers(const CSeismicResult& s, bool large) {
    const long long LP = m_lay.LP;
    if (large) {
        Line(LP + m_lay.fh, kLargeAllowables, s.fc, m_r.fs, s.fs);
        Text(LP, kLargeBarStress);
    } else {
        Line(LP + m_lay.fh, kModerateAllowables, m_c.m_Fc, s.fc, m_r.fs, s.fs);
        Text(LP, kModerateBarStress);
    }

    const CMemberResult& w = s.wall.m;
    const double angle = RadToDeg(m_r.thetaW + s.deltaWE);
    Text(2 * LP, kStemHead);
    const CheckId first = FirstMemberCheck(large);
    const MemberJudge stem = SeismicJudge(s, s.wall, first);
    MemberSection(SLOT_WALL, w, stem);
    Line(LP, kP1E, s.KEAw, m_c.m_gammaS, m_r.Hs, angle, s.P1E);
    Line(LP, kP2E, s.KEAw, m_c.m_q, m_r.Hs, angle, s.P2E);
    Line(LP, kStemMomentE, m_r.Hs, s.P1E, s.P2E, m_c.m_M);
    Line(LP, kStemMomentECont, s.kh, s.Ws, s.ys - m_c.m_D2, s.kh, m_c.m_P, m_r.Hs, w.M);
    Line(LP, kStemShearE, s.P1E, s.P2E, s.kh, s.Ws, m_c.m_P, w.Q);
    MemberChecks(true, w, stem);
    if (SlabDesigned(m_c.m_L1))
        Toe(s.toe.m, s.toeLoad, SeismicJudge(s, s.toe, MemberCheck(first, SLOT_TOE)));
    if (SlabDesigned(m_c.m_L2))
        Heel(s.heel.m, s.heelLoad, s.W5E, SeismicJudge(s, s.heel, MemberCheck(first, SLOT_HEEL)));
}

// The level's judgements in the form of the summary of the long-term checks.
void SheetComposer::SeismicSummary(const wchar_t* name, bool large) {
    const long long LP = m_lay.LP;
    Line(LP + m_lay.fh, kLevelSummaryHead, name);
    MoveTo(m_lay.x0 + m_lay.Wb, m_y);
    if (large)
        StabilitySummary(CheckId::LargeOverturning, CheckId::LargeSliding, CheckId::LargeBearing);
    RatioSummary(FirstMemberCheck(large));
}
