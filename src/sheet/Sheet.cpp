// Building the sheet model of a case and its two readers: the drawing on a surface and the
// text.
#include "sheet/Sheet.h"

#include "model/MulDiv.h"
#include "sheet/SheetComposer.h"

#include <algorithm>

namespace {

// Sheet positions are summed in 64 bits and clamped on the way to the surface, so that an
// absurd font size read from a file cannot overflow the coordinates. The limit leaves the
// figures room to add their margins to a box edge and to take midpoints.
int ToDevice(long long v) {
    return static_cast<int>(
        std::clamp<long long>(v, -kDeviceCoordinateLimit, kDeviceCoordinateLimit));
}

void DrawItem(ISheetSurface& surface, const CRTData& c, const CDesignResult& r,
              const SheetLayout& lay, const CSheetItem& item) {
    switch (item.kind) {
    case SheetItemKind::Row:
        surface.TextOut(ToDevice(item.x), ToDevice(item.y), item.text);
        return;
    case SheetItemKind::WallFigure:
        DrawWallFigure(surface, c, lay.labelHeight, ToDevice(lay.U), ToDevice(item.x),
                       ToDevice(item.y), ToDevice(item.right), ToDevice(item.bottom));
        return;
    case SheetItemKind::PressureFigure:
        DrawPressureFigure(surface, c, r.bearing, lay.labelHeight, ToDevice(lay.U),
                           ToDevice(item.x), ToDevice(item.y), ToDevice(item.right),
                           ToDevice(item.bottom));
        return;
    }
}

} // namespace

SheetLayout SheetLayout::ForSurface(const ISheetSurface& surface, int fh, int x0, int y0) {
    // Integer forms of trunc(1.2 * fh) and trunc(1.1 * fh): the same value for every int, without a
    // float round trip.
    const long long height = fh;
    SheetLayout lay;
    lay.fh = height;
    lay.LP = height * 6 / 5;
    lay.TP = height * 11 / 10;
    lay.Wb = MulDiv(230, surface.PixelsPerInchX(), 72);
    lay.Hb = MulDiv(220, surface.PixelsPerInchY(), 72);
    lay.U = MulDiv(15, surface.PixelsPerInchY(), 72);
    lay.x0 = x0;
    lay.y0 = y0;
    lay.labelHeight = static_cast<int>(2 * height / 3);
    return lay;
}

CSheet BuildSheet(const CRTData& c, const CDesignResult& r, const SheetLayout& layout,
                  SheetPart part) {
    CSheet sheet;
    sheet.layout = layout;
    // Room for the rows of a whole sheet with both seismic levels (up to about 250), so that they
    // are not moved as the sheet grows.
    constexpr std::size_t kItemsOfAWholeSheet = 256;
    sheet.items.reserve(kItemsOfAWholeSheet);
    const SheetLayout& lay = sheet.layout;
    SheetComposer composer(c, r, sheet);
    if (part == SheetPart::SeismicPage) {
        composer.SeismicPage(lay.y0);
    } else {
        long long secondHalfTop = lay.y0;
        bool goOn = true;
        if (part != SheetPart::SecondPage) {
            goOn = composer.StabilityPart();
            secondHalfTop = composer.Y() + lay.LP + lay.fh;
        }
        if (goOn && part != SheetPart::FirstPage) {
            composer.SectionDesignPart(secondHalfTop);
            if (part == SheetPart::Whole && r.seismicAsked)
                composer.SeismicPart(composer.Bottom() + lay.LP + lay.fh);
        }
    }
    sheet.bottom = composer.Bottom();
    return sheet;
}

void DrawSheet(ISheetSurface& surface, const CRTData& c, const CDesignResult& r, int fh, int x0,
               int y0, SheetPart part) {
    const CSheet sheet = BuildSheet(c, r, SheetLayout::ForSurface(surface, fh, x0, y0), part);
    CSelectedObject font(surface, surface.CreateFont(SurfaceFont{fh, 0, 1, kSheetFace}));
    for (const CSheetItem& item : sheet.items)
        DrawItem(surface, c, r, sheet.layout, item);
}

std::wstring SheetText(const CRTData& c, const CDesignResult& r, SheetPart part) {
    const CSheet sheet = BuildSheet(c, r, SheetLayout{}, part);
    std::size_t length = 0;
    for (const CSheetItem& item : sheet.items)
        length += item.text.size() + 2;
    std::wstring text;
    text.reserve(length);
    for (const CSheetItem& item : sheet.items) {
        if (item.kind != SheetItemKind::Row)
            continue;
        text += item.text;
        text += L"\r\n";
    }
    return text;
}
