/*
 * Builds the case-table window: the document's cases go through BuildCaseTable into a
 * CCaseTableModel, which a QSortFilterProxyModel sorts for a QTableView. The model stays empty
 * until Refresh fills it, and ShowInputColumns then hides or shows the columns marked input to
 * follow the checkbox. Activate and CopyToClipboard map each screen row back through the proxy, so
 * goTo and the copied text use the document's case order, not the sorted order. SaveCsv gets its
 * path from the replaceable chooser, AskCsvPath by default; a failed write or copy becomes a
 * warning on the message sink.
 */
#include "app/CaseTableWindow.h"

#include "app/CaseTableModel.h"
#include "app/TextClipboard.h"
#include "doc/CaseTableWriters.h"
#include "doc/MessageSink.h"
#include "doc/TARVODoc.h"
#include "model/FileBytes.h"

#include <QCheckBox>
#include <QFileDialog>
#include <QHBoxLayout>
#include <QHeaderView>
#include <QKeySequence>
#include <QPushButton>
#include <QShortcut>
#include <QSortFilterProxyModel>
#include <QTableView>
#include <QVBoxLayout>

namespace {

// Screen place of the overall verdict: after the number and the title.
constexpr int kVerdictPlace = 2;

// A name typed without extension gets ".csv".
QString AskCsvPath(QWidget* parent) {
    QFileDialog dialog(parent, QStringLiteral("CSVに保存"));
    dialog.setAcceptMode(QFileDialog::AcceptSave);
    dialog.setNameFilters(
        {QStringLiteral("CSV (*.csv)"), QStringLiteral("すべてのファイル (*.*)")});
    dialog.setDefaultSuffix(QStringLiteral("csv"));
    // Cancelling, or accepting with nothing selected, gives an empty QString, which SaveCsv treats
    // as cancelled.
    if (dialog.exec() != QDialog::Accepted || dialog.selectedFiles().isEmpty())
        return QString();
    return dialog.selectedFiles().first();
}

} // namespace

// m_model and m_sorted take this window as parent at once; m_view, m_inputs and the buttons get it
// when the layout built below is set on this window.
CCaseTableWindow::CCaseTableWindow(CTARVODoc& doc, IMessageSink& messages,
                                   ITextClipboard& clipboard, std::function<void(int)> goTo,
                                   QWidget* parent)
    : QWidget(parent, Qt::Window), m_doc(doc), m_messages(messages), m_clipboard(clipboard),
      m_goTo(std::move(goTo)), m_chooseCsvPath(AskCsvPath), m_model(new CCaseTableModel(this)),
      m_sorted(new QSortFilterProxyModel(this)), m_view(new QTableView),
      m_inputs(new QCheckBox(QStringLiteral("入力値を表示"))) {
    setWindowTitle(QStringLiteral("ケース一覧"));

    m_sorted->setSourceModel(m_model);
    // The proxy compares the values the model gives under kSortRole, so the order on a heading
    // click comes from that role rather than from the display role.
    m_sorted->setSortRole(CCaseTableModel::kSortRole);
    m_view->setModel(m_sorted);
    m_view->setSortingEnabled(true);
    m_view->sortByColumn(-1, Qt::AscendingOrder); // list order until a heading is clicked
    // The tinted row of the current case is the one highlight: a click selects nothing.
    m_view->setSelectionMode(QAbstractItemView::NoSelection);
    m_view->setEditTriggers(QAbstractItemView::NoEditTriggers);
    m_view->verticalHeader()->hide();
    m_view->horizontalHeader()->setSectionResizeMode(QHeaderView::ResizeToContents);
    // The index given to Activate is a proxy index; Activate maps it back before calling goTo.
    connect(m_view, &QAbstractItemView::activated, this, &CCaseTableWindow::Activate);

    // The columns are not hidden or shown here, because the model has no columns until the first
    // Refresh.
    m_inputs->setChecked(true);
    connect(m_inputs, &QCheckBox::toggled, this, &CCaseTableWindow::ShowInputColumns);
    auto* save = new QPushButton(QStringLiteral("CSVに保存..."));
    connect(save, &QPushButton::clicked, this, &CCaseTableWindow::SaveCsv);
    auto* copy = new QPushButton(QStringLiteral("コピー"));
    connect(copy, &QPushButton::clicked, this, &CCaseTableWindow::CopyToClipboard);
    auto* copyKey = new QShortcut(QKeySequence::Copy, this);
    connect(copyKey, &QShortcut::activated, this, &CCaseTableWindow::CopyToClipboard);
    auto* closeKey = new QShortcut(QKeySequence(Qt::Key_Escape), this);
    connect(closeKey, &QShortcut::activated, this, &QWidget::close);

    auto* buttons = new QHBoxLayout;
    buttons->addWidget(m_inputs);
    buttons->addStretch(1);
    buttons->addWidget(save);
    buttons->addWidget(copy);
    auto* layout = new QVBoxLayout(this);
    layout->addLayout(buttons);
    layout->addWidget(m_view, 1);
}

void CCaseTableWindow::Refresh() {
    // An empty model means this is the first fill, so the verdict heading is moved only once. With
    // ten columns, for example, logical column 9 goes to visual place 2.
    const bool first = m_model->columnCount() == 0;
    // The current case index goes to the model with the table, so the model can tint that case's
    // row.
    m_model->SetTable(BuildCaseTable(m_doc.m_arCases, m_doc.BarTable()), m_doc.m_nCurrent);
    // Applied again after every rebuild, so the new columns follow the checkbox's current state.
    ShowInputColumns(m_inputs->isChecked());
    // The overall verdict, last in the files, stands beside the title on screen.
    if (first) {
        QHeaderView* header = m_view->horizontalHeader();
        header->moveSection(header->visualIndex(m_model->columnCount() - 1), kVerdictPlace);
    }
}

void CCaseTableWindow::ShowInputColumns(bool show) {
    const std::vector<CTableColumn>& columns = m_model->Table().columns;
    // i is a logical column of the model, in the order of Table().columns, so hiding by it works
    // whatever visual order the header has.
    for (std::size_t i = 0; i < columns.size(); ++i) {
        if (columns[i].input)
            m_view->setColumnHidden(static_cast<int>(i), !show);
    }
}

void CCaseTableWindow::Activate(const QModelIndex& index) {
    // The source row is the case's index in m_doc.m_arCases, the index goTo expects; an index that
    // maps to nothing is ignored.
    const QModelIndex source = m_sorted->mapToSource(index);
    if (source.isValid())
        m_goTo(source.row());
}

void CCaseTableWindow::SaveCsv() {
    // AskCsvPath, unless SetCsvPathChooser installed another chooser; an empty path means the user
    // cancelled.
    const QString path = m_chooseCsvPath(this);
    if (path.isEmpty())
        return;
    // The CSV comes from the model's full table, so hidden input columns and the screen's sort
    // order do not change the file.
    const std::string csv = CaseTableCsv(m_model->Table());
    std::string reason;
    // The warning names only the path; the text placed in reason is not shown.
    if (!WriteFileAtomically(path.toStdString(), std::vector<std::uint8_t>(csv.begin(), csv.end()),
                             reason))
        ShowWarning(m_messages, L"CSVファイルに書き込めません。\n" + path.toStdWString());
}

void CCaseTableWindow::CopyToClipboard() {
    CTableSelection selection;
    const QHeaderView* header = m_view->horizontalHeader();
    // Walking the header in visual order puts the columns in their on-screen order, with the
    // verdict at place 2, and leaves out hidden input columns.
    for (int visual = 0; visual < header->count(); ++visual) {
        const int column = header->logicalIndex(visual);
        if (!m_view->isColumnHidden(column))
            selection.columns.push_back(column);
    }
    // Rows follow the on-screen sort, and each is mapped back to its model row for
    // CaseTableTabText.
    for (int row = 0; row < m_sorted->rowCount(); ++row)
        selection.rows.push_back(m_sorted->mapToSource(m_sorted->index(row, 0)).row());
    if (!m_clipboard.SetText(
            QString::fromStdWString(CaseTableTabText(m_model->Table(), selection))))
        ShowWarning(m_messages, L"クリップボードにコピーできません。");
}
