/*
 * A modal dialog for the detailed option values: labelled line edits or preset combo boxes in a
 * four-column grid, check boxes that disable the fields they compute automatically, and a seismic
 * group below. The constructor shows the current values in the controls. accept reads them back
 * and closes only when every field reads, otherwise it focuses the field that failed. After the
 * first show, AlignSeismicFields widens columns so the group's fields line up with those above.
 * COptionDialogRunner runs the dialog over the active window and reports whether it was accepted.
 */
#include "app/OptionDlg.h"

#include "app/PresetCombo.h"
#include "app/PresetLists.h"
#include "sheet/SheetRows.h"

#include <QApplication>
#include <QCheckBox>
#include <QComboBox>
#include <QDialogButtonBox>
#include <QGridLayout>
#include <QGroupBox>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QVBoxLayout>

#include <utility>

namespace {

// Both grids use the same column indices, so AlignSeismicFields can widen matching columns; a row
// spanning UnitColumn + 1 covers all four.
enum Column { LabelColumn, CheckColumn, FieldColumn, UnitColumn };

} // namespace

COptionDlg::COptionDlg(COptionValues& values, IMessageSink& messages, QWidget* parent)
    : QDialog(parent), m_values(values), m_messages(messages) {
    setWindowTitle(QStringLiteral("詳細設定"));
    auto* grid = new QGridLayout;
    grid->setHorizontalSpacing(8);
    grid->setVerticalSpacing(4);
    const QString unitWeight = QStringLiteral("kN/m^3");
    const QString degrees = QStringLiteral("°");
    const QString cm = QStringLiteral("cm");
    AddField(grid, 0, IDC_GAMMA_C, QStringLiteral("ｺﾝｸﾘｰﾄの単位体積重量(γc)"), unitWeight);
    AddField(grid, 1, IDC_GAMMA_S_FRONT, QStringLiteral("前面土の単位体積重量(γs)"), unitWeight);
    AddField(grid, 2, IDC_Q_FRONT, QStringLiteral("前面土上載荷重 （ｑ )"),
             QStringLiteral("kN/m^2"));
    // Beside the surcharge values: whether the surcharge resists overturning and sliding.
    auto* surcharge = new QCheckBox(QString::fromWCharArray(kSurchargeNotResistingLabel));
    m_controls.Add(IDC_CHECK_SURCHARGE_NOT_RESISTING, surcharge);
    // The surcharge check takes a row of its own across all four columns.
    grid->addWidget(surcharge, 3, LabelColumn, 1, UnitColumn + 1);
    AddField(grid, 4, IDC_LOAD_P, QStringLiteral("頂部分布荷重    （Ｐ）"), QStringLiteral("kN/m"));
    AddField(grid, 5, IDC_MOMENT_M, QStringLiteral("頂部分布曲げモーメント（Ｍ）"),
             QStringLiteral("kN･m/m"));
    // The auto check shares its row with the field it controls, in the column between label and
    // field.
    AddAutoCheck(grid, 6, IDC_CHECK_DELTA, QStringLiteral("=α"));
    AddField(grid, 6, IDC_DELTA, QStringLiteral("安定計算用（δ）"), degrees);
    AddAutoCheck(grid, 7, IDC_CHECK_DELTA_W, QStringLiteral("=2/3φ"));
    AddField(grid, 7, IDC_DELTA_W, QStringLiteral("壁体設計用（δw）"), degrees);
    AddAutoCheck(grid, 8, IDC_CHECK_THETA_W, QStringLiteral("=自動計算"));
    AddField(grid, 8, IDC_THETA_W, QStringLiteral("壁体設計用（θw）"), degrees);
    AddField(grid, 9, IDC_DT_WALL, QStringLiteral("壁体面から鉄筋重心までの距離(dt)"), cm);
    AddField(grid, 10, IDC_DT_BASE, QStringLiteral("基礎面から鉄筋重心までの距離(dt)"), cm);
    AddField(grid, 11, IDC_FS_OVERTURN, QStringLiteral("転倒安全率の判定値"), QString());
    AddField(grid, 12, IDC_FS_SLIDING, QStringLiteral("滑動安全率の判定値"), QString());
    grid->setColumnStretch(FieldColumn, 1);

    // Seismic checks, below the other rows; they need an entered friction angle.
    auto* seismic = new QGroupBox(QStringLiteral("地震時"));
    auto* seismicGrid = new QGridLayout(seismic);
    seismicGrid->setHorizontalSpacing(8);
    seismicGrid->setVerticalSpacing(4);
    const QString seismicLabels[] = {
        QStringLiteral("中地震時の設計水平震度(kh)"), QStringLiteral("大地震時の設計水平震度(kh)"),
        QStringLiteral("大地震時の転倒安全率の判定値"),
        QStringLiteral("大地震時の滑動安全率の判定値"), QStringLiteral("極限支持力の倍率(対 fe)")};
    int row = 0;
    // The labels are indexed by row, so kSeismicFields must not list more fields than there are
    // labels.
    for (int id : kSeismicFields) {
        AddField(seismicGrid, row, id, seismicLabels[row], QString());
        ++row;
    }
    seismicGrid->setColumnStretch(FieldColumn, 1);
    // Without an entered friction angle, every seismic field is disabled and a note is added as
    // the group's last row.
    if (!m_values.m_phiEntered) {
        for (int id : kSeismicFields)
            m_controls.Widget(id)->setEnabled(false);
        seismicGrid->addWidget(new QLabel(QString::fromWCharArray(kSeismicNeedsPhi)), row,
                               LabelColumn, 1, UnitColumn + 1);
    }

    auto* buttons = new QDialogButtonBox;
    m_ok = buttons->addButton(QStringLiteral("OK"), QDialogButtonBox::AcceptRole);
    m_cancel = buttons->addButton(QStringLiteral("ｷｬﾝｾﾙ"), QDialogButtonBox::RejectRole);
    m_ok->setDefault(true);
    connect(buttons, &QDialogButtonBox::accepted, this, &COptionDlg::accept);
    connect(buttons, &QDialogButtonBox::rejected, this, &COptionDlg::reject);

    auto* layout = new QVBoxLayout(this);
    layout->addLayout(grid);
    layout->addWidget(seismic);
    layout->addSpacing(8);
    layout->addWidget(buttons);

    // ShowOptionValues runs before EnableAutoFields because a check left unchanged emits no
    // toggled signal; the explicit call covers those.
    ShowOptionValues(m_values, m_controls);
    EnableAutoFields();
    // Kept for showEvent, which aligns the two grids once their sizes are known.
    m_grid = grid;
    m_seismicGrid = seismicGrid;
}

void COptionDlg::showEvent(QShowEvent* event) {
    QDialog::showEvent(event);
    // The group's columns are known once every layout has placed its widgets.
    if (!m_aligned) {
        m_aligned = true;
        AlignSeismicFields(*m_grid, *m_seismicGrid);
    }
}

void COptionDlg::AlignSeismicFields(QGridLayout& above, QGridLayout& group) {
    // The group's frame and margins shift its columns against the ones above. Its label column
    // takes up the shift of the fields' left edges (or the label column above, when the
    // group's labels are the wider ones), and its unit column, empty, the shift of their right
    // edges; the fields' column stretches alike in both, so they stay in line at any width.
    const QWidget* top = Control(IDC_GAMMA_C);
    const QWidget* bottom = Control(kSeismicFields[0]);
    const auto edges = [this](const QWidget* field) {
        // Edges in dialog coordinates, so the group box's frame and margins are part of the
        // comparison.
        const QPoint left = field->mapTo(this, QPoint(0, 0));
        return std::make_pair(left.x(), left.x() + field->width());
    };
    const auto widen = [this](QGridLayout& grid, int column, int by) {
        // The column's current width plus the shift becomes its minimum.
        grid.setColumnMinimumWidth(column, grid.cellRect(0, column).width() + by);
        // The dialog grows by what it needs; then every layout places its widgets anew.
        adjustSize();
        layout()->activate();
        grid.activate();
    };
    // With the top field's left edge at 200 and the seismic field's at 188, the shift is 12 and
    // the group's label column grows by 12; at 210 the shift is -10 and the upper label column
    // grows by 10.
    const int shift = edges(top).first - edges(bottom).first;
    if (shift > 0)
        widen(group, LabelColumn, shift);
    else if (shift < 0)
        widen(above, LabelColumn, -shift);
    // Recomputed after any widening, since widen re-placed the widgets; only a seismic field
    // reaching further right is corrected.
    const int overhang = edges(bottom).second - edges(top).second;
    if (overhang > 0)
        widen(group, UnitColumn, overhang);
}

void COptionDlg::AddField(QGridLayout* grid, int row, int id, const QString& label,
                          const QString& unit) {
    // A field with presets becomes a combo box, any other a line edit.
    const QStringList& presets = PresetList(id);
    QWidget* field;
    if (presets.isEmpty()) {
        field = new QLineEdit;
    } else {
        field = new CPresetCombo(presets);
    }
    field->setMinimumWidth(fontMetrics().averageCharWidth() * 12);
    m_controls.Add(id, field);
    grid->addWidget(new QLabel(label), row, LabelColumn);
    grid->addWidget(field, row, FieldColumn);
    if (!unit.isEmpty())
        grid->addWidget(new QLabel(unit), row, UnitColumn);
}

void COptionDlg::AddAutoCheck(QGridLayout* grid, int row, int id, const QString& text) {
    auto* check = new QCheckBox(text);
    m_controls.Add(id, check);
    // Any toggle re-evaluates every auto field, not only this check's.
    connect(check, &QCheckBox::toggled, this, &COptionDlg::EnableAutoFields);
    grid->addWidget(check, row, CheckColumn);
}

void COptionDlg::EnableAutoFields() {
    // A checked box disables its field.
    for (const COptionAutoField& f : kOptionAutoFields)
        m_controls.Widget(f.field)->setEnabled(!m_controls.IsChecked(f.check));
}

void COptionDlg::accept() {
    int failed = 0;
    // On failure, failed receives the id of the field that could not be read, and the dialog stays
    // open.
    if (ReadOptionValues(m_controls, m_values, m_messages, failed)) {
        QDialog::accept();
        return;
    }
    // An id with no matching control gives null, and focus is left unchanged.
    if (QWidget* field = m_controls.Widget(failed)) {
        field->setFocus();
        // Selecting the whole text lets the next keystrokes replace the bad value.
        if (auto* edit = qobject_cast<QLineEdit*>(field))
            edit->selectAll();
        else if (auto* combo = qobject_cast<QComboBox*>(field))
            combo->lineEdit()->selectAll();
    }
}

bool COptionDialogRunner::Run(COptionValues& values) {
    // Runs modally over the active window; true only when the dialog was accepted.
    COptionDlg dialog(values, m_messages, QApplication::activeWindow());
    return dialog.exec() == QDialog::Accepted;
}
