/*
 * Writes the outcome of an automatic design twice, as aligned wide text for the terminal and as
 * one JSON object with a trailing newline, and both forms follow the same branches. When the
 * status is Designed, the first entry of o.best is shown with its checks recomputed by Calculate
 * against bars, then the counts and the front with the chosen point marked. Otherwise the nearest
 * miss, when there is one, is shown with its cost recomputed by SectionCost at the grid's prices.
 * The kDimensions table of member pointers drives the dimensions in both forms, and kMemberKeys
 * and MemberLabel share the bar slot order.
 */
#include "doc/DesignReport.h"

#include "calc/Calculate.h"
#include "doc/JsonObject.h"
#include "doc/NumberText.h"
#include "sheet/SheetRows.h"

#include <cmath>

namespace {

// JSON keys of the per-member bar and pitch objects, indexed by bar slot in the same order as
// MemberLabel's labels.
const char* const kMemberKeys[kDesignMembers] = {"wall", "toe", "heel"};

// A dimension of the section: its name and its field.
struct CDimensionField {
    const char* name;
    // Pointer to a member of CRTData, read as c.*field, so one table serves both the text and the
    // JSON writers.
    double CRTData::*field;
};
// SectionLines splits this table at indices 3, 5 and 7 and appends B only after its last entry, so
// adding, removing or reordering entries changes the text layout.
const CDimensionField kDimensions[] = {
    {"T1", &CRTData::m_T1}, {"T2", &CRTData::m_T2}, {"T3", &CRTData::m_T3}, {"D1", &CRTData::m_D1},
    {"D2", &CRTData::m_D2}, {"L1", &CRTData::m_L1}, {"L2", &CRTData::m_L2},
};

// Width of the base in metres, e.g. T2 0.4 + L1 0.8 + L2 1.6 = 2.8.
double BaseWidth(const CRTData& c) {
    return c.m_T2 + c.m_L1 + c.m_L2;
}

// Widens byte by byte, so it is correct only for ASCII names such as those of kDimensions.
std::wstring Wide(const char* ascii) {
    return std::wstring(ascii, ascii + std::char_traits<char>::length(ascii));
}

// Left-aligned in a field of the given width, counting a full-width character as two columns.
std::wstring Padded(const std::wstring& text, std::size_t width) {
    // Example: L"壁体" counts 4 columns, so a width of 12 adds 8 spaces; L"つまさき板" counts 10 columns
    // and gets 2.
    std::size_t columns = 0;
    for (wchar_t ch : text)
        columns += ch < 0x2000 ? 1 : 2;
    // Text that already fills the width still gets one space, so it never runs into the next
    // column.
    return text + std::wstring(columns < width ? width - columns : 1, L' ');
}

// A non-finite utilisation is shown as kNG instead of a number; finite ones get three decimals.
std::wstring UtilisationText(double u) {
    return std::isfinite(u) ? FormatFixed(u, 3) : std::wstring(kNG);
}

std::wstring SectionLines(const CRTData& c) {
    // T1 T2 T3 on the first line, D1 D2 on the second, L1 L2 and B on the third.
    static const std::size_t lineEnds[] = {3, 5, 7};
    // i carries over between groups: entries 0 to 2 go on the first line, 3 and 4 on the second, 5
    // and 6 on the third.
    std::wstring text;
    std::size_t i = 0;
    for (std::size_t end : lineEnds) {
        text += L" ";
        for (; i < end; ++i)
            text += L"  " + Wide(kDimensions[i].name) + L" = " +
                    FormatFixed(c.*kDimensions[i].field, 2) + L" m";
        // Only the group ending at the table's size appends B, so B lands on the last line.
        text += end == std::size(kDimensions) ? L"   B = " + FormatFixed(BaseWidth(c), 2) + L" m\n"
                                              : L"\n";
    }
    // One line per member: its label padded to 12 columns, then the bar designation and the pitch
    // in mm.
    for (int m = 0; m < kDesignMembers; ++m)
        text += L"  " + Padded(MemberLabel(m), 12) + c.m_strBar[m] + L" @ " +
                std::to_wstring(c.m_nPitch[m]) + L" mm\n";
    return text;
}

std::wstring CostLine(const CSectionCost& cost) {
    return L"費用: " + FormatFixed(cost.cost, 0) + L" 円/m（コンクリート " +
           FormatFixed(cost.volume, 4) + L" m3/m、鉄筋 " + FormatFixed(cost.steel, 2) +
           L" kg/m）\n";
}

std::wstring CheckLines(const CRTData& c, const CBarTable& bars) {
    // The checks are recalculated here rather than carried in the outcome, so they reflect the
    // given bar table.
    const CDesignResult r = Calculate(c, bars);
    const std::optional<CheckId> governing = GoverningCheck(r);
    std::wstring text = L"照査の利用率（* 決定）:\n";
    for (int i = 0; i < kCheckCount; ++i) {
        const CJudgedCheck& check = r.checks[i];
        // Checks the sheet does not print are skipped, but the loop index still advances, so i
        // stays equal to the CheckId.
        if (!check.printed)
            continue;
        // No line is starred when GoverningCheck returns nothing.
        const bool isGoverning = governing && static_cast<int>(*governing) == i;
        text += (isGoverning ? L"  * " : L"    ") +
                Padded(CheckName(static_cast<CheckId>(i)).label, 32) +
                UtilisationText(check.utilisation) + (check.ok ? L"" : L"  NG") + L"\n";
    }
    return text;
}

std::wstring CountLines(const CDesignOutcome& o) {
    return L"計算した断面: " + std::to_wstring(o.calculated) + L"（範囲の断面 " +
           std::to_wstring(o.sections) + L"）\n成立した断面形: " + std::to_wstring(o.feasible) +
           L"\n";
}

// JSON array of the printed checks in CheckId order, each with key, label, value, limit,
// utilisation and ok.
std::string ChecksArray(const CDesignResult& r) {
    std::string out;
    for (int i = 0; i < kCheckCount; ++i) {
        const CJudgedCheck& check = r.checks[i];
        if (!check.printed)
            continue;
        const CCheckName& name = CheckName(static_cast<CheckId>(i));
        JsonObject o;
        o.Raw("key", JsonString(std::string(name.key)));
        o.Text("label", name.label);
        o.Number("value", check.value);
        o.Number("limit", check.limit);
        o.Number("utilisation", check.utilisation);
        o.Bool("ok", check.ok);
        // A comma goes only before the second and later elements; Close never returns an empty
        // string, so out is non-empty after the first element.
        out += (out.empty() ? "" : ",") + o.Close();
    }
    return "[" + out + "]";
}

// The section's dimensions (m), bars and pitches, cost, volume and steel; with its checks when
// bars is given.
std::string SectionObject(const CRTData& c, const CSectionCost& cost, const CBarTable* bars) {
    JsonObject o;
    for (const CDimensionField& d : kDimensions)
        o.Number(d.name, c.*d.field);
    o.Number("B", BaseWidth(c));
    for (int m = 0; m < kDesignMembers; ++m) {
        JsonObject member;
        member.Text("bar", c.m_strBar[m]);
        member.Number("pitch", c.m_nPitch[m]);
        o.Raw(kMemberKeys[m], member.Close());
    }
    o.Number("cost", cost.cost);
    o.Number("volume", cost.volume);
    o.Number("steel", cost.steel);
    // Only the best section and the nearest miss pass a bar table; front points pass null and so
    // carry no checks or governing key.
    if (bars) {
        const CDesignResult r = Calculate(c, *bars);
        o.Raw("checks", ChecksArray(r));
        const std::optional<CheckId> governing = GoverningCheck(r);
        // governing is JSON null when GoverningCheck finds no governing check.
        o.Raw("governing", governing ? JsonString(std::string(CheckName(*governing).key)) : "null");
    }
    return o.Close();
}

} // namespace

// member must lie in 0 to kDesignMembers - 1; the index is not checked.
const wchar_t* MemberLabel(int member) {
    static const wchar_t* const labels[kDesignMembers] = {L"壁体", L"つまさき板", L"かかと板"};
    return labels[member];
}

std::wstring DesignReportText(const CDesignOutcome& o, const CBarTable& bars,
                              const CDesignGrid& grid) {
    std::wstring text = L"自動設計（コンクリート " + FormatFixed(grid.priceConcrete, 0) +
                        L" 円/m3、鉄筋 " + FormatFixed(grid.priceSteel, 0) + L" 円/kg）\n";
    // Any status other than Designed takes this branch and returns early, with the nearest miss
    // printed only when the outcome holds one.
    if (o.status != CDesignOutcome::Status::Designed) {
        text += L"範囲の中に全ての照査を満たす断面はありません。\n";
        if (o.nearestMiss) {
            const CNearestMiss& miss = *o.nearestMiss;
            text += L"最も近い断面:\n" + SectionLines(miss.c) +
                    CostLine(SectionCost(miss.c, bars, grid.priceConcrete, grid.priceSteel));
            // A miss without a specific check gets a fixed overall label instead of a check name.
            text += L"NG: " +
                    (miss.check ? std::wstring(CheckName(*miss.check).label)
                                : std::wstring(L"総合判定")) +
                    L"  利用率 " + UtilisationText(miss.utilisation) + L"\n";
        }
        return text + CountLines(o);
    }
    // A Designed outcome is expected to hold at least one entry in best; only the first is
    // reported.
    const CDesignedSection& best = o.best.front();
    text += L"断面:\n" + SectionLines(best.c) + CostLine(best.cost) + CheckLines(best.c, bars) +
            CountLines(o);
    text += L"パレート前線（体積 m3/m、鉄筋 kg/m、費用 円/m、* 選んだ断面）:\n";
    for (std::size_t i = 0; i < o.front.size(); ++i) {
        const CSectionCost& cost = o.front[i].cost;
        // Only the point whose index equals chosenOnFront is starred; each point shows volume,
        // steel and cost with 4, 2 and 0 decimals.
        text += (o.chosenOnFront == i ? L"  * " : L"    ") + FormatFixed(cost.volume, 4) + L"  " +
                FormatFixed(cost.steel, 2) + L"  " + FormatFixed(cost.cost, 0) + L"\n";
    }
    return text;
}

std::string DesignReportJson(const CDesignOutcome& o, const CBarTable& bars,
                             const CDesignGrid& grid) {
    JsonObject out;
    const bool designed = o.status == CDesignOutcome::Status::Designed;
    // The status is only "designed" or "nothing_feasible"; every other status maps to the second.
    out.Raw("status", JsonString(std::string(designed ? "designed" : "nothing_feasible")));
    JsonObject prices;
    prices.Number("concrete", grid.priceConcrete);
    prices.Number("steel", grid.priceSteel);
    out.Raw("prices", prices.Close());
    JsonObject counts;
    // Counts go through Number, which takes doubles only, hence the casts.
    counts.Number("sections", static_cast<double>(o.sections));
    counts.Number("calculated", static_cast<double>(o.calculated));
    counts.Number("feasibleShapes", static_cast<double>(o.feasible));
    out.Raw("counts", counts.Close());
    if (designed) {
        out.Raw("best", SectionObject(o.best.front().c, o.best.front().cost, &bars));
        std::string front;
        for (std::size_t i = 0; i < o.front.size(); ++i) {
            JsonObject point;
            point.Bool("chosen", o.chosenOnFront == i);
            point.Raw("section", SectionObject(o.front[i].c, o.front[i].cost, nullptr));
            front += (front.empty() ? "" : ",") + point.Close();
        }
        out.Raw("front", "[" + front + "]");
    } else if (o.nearestMiss) {
        const CNearestMiss& miss = *o.nearestMiss;
        JsonObject m;
        m.Raw("section",
              SectionObject(miss.c, SectionCost(miss.c, bars, grid.priceConcrete, grid.priceSteel),
                            &bars));
        m.Raw("check", miss.check ? JsonString(std::string(CheckName(*miss.check).key)) : "null");
        m.Number("utilisation", miss.utilisation);
        out.Raw("nearestMiss", m.Close());
    }
    return out.Close() + "\n";
}
