#include "doc/CaseTable.h"

#include "calc/Calculate.h"
#include "doc/CaseTableColumns.h"
#include "doc/OptionExchange.h"
#include "doc/PanelExchange.h"

const wchar_t* VerdictText(bool ok) {
    return ok ? L"OK" : L"NG";
}

namespace {

// The reason of an NG overall verdict that no judgement column shows (empty otherwise), then
// the overall verdict, last.
const CTableColumn kReasonColumn = {"verdictReason", L"判定理由", CellKind::Text, false};
const CTableColumn kOverallColumn = {"verdict", L"総合判定", CellKind::Verdict, false};

CTableRow BuildRow(int position, const CRTData& stored, const CBarTable& bars,
                   const std::vector<CColumnGroup>& groups) {
    CTableRow row;
    row.position = position;
    // The inputs are shown with the derived fields (δ, δw, θw, KA) the calculation used; the
    // document's case is left as it is.
    row.result = Calculate(stored, bars);
    CRTData calculated = stored;
    ApplyDerivedInputs(calculated, row.result);
    CControlTexts panel;
    FillPanel(panel, calculated);
    CControlTexts options;
    ShowOptionValues(ShownOptionValues(calculated), options);
    const CCaseValues values{position, calculated, row.result, panel, options};

    for (const CColumnGroup& group : groups) {
        for (const CColumnDef& def : group.columns)
            row.cells.push_back(def.cell(values));
    }
    // Every judgement the sheet prints counts, and so does the overturning stop, which ends
    // the sheet whatever the required safety factor, and a seismic level that was asked for
    // but could not be checked.
    const COverallVerdict verdict = OverallVerdict(row.result);
    const bool ok = verdict.ok;
    row.ok = ok;
    CTableCell reason;
    reason.text = verdict.reason;
    reason.empty = reason.text.empty();
    row.cells.push_back(reason);
    CTableCell overall;
    overall.empty = false;
    overall.ok = ok;
    overall.text = VerdictText(ok);
    row.cells.push_back(overall);
    return row;
}

} // namespace

CCaseTable BuildCaseTable(const std::vector<CRTData>& cases, const CBarTable& bars) {
    const std::vector<CColumnGroup>& groups = CaseTableGroups();
    CCaseTable table;
    for (const CColumnGroup& group : groups) {
        for (const CColumnDef& def : group.columns)
            table.columns.push_back(def.column);
    }
    table.columns.push_back(kReasonColumn);
    table.columns.push_back(kOverallColumn);
    for (std::size_t i = 0; i < cases.size(); ++i)
        table.rows.push_back(BuildRow(static_cast<int>(i) + 1, cases[i], bars, groups));
    return table;
}
