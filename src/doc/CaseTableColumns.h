// The columns of the case overview, in groups. A group is a list of columns, each with the
// rule that makes its cell from a calculated case; adding a group to CaseTableGroups() adds
// its columns to the table, to every output format and to the window, and its verdicts to
// the overall verdict.
#pragma once

#include "doc/CaseTable.h"
#include "doc/ControlTexts.h"

#include <functional>
#include <vector>

// One calculated case as the column rules see it.
struct CCaseValues {
    int position;                 // 1 for the first case
    const CRTData& c;             // after the calculation refreshed the derived fields
    const CDesignResult& r;       // its results
    const CControlTexts& panel;   // the input panel filled from the case
    const CControlTexts& options; // the detail settings dialog filled from the case
};

struct CColumnDef {
    CTableColumn column;
    // Fills the cell of a case. The cell comes empty (its text cleared, keeping its room from
    // an earlier row); a cell the sheet does not print is left so.
    std::function<void(const CCaseValues&, CTableCell&)> cell;
};

struct CColumnGroup {
    std::vector<CColumnDef> columns;
};

const std::vector<CColumnGroup>& CaseTableGroups();
