/*
 * Holds an optional section and, on each paint, hands it with the sheet's unit and label height to
 * DrawWallFigure over the whole widget, through a CPainterSurface at a fixed 96 dpi; with no
 * section only the white background shows.
 */
#include "app/DesignFigure.h"

#include "render/PainterSurface.h"
#include "sheet/Sheet.h"

#include <QPainter>

namespace {

// The sheet's figure unit and label height at 96 dpi.
constexpr int kDpi = 96;
constexpr int kUnit = 20;
constexpr int kLabelHeight = 12;

} // namespace

CDesignFigure::CDesignFigure(QWidget* parent) : QWidget(parent) {
    setMinimumSize(360, 300);
    setAutoFillBackground(true);
    QPalette p = palette();
    p.setColor(QPalette::Window, Qt::white);
    setPalette(p);
}

void CDesignFigure::SetSection(const std::optional<CRTData>& section) {
    m_section = section;
    update();
}

void CDesignFigure::paintEvent(QPaintEvent*) {
    if (!m_section)
        return;
    QPainter painter(this);
    painter.setRenderHint(QPainter::Antialiasing);
    CPainterSurface surface(painter, kDpi, kDpi);
    DrawWallFigure(surface, *m_section, kLabelHeight, kUnit, 0, 0, width(), height());
}
