#include "doc/CaseTableColumns.h"

#include "doc/NumberText.h"
#include "doc/OptionExchange.h"
#include "doc/PanelControls.h"
#include "sheet/SheetFormat.h"

#include <cmath>
#include <limits>
#include <utility>

namespace {

using CellRule = std::function<void(const CCaseValues&, CTableCell&)>;
using Condition = std::function<bool(const CCaseValues&)>;

void SetText(CTableCell& cell, const std::wstring& text) {
    cell.empty = false;
    cell.text = text;
}

// A value shown as text; the text the panel or the dialog shows is read back for the value.
void SetShownNumber(CTableCell& cell, const std::wstring& shown) {
    SetText(cell, shown);
    const std::wstring& text = cell.text;
    if (!ScanDecimal(text, cell.value)) {
        const bool negative = text.find(L'-') != std::wstring::npos;
        cell.value = text.find(L"inf") != std::wstring::npos
                         ? (negative ? -1 : 1) * std::numeric_limits<double>::infinity()
                         : std::numeric_limits<double>::quiet_NaN();
    }
}

// A value with the field format of the sheet row that prints it ("%6.2f", ...), without the
// leading blanks of the field width.
void SetSheetNumber(CTableCell& cell, const wchar_t* format, double value) {
    FormatSheetLineInto(cell.text, format, value);
    cell.text.erase(0, cell.text.find_first_not_of(L' '));
    cell.empty = false;
    cell.value = value;
}

void SetVerdict(CTableCell& cell, bool ok) {
    SetText(cell, VerdictText(ok));
    cell.ok = ok;
}

CColumnDef Column(std::string key, std::wstring header, CellKind kind, bool input, CellRule rule) {
    return {{std::move(key), std::move(header), kind, input}, std::move(rule)};
}

// An input as the panel or the dialog shows it.
CColumnDef PanelText(std::string key, std::wstring header, int id) {
    return Column(
        std::move(key), std::move(header), CellKind::Text, true,
        [id](const CCaseValues& v, CTableCell& cell) { SetText(cell, v.panel.Text(id)); });
}
CColumnDef PanelNumber(std::string key, std::wstring header, int id) {
    return Column(
        std::move(key), std::move(header), CellKind::Number, true,
        [id](const CCaseValues& v, CTableCell& cell) { SetShownNumber(cell, v.panel.Text(id)); });
}
CColumnDef OptionNumber(std::string key, std::wstring header, int id) {
    return Column(
        std::move(key), std::move(header), CellKind::Number, true,
        [id](const CCaseValues& v, CTableCell& cell) { SetShownNumber(cell, v.options.Text(id)); });
}
CColumnDef OptionFlag(std::string key, std::wstring header, int id) {
    return Column(std::move(key), std::move(header), CellKind::Number, true,
                  [id](const CCaseValues& v, CTableCell& cell) {
                      SetShownNumber(cell, v.options.IsChecked(id) ? L"1" : L"0");
                  });
}

// A result the sheet prints, when the sheet prints it.
CColumnDef Result(std::string key, std::wstring header, const wchar_t* format,
                  std::function<double(const CCaseValues&)> value, Condition printed = nullptr) {
    return Column(std::move(key), std::move(header), CellKind::Number, false,
                  [format, value, printed](const CCaseValues& v, CTableCell& cell) {
                      if (!printed || printed(v))
                          SetSheetNumber(cell, format, value(v));
                  });
}

CColumnGroup CaseColumns() {
    return {{
        Column("position", L"No.", CellKind::Number, false,
               [](const CCaseValues& v, CTableCell& cell) {
                   SetShownNumber(cell, std::to_wstring(v.position));
               }),
        Column("title", L"タイトル", CellKind::Text, false,
               [](const CCaseValues& v, CTableCell& cell) { SetText(cell, v.c.m_strTitle); }),
        Column("print", L"印刷", CellKind::Number, false,
               [](const CCaseValues& v, CTableCell& cell) {
                   SetShownNumber(cell, v.c.m_bPrint ? L"1" : L"0");
               }),
    }};
}

CColumnGroup PanelColumns() {
    return {{
        PanelNumber("H1", L"H1(cm)", IDC_H1),
        PanelNumber("H2", L"H2(cm)", IDC_H2),
        PanelNumber("D1", L"D1(cm)", IDC_D1),
        PanelNumber("D2", L"D2(cm)", IDC_D2),
        PanelNumber("alpha", L"αs(°)", IDC_ALPHA),
        PanelNumber("T1", L"T1(cm)", IDC_T1),
        PanelNumber("T2", L"T2(cm)", IDC_T2),
        PanelNumber("T3", L"T3(cm)", IDC_T3),
        PanelNumber("L1", L"L1(cm)", IDC_L1),
        PanelNumber("L2", L"L2(cm)", IDC_L2),
        PanelNumber("Fc", L"Fc(N/mm^2)", IDC_FC),
        PanelNumber("q", L"ｑ(kN/m^2)", IDC_Q),
        PanelNumber("mu", L"μ", IDC_MU),
        // The panel's friction field holds φ only in the φ-entered mode; an entered KA is the
        // KA of the results.
        Column("phi", L"φ(°)", CellKind::Number, true,
               [](const CCaseValues& v, CTableCell& cell) {
                   if (v.c.PhiEntered())
                       SetShownNumber(cell, v.panel.Text(IDC_PHI));
               }),
        PanelNumber("gammaS", L"γs(kN/m^3)", IDC_GAMMA_S),
        PanelNumber("fe", L"fe(kN/m^2)", IDC_FE),
        PanelText("barWall", L"壁筋", IDC_BAR_WALL),
        PanelNumber("pitchWall", L"壁筋@(mm)", IDC_PITCH_WALL),
        PanelText("barToe", L"L1部分", IDC_BAR_TOE),
        PanelNumber("pitchToe", L"L1部分@(mm)", IDC_PITCH_TOE),
        PanelText("barHeel", L"L2部分", IDC_BAR_HEEL),
        PanelNumber("pitchHeel", L"L2部分@(mm)", IDC_PITCH_HEEL),
    }};
}

CColumnGroup DetailColumns() {
    return {{
        OptionNumber("gammaC", L"γc(kN/m^3)", IDC_GAMMA_C),
        OptionNumber("gammaSFront", L"前面土γs(kN/m^3)", IDC_GAMMA_S_FRONT),
        OptionNumber("qFront", L"前面土ｑ(kN/m^2)", IDC_Q_FRONT),
        OptionNumber("P", L"Ｐ(kN/m)", IDC_LOAD_P),
        OptionNumber("M", L"Ｍ(kN･m/m)", IDC_MOMENT_M),
        OptionNumber("delta", L"δ(°)", IDC_DELTA),
        OptionNumber("deltaW", L"δw(°)", IDC_DELTA_W),
        OptionNumber("thetaW", L"θw(°)", IDC_THETA_W),
        OptionNumber("dtWall", L"壁dt(cm)", IDC_DT_WALL),
        OptionNumber("dtBase", L"基礎dt(cm)", IDC_DT_BASE),
        OptionNumber("FoLimit", L"転倒安全率の判定値", IDC_FS_OVERTURN),
        OptionNumber("FsLimit", L"滑動安全率の判定値", IDC_FS_SLIDING),
        OptionFlag("deltaIsAlpha", L"δ=α", IDC_CHECK_DELTA),
        OptionFlag("deltaWTwoThirdsPhi", L"δw=2/3φ", IDC_CHECK_DELTA_W),
        OptionFlag("thetaWAuto", L"θw=自動計算", IDC_CHECK_THETA_W),
    }};
}

// Section 5) is not printed after an overturning stop, and the heel end's row only while the
// heel end stays in contact.
bool BearingPrinted(const CCaseValues& v) {
    return !v.r.overturnFailure;
}
bool HeelEndPrinted(const CCaseValues& v) {
    return BearingPrinted(v) && v.r.bearing.HeelEndInContact();
}

CColumnGroup StabilityValues() {
    return {{
        Result("KA", L"KA", L"%6.3f", [](const CCaseValues& v) { return v.r.KA; }),
        Result("KAw", L"KAw", L"%6.3f", [](const CCaseValues& v) { return v.r.KAw; }),
        Result("SW", L"ΣW(kN)", L"%6.2f", [](const CCaseValues& v) { return v.r.SW; }),
        Result("Mo", L"Mo(kN･m)", L"%6.2f", [](const CCaseValues& v) { return v.r.Mo; }),
        Result("Mr", L"Mr(kN･m)", L"%6.2f", [](const CCaseValues& v) { return v.r.Mr; }),
        Result("Fo", L"Fo", L"%6.2f", [](const CCaseValues& v) { return v.r.Fo; }),
        Result("Fs", L"Fs", L"%6.2f", [](const CCaseValues& v) { return v.r.Fs; }),
        Result(
            "d", L"d(m)", L"%6.3f", [](const CCaseValues& v) { return v.r.bearing.d; },
            BearingPrinted),
        Result(
            "e", L"e(m)", L"%6.3f", [](const CCaseValues& v) { return v.r.bearing.e; },
            BearingPrinted),
        Result(
            "eB", L"e/B", L"%6.3f", [](const CCaseValues& v) { return std::fabs(v.r.bearing.eB); },
            BearingPrinted),
        Result(
            "qL", L"qL(kN/m^2)", L"%6.1f", [](const CCaseValues& v) { return v.r.bearing.qL; },
            BearingPrinted),
        Result(
            "qR", L"qR(kN/m^2)", L"%6.1f", [](const CCaseValues& v) { return v.r.bearing.qR; },
            HeelEndPrinted),
        Result("qmax", L"qmax(kN/m^2)", L"%6.1f",
               [](const CCaseValues& v) { return v.r.bearing.qmax; }),
    }};
}

// A member: stem (always designed), toe slab (length L1) or heel slab (length L2).
struct MemberOf {
    std::string key;
    std::wstring name;
    const CMemberResult CDesignResult::*member;
    double CRTData::*length; // null for the stem
    const CSeismicMember CSeismicResult::*seismic;
};

const MemberOf kMembers[] = {
    {"wall", L"壁体", &CDesignResult::wall, nullptr, &CSeismicResult::wall},
    {"toe", L"つまさき板", &CDesignResult::toe, &CRTData::m_L1, &CSeismicResult::toe},
    {"heel", L"かかと板", &CDesignResult::heel, &CRTData::m_L2, &CSeismicResult::heel},
};

// The same member in a seismic level.
const CSeismicMember& SeismicMemberOf(const CSeismicResult& s, const MemberOf& m) {
    return s.*m.seismic;
}

Condition Designed(const MemberOf& m) {
    if (!m.length)
        return nullptr;
    return [length = m.length](const CCaseValues& v) { return SlabDesigned(v.c.*length); };
}

Condition InSummary(const MemberOf& m) {
    if (!m.length)
        return nullptr;
    return [length = m.length](const CCaseValues& v) { return SlabInSummary(v.c.*length); };
}

CColumnGroup MemberValues(const MemberOf& m) {
    using Field = double CMemberResult::*;
    auto value = [member = m.member](Field f) {
        return [member, f](const CCaseValues& v) { return (v.r.*member).*f; };
    };
    const std::wstring n = m.name + L" ";
    return {{
        Result(m.key + "_M", n + L"M(kN･m)", L"%6.2f", value(&CMemberResult::M), Designed(m)),
        Result(m.key + "_Q", n + L"Q(kN)", L"%6.2f", value(&CMemberResult::Q), Designed(m)),
        Result(m.key + "_at", n + L"at(cm^2)", L"%6.2f", value(&CMemberResult::at), Designed(m)),
        Result(m.key + "_at_p", n + L"at'(cm^2)", L"%6.2f", value(&CMemberResult::at_p),
               Designed(m)),
        Result(m.key + "_pt", n + L"pt", L"%8.4f", value(&CMemberResult::pt), Designed(m)),
        Result(m.key + "_Ptb", n + L"Ptb", L"%6.4f", value(&CMemberResult::Ptb), Designed(m)),
        Result(m.key + "_tau", n + L"τ(N/mm^2)", L"%6.2f", value(&CMemberResult::tau), Designed(m)),
        Result(m.key + "_rho", n + L"ρ", L"%6.2f", value(&CMemberResult::rho), InSummary(m)),
    }};
}

CColumnGroup SeismicInputs() {
    return {{
        OptionNumber("kh1", L"中地震時kh", IDC_KH1),
        OptionNumber("kh2", L"大地震時kh", IDC_KH2),
        OptionNumber("FoLLimit", L"大地震時転倒安全率の判定値", IDC_FO_LARGE),
        OptionNumber("FsLLimit", L"大地震時滑動安全率の判定値", IDC_FS_LARGE),
        OptionNumber("ru", L"極限支持力の倍率", IDC_RU),
    }};
}

// A seismic level: its results and judgements stand only while the level is checked.
struct LevelOf {
    std::string key;
    std::wstring name;
    const CSeismicResult CDesignResult::*level;
    bool large; // the large earthquake judges the stability too
};

const LevelOf kLevels[] = {
    {"moderate", L"中地震時", &CDesignResult::moderate, false},
    {"large", L"大地震時", &CDesignResult::large, true},
};

Condition Checked(const LevelOf& l) {
    return [level = l.level](const CCaseValues& v) { return (v.r.*level).checked; };
}

// The member's rows of a level stand when the level is checked and the sheet prints the
// member's block (or, for the stress ratio, its summary row).
Condition CheckedAnd(const LevelOf& l, Condition also) {
    auto checked = Checked(l);
    if (!also)
        return checked;
    return [checked, also](const CCaseValues& v) { return checked(v) && also(v); };
}

CColumnGroup SeismicValues(const LevelOf& l) {
    using Field = double CSeismicResult::*;
    auto value = [level = l.level](Field f) {
        return [level, f](const CCaseValues& v) { return (v.r.*level).*f; };
    };
    const std::string k = l.key + "_";
    const std::wstring n = l.name + L" ";
    std::vector<CColumnDef> columns = {
        Result(k + "KEA", n + L"KEA", L"%6.3f", value(&CSeismicResult::KEA), Checked(l)),
        Result(k + "KEAw", n + L"KEAw", L"%6.3f", value(&CSeismicResult::KEAw), Checked(l)),
        Result(k + "HE", n + L"HE(kN)", L"%6.2f", value(&CSeismicResult::HE), Checked(l)),
        Result(k + "MoE", n + L"MoE(kN･m)", L"%6.2f", value(&CSeismicResult::MoE), Checked(l)),
        Result(k + "MrE", n + L"MrE(kN･m)", L"%6.2f", value(&CSeismicResult::MrE), Checked(l)),
    };
    if (l.large) {
        columns.push_back(
            Result(k + "FoE", n + L"Fo", L"%6.2f", value(&CSeismicResult::FoE), Checked(l)));
        columns.push_back(
            Result(k + "FsE", n + L"Fs", L"%6.2f", value(&CSeismicResult::FsE), Checked(l)));
    }
    columns.push_back(Result(
        k + "qmax", n + L"qmax(kN/m^2)", L"%6.1f",
        [level = l.level](const CCaseValues& v) { return (v.r.*level).bearing.qmax; }, Checked(l)));
    for (const MemberOf& m : kMembers) {
        auto rho = [level = l.level, m](const CCaseValues& v) {
            return SeismicMemberOf(v.r.*level, m).m.rho;
        };
        columns.push_back(Result(k + m.key + "_rho", n + m.name + L" ρ", L"%6.2f", rho,
                                 CheckedAnd(l, InSummary(m))));
    }
    return {columns};
}

// Every judged check of the calculation, in its order, shown where the case has it.
CColumnGroup Judgements() {
    std::vector<CColumnDef> columns;
    for (int i = 0; i < kCheckCount; ++i) {
        const CCheckName& name = CheckName(static_cast<CheckId>(i));
        columns.push_back(Column(name.key, name.label, CellKind::Verdict, false,
                                 [i](const CCaseValues& v, CTableCell& cell) {
                                     const CJudgedCheck& check = v.r.checks[i];
                                     if (check.printed)
                                         SetVerdict(cell, check.ok);
                                 }));
    }
    return {columns};
}

std::vector<CColumnGroup> AllGroups() {
    std::vector<CColumnGroup> groups = {CaseColumns(), PanelColumns(), DetailColumns(),
                                        SeismicInputs(), StabilityValues()};
    for (const MemberOf& m : kMembers)
        groups.push_back(MemberValues(m));
    for (const LevelOf& l : kLevels)
        groups.push_back(SeismicValues(l));
    groups.push_back(Judgements());
    return groups;
}

} // namespace

const std::vector<CColumnGroup>& CaseTableGroups() {
    static const std::vector<CColumnGroup> groups = AllGroups();
    return groups;
}
