/*
 * Keeps a window's outer size and position within the screen's available area, with the frame
 * margins taken off for the client size.
 */
#include "app/WindowSize.h"

#include <algorithm>

QSize FittedClientSize(const QSize& wanted, const QSize& available, const QMargins& frame) {
    const QSize outer = wanted.boundedTo(available);
    const QSize client = outer.shrunkBy(frame);
    // A frame larger than the bounded outer size would leave an empty client, so it is held at 1
    // by 1.
    return client.expandedTo(QSize(1, 1));
}

QPoint FittedOuterPosition(const QRect& outer, const QRect& available) {
    // The last left edge that keeps the right edge inside; for a window wider than the area (width
    // 120 in 0..99 gives -20) it falls back to the area's left edge.
    const int right = std::max(available.left(), available.right() - outer.width() + 1);
    const int bottom = std::max(available.top(), available.bottom() - outer.height() + 1);
    return QPoint(std::clamp(outer.left(), available.left(), right),
                  std::clamp(outer.top(), available.top(), bottom));
}

QRect OuterRectOverArea(const QRect& area, int height, const QRect& available) {
    const QSize size = QSize(area.width(), std::min(height, area.height()))
                           .boundedTo(available.size())
                           .expandedTo(QSize(1, 1));
    // Its bottom row equals the area's bottom row, so a shortened window covers the area's lower
    // part.
    const QRect outer(QPoint(area.left(), area.bottom() - size.height() + 1), size);
    return QRect(FittedOuterPosition(outer, available), size);
}
