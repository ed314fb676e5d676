/*
 * Turns a design result into the labels of what fails, joined with "、". The case overview's column
 * gets the full list, and the status bar gets at most three labels with their total count.
 * FailingLabels returns an empty list only when no printed check fails and the overall verdict is
 * OK.
 */
#include "doc/VerdictSummary.h"

#include "doc/CaseTable.h"
#include "sheet/SheetRows.h"

#include <vector>

namespace {

constexpr std::size_t kLabelsInStatus = 3;
const wchar_t kSeparator[] = L"、";

// The failing checks' labels; when no printed check fails, the reason of the overall verdict:
// a seismic level not checked, or the overturning stop (a required factor set below 1.0).
std::vector<std::wstring> FailingLabels(const CDesignResult& r) {
    std::vector<std::wstring> labels;
    for (int i = 0; i < kCheckCount; ++i) {
        const CJudgedCheck& check = r.checks[i];
        if (check.printed && !check.ok)
            labels.emplace_back(CheckName(static_cast<CheckId>(i)).label);
    }
    // The overall verdict is consulted only when no printed check fails. If its reason text is
    // empty, the overturning-stop label is used instead.
    if (labels.empty()) {
        const COverallVerdict verdict = OverallVerdict(r);
        if (!verdict.ok)
            labels.emplace_back(*verdict.reason != L'\0' ? verdict.reason : kOverturnStop);
    }
    return labels;
}

std::wstring Joined(const std::vector<std::wstring>& labels, std::size_t count) {
    std::wstring text;
    for (std::size_t i = 0; i < labels.size() && i < count; ++i) {
        if (i > 0)
            text += kSeparator;
        text += labels[i];
    }
    return text;
}

} // namespace

std::wstring FailingChecksText(const CDesignResult& r) {
    const std::vector<std::wstring> labels = FailingLabels(r);
    return Joined(labels, labels.size());
}

void AppendFailingChecks(CCaseTable& table) {
    // Each row gets exactly one cell in the same pass, which keeps the cells aligned with the new
    // last column. A case with all checks OK still gets a filled cell, whose text is empty.
    table.columns.push_back({"failing", L"NGの検討", CellKind::Text, false});
    for (CTableRow& row : table.rows) {
        CTableCell cell;
        cell.empty = false;
        cell.text = FailingChecksText(row.result);
        row.cells.push_back(cell);
    }
}

std::wstring RecalcStatusText(const CDesignResult& r) {
    const std::vector<std::wstring> labels = FailingLabels(r);
    if (labels.empty())
        return L"計算しました: すべて OK";
    std::wstring text =
        L"NG " + std::to_wstring(labels.size()) + L" 件: " + Joined(labels, kLabelsInStatus);
    if (labels.size() > kLabelsInStatus)
        text += L" ほか";
    return text;
}
