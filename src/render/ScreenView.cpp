/*
 * Draws a case's whole sheet for the screen view and sizes the scroll area to fit it.
 * ScrollHeightFor measures the sheet by drawing it on an extent surface. RenderScreenView uses
 * that height to build a white image, which DrawScreenView paints through a painter surface.
 */
#include "render/ScreenView.h"

#include "calc/Calculate.h"
#include "model/MulDiv.h"
#include "model/RTData.h"
#include "render/ExtentSurface.h"
#include "render/PainterSurface.h"
#include "sheet/Sheet.h"

#include <QPainter>

#include <algorithm>

namespace {

// The whole sheet of c on surface, as the screen shows it.
void DrawWholeSheet(ISheetSurface& surface, const CRTData& c, const CBarTable& bars, int fontSize) {
    // The sheet sits 30 device units from the left edge and at the top. The font height converts
    // points using the horizontal resolution.
    DrawSheet(surface, c, Calculate(c, bars), MulDiv(fontSize, surface.PixelsPerInchX(), 72), 30, 0,
              SheetPart::Whole);
}

} // namespace

int ScrollHeightFor(const CRTData& c, const CBarTable& bars, int fontSize, int dpiX, int dpiY,
                    int fixedHeight) {
    // Without seismic checks the fixed height is kept and nothing is drawn to measure.
    if (!c.SeismicAsked())
        return fixedHeight;
    CExtentSurface extent(dpiX, dpiY);
    DrawWholeSheet(extent, c, bars, fontSize);
    // A line's height to spare below the last row.
    const int spare = MulDiv(fontSize, dpiY, 72);
    return std::max(fixedHeight, extent.Bottom() + spare);
}

void DrawScreenView(QPainter& painter, int dpiX, int dpiY, const CRTData& c, const CBarTable& bars,
                    int fontSize) {
    CPainterSurface surface(painter, dpiX, dpiY);
    DrawWholeSheet(surface, c, bars, fontSize);
}

QImage RenderScreenView(const CRTData& c, const CBarTable& bars, int fontSize, int dpi) {
    // The 96 dpi scroll size is scaled to dpi; at 192 dpi the fixed height of 2500 becomes 5000.
    const int height = ScrollHeightFor(c, bars, fontSize, dpi, dpi, MulDiv(kScrollHeight, dpi, 96));
    QImage image(MulDiv(kScrollWidth, dpi, 96), height, QImage::Format_RGB32);
    // A null image, for instance when its memory cannot be allocated, is returned as is without
    // painting.
    if (image.isNull())
        return image;
    // Dots per metre, so that the image carries its resolution.
    const int dotsPerMetre = MulDiv(dpi, 10000, 254);
    image.setDotsPerMeterX(dotsPerMetre);
    image.setDotsPerMeterY(dotsPerMetre);
    // A new QImage's pixels are uninitialised, so the image is filled with white before drawing.
    image.fill(Qt::white);
    QPainter painter(&image);
    DrawScreenView(painter, dpi, dpi, c, bars, fontSize);
    return image;
}
