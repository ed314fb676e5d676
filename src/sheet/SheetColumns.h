// The width of a sheet text in the columns of the sheet's Mincho face: a half-width character
// (ASCII and the half-width katakana) takes one column, every other character two, the Greek
// letters and the signs of the formulas included. The sheet aligns its tables on these
// columns.
#pragma once

#include <string>

inline int SheetColumns(wchar_t ch) {
    const bool half = ch < 0x80 || (ch >= 0xFF61 && ch <= 0xFF9F);
    return half ? 1 : 2;
}

inline int SheetColumns(const std::wstring& text) {
    int columns = 0;
    for (wchar_t ch : text)
        columns += SheetColumns(ch);
    return columns;
}
