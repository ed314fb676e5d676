// The sheet of a case calculated with the shipped bar table, as text or drawn on a surface:
// what most sheet tests start from.
#pragma once

#include "ShippedBarTable.h"
#include "calc/Calculate.h"
#include "sheet/Sheet.h"

#include <string>

inline std::wstring SheetTextOf(const CRTData& c, SheetPart part = SheetPart::Whole) {
    return SheetText(c, Calculate(c, ShippedBarTable()), part);
}

inline void DrawCase(ISheetSurface& surface, const CRTData& c, int fh, int x0, int y0,
                     SheetPart part) {
    DrawSheet(surface, c, Calculate(c, ShippedBarTable()), fh, x0, y0, part);
}
