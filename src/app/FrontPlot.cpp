/*
 * Scatters the points with volume along x and steel along y, draws both axes with their titles and
 * end values, and rings the chosen point in red. Each paint rescales to the current points'
 * minimum and maximum plus a margin.
 */
#include "app/FrontPlot.h"

#include <QPainter>

#include <algorithm>

namespace {

// Room for the axes' labels round the plotting area.
constexpr int kLeft = 56;
constexpr int kBottom = 36;
constexpr int kTop = 12;
constexpr int kRight = 16;

} // namespace

CFrontPlot::CFrontPlot(QWidget* parent) : QWidget(parent) {
    setMinimumSize(360, 240);
    setAutoFillBackground(true);
    QPalette p = palette();
    p.setColor(QPalette::Window, Qt::white);
    setPalette(p);
}

void CFrontPlot::SetPoints(const std::vector<CPoint>& points, std::optional<std::size_t> chosen) {
    m_points = points;
    m_chosen = chosen;
    update();
}

void CFrontPlot::paintEvent(QPaintEvent*) {
    QPainter painter(this);
    painter.setRenderHint(QPainter::Antialiasing);
    // The plotting area lies inside the margins kept for the axes' labels.
    const QRect area(kLeft, kTop, width() - kLeft - kRight, height() - kTop - kBottom);
    painter.setPen(Qt::black);
    painter.drawLine(area.bottomLeft(), area.bottomRight());
    painter.drawLine(area.bottomLeft(), area.topLeft());
    painter.drawText(QRect(area.left(), area.bottom() + 16, area.width(), 18), Qt::AlignCenter,
                     QStringLiteral("コンクリート体積 (m3/m)"));
    painter.save();
    // The steel title is drawn rotated a quarter turn, centred 14 pixels from the left edge at the
    // area's middle height.
    painter.translate(14, area.center().y());
    painter.rotate(-90);
    painter.drawText(QRect(-area.height() / 2, -8, area.height(), 18), Qt::AlignCenter,
                     QStringLiteral("鉄筋量 (kg/m)"));
    painter.restore();
    // With no points only the axes and their titles are drawn.
    if (m_points.empty())
        return;
    auto [vMin, vMax] =
        std::minmax_element(m_points.begin(), m_points.end(),
                            [](const CPoint& a, const CPoint& b) { return a.volume < b.volume; });
    auto [sMin, sMax] =
        std::minmax_element(m_points.begin(), m_points.end(),
                            [](const CPoint& a, const CPoint& b) { return a.steel < b.steel; });
    // A margin of a tenth of the spread, and some spread for a single point.
    const double v0 = vMin->volume, v1 = std::max(vMax->volume, v0 + 0.01);
    const double s0 = sMin->steel, s1 = std::max(sMax->steel, s0 + 0.1);
    const double dv = (v1 - v0) / 10, ds = (s1 - s0) / 10;
    auto at = [&](const CPoint& p) {
        return QPointF(area.left() + (p.volume - v0 + dv) / (v1 - v0 + 2 * dv) * area.width(),
                       area.bottom() - (p.steel - s0 + ds) / (s1 - s0 + 2 * ds) * area.height());
    };
    // The end labels show the padded range, v0 − dv to v1 + dv and s0 − ds to s1 + ds, so they
    // match the edges of the area.
    painter.drawText(QRect(area.left() - 4, area.bottom() + 2, 60, 14), Qt::AlignLeft,
                     QString::number(v0 - dv, 'f', 3));
    painter.drawText(QRect(area.right() - 56, area.bottom() + 2, 60, 14), Qt::AlignRight,
                     QString::number(v1 + dv, 'f', 3));
    painter.drawText(QRect(0, area.bottom() - 14, kLeft - 4, 14), Qt::AlignRight,
                     QString::number(s0 - ds, 'f', 1));
    painter.drawText(QRect(0, area.top(), kLeft - 4, 14), Qt::AlignRight,
                     QString::number(s1 + ds, 'f', 1));
    painter.setPen(QPen(QColor(0x1f, 0x5f, 0xa8), 1));
    painter.setBrush(QColor(0x1f, 0x5f, 0xa8));
    for (const CPoint& p : m_points)
        painter.drawEllipse(at(p), 3, 3);
    // The red ring is drawn only when the chosen index lies within the points.
    if (m_chosen && *m_chosen < m_points.size()) {
        painter.setPen(QPen(QColor(0xc6, 0x28, 0x28), 2));
        painter.setBrush(Qt::NoBrush);
        painter.drawEllipse(at(m_points[*m_chosen]), 7, 7);
    }
}
