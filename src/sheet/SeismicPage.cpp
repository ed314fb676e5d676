// The seismic checks on the third printed page: one table with the moderate and the large
// earthquake side by side, each row a label with its formula and one cell per level.
#include "model/Units.h"
#include "sheet/SheetComposer.h"
#include "sheet/SheetRows.h"

namespace {

LevelCell Number(const wchar_t* format, double CSeismicResult::*field) {
    return [format, field](const CSeismicResult& s) { return FormatSheetLine(format, s.*field); };
}

LevelCell Pair(double CSeismicResult::*first, double CSeismicResult::*second) {
    return [first, second](const CSeismicResult& s) {
        return FormatSheetLine(L"%5.2f/%5.2f", s.*first, s.*second);
    };
}

std::wstring Judged(double value, bool ok) {
    return FormatSheetLine(L"%6.2f %s", value, Verdict(ok));
}

// Every judgement of a checked level, for the verdict row of the printed table: the judged
// checks of the large earthquake's stability (large only) and of its members.
bool LevelOK(const CDesignResult& r, bool large) {
    const int first = static_cast<int>(large ? CheckId::LargeOverturning : FirstMemberCheck(false));
    const int end = static_cast<int>(large ? CheckId::Count : CheckId::LargeOverturning);
    for (int i = first; i < end; ++i)
        if (r.checks[i].printed && !r.checks[i].ok)
            return false;
    return true;
}

} // namespace

// A row of the printed table: the label with its formula, then the cell of each level; "-"
// for a level that is not checked, or that the row does not concern.
void SheetComposer::LevelsRow(const std::wstring& label, const LevelCell& cell, bool largeOnly) {
    std::wstring text = label;
    for (const CSeismicResult* s : {&m_r.moderate, &m_r.large}) {
        const bool shown = s->checked && (!largeOnly || s == &m_r.large);
        text += FormatSheetLine(kLevelCell, shown ? cell(*s) : std::wstring(L"-"));
    }
    Text(m_lay.LP, text);
}

void SheetComposer::PageMember(const wchar_t* head, const CSeismicMember CSeismicResult::*member,
                               const wchar_t* momentLabel, const wchar_t* shearLabel) {
    auto of = [member](const CSeismicResult& s) -> const CSeismicMember& { return s.*member; };
    const CMemberResult& longTerm = member == &CSeismicResult::wall  ? m_r.wall
                                    : member == &CSeismicResult::toe ? m_r.toe
                                                                     : m_r.heel;
    const int slot = member == &CSeismicResult::wall  ? SLOT_WALL
                     : member == &CSeismicResult::toe ? SLOT_TOE
                                                      : SLOT_HEEL;
    // The member's judged check k (reinforcement, balanced ratio, shear) in the level of s.
    auto ok = [this, slot](const CSeismicResult& s, int k) {
        const CheckId first = MemberCheck(FirstMemberCheck(&s == &m_r.large), slot);
        return m_r.checks[static_cast<int>(first) + k].ok;
    };
    // A bar without a usable stress for the level is marked NG beside its stress.
    LevelsRow(head, [of](const CSeismicResult& s) {
        return of(s).barUsable ? FormatSheetLine(L"%6.1f", of(s).m.ft)
                               : FormatSheetLine(L"%6.1f %s", of(s).m.ft, kNG);
    });
    if (member == &CSeismicResult::wall) {
        LevelsRow(kRowP1E, Number(L"%6.2f", &CSeismicResult::P1E));
        LevelsRow(kRowP2E, Number(L"%6.2f", &CSeismicResult::P2E));
    }
    LevelsRow(momentLabel,
              [of](const CSeismicResult& s) { return FormatSheetLine(L"%6.2f", of(s).m.M); });
    LevelsRow(shearLabel,
              [of](const CSeismicResult& s) { return FormatSheetLine(L"%6.2f", of(s).m.Q); });
    LevelsRow(FormatSheetLine(kRowSteel, longTerm.at_p),
              [of, ok](const CSeismicResult& s) { return Judged(of(s).m.at, ok(s, 0)); });
    LevelsRow(FormatSheetLine(kRowBalanced, longTerm.pt), [of, ok](const CSeismicResult& s) {
        return FormatSheetLine(L"%6.4f %s", of(s).m.Ptb, Verdict(ok(s, 1)));
    });
    LevelsRow(kRowShear,
              [of, ok](const CSeismicResult& s) { return Judged(of(s).m.tau, ok(s, 2)); });
}

void SheetComposer::SeismicPage(long long top) {
    const long long LP = m_lay.LP;
    MoveTo(m_lay.x0, top);
    Text(0, kSeismicHead);
    if (!m_phiInput) {
        Text(LP, kSeismicNeedsPhi);
        return;
    }
    Text(LP, kPageConventions);
    Text(LP, kKEAFormula);
    Text(LP, kKEARoot);
    Text(LP, kPageHeader);
    LevelsRow(kRowKh, Number(L"%6.3f", &CSeismicResult::kh));
    LevelsRow(kRowTheta0, [](const CSeismicResult& s) {
        return FormatSheetLine(L"%6.2f", RadToDeg(s.theta0));
    });
    LevelsRow(kRowKEA, Number(L"%6.3f", &CSeismicResult::KEA));
    LevelsRow(kRowKEAw, Number(L"%6.3f", &CSeismicResult::KEAw));
    if ((m_r.moderate.checked && !m_r.moderate.bounded) ||
        (m_r.large.checked && !m_r.large.bounded))
        Text(LP, kSeismicUnbounded);
    LevelsRow(kRowPAE, Number(L"%6.2f", &CSeismicResult::PAE));
    LevelsRow(kRowPAEhv, Pair(&CSeismicResult::PAEh, &CSeismicResult::PAEv));
    LevelsRow(kRowDPAE, Number(L"%6.2f", &CSeismicResult::dPAE));
    LevelsRow(kRowDPAEhv, Pair(&CSeismicResult::dPAEh, &CSeismicResult::dPAEv));

    // The bodies that move with the wall are the same for both levels.
    const CSeismicResult& any = m_r.moderate.checked ? m_r.moderate : m_r.large;
    Line(LP, kWs, m_c.m_gammaC, (m_c.m_T1 + m_c.m_T2) / 2, m_r.Hs, any.Ws);
    Line(LP, kYs, m_c.m_D2, m_r.Hs, m_c.m_T2 + 2 * m_c.m_T1, m_c.m_T1 + m_c.m_T2, any.ys);
    Line(LP, kY2, any.A2y, any.A2, any.y2);
    Line(LP, kW3s, m_c.m_gammaS, m_r.A31, m_r.A32 + m_r.A33 + m_r.A34, any.W3s);
    Line(LP, kY3, any.A3y, any.A3, any.y3);
    LevelsRow(kRowHE, Number(L"%6.2f", &CSeismicResult::HE));
    LevelsRow(kRowMHE, Number(L"%6.2f", &CSeismicResult::MHE));

    LevelsRow(kRowMoE, Number(L"%6.2f", &CSeismicResult::MoE));
    LevelsRow(kRowSWE, Number(L"%6.2f", &CSeismicResult::SWE));
    LevelsRow(kRowMrE, Number(L"%6.2f", &CSeismicResult::MrE));
    LevelsRow(kRowMrER, Number(L"%6.2f", &CSeismicResult::MrER), true);
    LevelsRow(
        FormatSheetLine(kRowFoE, m_c.m_FoL),
        [this](const CSeismicResult& s) {
            return Judged(s.FoE, m_r.Check(CheckId::LargeOverturning).ok);
        },
        true);
    LevelsRow(kRowSWER, Number(L"%6.2f", &CSeismicResult::SWER), true);
    LevelsRow(kRowSPE, Number(L"%6.2f", &CSeismicResult::SPE));
    LevelsRow(
        FormatSheetLine(kRowFsE, m_c.m_FsL),
        [this](const CSeismicResult& s) {
            return Judged(s.FsE, m_r.Check(CheckId::LargeSliding).ok);
        },
        true);
    LevelsRow(kRowD,
              [](const CSeismicResult& s) { return FormatSheetLine(L"%6.3f", s.bearing.d); });
    LevelsRow(kRowE,
              [](const CSeismicResult& s) { return FormatSheetLine(L"%6.3f", s.bearing.e); });
    LevelsRow(kRowQL,
              [](const CSeismicResult& s) { return FormatSheetLine(L"%6.1f", s.bearing.qL); });
    // The heel end's pressure stands while the heel end stays in contact.
    LevelsRow(kRowQR, [](const CSeismicResult& s) {
        return s.bearing.HeelEndInContact() ? FormatSheetLine(L"%6.1f", s.bearing.qR)
                                            : std::wstring(L"-");
    });
    LevelsRow(
        FormatSheetLine(kRowQmax, m_c.m_ru, m_c.m_ru * m_c.m_fe),
        [this](const CSeismicResult& s) {
            return FormatSheetLine(L"%6.1f %s", s.bearing.qmax,
                                   Verdict(m_r.Check(CheckId::LargeBearing).ok));
        },
        true);

    LevelsRow(kRowFcFs,
              [](const CSeismicResult& s) { return FormatSheetLine(L"%5.2f/%5.2f", s.fc, s.fs); });
    PageMember(kRowStemHead, &CSeismicResult::wall, kRowStemM, kRowStemQ);
    if (SlabDesigned(m_c.m_L1))
        PageMember(kRowToeHead, &CSeismicResult::toe, kRowSlabM, kRowSlabQ);
    if (SlabDesigned(m_c.m_L2))
        PageMember(kRowHeelHead, &CSeismicResult::heel, kRowSlabM, kRowSlabQ);
    LevelsRow(kRowVerdict, [this](const CSeismicResult& s) {
        return std::wstring(Verdict(LevelOK(m_r, &s == &m_r.large)));
    });
}
