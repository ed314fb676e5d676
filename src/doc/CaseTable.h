// The overview of every case of a document: one row per case in list order with its inputs as
// the input panel and the detail settings dialog show them, the results the calculation sheet
// prints with the sheet's own decimals, every judgement of the sheet and an overall verdict.
// The command line and the desktop window both show this table; the writers of CSV, JSON and
// text work from it.
#pragma once

#include "calc/DesignResult.h"
#include "doc/ControlTexts.h"
#include "model/BarTable.h"
#include "model/RTData.h"

#include <string>
#include <vector>

enum class CellKind {
    Text,    // a title, a bar designation
    Number,  // a value; shown with the decimals of the panel, the dialog or the sheet
    Verdict, // OK or NG
};

struct CTableCell {
    bool empty = true; // the sheet prints nothing here (a slab without its block, ...)
    std::wstring text; // as shown: a number without leading blanks, "OK" or "NG"
    double value = 0;  // Number: the value at full precision
    bool ok = false;   // Verdict
};

struct CTableColumn {
    std::string key;     // field name of the JSON output
    std::wstring header; // heading of the CSV, the text table and the window
    CellKind kind = CellKind::Text;
    bool input = false; // an input value (the window may fold these away)
};

struct CTableRow {
    int position = 0; // 1 for the first case of the list
    std::vector<CTableCell> cells;
    bool ok = false;      // overall verdict: every judgement OK and no overturning stop
    CDesignResult result; // the calculation the row shows
};

struct CCaseTable {
    std::vector<CTableColumn> columns; // the last two: the verdict's reason, the overall verdict
    std::vector<CTableRow> rows;
};

// The columns of the table, the overall verdict last.
const std::vector<CTableColumn>& CaseTableColumns();

// Makes the rows of a table case after case, each into the same row: the row's cells, the case
// calculated and the form texts it is shown with keep their room from one case to the next, so
// that a table of any length is written row by row, holding one row, without allocating for
// every cell.
class CCaseTableRowMaker {
public:
    explicit CCaseTableRowMaker(const CBarTable& bars) : m_bars(bars) {}

    // Calculates the case with the bar table (the document is not touched) and fills the row;
    // position is its place in the list, 1 for the first. The case's cells start at `first`: the
    // cells before are the caller's (a column of its own in front of the table's).
    void Make(int position, const CRTData& stored, CTableRow& row, std::size_t first = 0);

private:
    const CBarTable& m_bars;
    CRTData m_case;
    CControlTexts m_panel;
    CControlTexts m_options;
};

// Calculates every case with the bar table (the document is not touched) and builds the table.
CCaseTable BuildCaseTable(const std::vector<CRTData>& cases, const CBarTable& bars);

// The words of a verdict, as the sheet prints them.
const wchar_t* VerdictText(bool ok);
