#include "render/ExtentSurface.h"

#include "model/MulDiv.h"

#include <algorithm>
#include <cstdlib>

CExtentSurface::CExtentSurface(int dpiX, int dpiY) : m_dpiX(dpiX), m_dpiY(dpiY) {
    // The stock font and brush, as on the painter's surface.
    SurfaceFont stockFont;
    stockFont.height = MulDiv(12, dpiY, 96);
    stockFont.face = kSheetFace;
    m_objects.Select(CreateFont(stockFont));
    m_objects.Select(CreateSolidBrush(Rgb(255, 255, 255)));
}

SurfaceHandle CExtentSurface::CreateFont(const SurfaceFont& request) {
    return m_objects.Add(true, request);
}

SurfaceHandle CExtentSurface::CreateSolidBrush(SurfaceColor) {
    return m_objects.Add(false, SurfaceFont());
}

SurfaceHandle CExtentSurface::CreateHatchBrush(int, SurfaceColor) {
    return m_objects.Add(false, SurfaceFont());
}

SurfaceHandle CExtentSurface::SelectObject(SurfaceHandle object) {
    return m_objects.Select(object);
}

void CExtentSurface::DeleteObject(SurfaceHandle object) {
    m_objects.Delete(object);
}

unsigned CExtentSurface::SetTextAlign(unsigned flags) {
    return m_objects.SetTextAlign(flags);
}

void CExtentSurface::Reach(long long y) {
    m_bottom = static_cast<int>(std::max<long long>(m_bottom, std::min<long long>(y, INT_MAX)));
}

void CExtentSurface::TextOut(int, int y, const std::wstring& text) {
    const SurfaceFont& font = m_objects.Font();
    const long long cell = std::abs(font.height);
    const unsigned align = m_objects.TextAlign();
    if (font.escapement == 0) {
        // The cell hangs below a top reference and stands on a bottom one.
        Reach((align & TA_BOTTOM) ? y : y + cell);
        return;
    }
    // An upward text runs up from its reference point when left-aligned, and reaches half or
    // all of its length below it when centred or right-aligned.
    const long long length = static_cast<long long>(text.size()) * cell;
    if ((align & TA_CENTER) == TA_CENTER)
        Reach(y + length / 2);
    else if (align & TA_RIGHT)
        Reach(y + length);
    else
        Reach(y);
}

void CExtentSurface::MoveTo(int, int y) {
    Reach(y);
}

void CExtentSurface::LineTo(int, int y) {
    Reach(y);
}

void CExtentSurface::Polygon(const std::vector<SurfacePoint>& points) {
    for (const SurfacePoint& p : points)
        Reach(p.y);
}

void CExtentSurface::Rectangle(int, int, int, int bottom) {
    Reach(bottom);
}
