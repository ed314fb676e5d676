/*
 * A print preview pane: a tool bar of actions above a QPrintPreviewWidget, whose paint requests
 * are answered by the page painter callback with only the page or pages on show. m_current is the
 * first page shown and m_zoom the zoom step. ShowPage, TogglePages and Zoom change these, and
 * UpdateActions then enables and labels the buttons to match. Open sets the page count, so it must
 * come before any paging.
 */
#include "app/PreviewPane.h"

#include <QAction>
#include <QPrintPreviewWidget>
#include <QShortcut>
#include <QToolBar>
#include <QVBoxLayout>

#include <algorithm>

namespace {

// Each zoom step doubles the page, from the whole page in view.
constexpr int kMaxZoomStep = 2;

// The toggle button names the mode it switches to; UpdateActions picks one of these two labels.
const QString kOnePage = QStringLiteral("1 ページ(&O)");
const QString kTwoPages = QStringLiteral("2 ページ(&T)");

// A tool button shows its action's text without the mnemonic marks and, unless told
// otherwise, without a trailing "...": the button says "印刷(P)..." as the menus do.
void SetLabel(QAction& action, const QString& text) {
    action.setText(text);
    action.setIconText(QString(text).remove(QLatin1Char('&')));
}

} // namespace

CPreviewPane::CPreviewPane(QPrinter& printer, PagePainter paint, QWidget* parent)
    : QWidget(parent), m_paint(std::move(paint)), m_toolBar(new QToolBar),
      m_view(new QPrintPreviewWidget(&printer)) {
    // The order of these entries fixes each action's index in m_actions, and the ActionIndex
    // values used below and in UpdateActions index that vector, so both must follow the same
    // order.
    const std::pair<QString, std::function<void()>> buttons[] = {
        {QStringLiteral("印刷(&P)..."), [this] { emit printRequested(); }},
        {QStringLiteral("次ページ(&N)"), [this] { ShowPage(m_current + 1); }},
        {QStringLiteral("前ページ(&V)"), [this] { ShowPage(m_current - 1); }},
        {kTwoPages, [this] { TogglePages(); }},
        {QStringLiteral("拡大(&I)"), [this] { Zoom(m_zoom + 1); }},
        {QStringLiteral("縮小(&O)"), [this] { Zoom(m_zoom - 1); }},
        {QStringLiteral("閉じる(&C)"), [this] { emit closeRequested(); }},
    };
    m_toolBar->setToolButtonStyle(Qt::ToolButtonTextOnly);
    for (const auto& [text, run] : buttons) {
        // Created with empty text; SetLabel then sets the menu text and the icon text together.
        QAction* action = m_toolBar->addAction(QString());
        SetLabel(*action, text);
        connect(action, &QAction::triggered, this, run);
        m_actions.push_back(action);
    }
    const std::pair<Qt::Key, ActionIndex> keys[] = {
        {Qt::Key_PageDown, Next}, {Qt::Key_PageUp, Previous}, {Qt::Key_Escape, Close}};
    for (const auto& [key, index] : keys) {
        auto* shortcut = new QShortcut(QKeySequence(key), this);
        // The shortcuts fire only while the focus is in the pane or one of its children.
        shortcut->setContext(Qt::WidgetWithChildrenShortcut);
        QAction* action = m_actions[index];
        // A key triggers its action only while the action is enabled, so PageDown on the last page
        // does nothing.
        connect(shortcut, &QShortcut::activated, action, [action] {
            if (action->isEnabled())
                action->trigger();
        });
    }
    // Only the pages on show are painted: one page, or a page and the next side by side.
    connect(m_view, &QPrintPreviewWidget::paintRequested, this, [this](QPrinter* target) {
        // The last page is m_current + Shown() - 1, capped at the page count: at page 5 of 5 with
        // two pages shown, only page 5 is painted.
        m_paint(*target, m_current, std::min(m_current + Shown() - 1, m_pageCount));
    });
    auto* layout = new QVBoxLayout(this);
    layout->setContentsMargins(0, 0, 0, 0);
    layout->setSpacing(0);
    layout->addWidget(m_toolBar);
    layout->addWidget(m_view, 1);
}

QAction* CPreviewPane::Action(int index) const {
    return m_actions.at(index);
}

void CPreviewPane::Open(int pageCount) {
    m_pageCount = pageCount;
    m_pages = Shown();
    m_zoom = 0;
    m_view->setViewMode(QPrintPreviewWidget::AllPagesView);
    m_view->fitInView();
    ShowPage(1);
    m_view->setFocus(Qt::OtherFocusReason);
}

void CPreviewPane::ShowPage(int page) {
    // Clamps to 1..page count; with zero pages the max keeps the range valid and the current page
    // becomes 1.
    m_current = std::clamp(page, 1, std::max(m_pageCount, 1));
    m_view->updatePreview();
    UpdateActions();
}

void CPreviewPane::TogglePages() {
    m_pages = Shown() == 2 ? 1 : 2;
    ShowPage(m_current);
    // At the whole-page step the view is fitted again, because the shown width changed; a zoomed
    // view keeps its factor.
    if (m_zoom == 0)
        m_view->fitInView();
}

void CPreviewPane::Zoom(int step) {
    step = std::clamp(step, 0, kMaxZoomStep);
    // The fitted factor is taken whenever the zoom leaves step 0, so each step is a power of two
    // of it: step 2 gives four times the whole page.
    if (m_zoom == 0)
        m_wholePage = m_view->zoomFactor();
    m_zoom = step;
    if (m_zoom == 0)
        m_view->fitInView();
    else
        m_view->setZoomFactor(m_wholePage * (1 << m_zoom));
    UpdateActions();
}

void CPreviewPane::UpdateActions() {
    // Next is enabled only while a page lies beyond those shown: at page 3 of 4 with two shown, 3
    // + 2 - 1 < 4 is false.
    m_actions[Next]->setEnabled(m_current + Shown() - 1 < m_pageCount);
    m_actions[Previous]->setEnabled(m_current > 1);
    SetLabel(*m_actions[OnePageTwoPages], Shown() == 2 ? kOnePage : kTwoPages);
    m_actions[ZoomIn]->setEnabled(m_zoom < kMaxZoomStep);
    m_actions[ZoomOut]->setEnabled(m_zoom > 0);
}
