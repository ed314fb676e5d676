// The calculation sheet of one wall case as a model: its rows with their positions and the
// slots of its two figures, built once from the case and its calculation. Drawing it on a
// surface (screen, printed page, image) and writing it as text are two readers of the model.
#pragma once

#include "calc/DesignResult.h"
#include "model/RTData.h"
#include "model/SheetPart.h"
#include "sheet/Surface.h"

#include <string>
#include <vector>

// Layout quantities in device units. For text only the order of the rows matters and every
// quantity but the figure box is 0.
struct SheetLayout {
    long long fh = 0;   // font height
    long long LP = 0;   // line pitch, 1.2 fh truncated
    long long TP = 0;   // line pitch of the printed seismic table, 1.1 fh truncated
    long long Wb = 230; // figure box width (230 pt)
    long long Hb = 220; // figure box height (220 pt)
    long long U = 0;    // figure unit (15 pt)
    long long x0 = 0;
    long long y0 = 0;
    int labelHeight = 0; // font height of the figure labels, two thirds of fh

    // The layout on a surface: font height fh and the sheet's top left corner (x0, y0), all in
    // the surface's device units; the figure sizes follow its resolution.
    static SheetLayout ForSurface(const ISheetSurface& surface, int fh, int x0, int y0);
};

enum class SheetItemKind { Row, WallFigure, PressureFigure };

// A row of text at (x, y), or a figure drawn into the box from (x, y) to (right, bottom).
struct CSheetItem {
    SheetItemKind kind = SheetItemKind::Row;
    long long x = 0;
    long long y = 0;
    std::wstring text;
    long long right = 0;
    long long bottom = 0;
};

struct CSheet {
    SheetLayout layout;
    std::vector<CSheetItem> items; // in drawing order, top to bottom within each column
    long long bottom = 0;          // lowest position drawn: the last row or a figure's bottom
};

// The sheet of case c with its calculation r. The overturning stop (r.overturnFailure) ends
// the sheet after section 4) with its message, and the screen's sheet before section 7).
CSheet BuildSheet(const CRTData& c, const CDesignResult& r, const SheetLayout& layout,
                  SheetPart part);

// Builds the part of the sheet for the surface and draws it in the sheet's font.
void DrawSheet(ISheetSurface& surface, const CRTData& c, const CDesignResult& r, int fh, int x0,
               int y0, SheetPart part);

// The sheet as text: the rows of the part top to bottom, each ended by CR LF (the clipboard's
// and the command line's form of the whole sheet).
std::wstring SheetText(const CRTData& c, const CDesignResult& r, SheetPart part = SheetPart::Whole);

// The two figures of the sheet, drawn into the box (left, top, right, bottom) with the label
// font height hF and the figure unit a, all in device units; the pressure figure draws the
// bearing-pressure diagram p.
void DrawWallFigure(ISheetSurface& surface, const CRTData& c, int hF, int a, int left, int top,
                    int right, int bottom);
void DrawPressureFigure(ISheetSurface& surface, const CRTData& c, const CBearingPressure& p, int hF,
                        int a, int left, int top, int right, int bottom);
