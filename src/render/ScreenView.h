// The screen view of a case's sheet: the whole sheet, both printed halves one after the other,
// 30 pixels in from the left edge of the scroll area and at its top.
#pragma once

#include <QImage>

class CBarTable;
class CRTData;
class QPainter;

// The view's scroll area: 1000 x 2500 device units on a 96 pixels-per-inch screen.
constexpr int kScrollWidth = 1000;
constexpr int kScrollHeight = 2500;

// Height of the scroll area for the sheet of c drawn at dpiX x dpiY with the font size in
// points: fixedHeight, or, for a case that asks for seismic checks, the sheet's own length
// with a line to spare where that is longer, so that its section 7) can be scrolled into view
// and nothing lies beyond it. The length comes from drawing the sheet on a surface that only
// measures.
int ScrollHeightFor(const CRTData& c, const CBarTable& bars, int fontSize, int dpiX, int dpiY,
                    int fixedHeight);

// Calculates c with the bar table and draws its sheet with the painter, whose origin is the
// scroll area's top left corner, at the device's resolution dpiX x dpiY; fontSize is the
// document's font size in points.
void DrawScreenView(QPainter& painter, int dpiX, int dpiY, const CRTData& c, const CBarTable& bars,
                    int fontSize);

// The scroll area of c rendered at dpi pixels per inch on white: the scroll size at 96 pixels
// per inch scaled to dpi, so that every resolution shows the same part of the sheet, or the
// whole length of a sheet with seismic checks.
QImage RenderScreenView(const CRTData& c, const CBarTable& bars, int fontSize, int dpi);
