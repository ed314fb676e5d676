/*
 * Fits a wall's cross-section into a figure box and converts it into points in device units. Fit
 * scales by the tighter of the box's two dimensions and rejects the outline if DeviceUnits cannot
 * hold any of its coordinates. Draw fills the eight-point outline grey, and CreateFigureFont
 * builds the sheet's face for figure labels.
 */
#include "sheet/Figure.h"

#include "model/RTData.h"

#include <algorithm>
#include <cmath>

std::optional<int> DeviceUnits(double value) {
    // The negated comparison also rejects NaN; accepted values are truncated toward zero.
    if (!(std::fabs(value) <= kDeviceCoordinateLimit))
        return std::nullopt;
    return static_cast<int>(value);
}

std::optional<CWallOutline> CWallOutline::Fit(const CRTData& c, int width, int height, int margin,
                                              int u, int t) {
    const double H = c.WallHeight();
    const double B = c.BaseWidth();
    if (!(H > 0) || !(B > 0))
        return std::nullopt;
    // This is the largest whole scale that fits both ways. For example, a 600 x 800 box with
    // margin 60, B = 3 and H = 5 gives min(180, 148) = 148 device units per unit of length.
    std::optional<int> s = DeviceUnits(std::min((width - margin) / B, (height - margin) / H));
    if (!s)
        return std::nullopt;

    CWallOutline o;
    o.s = *s;
    o.u = u;
    o.t = t;
    // Every point is computed even after one fails; the flag then rejects the whole outline at the
    // end.
    bool representable = true;
    // origin + trunc(v * s): each product truncated on its own, then added.
    auto offset = [&](int origin, double v) {
        std::optional<int> d = DeviceUnits(v * o.s);
        representable = representable && d;
        return d ? origin + *d : origin;
    };
    auto X = [&](double v) { return offset(u, v); };
    auto Y = [&](double v) { return offset(t, v); };

    // The corners follow drawing order around the outline. y grows downward from t, so the
    // underside of the base lies at t + H*s.
    o.P[0] = {X(c.m_L1 + c.m_T2 - c.m_T3 - c.m_T1), t};
    o.P[1] = {X(c.m_L1), Y(H - c.m_D2)};
    o.P[2] = {u, Y(H - c.m_D1)};
    o.P[3] = {u, Y(H)};
    o.P[4] = {X(B), Y(H)};
    o.P[5] = {X(B), Y(H - c.m_D1)};
    o.P[6] = {X(c.m_L1 + c.m_T2), Y(H - c.m_D2)};
    o.P[7] = {X(c.m_L1 + c.m_T2 - c.m_T3), t};
    o.yG = Y(c.m_H1);
    // yB is the underside of the base, the line from which the pressure figure measures its
    // depths.
    o.yB = o.P[3].y;
    o.yD = o.P[1].y;
    o.yE = o.P[2].y;
    if (!representable)
        return std::nullopt;
    return o;
}

void CWallOutline::Draw(ISheetSurface& surface) const {
    CSelectedObject grey(surface, surface.CreateSolidBrush(Rgb(225, 225, 225)));
    surface.Polygon({std::begin(P), std::end(P)});
}

SurfaceHandle CreateFigureFont(ISheetSurface& surface, int hF, int escapement) {
    SurfaceFont request;
    request.height = hF;
    request.escapement = escapement;
    request.pitch = 0;
    request.face = kSheetFace;
    return surface.CreateFont(request);
}
