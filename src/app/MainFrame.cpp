/*
 * The main window lays out the input panel, a sunken border, the sheet panes and a hidden print
 * preview side by side, and builds its menus, toolbar, shortcuts and status bar from the command
 * tables. Every command id from menus, toolbar, keys, panel buttons and the preview goes through
 * OnCommand. OnCommand drops ids that IsCommandEnabled refuses, then hands the rest to the
 * document through kDocCommands, to the application for file and recent-file commands, or to the
 * frame's own handlers. It ends with UpdateCommandUI so actions and panel buttons show the new
 * state. The window is fitted to the screen at construction, on first show, and again whenever its
 * frame margins change.
 */
#include "app/MainFrame.h"

#include "app/AboutDlg.h"
#include "app/CaseTableWindow.h"
#include "app/CommandTable.h"
#include "app/DesignDlg.h"
#include "app/KeyStateIndicators.h"
#include "app/PreviewPane.h"
#include "app/SheetView.h"
#include "app/TARVOApp.h"
#include "app/ViewSplitter.h"
#include "app/WindowSize.h"
#include "doc/MessageSink.h"
#include "doc/TARVODoc.h"
#include "model/RTData.h"

#include <QAbstractButton>
#include <QAction>
#include <QCloseEvent>
#include <QComboBox>
#include <QFrame>
#include <QHBoxLayout>
#include <QKeyEvent>
#include <QLabel>
#include <QLineEdit>
#include <QMenuBar>
#include <QMimeData>
#include <QScreen>
#include <QShortcut>
#include <QStatusBar>
#include <QToolBar>

#include <optional>

namespace {

// Width and height of the main window when it opens.
constexpr int kFrameWidth = 1150;
constexpr int kFrameHeight = 900;
// Height of the case overview when it first opens, window frame included.
constexpr int kCaseTableHeight = 420;

using DocCommand = void (CTARVODoc::*)();
// Commands forwarded to a document member without arguments. ID_DATA_EDIT is listed here too, but
// OnCommand tests for it before looking here, so its scroll handling always runs.
const std::map<int, DocCommand> kDocCommands = {
    {ID_DATA_PREV, &CTARVODoc::OnDataPrev},     {ID_DATA_NEXT, &CTARVODoc::OnDataNext},
    {ID_DATA_DELETE, &CTARVODoc::OnDataDelete}, {ID_DATA_ADD, &CTARVODoc::OnDataAdd},
    {ID_DATA_RECALC, &CTARVODoc::OnDataRecalc}, {ID_DATA_DETAIL, &CTARVODoc::OnDataDetail},
    {ID_DATA_EDIT, &CTARVODoc::OnDataEdit},     {ID_HELP_MANUAL, &CTARVODoc::OnHelpManual},
    {ID_HELP_README, &CTARVODoc::OnHelpReadme}, {ID_CHECK_PHI, &CTARVODoc::OnPhiCheck},
    {ID_EDIT_UNDO, &CTARVODoc::OnEditUndo},     {ID_EDIT_REDO, &CTARVODoc::OnEditRedo},
};

// What stays available while the print preview is open: it shows the document as it is.
bool IsAvailableInPreview(int id) {
    // ID_FILE_PRINT stays available so that printing from the preview works; OnCommand closes the
    // preview before printing. Any other id is disabled while the preview is open.
    return id == ID_FILE_PRINT || id == ID_APP_EXIT || id == ID_APP_ABOUT || id == ID_HELP_README ||
           id == ID_VIEW_STATUS_BAR;
}

// The current case as it stands; empty without a current case.
std::optional<CRTData> CurrentCaseValue(const CTARVODoc& doc) {
    const CRTData* current = doc.CurrentCase();
    // A copy, not the pointer: OnCommand compares the case before and after an edit by value, and
    // a pointer to the same slot would not show that its contents changed.
    return current == nullptr ? std::nullopt : std::optional<CRTData>(*current);
}

QKeySequence KeyOf(const QKeyEvent& event) {
    // The key together with its modifiers, in the same form as the accelerators stored in
    // m_programKeys, so the filter can look it up.
    return QKeySequence(event.keyCombination());
}

} // namespace

// Members are built in their order of declaration: m_panel comes before m_printer, which takes
// *m_panel, and m_printer before m_preview, which uses m_printer.Printer(). Reordering the
// declarations in the header would hand them unbuilt objects. The view factory holds doc and
// picture by reference, so both must outlive the splitter.
CMainFrame::CMainFrame(CTARVOApp& app, CTARVODoc& doc, const CManualPicture& picture,
                       IMessageSink& messages)
    : m_app(app), m_doc(doc), m_panel(new CInputPanel),
      m_splitter(new CViewSplitter([&doc, &picture] { return new CTARVOView(doc, picture); })),
      m_messages(messages), m_printer(doc, messages, *m_panel), m_border(new QFrame),
      m_preview(
          new CPreviewPane(m_printer.Printer(), [this](QPrinter& printer, int first, int last) {
              m_printer.PrintPages(printer, first, last);
          })) {
    // The frame margins may not be known yet; showEvent and event fit the window again once they
    // are.
    FitToScreen();
    // Lets dropEvent open files dragged onto the window.
    setAcceptDrops(true);

    auto* client = new QWidget;
    auto* layout = new QHBoxLayout(client);
    layout->setContentsMargins(0, 0, 0, 0);
    layout->setSpacing(0);
    layout->addWidget(m_panel);
    m_border->setFrameShape(QFrame::VLine);
    m_border->setFrameShadow(QFrame::Sunken);
    layout->addWidget(m_border);
    layout->addWidget(m_splitter, 1);
    // The preview shares the stretching slot with the splitter; only one of the two is shown at a
    // time.
    layout->addWidget(m_preview, 1);
    m_preview->hide();
    // Commands disabled during the preview become available again, so the enable states are
    // refreshed after closing.
    connect(m_preview, &CPreviewPane::closeRequested, this, [this] {
        ClosePreview();
        UpdateCommandUI();
    });
    // Going through OnCommand keeps the enable check and the closing of the preview before
    // printing.
    connect(m_preview, &CPreviewPane::printRequested, this, [this] { OnCommand(ID_FILE_PRINT); });
    setCentralWidget(client);
    connect(m_panel, &CInputPanel::commandRequested, this, &CMainFrame::OnCommand);

    // CreateMenus must come before CreateToolBar, which fetches each button's action with at() and
    // throws for an id no menu created. OnDocumentChanged comes last because it needs the
    // recent-file actions and the toolbar.
    CreateMenus();
    CreateToolBar();
    CreateStatusBar();
    CreateAccelerators();
    RouteProgramKeys();
    OnDocumentChanged();
}

CMainFrame::~CMainFrame() = default;

QAction* CMainFrame::AddAction(int id, const QString& text) {
    // The status tip and tooltip come from the command tables; triggering goes through OnCommand
    // like every other source.
    auto* action = new QAction(text, this);
    action->setStatusTip(StatusPrompt(id));
    action->setToolTip(ToolTipPrompt(id));
    connect(action, &QAction::triggered, this, [this, id] { OnCommand(id); });
    m_actions[id] = action;
    return action;
}

void CMainFrame::CreateMenus() {
    for (const CMenuDef& def : MenuBar()) {
        QMenu* menu = menuBar()->addMenu(def.title);
        // Refreshing right before a menu opens keeps its items correct even when state changed
        // outside OnCommand.
        connect(menu, &QMenu::aboutToShow, this, &CMainFrame::UpdateCommandUI);
        for (const CMenuItem& item : def.items) {
            // Id 0 in the menu table marks a separator.
            if (item.id == 0) {
                menu->addSeparator();
            } else if (item.id == ID_FILE_MRU_FILE1) {
                // The placeholder stands where the recent files are listed.
                m_recentPlaceholder = item.text;
                // kRecentFileCount actions with consecutive ids, all labelled with the placeholder
                // for now; UpdateRecentFileMenu later gives them file names and visibility.
                for (int i = 0; i < kRecentFileCount; ++i)
                    menu->addAction(AddAction(ID_FILE_MRU_FILE1 + i, item.text));
            } else {
                menu->addAction(AddAction(item.id, item.text));
            }
        }
    }
    // These two show check marks, which UpdateCommandUI sets from the toolbar's and status bar's
    // visibility.
    for (int id : {ID_VIEW_TOOLBAR, ID_VIEW_STATUS_BAR})
        m_actions[id]->setCheckable(true);
}

void CMainFrame::CreateToolBar() {
    m_toolBar = new QToolBar(this);
    // QMainWindow's saved state identifies a toolbar by its object name.
    m_toolBar->setObjectName(QStringLiteral("toolbar"));
    m_toolBar->setIconSize(QSize(16, 16));
    m_toolBar->setAllowedAreas(Qt::AllToolBarAreas);
    for (int id : ToolbarButtons()) {
        // As in the menus, id 0 marks a separator.
        if (id == 0) {
            m_toolBar->addSeparator();
            continue;
        }
        QAction* action = m_actions.at(id);
        action->setIcon(QIcon(ToolbarIcon(id)));
        m_toolBar->addAction(action);
    }
    addToolBar(Qt::TopToolBarArea, m_toolBar);
}

void CMainFrame::CreateStatusBar() {
    auto* idle = new QLabel(IdleStatusText());
    statusBar()->addWidget(idle, 1);
    new CKeyStateIndicators(*statusBar());
}

void CMainFrame::CreateAccelerators() {
    // The first entry of a key wins; a later entry of the same key is never reached.
    std::set<QKeySequence> bound;
    for (const CAccelerator& accelerator : Accelerators()) {
        // insert reports false for a key already bound, so the duplicate is skipped.
        if (!bound.insert(accelerator.key).second)
            continue;
        // Only keys of non-editing commands are taken away from text fields by the event filter;
        // editing commands' keys are left to the fields.
        if (!IsEditingCommand(accelerator.command))
            m_programKeys.insert(accelerator.key);
        auto* shortcut = new QShortcut(accelerator.key, this);
        // Holding a key down fires its command once.
        shortcut->setAutoRepeat(false);
        const int id = accelerator.command;
        connect(shortcut, &QShortcut::activated, this, [this, id] { OnCommand(id); });
    }
}

void CMainFrame::RouteProgramKeys() {
    // An editable combo box answers the key check for its line edit itself, so both see
    // the filter.
    for (QLineEdit* edit : m_panel->findChildren<QLineEdit*>())
        edit->installEventFilter(this);
    // The filter is installed on the fields that exist now; a field added to the panel later would
    // not get it.
    for (QComboBox* combo : m_panel->findChildren<QComboBox*>())
        combo->installEventFilter(this);
}

bool CMainFrame::eventFilter(QObject* watched, QEvent* event) {
    // A text field claims keys such as Ctrl+A or Ctrl+Delete for itself; the program's own
    // accelerators take them first.
    if (event->type() == QEvent::ShortcutOverride &&
        m_programKeys.count(KeyOf(*static_cast<QKeyEvent*>(event))) != 0) {
        // Ignoring the override tells Qt the field does not want the key, so the matching
        // QShortcut fires; returning true keeps the field from handling the override itself.
        event->ignore();
        return true;
    }
    return QMainWindow::eventFilter(watched, event);
}

QAction* CMainFrame::Action(int id) const {
    auto it = m_actions.find(id);
    return it == m_actions.end() ? nullptr : it->second;
}

bool CMainFrame::IsPreviewOpen() const {
    // isHidden reflects the explicit hide() in the constructor, even before the main window itself
    // is shown.
    return !m_preview->isHidden();
}

std::vector<QWidget*> CMainFrame::PreviewHides() const {
    return {m_panel, m_border, m_splitter, m_toolBar};
}

void CMainFrame::OpenPreview() {
    // With nothing to print the preview does not open. The toolbar's visibility is recorded before
    // it is hidden so that ClosePreview can restore the user's choice.
    if (!m_printer.HasPages())
        return;
    m_toolBarBeforePreview = !m_toolBar->isHidden();
    for (QWidget* widget : PreviewHides())
        widget->hide();
    m_preview->show();
    m_preview->Open(m_doc.GetPrintPageCount());
}

void CMainFrame::ClosePreview() {
    m_preview->hide();
    for (QWidget* widget : PreviewHides())
        widget->show();
    // The loop above showed the toolbar along with the rest; this puts back the state it had
    // before the preview.
    m_toolBar->setVisible(m_toolBarBeforePreview);
    m_splitter->ActiveView()->setFocus(Qt::OtherFocusReason);
}

bool CMainFrame::IsCommandEnabled(int id) const {
    if (IsPreviewOpen() && !IsAvailableInPreview(id))
        return false;
    if (IsRecentFileCommand(id))
        return id - ID_FILE_MRU_FILE1 < m_app.RecentFiles().Files().size();
    switch (id) {
    case ID_EDIT_UNDO:
        return m_doc.CanUndo();
    case ID_EDIT_REDO:
        return m_doc.CanRedo();
    case ID_EDIT_CUT:
    // Cut and paste are never available.
    case ID_EDIT_PASTE:
        return false;
    case ID_EDIT_COPY:
        return IsCopyEnabled(m_doc);
    // The same condition RunDesign checks before opening the dialog.
    case ID_DATA_DESIGN:
        return m_doc.CurrentCase() != nullptr;
    default:
        return m_doc.IsCommandEnabled(id);
    }
}

void CMainFrame::OnCommand(int id) {
    // Disabled commands are ignored here, whichever source sent them.
    if (!IsCommandEnabled(id))
        return;
    auto docCommand = kDocCommands.find(id);
    // Tested before the table lookup, because ID_DATA_EDIT is also in kDocCommands.
    if (id == ID_DATA_EDIT) {
        // Another case brought to the screen starts at its top left.
        const std::optional<CRTData> before = CurrentCaseValue(m_doc);
        m_doc.OnDataEdit();
        // The panes scroll back to their origin only when the edit brought a different case,
        // compared by value.
        if (CurrentCaseValue(m_doc) != before)
            m_splitter->ScrollAllToOrigin();
    } else if (docCommand != kDocCommands.end()) {
        (m_doc.*docCommand->second)();
    } else if (IsRecentFileCommand(id)) {
        m_app.OnFileMru(id - ID_FILE_MRU_FILE1);
    } else {
        switch (id) {
        case ID_FILE_NEW:
            m_app.OnFileNew();
            break;
        case ID_FILE_OPEN:
            m_app.OnFileOpen();
            break;
        case ID_FILE_SAVE:
            m_app.OnFileSave();
            break;
        case ID_FILE_SAVE_AS:
            m_app.OnFileSaveAs();
            break;
        case ID_FILE_PRINT:
            if (IsPreviewOpen())
                ClosePreview();
            m_printer.Print(this);
            break;
        case ID_FILE_PRINT_PREVIEW:
            OpenPreview();
            break;
        case ID_FILE_PRINT_SETUP:
            m_printer.Setup(this);
            break;
        case ID_APP_EXIT:
            // close() goes through closeEvent, which may refuse to close.
            close();
            break;
        case ID_EDIT_COPY:
            CopySheetToClipboard(m_doc, m_app.Clipboard(), m_messages);
            break;
        case ID_VIEW_TOOLBAR:
            m_toolBar->setHidden(!m_toolBar->isHidden());
            break;
        case ID_VIEW_STATUS_BAR:
            statusBar()->setHidden(!statusBar()->isHidden());
            break;
        case ID_WINDOW_SPLIT:
            m_splitter->StartSplitTracking();
            break;
        case ID_NEXT_PANE:
            // ActivatePane steps forward with 1 and back with -1.
            m_splitter->ActivatePane(1);
            break;
        case ID_PREV_PANE:
            m_splitter->ActivatePane(-1);
            break;
        case ID_APP_ABOUT:
            CAboutDlg(this).exec();
            break;
        case ID_VIEW_CASE_TABLE:
            ShowCaseTable();
            break;
        case ID_DATA_DESIGN:
            RunDesign();
            break;
        default:
            break;
        }
    }
    // Runs after every command, including ids no branch handled.
    UpdateCommandUI();
}

void CMainFrame::UpdateCommandUI() {
    for (const auto& [id, action] : m_actions)
        action->setEnabled(IsCommandEnabled(id));
    m_actions.at(ID_VIEW_TOOLBAR)->setChecked(!m_toolBar->isHidden());
    m_actions.at(ID_VIEW_STATUS_BAR)->setChecked(!statusBar()->isHidden());
    // The panel's buttons are keyed by command id, so they follow the same rules as the menu
    // items.
    for (const auto& [id, button] : m_panel->Buttons())
        button->setEnabled(IsCommandEnabled(id));
}

void CMainFrame::UpdateRecentFileMenu() {
    const QStringList& files = m_app.RecentFiles().Files();
    for (int i = 0; i < kRecentFileCount; ++i) {
        QAction* action = m_actions.at(ID_FILE_MRU_FILE1 + i);
        // With no files, only the first entry shows, carrying the placeholder; IsCommandEnabled
        // disables it, since offset 0 is not below a count of 0. With three files, entries 0 to 2
        // show their menu text and the rest are hidden.
        if (files.isEmpty()) {
            // The grey placeholder alone.
            action->setText(m_recentPlaceholder);
            action->setVisible(i == 0);
        } else {
            action->setText(m_app.RecentFiles().MenuText(i));
            action->setVisible(i < files.size());
        }
    }
}

void CMainFrame::ShowStatus(const std::wstring& text) {
    statusBar()->showMessage(QString::fromStdWString(text));
}

// The document's name, marked "*" while it differs from the file, and the program's.
void CMainFrame::UpdateTitle() {
    const QString mark = m_doc.IsModified() ? QStringLiteral("*") : QString();
    // kAppTitle is a wide-character array; the result reads as the document title, an optional
    // "*", " - " and the program title.
    setWindowTitle(m_app.Title() + mark + QStringLiteral(" - ") +
                   QString::fromWCharArray(kAppTitle));
}

void CMainFrame::UpdateAllViews() {
    UpdateTitle();
    m_splitter->UpdateAllViews();
    // A hidden case table is not refreshed here; ShowCaseTable refreshes it each time it is shown.
    if (m_caseTable != nullptr && m_caseTable->isVisible())
        m_caseTable->Refresh();
}

void CMainFrame::ShowCaseTable() {
    // The window is created once, on first request, with this frame as parent; later calls reuse
    // it.
    if (m_caseTable == nullptr) {
        m_caseTable = new CCaseTableWindow(
            m_doc, m_messages, m_app.Clipboard(),
            [this](int index) {
                // A case picked in the table becomes the document's current case; the enable
                // states then follow it.
                m_doc.OnDataGoTo(index);
                UpdateCommandUI();
            },
            this);
        // Over the lower part of the sheet area, inside the screen, framed as this window is.
        const QRect area(m_splitter->mapToGlobal(QPoint(0, 0)), m_splitter->size());
        const QRect outer =
            OuterRectOverArea(area, kCaseTableHeight, screen()->availableGeometry());
        // setGeometry places the client area, so the main window's frame margins are removed from
        // the outer rectangle, on the assumption that the table gets the same frame.
        m_caseTable->setGeometry(outer.marginsRemoved(FrameMargins()));
    }
    // Shown, brought to the front and given focus each time, whether new or reused.
    m_caseTable->Refresh();
    m_caseTable->show();
    m_caseTable->raise();
    m_caseTable->activateWindow();
}

void CMainFrame::RunDesign() {
    const CRTData* current = m_doc.CurrentCase();
    if (current == nullptr)
        return;
    CDesignDlg dialog(*current, m_doc.BarTable(), this);
    // A new case is added only when the dialog was accepted and a section was adopted; the views
    // then scroll to the origin to show it.
    if (dialog.exec() == QDialog::Accepted && dialog.Adopted()) {
        m_doc.AddDesignedCase(*dialog.Adopted());
        m_splitter->ScrollAllToOrigin();
    }
}

void CMainFrame::OnDocumentChanged() {
    UpdateTitle();
    m_printer.SetDocumentTitle(m_app.Title());
    // The PDF path is proposed from the document's name with a ".pdf" ending.
    m_printer.SetPdfPath(m_app.ProposedPath(QStringLiteral(".pdf")));
    UpdateRecentFileMenu();
    UpdateAllViews();
    UpdateCommandUI();
}

QMargins CMainFrame::FrameMargins() const {
    // The differences between the frame rectangle and the client rectangle on each side; they are
    // zero while no frame is known.
    return QMargins(geometry().left() - frameGeometry().left(),
                    geometry().top() - frameGeometry().top(),
                    frameGeometry().right() - geometry().right(),
                    frameGeometry().bottom() - geometry().bottom());
}

void CMainFrame::FitToScreen() {
    const QScreen* shown = screen();
    if (shown == nullptr)
        return;
    const QRect available = shown->availableGeometry();
    // Recorded so event() can tell when the window manager later gives the window a different
    // frame.
    m_fittedFrame = FrameMargins();
    // The outer size aimed at is kFrameWidth by kFrameHeight, kept within the available area once
    // the margins are taken into account.
    resize(FittedClientSize(QSize(kFrameWidth, kFrameHeight), available.size(), m_fittedFrame));
    // A window reaching beyond the available area moves into it.
    if (!available.contains(frameGeometry()))
        move(FittedOuterPosition(frameGeometry(), available));
}

void CMainFrame::showEvent(QShowEvent* event) {
    // Fitting happens only after the base class has shown the window, when a frame may exist.
    QMainWindow::showEvent(event);
    // The window frame is known once the window is on the screen.
    if (!m_fitted) {
        m_fitted = true;
        FitToScreen();
    }
}

bool CMainFrame::event(QEvent* event) {
    // The base class handles the event first, so the geometry read below is already updated.
    // Because FitToScreen stores the margins it used, a later move with the same frame does not
    // fit again, which prevents repeated refitting.
    const bool handled = QMainWindow::event(event);
    // A window manager frames the window after it was shown, and the frame's size arrives with
    // the next move or resize: the window is fitted again around the frame it now has. A
    // maximized or full-screen window keeps the size its state gives it.
    if (m_fitted && (event->type() == QEvent::Move || event->type() == QEvent::Resize) &&
        !(windowState() & (Qt::WindowMaximized | Qt::WindowFullScreen | Qt::WindowMinimized)) &&
        FrameMargins() != m_fittedFrame)
        FitToScreen();
    return handled;
}

void CMainFrame::closeEvent(QCloseEvent* event) {
    // When the user declines or saving fails, the close is cancelled and the window stays open.
    if (!m_app.SaveModified()) {
        event->ignore();
        return;
    }
    // The application's exit work runs before the close is accepted.
    m_app.ExitInstance();
    event->accept();
}

void CMainFrame::dragEnterEvent(QDragEnterEvent* event) {
    // Any drag carrying URLs is accepted here; dropEvent picks out local files.
    if (event->mimeData()->hasUrls())
        event->acceptProposedAction();
}

void CMainFrame::dropEvent(QDropEvent* event) {
    // Only the first local file is opened and the rest are ignored; a drop with no local file is
    // not accepted.
    for (const QUrl& url : event->mimeData()->urls()) {
        if (url.isLocalFile()) {
            event->acceptProposedAction();
            m_app.OpenDocumentFile(url.toLocalFile());
            return;
        }
    }
}
