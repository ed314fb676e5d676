/*
 * Builds the ordered column groups of the case overview: the case's own fields, the inputs as the
 * panel and the dialog show them, the stability values, each member's design values, each seismic
 * level's values and every judged check. Each column pairs a CTableColumn with a rule that fills
 * one cell from a CCaseValues. A rule leaves its cell empty while its condition is false: bearing
 * printed, slab designed, level checked or check printed. Number cells carry both a text and a
 * value. CaseTableGroups builds the list on its first call and returns the same vector after that.
 */
#include "doc/CaseTableColumns.h"

#include "doc/InputFields.h"
#include "doc/NumberText.h"

#include <cmath>
#include <limits>
#include <utility>

namespace {

using CellRule = std::function<void(const CCaseValues&, CTableCell&)>;
using Condition = std::function<bool(const CCaseValues&)>;

// Clearing empty matters because the writers test it to choose between an empty field or null and
// the cell's text.
void SetText(CTableCell& cell, const std::wstring& text) {
    cell.empty = false;
    cell.text = text;
}

// A value shown as text; the text the panel or the dialog shows is read back for the value.
void SetShownNumber(CTableCell& cell, const std::wstring& shown) {
    SetText(cell, shown);
    const std::wstring& text = cell.text;
    // When ScanDecimal does not accept the text, any text holding "inf" becomes an infinity signed
    // by whether it holds a minus, so "-inf" gives -∞. Any other text becomes NaN.
    if (!ScanDecimal(text, cell.value)) {
        const bool negative = text.find(L'-') != std::wstring::npos;
        cell.value = text.find(L"inf") != std::wstring::npos
                         ? (negative ? -1 : 1) * std::numeric_limits<double>::infinity()
                         : std::numeric_limits<double>::quiet_NaN();
    }
}

// A value with the decimals of the sheet row that prints it.
void SetSheetNumber(CTableCell& cell, int decimals, double value) {
    // The value is stored as calculated, not read back from the formatted text, so JSON gets the
    // number itself while the other formats get the text.
    FormatFixedInto(cell.text, value, decimals);
    cell.empty = false;
    cell.value = value;
}

// The text comes from VerdictText, and ok is kept beside it for code that reads the judgement
// rather than its text.
void SetVerdict(CTableCell& cell, bool ok) {
    SetText(cell, VerdictText(ok));
    cell.ok = ok;
}

// The input flag marks the columns filled from the forms; every other column here passes false.
CColumnDef Column(std::string key, std::wstring header, CellKind kind, bool input, CellRule rule) {
    return {{std::move(key), std::move(header), kind, input}, std::move(rule)};
}

// An input as the panel or the dialog shows it; the panel's friction field holds φ only in the
// φ-entered mode (an entered KA is the KA of the results).
void SetInput(CTableCell& cell, const CInputField& f, const CCaseValues& v) {
    // Each field names its form, so the same control id is looked up in the panel's texts or in
    // the dialog's texts.
    const CControlTexts& form = f.form == InputForm::Panel ? v.panel : v.options;
    switch (f.kind) {
    case InputKind::BarDesignation:
        SetText(cell, form.Text(f.control));
        return;
    case InputKind::Flag:
        // A check box becomes "1" or "0", so its value is 1 or 0 like any other number.
        SetShownNumber(cell, form.IsChecked(f.control) ? L"1" : L"0");
        return;
    case InputKind::Friction:
        // In the other friction mode the cell stays empty, because the field then does not hold φ.
        if (!v.c.PhiEntered())
            return;
        break;
    case InputKind::Number:
    case InputKind::BarPitch:
        break;
    }
    // Numbers and bar pitches take the control's text as shown and read their value back from it.
    SetShownNumber(cell, form.Text(f.control));
}

// A result the sheet prints, when the sheet prints it.
CColumnDef Result(std::string key, std::wstring header, int decimals,
                  std::function<double(const CCaseValues&)> value, Condition printed = nullptr) {
    // A null printed condition means the cell is filled for every case. The lambda keeps its own
    // copies of decimals, value and printed, so it outlives this call.
    return Column(std::move(key), std::move(header), CellKind::Number, false,
                  [decimals, value, printed](const CCaseValues& v, CTableCell& cell) {
                      if (!printed || printed(v))
                          SetSheetNumber(cell, decimals, value(v));
                  });
}

CColumnGroup CaseColumns() {
    return {{
        Column("position", L"No.", CellKind::Number, false,
               [](const CCaseValues& v, CTableCell& cell) {
                   // The position goes through FormatInteger and is read back, so its text and its
                   // value agree; the first case is 1.
                   SetShownNumber(cell, FormatInteger(v.position));
               }),
        Column("title", L"タイトル", CellKind::Text, false,
               [](const CCaseValues& v, CTableCell& cell) { SetText(cell, v.c.m_strTitle); }),
        Column("print", L"印刷", CellKind::Number, false,
               [](const CCaseValues& v, CTableCell& cell) {
                   SetShownNumber(cell, v.c.m_bPrint ? L"1" : L"0");
               }),
    }};
}

// Numbers one column per entry of InputFields(), in that order. Bar designations are text columns,
// and all the others are number columns.
CColumnGroup InputColumns() {
    std::vector<CColumnDef> columns;
    for (const CInputField& f : InputFields()) {
        const CellKind kind =
            f.kind == InputKind::BarDesignation ? CellKind::Text : CellKind::Number;
        columns.push_back(
            Column(f.key, f.label, kind, true,
                   [&f](const CCaseValues& v, CTableCell& cell) { SetInput(cell, f, v); }));
    }
    return {columns};
}

// Section 5) is not printed after an overturning stop, and the heel end's row only while the
// heel end stays in contact.
bool BearingPrinted(const CCaseValues& v) {
    // An overturning failure blanks every bearing column that carries this condition.
    return !v.r.overturnFailure;
}
bool HeelEndPrinted(const CCaseValues& v) {
    // When the heel end loses contact, qR stays empty while qL, d and e are still printed.
    return BearingPrinted(v) && v.r.bearing.HeelEndInContact();
}

// Columns without a condition are filled for every case, qmax included. e/B is shown as its
// absolute value, so a negative eccentricity ratio prints unsigned.
CColumnGroup StabilityValues() {
    return {{
        Result("KA", L"KA", 3, [](const CCaseValues& v) { return v.r.KA; }),
        Result("KAw", L"KAw", 3, [](const CCaseValues& v) { return v.r.KAw; }),
        Result("SW", L"ΣW(kN)", 2, [](const CCaseValues& v) { return v.r.SW; }),
        Result("Mo", L"Mo(kN･m)", 2, [](const CCaseValues& v) { return v.r.Mo; }),
        Result("Mr", L"Mr(kN･m)", 2, [](const CCaseValues& v) { return v.r.Mr; }),
        Result("Fo", L"Fo", 2, [](const CCaseValues& v) { return v.r.Fo; }),
        Result("Fs", L"Fs", 2, [](const CCaseValues& v) { return v.r.Fs; }),
        Result(
            "d", L"d(m)", 3, [](const CCaseValues& v) { return v.r.bearing.d; }, BearingPrinted),
        Result(
            "e", L"e(m)", 3, [](const CCaseValues& v) { return v.r.bearing.e; }, BearingPrinted),
        Result(
            "eB", L"e/B", 3, [](const CCaseValues& v) { return std::fabs(v.r.bearing.eB); },
            BearingPrinted),
        Result(
            "qL", L"qL(kN/m^2)", 1, [](const CCaseValues& v) { return v.r.bearing.qL; },
            BearingPrinted),
        Result(
            "qR", L"qR(kN/m^2)", 1, [](const CCaseValues& v) { return v.r.bearing.qR; },
            HeelEndPrinted),
        Result("qmax", L"qmax(kN/m^2)", 1, [](const CCaseValues& v) { return v.r.bearing.qmax; }),
    }};
}

// A member: stem (always designed), toe slab (length L1) or heel slab (length L2).
struct MemberOf {
    // The key forms column keys such as "toe_M", and the name is the prefix of the headers.
    std::string key;
    std::wstring name;
    // This pointer to member selects the member's design result, for example r.toe.
    const CMemberResult CDesignResult::*member;
    // This is the slab length in the case's data. Its null marks the stem, and Designed and
    // InSummary then give no condition.
    double CRTData::*length; // null for the stem
    // This selects the same member inside a seismic level's result.
    const CSeismicMember CSeismicResult::*seismic;
};

// The order here fixes the order of the member groups and of the ρ columns in each seismic group:
// wall, toe, heel.
const MemberOf kMembers[] = {
    {"wall", L"壁体", &CDesignResult::wall, nullptr, &CSeismicResult::wall},
    {"toe", L"つまさき板", &CDesignResult::toe, &CRTData::m_L1, &CSeismicResult::toe},
    {"heel", L"かかと板", &CDesignResult::heel, &CRTData::m_L2, &CSeismicResult::heel},
};

// The same member in a seismic level.
const CSeismicMember& SeismicMemberOf(const CSeismicResult& s, const MemberOf& m) {
    // This reads the member's seismic result through the pointer to member, for example s.heel.
    return s.*m.seismic;
}

// For the stem this returns no condition, so its columns are always filled. For a slab the
// condition is SlabDesigned on that slab's length in the case.
Condition Designed(const MemberOf& m) {
    if (!m.length)
        return nullptr;
    return [length = m.length](const CCaseValues& v) { return SlabDesigned(v.c.*length); };
}

// This works like Designed, but it tests SlabInSummary. It gates only the ρ columns, which belong
// to the summary row.
Condition InSummary(const MemberOf& m) {
    if (!m.length)
        return nullptr;
    return [length = m.length](const CCaseValues& v) { return SlabInSummary(v.c.*length); };
}

CColumnGroup MemberValues(const MemberOf& m) {
    using Field = double CMemberResult::*;
    // This makes one reader per field. value(&CMemberResult::M) for the toe reads v.r.toe.M
    // through two pointers to members.
    auto value = [member = m.member](Field f) {
        return [member, f](const CCaseValues& v) { return (v.r.*member).*f; };
    };
    // The headers become "<member name> M(kN･m)" and so on, and the keys become "<key>_M".
    const std::wstring n = m.name + L" ";
    return {{
        Result(m.key + "_M", n + L"M(kN･m)", 2, value(&CMemberResult::M), Designed(m)),
        Result(m.key + "_Q", n + L"Q(kN)", 2, value(&CMemberResult::Q), Designed(m)),
        Result(m.key + "_at", n + L"at(cm^2)", 2, value(&CMemberResult::at), Designed(m)),
        Result(m.key + "_at_p", n + L"at'(cm^2)", 2, value(&CMemberResult::at_p), Designed(m)),
        Result(m.key + "_pt", n + L"pt", 4, value(&CMemberResult::pt), Designed(m)),
        Result(m.key + "_Ptb", n + L"Ptb", 4, value(&CMemberResult::Ptb), Designed(m)),
        Result(m.key + "_tau", n + L"τ(N/mm^2)", 2, value(&CMemberResult::tau), Designed(m)),
        Result(m.key + "_rho", n + L"ρ", 2, value(&CMemberResult::rho), InSummary(m)),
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
    // The level's checked flag gates every column of that level.
    return [level = l.level](const CCaseValues& v) { return (v.r.*level).checked; };
}

// The member's rows of a level stand when the level is checked and the sheet prints the
// member's block (or, for the stress ratio, its summary row).
Condition CheckedAnd(const LevelOf& l, Condition also) {
    // With no extra condition, as for the stem, the level's checked flag alone decides.
    auto checked = Checked(l);
    if (!also)
        return checked;
    return [checked, also](const CCaseValues& v) { return checked(v) && also(v); };
}

CColumnGroup SeismicValues(const LevelOf& l) {
    using Field = double CSeismicResult::*;
    // This works like the member reader, but it goes through the level's result, for example
    // v.r.large.KEA.
    auto value = [level = l.level](Field f) {
        return [level, f](const CCaseValues& v) { return (v.r.*level).*f; };
    };
    // The keys become "moderate_KEA" and "large_qmax", and the headers are prefixed by the level's
    // name.
    const std::string k = l.key + "_";
    const std::wstring n = l.name + L" ";
    std::vector<CColumnDef> columns = {
        Result(k + "KEA", n + L"KEA", 3, value(&CSeismicResult::KEA), Checked(l)),
        Result(k + "KEAw", n + L"KEAw", 3, value(&CSeismicResult::KEAw), Checked(l)),
        Result(k + "HE", n + L"HE(kN)", 2, value(&CSeismicResult::HE), Checked(l)),
        Result(k + "MoE", n + L"MoE(kN･m)", 2, value(&CSeismicResult::MoE), Checked(l)),
        Result(k + "MrE", n + L"MrE(kN･m)", 2, value(&CSeismicResult::MrE), Checked(l)),
    };
    // Only the level flagged large adds its overturning and sliding factors, placed before qmax.
    if (l.large) {
        columns.push_back(Result(k + "FoE", n + L"Fo", 2, value(&CSeismicResult::FoE), Checked(l)));
        columns.push_back(Result(k + "FsE", n + L"Fs", 2, value(&CSeismicResult::FsE), Checked(l)));
    }
    columns.push_back(Result(
        k + "qmax", n + L"qmax(kN/m^2)", 1,
        [level = l.level](const CCaseValues& v) { return (v.r.*level).bearing.qmax; }, Checked(l)));
    // One ρ column is added per member, keyed for example "large_heel_rho". It is filled when the
    // level is checked and the member is in the summary.
    for (const MemberOf& m : kMembers) {
        // The lambda copies the MemberOf, so it does not depend on the loop variable after the
        // loop ends.
        auto rho = [level = l.level, m](const CCaseValues& v) {
            return SeismicMemberOf(v.r.*level, m).m.rho;
        };
        columns.push_back(
            Result(k + m.key + "_rho", n + m.name + L" ρ", 2, rho, CheckedAnd(l, InSummary(m))));
    }
    return {columns};
}

// Every judged check of the calculation, in its order, shown where the case has it.
CColumnGroup Judgements() {
    // One verdict column is made per CheckId, from 0 up to kCheckCount - 1, in the order of the
    // ids.
    std::vector<CColumnDef> columns;
    for (int i = 0; i < kCheckCount; ++i) {
        const CCheckName& name = CheckName(static_cast<CheckId>(i));
        columns.push_back(Column(name.key, name.label, CellKind::Verdict, false,
                                 [i](const CCaseValues& v, CTableCell& cell) {
                                     // The rule keeps the index i by value and reads the check at
                                     // that index. A check the case does not print leaves its cell
                                     // empty.
                                     const CJudgedCheck& check = v.r.checks[i];
                                     if (check.printed)
                                         SetVerdict(cell, check.ok);
                                 }));
    }
    return {columns};
}

std::vector<CColumnGroup> AllGroups() {
    // Group order fixes the column order of every output: case, inputs, stability, the wall, toe
    // and heel members, the moderate and large levels, then the judgements.
    std::vector<CColumnGroup> groups = {CaseColumns(), InputColumns(), StabilityValues()};
    for (const MemberOf& m : kMembers)
        groups.push_back(MemberValues(m));
    for (const LevelOf& l : kLevels)
        groups.push_back(SeismicValues(l));
    groups.push_back(Judgements());
    return groups;
}

} // namespace

const std::vector<CColumnGroup>& CaseTableGroups() {
    // A function-local static is built once, on the first call, and that initialisation is
    // thread-safe under C++11. Every later call returns the same vector.
    static const std::vector<CColumnGroup> groups = AllGroups();
    return groups;
}
