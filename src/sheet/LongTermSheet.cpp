// The long-term part of the calculation sheet: title, wall figure and input data, the
// stability calculation (earth pressure, weights, overturning, sliding, bearing pressure), then
// the design of stem, toe slab and heel slab, the bearing-pressure figure and the summary of
// the judgements.
#include "model/Units.h"
#include "sheet/SheetComposer.h"
#include "sheet/SheetRows.h"

#include <cmath>

bool SheetComposer::StabilityPart() {
    MoveTo(m_lay.x0, m_lay.y0);
    Text(0, m_c.m_strTitle);
    Figure(SheetItemKind::WallFigure, m_lay.x0, m_lay.y0 + m_lay.LP);
    InputData();
    EarthPressure();
    Weights();
    Overturning();
    Sliding();
    if (m_r.overturnFailure) {
        Text(m_lay.LP + m_lay.fh, kOverturnStop);
        return false;
    }
    BearingPressure();
    return true;
}

// Input data block to the right of the wall figure.
void SheetComposer::InputData() {
    const long long LP = m_lay.LP;
    MoveTo(m_lay.x0 + m_lay.Wb, m_lay.y0 + LP + m_lay.U);
    Text(0, kConcrete);
    Line(LP, kFc, m_c.m_Fc);
    Line(LP, kFcAllowable, m_r.fc);
    Line(LP, kGammaC, m_c.m_gammaC);
    Text(LP, kSoil);
    Line(LP, kGammaS, m_c.m_gammaS);
    if (m_phiInput) {
        Line(LP, kPhi, RadToDeg(m_c.m_phi));
        Line(LP, kDelta, RadToDeg(m_r.delta));
        Line(LP, kDeltaW, RadToDeg(m_r.deltaW));
    }
    Line(LP, kMu, m_c.m_mu);
    Text(LP, kLoads);
    Line(LP, kSurcharge, m_c.m_q);
    Line(LP, kTopLoad, m_c.m_P);
    Line(LP, kTopMoment, m_c.m_M);
}

// Section 1), below the wall figure.
void SheetComposer::EarthPressure() {
    const long long LP = m_lay.LP;
    const double delta = RadToDeg(m_r.delta);
    MoveTo(m_lay.x0, m_lay.y0 + LP + m_lay.Hb);
    Text(0, kEarthPressureHead);
    Line(LP, kKA, m_r.KA);
    if (m_phiInput) {
        Line(LP, kPhiDelta, RadToDeg(m_c.m_phi), delta);
        // The virtual back face through the heel end is vertical.
        Line(LP, kAlphaTheta, RadToDeg(m_c.m_alpha), 0.0);
    }
    Line(LP, kPA, m_r.KA, m_c.m_gammaS, m_r.H, m_r.PA);
    Line(LP, kPh, m_r.PA, delta, m_r.Ph);
    Line(LP, kPv, m_r.PA, delta, m_r.Pv);
    Line(LP, kDPA, m_r.KA, m_c.m_q, m_r.H, m_r.dPA);
    Line(LP, kDPh, m_r.dPA, delta, m_r.dPh);
    Line(LP, kDPv, m_r.dPA, delta, m_r.dPv);
}

// Section 2).
void SheetComposer::Weights() {
    const long long LP = m_lay.LP;
    Text(LP + m_lay.fh, kWeightHead);
    Line(LP, kW1, m_c.m_gammaC, (m_c.m_T1 + m_c.m_T2) / 2, m_r.Hs, m_c.m_P, m_r.W1);
    Line(LP, kW2, m_c.m_gammaC, (m_c.m_D1 + m_c.m_D2) / 2, m_c.m_L1 + m_c.m_L2, m_c.m_T2, m_c.m_D2,
         m_r.W2);
    Line(LP, kW3, m_c.m_gammaS, m_r.A31, m_r.A32 + m_r.A33 + m_r.A34, m_c.m_q, m_c.m_T3 + m_c.m_L2,
         m_r.W3);
    Line(LP, kW4, m_c.m_gammaSFront, m_r.A41, m_r.A42 + m_r.A43, m_c.m_qFront, m_c.m_L1 + m_r.bf,
         m_r.W4);
    Line(LP, kW5, m_r.Pv, m_r.dPv, m_r.W5);
    Line(LP, kSumW, m_r.W1, m_r.W2, m_r.W3, m_r.W4, m_r.W5, m_r.SW);
}

// Section 3).
void SheetComposer::Overturning() {
    const long long LP = m_lay.LP;
    Text(LP + m_lay.fh, kOverturnHead);
    Line(LP, kMo, m_r.Ph, m_r.H, m_r.dPh, m_r.H, m_c.m_M, m_r.Mo);
    // Without the surcharge the resisting weight on the heel side is the backfill alone.
    const bool backfillOnly = m_c.SurchargeNotResisting();
    if (backfillOnly)
        Line(LP, kW3Resisting, m_c.m_gammaS, m_r.A31, m_r.A32 + m_r.A33 + m_r.A34, m_r.W3r);
    Line(LP, kMr, m_r.W1, m_r.x1, m_r.W2, m_r.x2, backfillOnly ? m_r.W3r : m_r.W3,
         backfillOnly ? m_r.x3r : m_r.x3);
    Line(LP, kMrCont, m_r.W4, m_r.x4, m_r.W5, m_r.B, m_r.Mr);
    const bool ok = m_r.Check(CheckId::Overturning).ok;
    Line(LP, kFo, m_r.Mr, m_r.Mo, m_r.Fo, ok ? kSignGreaterEqual : kSignLess, m_c.m_FsOverturnLimit,
         Verdict(ok));
}

// Section 4).
void SheetComposer::Sliding() {
    const long long LP = m_lay.LP;
    Text(LP + m_lay.fh, kSlidingHead);
    if (m_c.SurchargeNotResisting())
        Line(LP, kSumWResisting, m_r.W1, m_r.W2, m_r.W3r, m_r.W4, m_r.W5, m_r.SWr);
    Line(LP, kRH, m_r.SWr, m_c.m_mu, m_r.RH);
    Line(LP, kSumP, m_r.Ph, m_r.dPh, m_r.SP);
    const bool ok = m_r.Check(CheckId::Sliding).ok;
    Line(LP, kFs, m_r.RH, m_r.SP, m_r.Fs, ok ? kSignGreaterEqual : kSignLess, m_c.m_FsSlidingLimit,
         Verdict(ok));
}

// Section 5).
void SheetComposer::BearingPressure() {
    const long long LP = m_lay.LP;
    Text(LP + m_lay.fh, kBearingHead);
    const CBearingPressure& p = m_r.bearing;
    // The base carries the surcharge also where it does not count as resisting: the resisting
    // moment of the bearing pressure is then a value of its own.
    if (m_c.SurchargeNotResisting()) {
        Line(LP, kMrBearing, m_r.W1, m_r.x1, m_r.W2, m_r.x2, m_r.W3, m_r.x3);
        Line(LP, kMrCont, m_r.W4, m_r.x4, m_r.W5, m_r.B, m_r.MrBearing);
    }
    ResultantRows(LP, p, m_r.MrBearing, m_r.Mo, m_r.SW);
    const bool toeOK = m_r.Check(CheckId::ToeBearing).ok;
    Line(LP, kQL, p.qm, p.alphaL, p.qL, toeOK ? kSignLessEqual : kSignGreater, m_c.m_fe,
         Verdict(toeOK));
    // Beyond the middle third on the toe side the heel end lifts off (qR < 0): its row is left
    // empty, but keeps its place.
    const CJudgedCheck& heel = m_r.Check(CheckId::HeelBearing);
    if (heel.printed)
        Line(LP, kQR, p.qm, p.alphaR, p.qR, heel.ok ? kSignLessEqual : kSignGreater, m_c.m_fe,
             Verdict(heel.ok));
    else
        m_y += LP;
}

// The resultant's place, the mean pressure, the eccentricity and the neutral axis of a
// bearing pressure p of the moments Mr and Mo and the vertical load SW, the first row the given
// advance below the previous one.
void SheetComposer::ResultantRows(long long advance, const CBearingPressure& p, double Mr,
                                  double Mo, double SW) {
    const long long LP = m_lay.LP;
    Line(advance, kResultant, Mr, Mo, SW, p.d);
    Line(LP, kMeanPressure, SW, m_r.B, p.qm);
    Line(LP, kEccentricity, m_r.B, p.d, p.e);
    Line(LP, kEccentricityRatio, p.e, m_r.B, std::fabs(p.eB));
    // Outside the middle third the triangle's length is three times the resultant's distance
    // from the edge it is measured from: the toe end, or the heel end (|e| = -e).
    if (p.MiddleThird())
        Line(LP, kXnMiddleThird, m_r.B, p.eB, p.Xn);
    else
        Line(LP, kXnOutside, m_r.B, p.HeelSide() ? -p.e : p.e, p.Xn);
}

void SheetComposer::SectionDesignPart(long long top) {
    const long long LP = m_lay.LP;
    MoveTo(m_lay.x0, top);
    Text(0, kSectionHead);
    Line(2 * m_lay.fh, kKAw, m_r.KAw);
    if (m_phiInput) {
        Line(LP, kPhiDeltaW, RadToDeg(m_c.m_phi), RadToDeg(m_r.deltaW));
        Line(LP, kAlphaThetaW, RadToDeg(m_c.m_alpha), RadToDeg(m_r.thetaW));
    }
    Stem();
    // The blocks need a positive slab length; the summary rows below only a non-zero one.
    if (SlabDesigned(m_c.m_L1))
        Toe(m_r.toe, m_r.toeLoad, {m_r.fs, CheckId::ToeSteel});
    const bool heel = SlabDesigned(m_c.m_L2);
    if (heel)
        Heel(m_r.heel, m_r.heelLoad, m_r.W5, {m_r.fs, CheckId::HeelSteel});
    const long long Yf = heel ? m_y : m_y + LP;
    m_figureBottom = Yf + m_lay.Hb;
    Figure(SheetItemKind::PressureFigure, m_lay.x0, Yf);
    Summary(Yf);
}

void SheetComposer::Stem() {
    const long long LP = m_lay.LP;
    const double angle = RadToDeg(m_r.thetaW + m_r.deltaW);
    Text(2 * LP, kStemHead);
    const MemberJudge longTerm{m_r.fs, CheckId::WallSteel};
    MemberSection(SLOT_WALL, m_r.wall, longTerm);
    Line(LP, kP1, m_r.KAw, m_c.m_gammaS, m_r.Hs, angle, m_r.P1);
    Line(LP, kP2, m_r.KAw, m_c.m_q, m_r.Hs, angle, m_r.P2);
    Line(LP, kStemMoment, m_r.Hs, m_r.P1, m_r.P2, m_c.m_M, m_r.wall.M);
    Line(LP, kStemShear, m_r.P1, m_r.P2, m_r.wall.Q);
    MemberChecks(true, m_r.wall, longTerm);
}

// Bars and section dimensions of a member (d and j in cm). A bar without a usable stress is
// said below its row.
void SheetComposer::MemberSection(int slot, const CMemberResult& m, const MemberJudge& j) {
    Line(2 * m_lay.fh, kBars, m_c.m_strBar[slot], m_c.m_nPitch[slot], m.grade.data(), m.ft);
    if (!j.barUsable)
        Text(m_lay.LP, kBarUnusable);
    Line(m_lay.LP, kDimensions, m.D * 100, m.d * 100, m.j * 100);
}

// Required reinforcement, balanced steel ratio and shear stress of a member. The stem states
// the formula of the balanced ratio on a line of its own before its value.
void SheetComposer::MemberChecks(bool stem, const CMemberResult& m, const MemberJudge& j) {
    const long long LP = m_lay.LP;
    const int first = static_cast<int>(j.first);
    const bool steelOK = m_r.checks[first].ok;
    Line(LP, kSteel, std::fabs(m.M), m.ft, m.j, m.at, steelOK ? kSignLessEqual : kSignGreater,
         m.at_p, Verdict(steelOK));
    if (stem)
        Text(LP, kBalancedFormula);
    Line(LP, stem ? kStemBalanced : kSlabBalanced, m.Ptb, m_r.n, m_r.gamma,
         j.valid && m.BalancedBelow() ? kSignGreaterEqual : kSignLess, m.pt,
         Verdict(m_r.checks[first + 1].ok));
    const bool shearOK = m_r.checks[first + 2].ok;
    Line(LP, kShearStress, std::fabs(m.Q), m.j * 1000, m.tau,
         shearOK ? kSignLessEqual : kSignGreater, j.fs, Verdict(shearOK));
}

// The two rows of the bearing pressure's moment and shear on a slab of length L, in the form
// of the pressure's shape.
std::wstring PressureMomentRow(const CSlabLoad& load, double L) {
    switch (load.shape) {
    case SlabPressure::Trapezoid:
        return FormatSheetLine(kSlabMomentTrapezoid, load.qEnd, load.qFace, load.length);
    case SlabPressure::TriangleAtFreeEnd:
        return FormatSheetLine(kMomentTriangleAtFreeEnd, load.qEnd, load.length, L, load.length);
    case SlabPressure::TriangleAtStem:
        break;
    }
    return FormatSheetLine(kMomentTriangleAtStem, load.qFace, load.length);
}

std::wstring PressureShearRow(const CSlabLoad& load) {
    switch (load.shape) {
    case SlabPressure::Trapezoid:
        return FormatSheetLine(kSlabShearTrapezoid, load.qEnd, load.qFace, load.length);
    case SlabPressure::TriangleAtFreeEnd:
        return FormatSheetLine(kSlabShearTriangle, load.qEnd, load.length);
    case SlabPressure::TriangleAtStem:
        break;
    }
    return FormatSheetLine(kSlabShearTriangle, load.qFace, load.length);
}

void SheetComposer::Slab(const std::wstring& heading, int slot, const CMemberResult& m,
                         const CSlabLoad& load, double L, const std::wstring& momentLoads,
                         const std::wstring& shearLoads, const MemberJudge& j) {
    const long long LP = m_lay.LP;
    Text(LP + m_lay.fh, heading);
    MemberSection(slot, m, j);
    Text(LP, PressureMomentRow(load, L));
    Text(LP, momentLoads);
    Text(LP, PressureShearRow(load));
    Text(LP, shearLoads);
    MemberChecks(false, m, j);
}

void SheetComposer::Toe(const CMemberResult& m, const CSlabLoad& load, const MemberJudge& j) {
    const double L1 = m_c.m_L1;
    Slab(FormatSheetLine(kToeHead, L1), SLOT_TOE, m, load, L1,
         FormatSheetLine(kSlabMomentLoads, m_r.W4, L1 - m_r.x4, m_r.Wt, m_r.xt, m.M),
         FormatSheetLine(kSlabShearLoads, m_r.W4, m_r.Wt, m.Q), j);
}

// The vertical earth pressure W5 at the heel end adds its term to both rows when it is not 0.
void SheetComposer::Heel(const CMemberResult& m, const CSlabLoad& load, double W5,
                         const MemberJudge& j) {
    const double L2 = m_c.m_L2;
    const double x3 = m_r.x3 - m_c.m_L1 - m_c.m_T2;
    Slab(FormatSheetLine(kHeelHead, L2), SLOT_HEEL, m, load, L2,
         W5 != 0 ? FormatSheetLine(kHeelMomentLoadsW5, m_r.W3, x3, m_r.Wh, m_r.xh, W5, L2, m.M)
                 : FormatSheetLine(kSlabMomentLoads, m_r.W3, x3, m_r.Wh, m_r.xh, m.M),
         W5 != 0 ? FormatSheetLine(kHeelShearLoadsW5, m_r.W3, m_r.Wh, W5, m.Q)
                 : FormatSheetLine(kSlabShearLoads, m_r.W3, m_r.Wh, m.Q),
         j);
}

// Caption of the bearing-pressure figure and the summary of the judgements beside it.
void SheetComposer::Summary(long long Yf) {
    const long long top = Yf + 2 * m_lay.U;
    MoveTo(m_lay.x0, top);
    Text(0, kPressureCaption);
    MoveTo(m_lay.x0 + m_lay.Wb, top);
    StabilitySummary(CheckId::Overturning, CheckId::Sliding, CheckId::Bearing);
    RatioSummary(CheckId::WallSteel);
}

// Overturning, sliding and bearing as the summary states them, from their judged checks.
void SheetComposer::StabilitySummary(CheckId overturning, CheckId sliding, CheckId bearing) {
    const long long LP = m_lay.LP;
    const CJudgedCheck& fo = m_r.Check(overturning);
    const CJudgedCheck& fs = m_r.Check(sliding);
    const CJudgedCheck& q = m_r.Check(bearing);
    Line(LP, kSummaryOverturn, fo.value, fo.ok ? kSignGreater : kSignLess, fo.limit,
         Verdict(fo.ok));
    Line(LP, kSummarySliding, fs.value, fs.ok ? kSignGreater : kSignLess, fs.limit, Verdict(fs.ok));
    Line(LP, kSummaryBearing, q.value, q.ok ? kSignLessEqual : kSignGreater, q.limit,
         Verdict(q.ok));
}

// The stress ratio of the stem and of each slab that has a summary row, from the judged
// checks of the members that start at firstMember (four checks a member, the ratio last).
void SheetComposer::RatioSummary(CheckId firstMember) {
    for (int member = 0; member < 3; ++member) {
        const CJudgedCheck& ratio = m_r.checks[static_cast<int>(firstMember) + 4 * member + 3];
        if (ratio.printed)
            Line(m_lay.LP, member == 0 ? kSummaryStem : kSummarySlab, ratio.value,
                 RatioText(ratio.ok));
    }
}
