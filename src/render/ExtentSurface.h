// A drawing surface that paints nothing and keeps the lowest point reached: the bottom of every
// text cell, line, polygon and rectangle. Drawing a sheet on it measures the sheet's length with
// the very routine that draws it. A text's width is taken at its longest, a full-width character
// for every character, so that an upward text is never measured short.
#pragma once

#include "sheet/Surface.h"
#include "sheet/SurfaceObjects.h"

#include <climits>

class CExtentSurface : public ISheetSurface {
public:
    // dpiX, dpiY: the resolution the sheet is measured at.
    CExtentSurface(int dpiX, int dpiY);

    // The lowest device y reached; INT_MIN before anything was drawn.
    int Bottom() const { return m_bottom; }

    int PixelsPerInchX() const override { return m_dpiX; }
    int PixelsPerInchY() const override { return m_dpiY; }
    SurfaceHandle CreateFont(const SurfaceFont& request) override;
    SurfaceHandle CreateSolidBrush(SurfaceColor color) override;
    SurfaceHandle CreateHatchBrush(int style, SurfaceColor color) override;
    SurfaceHandle SelectObject(SurfaceHandle object) override;
    void DeleteObject(SurfaceHandle object) override;
    unsigned SetTextAlign(unsigned flags) override;
    void TextOut(int x, int y, const std::wstring& text) override;
    void MoveTo(int x, int y) override;
    void LineTo(int x, int y) override;
    void Polygon(const std::vector<SurfacePoint>& points) override;
    void Rectangle(int left, int top, int right, int bottom) override;

private:
    void Reach(long long y);

    int m_dpiX;
    int m_dpiY;
    CSurfaceObjects<SurfaceFont> m_objects;
    int m_bottom = INT_MIN;
};
