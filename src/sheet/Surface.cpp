/*
 * Holds the face name every sheet font asks for, and writes single text lines without leaving the
 * surface's alignment changed.
 */
#include "sheet/Surface.h"

const wchar_t kSheetFace[] = L"ＭＳ 明朝";

void OutputLine(ISheetSurface& surface, int x, int y, const std::wstring& text, unsigned align) {
    if (align == 0) {
        surface.TextOut(x, y, text);
        return;
    }
    const unsigned previous = surface.SetTextAlign(align);
    surface.TextOut(x, y, text);
    surface.SetTextAlign(previous);
}
