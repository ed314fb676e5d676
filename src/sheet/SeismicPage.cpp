// The seismic checks on the third printed page: one table with the moderate and the large
// earthquake side by side, each row a name with its formula, the unit and one cell per level.
#include "model/Units.h"
#include "sheet/SheetColumns.h"
#include "sheet/SheetComposer.h"
#include "sheet/SheetRows.h"

namespace {

// The columns of the table in columns of the sheet's face: the formula after the name, the
// unit, the "：" and the cells of the levels, each as wide as the widest value; the second
// cell has a blank more to stand apart from the first.
constexpr int kFormulaColumn = 16;
constexpr int kUnitColumn = 54;
constexpr int kColonColumn = 63;
constexpr int kCellColumns[] = {9, 10};

// Fills the line with ideographic spaces, and a space for an odd column, up to the column.
void PadTo(std::wstring& line, int column) {
    int at = SheetColumns(line);
    if (at < column && (column - at) % 2 != 0) {
        line += L' ';
        ++at;
    }
    for (; at < column; at += 2)
        line += L'\u3000';
}

// Appends the text right-aligned in the cell of a level (0 moderate, 1 large).
void AppendCell(std::wstring& line, int level, const std::wstring& text) {
    line.append(static_cast<std::size_t>(std::max(0, kCellColumns[level] - SheetColumns(text))),
                L' ');
    line += text;
}

LevelCell Number(const wchar_t* format, double CSeismicResult::*field) {
    return [format, field](const CSeismicResult& s) { return FormatSheetLine(format, s.*field); };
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

// A row of the printed table: the name, the formula (its rest on a second line, after the
// "＝"), the unit, "：" and the cell of each level; "-" for a level that is not checked, or
// that the row does not concern. A member's heading stands one column pair to the left.
void SheetComposer::LevelsRow(const PageRow& row, const std::wstring& formula,
                              const LevelCell& cell, bool largeOnly, bool heading) {
    std::wstring line = heading ? L"\u3000" : L"\u3000\u3000";
    line += row.name;
    PadTo(line, kFormulaColumn);
    line += formula;
    if (*row.more != 0) {
        Text(m_lay.TP, line);
        line.clear();
        PadTo(line, kFormulaColumn + SheetColumns(formula.substr(0, formula.find(L'＝') + 1)));
        line += row.more;
    }
    PadTo(line, kUnitColumn);
    line += row.unit;
    PadTo(line, kColonColumn);
    line += L'：';
    for (const CSeismicResult* s : {&m_r.moderate, &m_r.large}) {
        const bool large = s == &m_r.large;
        AppendCell(line, large, s->checked && (!largeOnly || large) ? cell(*s) : L"-");
    }
    Text(m_lay.TP, line);
}

void SheetComposer::LevelsRow(const PageRow& row, const LevelCell& cell, bool largeOnly) {
    LevelsRow(row, row.formula, cell, largeOnly);
}

void SheetComposer::PageMember(const PageRow& head, const CSeismicMember CSeismicResult::*member,
                               const PageRow& moment, const PageRow& shear) {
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
    LevelsRow(
        head, head.formula,
        [of](const CSeismicResult& s) {
            return of(s).barUsable ? FormatSheetLine(L"%6.1f", of(s).m.ft)
                                   : FormatSheetLine(L"%6.1f %s", of(s).m.ft, kNG);
        },
        false, true);
    if (member == &CSeismicResult::wall) {
        LevelsRow(kRowP1E, Number(L"%6.2f", &CSeismicResult::P1E));
        LevelsRow(kRowP2E, Number(L"%6.2f", &CSeismicResult::P2E));
    }
    LevelsRow(moment,
              [of](const CSeismicResult& s) { return FormatSheetLine(L"%6.2f", of(s).m.M); });
    LevelsRow(shear,
              [of](const CSeismicResult& s) { return FormatSheetLine(L"%6.2f", of(s).m.Q); });
    LevelsRow(kRowSteel, FormatSheetLine(kRowSteel.formula, longTerm.at_p),
              [of, ok](const CSeismicResult& s) { return Judged(of(s).m.at, ok(s, 0)); });
    LevelsRow(kRowBalanced, FormatSheetLine(kRowBalanced.formula, longTerm.pt),
              [of, ok](const CSeismicResult& s) {
                  return FormatSheetLine(L"%6.4f %s", of(s).m.Ptb, Verdict(ok(s, 1)));
              });
    LevelsRow(kRowShear,
              [of, ok](const CSeismicResult& s) { return Judged(of(s).m.tau, ok(s, 2)); });
}

// The column headings of the table: the name of each level over its cells.
void SheetComposer::PageHeader() {
    std::wstring line;
    PadTo(line, kColonColumn + SheetColumns(L'：'));
    AppendCell(line, 0, kModerateName);
    AppendCell(line, 1, kLargeName);
    Text(m_lay.TP, line);
}

void SheetComposer::SeismicPage(long long top) {
    const long long TP = m_lay.TP;
    MoveTo(m_lay.x0, top);
    Text(0, kSeismicHead);
    if (!m_phiInput) {
        Text(TP, kSeismicNeedsPhi);
        return;
    }
    Text(TP, kPageConventions);
    Text(TP, kKEAFormula);
    Text(TP, kKEARoot);
    PageHeader();
    LevelsRow(kRowKh, Number(L"%6.3f", &CSeismicResult::kh));
    LevelsRow(kRowTheta0, [](const CSeismicResult& s) {
        return FormatSheetLine(L"%6.2f", RadToDeg(s.theta0));
    });
    LevelsRow(kRowKEA, Number(L"%6.3f", &CSeismicResult::KEA));
    LevelsRow(kRowKEAw, Number(L"%6.3f", &CSeismicResult::KEAw));
    if ((m_r.moderate.checked && !m_r.moderate.bounded) ||
        (m_r.large.checked && !m_r.large.bounded))
        Text(TP, kSeismicUnbounded);
    LevelsRow(kRowPAEh, Number(L"%6.2f", &CSeismicResult::PAEh));
    LevelsRow(kRowPAEv, Number(L"%6.2f", &CSeismicResult::PAEv));
    LevelsRow(kRowDPAEh, Number(L"%6.2f", &CSeismicResult::dPAEh));
    LevelsRow(kRowDPAEv, Number(L"%6.2f", &CSeismicResult::dPAEv));

    // The bodies that move with the wall are the same for both levels.
    LevelsRow(kRowWs, Number(L"%6.2f", &CSeismicResult::Ws));
    LevelsRow(kRowYs, Number(L"%6.3f", &CSeismicResult::ys));
    LevelsRow(kRowY2, Number(L"%6.3f", &CSeismicResult::y2));
    LevelsRow(kRowW3s, Number(L"%6.2f", &CSeismicResult::W3s));
    LevelsRow(kRowY3, Number(L"%6.3f", &CSeismicResult::y3));
    LevelsRow(kRowHE, Number(L"%6.2f", &CSeismicResult::HE));
    LevelsRow(kRowMHE, Number(L"%6.2f", &CSeismicResult::MHE));

    LevelsRow(kRowMoE, Number(L"%6.2f", &CSeismicResult::MoE));
    LevelsRow(kRowSWE, Number(L"%6.2f", &CSeismicResult::SWE));
    LevelsRow(kRowMrE, Number(L"%6.2f", &CSeismicResult::MrE));
    LevelsRow(kRowMrER, Number(L"%6.2f", &CSeismicResult::MrER), true);
    LevelsRow(
        kRowFoE, FormatSheetLine(kRowFoE.formula, m_c.m_FoL),
        [this](const CSeismicResult& s) {
            return Judged(s.FoE, m_r.Check(CheckId::LargeOverturning).ok);
        },
        true);
    LevelsRow(kRowSWER, Number(L"%6.2f", &CSeismicResult::SWER), true);
    LevelsRow(kRowSPE, Number(L"%6.2f", &CSeismicResult::SPE));
    LevelsRow(
        kRowFsE, FormatSheetLine(kRowFsE.formula, m_c.m_FsL),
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
        kRowQmax, FormatSheetLine(kRowQmax.formula, m_c.m_ru, m_c.m_ru * m_c.m_fe),
        [this](const CSeismicResult& s) {
            return FormatSheetLine(L"%6.1f %s", s.bearing.qmax,
                                   Verdict(m_r.Check(CheckId::LargeBearing).ok));
        },
        true);

    LevelsRow(kRowFc, Number(L"%6.2f", &CSeismicResult::fc));
    LevelsRow(kRowFs, Number(L"%6.2f", &CSeismicResult::fs));
    PageMember(kRowStemHead, &CSeismicResult::wall, kRowStemM, kRowStemQ);
    if (SlabDesigned(m_c.m_L1))
        PageMember(kRowToeHead, &CSeismicResult::toe, kRowSlabM, kRowSlabQ);
    if (SlabDesigned(m_c.m_L2))
        PageMember(kRowHeelHead, &CSeismicResult::heel, kRowSlabM, kRowSlabQ);
    LevelsRow(kRowVerdict, [this](const CSeismicResult& s) {
        return std::wstring(Verdict(LevelOK(m_r, &s == &m_r.large)));
    });
}
