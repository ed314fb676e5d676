#include "doc/CaseTable.h"

#include "calc/Calculate.h"
#include "doc/CaseTableColumns.h"
#include "doc/OptionExchange.h"
#include "doc/PanelExchange.h"
#include "sheet/SheetRows.h"

const wchar_t* VerdictText(bool ok) {
    return Verdict(ok);
}

namespace {

// The reason of an NG overall verdict that no judgement column shows (empty otherwise), then
// the overall verdict, last.
const CTableColumn kReasonColumn = {"verdictReason", L"判定理由", CellKind::Text, false};
const CTableColumn kOverallColumn = {"verdict", L"総合判定", CellKind::Verdict, false};

} // namespace

const std::vector<CTableColumn>& CaseTableColumns() {
    static const std::vector<CTableColumn> columns = [] {
        std::vector<CTableColumn> all;
        for (const CColumnGroup& group : CaseTableGroups()) {
            for (const CColumnDef& def : group.columns)
                all.push_back(def.column);
        }
        all.push_back(kReasonColumn);
        all.push_back(kOverallColumn);
        return all;
    }();
    return columns;
}

void CCaseTableRowMaker::Make(int position, const CRTData& stored, CTableRow& row,
                              std::size_t first) {
    row.position = position;
    row.cells.resize(first + CaseTableColumns().size());
    // The inputs are shown with the derived fields (δ, δw, θw, KA) the calculation used; the
    // document's case is left as it is.
    row.result = Calculate(stored, m_bars);
    m_case = stored;
    ApplyDerivedInputs(m_case, row.result);
    FillPanel(m_panel, m_case);
    ShowOptionValues(ShownOptionValues(m_case), m_options);
    const CCaseValues values{position, m_case, row.result, m_panel, m_options};

    // Every judgement the sheet prints counts, and so does the overturning stop, which ends
    // the sheet whatever the required safety factor, and a seismic level that was asked for
    // but could not be checked.
    const COverallVerdict verdict = OverallVerdict(row.result);
    auto cell = row.cells.begin() + static_cast<std::ptrdiff_t>(first);
    for (const CColumnGroup& group : CaseTableGroups()) {
        for (const CColumnDef& def : group.columns) {
            cell->empty = true;
            cell->text.clear();
            cell->value = 0;
            cell->ok = false;
            def.cell(values, *cell);
            ++cell;
        }
    }
    row.ok = verdict.ok;
    cell->text = verdict.reason;
    cell->empty = cell->text.empty();
    cell->value = 0;
    cell->ok = false;
    ++cell;
    cell->empty = false;
    cell->ok = verdict.ok;
    cell->value = 0;
    cell->text = VerdictText(verdict.ok);
}

CCaseTable BuildCaseTable(const std::vector<CRTData>& cases, const CBarTable& bars) {
    CCaseTable table;
    table.columns = CaseTableColumns();
    CCaseTableRowMaker maker(bars);
    table.rows.resize(cases.size());
    for (std::size_t i = 0; i < cases.size(); ++i)
        maker.Make(static_cast<int>(i) + 1, cases[i], table.rows[i]);
    return table;
}
