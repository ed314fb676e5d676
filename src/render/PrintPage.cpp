/*
 * Turns a document's page plan into printed pages. PrintMarkedCases counts the pages of the marked
 * cases and passes a lambda over the plan to PrintPages. PrintPages opens one QPainter on the
 * device, starts a new sheet of paper before every page after the first, and wraps the painter in
 * a fresh surface for each page. DrawPrintedPage then places the frame, the page number and the
 * sheet part from the margins and the page geometry.
 */
#include "render/PrintPage.h"

#include "calc/Calculate.h"
#include "model/MulDiv.h"
#include "model/PagePlan.h"
#include "model/RTData.h"
#include "render/PainterSurface.h"
#include "sheet/Sheet.h"
#include "sheet/SheetFormat.h"

#include <QPagedPaintDevice>
#include <QPainter>

void DrawPrintedPage(ISheetSurface& surface, const PageGeometry& page, const CDocSettings& settings,
                     const CBarTable& bars, const CPlannedPage& planned, int pageNumber) {
    const int dpiX = surface.PixelsPerInchX();
    const int dpiY = surface.PixelsPerInchY();
    const int* margin = settings.rcMargin;
    // The rectangle inside the margins, relative to the printable area's corner.
    const int left = MulDiv(margin[0], dpiX, 2540) - page.offsetX;
    const int top = MulDiv(margin[1], dpiY, 2540) - page.offsetY;
    const int right = page.width - page.offsetX - MulDiv(margin[2], dpiX, 2540);
    const int bottom = page.height - page.offsetY - MulDiv(margin[3], dpiY, 2540);
    if (settings.bDrawFrame != 0)
        surface.Rectangle(left, top, right, bottom);
    if (settings.bPageNumber != 0) {
        // 10.5 points, standing in the top margin with its lower right corner on the frame's.
        SurfaceFont request;
        request.height = MulDiv(105, dpiY, 720);
        request.face = kSheetFace;
        CSelectedObject font(surface, surface.CreateFont(request));
        // Right and bottom alignment makes (right, top) the text's lower right corner. The
        // previous alignment is restored so that later text keeps its own.
        const unsigned previousAlign = surface.SetTextAlign(TA_RIGHT + TA_BOTTOM);
        surface.TextOut(right, top, FormatSheetLine(L"P - %i", pageNumber));
        surface.SetTextAlign(previousAlign);
    }
    if (planned.pageCase == nullptr)
        return;
    // The sheet starts 8 mm and 5 mm inside the frame; both offsets use the horizontal
    // resolution.
    const CRTData& c = *planned.pageCase;
    // The font size in points becomes device units at dpiX/72. The case is calculated afresh for
    // each page it appears on.
    DrawSheet(surface, c, Calculate(c, bars), MulDiv(settings.nFontSize, dpiX, 72),
              left + MulDiv(800, dpiX, 2540), top + MulDiv(500, dpiX, 2540), planned.part);
}

PageGeometry PageGeometryOf(const QPagedPaintDevice& device) {
    const int resolution = device.logicalDpiX();
    const QPageLayout layout = device.pageLayout();
    const QRect paper = layout.fullRectPixels(resolution);
    const QRect printable = layout.paintRectPixels(resolution);
    return {paper.width(), paper.height(), printable.left() - paper.left(),
            printable.top() - paper.top()};
}

bool PrintPages(QPagedPaintDevice& device, const CDocSettings& settings, const CBarTable& bars,
                const std::function<CPlannedPage(int)>& pageOf, int first, int last) {
    QPainter painter;
    if (!painter.begin(&device))
        return false;
    for (int n = first; n <= last; ++n) {
        // The first page needs no page break because begin has already opened it. A failed break
        // stops printing and returns false.
        if (n > first && !device.newPage())
            return false;
        CPainterSurface surface(painter, device.logicalDpiX(), device.logicalDpiY());
        DrawPrintedPage(surface, PageGeometryOf(device), settings, bars, pageOf(n), n);
    }
    return painter.end();
}

int PrintMarkedCases(QPagedPaintDevice& device, const CDocSettings& settings, const CBarTable& bars,
                     const std::vector<CRTData>& cases) {
    const int pages = PrintPageCount(cases);
    // With no marked case the painter is never begun on the device, so the caller gets 0 and
    // nothing is painted.
    if (pages == 0)
        return 0;
    // The lambda holds cases by reference and is used only within the PrintPages call below.
    auto pageOf = [&](int page) { return PlannedPage(cases, page); };
    return PrintPages(device, settings, bars, pageOf, 1, pages) ? pages : -1;
}
