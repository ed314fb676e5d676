/*
 * Holds the helpers the overview writers share. WriteTable drives any CTableFormat: a measuring
 * pass when the format asks for one, then the heading, each row, and the end.
 */
#include "doc/CaseTableWriters.h"

std::wstring SingleLineText(std::wstring text) {
    for (wchar_t& ch : text) {
        // A tab or line break inside a cell would split the field or the line in tab text and in
        // aligned text.
        if (ch == L'\t' || ch == L'\r' || ch == L'\n')
            ch = L' ';
    }
    return text;
}

CTableSelection WholeTable(const CCaseTable& table) {
    CTableSelection selection;
    for (std::size_t i = 0; i < table.columns.size(); ++i)
        selection.columns.push_back(static_cast<int>(i));
    for (std::size_t i = 0; i < table.rows.size(); ++i)
        selection.rows.push_back(static_cast<int>(i));
    return selection;
}

std::string WriteTable(CTableFormat& format, const CCaseTable& table) {
    // Measuring must cover all rows first, because the heading already depends on the final
    // widths.
    if (format.Measures()) {
        for (const CTableRow& row : table.rows)
            format.Measure(row);
    }
    std::string out = format.Heading();
    for (const CTableRow& row : table.rows)
        out += format.Row(row);
    return out + format.End();
}
