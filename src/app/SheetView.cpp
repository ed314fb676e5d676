/*
 * Implements the scrolling sheet view and the copy command. The scroll bars' values are the
 * drawing offset: paintEvent translates the painter by the scroll position and draws either the
 * current case's sheet or the manual picture, and each scroll only repaints. UpdateScrollBars
 * measures the sheet height when the document changes, while FitScrollRanges fits the ranges to
 * the viewport; left-button drags and Home or End move the bars through ScrollTo.
 */
#include "app/SheetView.h"

#include "app/ManualPicture.h"
#include "calc/Calculate.h"
#include "doc/TARVODoc.h"
#include "render/ScreenView.h"
#include "sheet/Sheet.h"

#include "app/TextClipboard.h"
#include "doc/MessageSink.h"

#include <QKeyEvent>
#include <QMouseEvent>
#include <QPainter>
#include <QScrollBar>

namespace {

// A page step is a tenth of the scroll area, a line step a tenth of a page.
constexpr int kPageX = kScrollWidth / 10;
// The page step follows the fixed kScrollHeight, not the measured height, so it stays the same on
// a longer sheet.
constexpr int kPageY = kScrollHeight / 10;

const wchar_t kClipboardFailed[] = L"エラー";

} // namespace

CTARVOView::CTARVOView(CTARVODoc& doc, const CManualPicture& picture, QWidget* parent)
    : QAbstractScrollArea(parent), m_doc(doc), m_picture(picture) {
    // The open hand is set on the widget and on the viewport, which covers the content; a drag
    // changes only the viewport's cursor.
    setCursor(Qt::OpenHandCursor);
    viewport()->setCursor(Qt::OpenHandCursor);
    // Strong focus lets a click or Tab give the view the focus, which emits activated and sends
    // keys to keyPressEvent.
    setFocusPolicy(Qt::StrongFocus);
    setMinimumSize(10, 10);
    horizontalScrollBar()->setSingleStep(kPageX / 10);
    horizontalScrollBar()->setPageStep(kPageX);
    verticalScrollBar()->setSingleStep(kPageY / 10);
    verticalScrollBar()->setPageStep(kPageY);
    UpdateScrollBars();
}

QPoint CTARVOView::ScrollPosition() const {
    return QPoint(horizontalScrollBar()->value(), verticalScrollBar()->value());
}

void CTARVOView::ScrollTo(const QPoint& position) {
    // The scroll bars hold the values within their ranges.
    horizontalScrollBar()->setValue(position.x());
    verticalScrollBar()->setValue(position.y());
}

bool CTARVOView::ShowsSheet() const {
    return m_doc.CurrentCase() != nullptr && !m_doc.ShowsManual();
}

void CTARVOView::UpdateScrollBars() {
    // Without a sheet the height is the fixed kScrollHeight; with one, ScrollHeightFor measures it
    // for the case at the viewport's logical DPI.
    m_scrollHeight = ShowsSheet() ? ScrollHeightFor(*m_doc.CurrentCase(), m_doc.BarTable(),
                                                    m_doc.FontSize(), viewport()->logicalDpiX(),
                                                    viewport()->logicalDpiY(), kScrollHeight)
                                  : kScrollHeight;
    FitScrollRanges();
}

void CTARVOView::FitScrollRanges() {
    const QSize visible = viewport()->size();
    // The maximum is the content size less the visible size, never below zero: a 2500 pixel height
    // in a 600 pixel viewport scrolls 0..1900, and a taller viewport gets 0..0.
    horizontalScrollBar()->setRange(0, std::max(0, kScrollWidth - visible.width()));
    verticalScrollBar()->setRange(0, std::max(0, m_scrollHeight - visible.height()));
}

void CTARVOView::paintEvent(QPaintEvent*) {
    QPainter painter(viewport());
    painter.fillRect(viewport()->rect(), Qt::white);
    // Drawing in scroll-area coordinates: at scroll position (0, 400) the content point at y = 400
    // appears at the viewport's top.
    painter.translate(-ScrollPosition());
    const int dpiX = viewport()->logicalDpiX();
    const int dpiY = viewport()->logicalDpiY();
    if (ShowsSheet())
        DrawScreenView(painter, dpiX, dpiY, *m_doc.CurrentCase(), m_doc.BarTable(),
                       m_doc.FontSize());
    else
        m_picture.Draw(painter, dpiX, dpiY);
}

void CTARVOView::resizeEvent(QResizeEvent* event) {
    QAbstractScrollArea::resizeEvent(event);
    FitScrollRanges();
}

// The whole viewport is repainted instead of shifting pixels, since paintEvent applies the offset
// itself.
void CTARVOView::scrollContentsBy(int, int) {
    viewport()->update();
}

void CTARVOView::keyPressEvent(QKeyEvent* event) {
    // Home and End go to the top and the bottom of the scroll range, keeping the horizontal
    // position; with Ctrl also to its left edge, where the rows begin.
    const bool home = event->key() == Qt::Key_Home;
    const bool end = event->key() == Qt::Key_End;
    // The keypad flag is dropped so that the keypad's Home and End act like the main keys.
    const Qt::KeyboardModifiers modifiers = event->modifiers() & ~Qt::KeypadModifier;
    // Other keys, and Home or End with Shift, Alt or several modifiers, go to the default
    // handling.
    if ((!home && !end) || (modifiers != Qt::NoModifier && modifiers != Qt::ControlModifier)) {
        QAbstractScrollArea::keyPressEvent(event);
        return;
    }
    const QScrollBar* vertical = verticalScrollBar();
    const int x = modifiers == Qt::ControlModifier ? 0 : ScrollPosition().x();
    ScrollTo(QPoint(x, home ? vertical->minimum() : vertical->maximum()));
    event->accept();
}

void CTARVOView::mousePressEvent(QMouseEvent* event) {
    if (event->button() != Qt::LeftButton) {
        QAbstractScrollArea::mousePressEvent(event);
        return;
    }
    m_dragging = true;
    m_dragScroll = ScrollPosition();
    // The scroll position and point at the press are kept so that each move computes from the
    // press, not from summed steps.
    m_dragPoint = event->position().toPoint();
    viewport()->setCursor(Qt::ClosedHandCursor);
}

void CTARVOView::mouseMoveEvent(QMouseEvent* event) {
    if (!m_dragging) {
        QAbstractScrollArea::mouseMoveEvent(event);
        return;
    }
    // The point of the sheet under the cursor at the press stays under the cursor.
    ScrollTo(m_dragScroll + m_dragPoint - event->position().toPoint());
}

void CTARVOView::mouseReleaseEvent(QMouseEvent* event) {
    // A release of another button, or one without a drag started here, goes to the base class.
    if (event->button() != Qt::LeftButton || !m_dragging) {
        QAbstractScrollArea::mouseReleaseEvent(event);
        return;
    }
    m_dragging = false;
    viewport()->setCursor(Qt::OpenHandCursor);
}

void CTARVOView::focusInEvent(QFocusEvent* event) {
    QAbstractScrollArea::focusInEvent(event);
    // Emitted after the base handling on every focus gain.
    emit activated(this);
}

bool IsCopyEnabled(const CTARVODoc& doc) {
    return !doc.ShowsManual() && doc.GetCaseCount() > 0;
}

void CopySheetToClipboard(CTARVODoc& doc, ITextClipboard& clipboard, IMessageSink& messages) {
    const CRTData* rt = doc.CurrentCase();
    if (rt == nullptr)
        return;
    // The case is calculated anew for the text, as for each repaint.
    const std::wstring text = SheetText(*rt, Calculate(*rt, doc.BarTable()));
    if (!clipboard.SetText(QString::fromStdWString(text)))
        ShowWarning(messages, kClipboardFailed);
}
