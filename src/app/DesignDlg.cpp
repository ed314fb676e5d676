/*
 * Builds two pages side by side: on the left, the range, pitch and price fields, filled from
 * DefaultDesignGrid of the starting case; on the right, the summary, figure, front plot and table
 * of best sections. Run reads the fields into m_runGrid and shows CheckDesignGrid's fault text
 * when it objects. Otherwise it starts AutoDesign on m_worker with one thread per hardware core.
 * The worker posts progress and its outcome to the dialog's thread with queued calls, and Finished
 * joins the worker before filling the table and plot. Stop and the destructor only set m_cancel,
 * whose negation the progress callback hands back to AutoDesign.
 */
#include "app/DesignDlg.h"

#include "app/DesignFigure.h"
#include "app/FrontPlot.h"
#include "calc/Calculate.h"
#include "doc/DesignReport.h"

#include <QCheckBox>
#include <QDoubleSpinBox>
#include <QGridLayout>
#include <QHBoxLayout>
#include <QHeaderView>
#include <QLabel>
#include <QLineEdit>
#include <QProgressBar>
#include <QPushButton>
#include <QSpinBox>
#include <QTableWidget>
#include <QVBoxLayout>

namespace {

// The progress bar runs from 0 to this value; a reported share of 0.25 shows as 250.
constexpr int kProgressSteps = 1000;

// Converts the model's wide strings (titles, bar names, labels, fault texts) for the Qt widgets.
QString Wide(const std::wstring& text) {
    return QString::fromStdWString(text);
}

// The row label of a dimension; T2 counts from T1 and D1 may follow D2.
QString DimensionLabel(DesignDimension d) {
    switch (d) {
    case DesignDimension::T2:
        return QStringLiteral("T2 − T1");
    default:
        return QString::fromLatin1(DimensionName(d));
    }
}

// Joins the pitches as "100, 125, 150", the form ReadPitches splits again; an empty list gives an
// empty text.
QString PitchText(const std::vector<int>& pitches) {
    QStringList parts;
    for (int p : pitches)
        parts << QString::number(p);
    return parts.join(QStringLiteral(", "));
}

// The pitches of a field "100, 125, ..."; a word that is no number gives a pitch of 0, which
// the grid's check refuses.
std::vector<int> ReadPitches(const QString& text) {
    std::vector<int> pitches;
    // SkipEmptyParts drops the empty pieces of "100,,125" or of a trailing comma, so they give no
    // pitch; "100, x" gives {100, 0}, and an empty field gives no pitches at all.
    for (const QString& part : text.split(QLatin1Char(','), Qt::SkipEmptyParts)) {
        bool ok = false;
        const int p = part.trimmed().toInt(&ok);
        pitches.push_back(ok ? p : 0);
    }
    return pitches;
}

QString Fixed(double value, int decimals) {
    return QString::number(value, 'f', decimals);
}

// The bar name, " @" and the pitch of one member; member indexes m_strBar and m_nPitch, so it must
// be one of the slots.
QString BarText(const CRTData& c, int member) {
    return Wide(c.m_strBar[member]) + QStringLiteral(" @") + QString::number(c.m_nPitch[member]);
}

} // namespace

// m_start and m_bars are copied into const members, so the worker reads data the dialog never
// changes. Both pages must exist before SetGrid fills their widgets and before the connects use
// m_run, m_stop, m_adopt and m_best. The result page takes the extra width.
CDesignDlg::CDesignDlg(const CRTData& start, const CBarTable& bars, QWidget* parent)
    : QDialog(parent), m_start(start), m_bars(bars) {
    setWindowTitle(QStringLiteral("自動設計 - ") + Wide(start.m_strTitle));
    auto* layout = new QHBoxLayout(this);
    layout->addWidget(MakeGridPage());
    layout->addWidget(MakeResultPage(), 1);
    SetGrid(DefaultDesignGrid(start));
    connect(m_run, &QPushButton::clicked, this, &CDesignDlg::Run);
    connect(m_stop, &QPushButton::clicked, this, &CDesignDlg::Stop);
    // Ignores the click when there is no outcome or no valid selected row; otherwise it copies
    // that section into m_adopted and accepts, so Adopted is set only on this path.
    connect(m_adopt, &QPushButton::clicked, this, [this] {
        const int row = m_best->currentRow();
        if (!m_outcome || row < 0 || row >= static_cast<int>(m_outcome->best.size()))
            return;
        m_adopted = m_outcome->best[static_cast<std::size_t>(row)].c;
        accept();
    });
    // The lambda takes only the new current row; a row of -1, as after clearing the table, is
    // ignored by ShowSection.
    connect(m_best, &QTableWidget::currentCellChanged, this, [this](int row) { ShowSection(row); });
}

// The cancel flag is set before the join, so a running search is asked to stop rather than waited
// for to its end, and the thread no longer touches the dialog's members once it is gone.
CDesignDlg::~CDesignDlg() {
    m_cancel = true;
    JoinWorker();
}

// Row 0 holds the headings; dimension d takes row d + 1, with its label, from, to and step in
// columns 0 to 3 and its fixed box in column 4.
QWidget* CDesignDlg::MakeGridPage() {
    auto* page = new QWidget(this);
    auto* column = new QVBoxLayout(page);
    auto* grid = new QGridLayout;
    const QString heads[] = {QString(), QStringLiteral("から (cm)"), QStringLiteral("まで"),
                             QStringLiteral("刻み"), QString()};
    for (int i = 0; i < 5; ++i)
        grid->addWidget(new QLabel(heads[i], page), 0, i);
    for (int d = 0; d < kDesignDimensions; ++d) {
        CRangeRow& row = m_ranges[d];
        grid->addWidget(new QLabel(DimensionLabel(static_cast<DesignDimension>(d)), page), d + 1,
                        0);
        // Looping over the addresses of the three spin-box members builds all of them in one loop;
        // the column comes from comparing the address: from to 1, to to 2, step to 3.
        for (QSpinBox** box : {&row.from, &row.to, &row.step}) {
            *box = new QSpinBox(page);
            (*box)->setRange(-1000, 10000);
            grid->addWidget(*box, d + 1, box == &row.from ? 1 : box == &row.to ? 2 : 3);
        }
        row.fixed = new QCheckBox(QStringLiteral("固定"), page);
        grid->addWidget(row.fixed, d + 1, 4);
    }
    m_d1EqualsD2 = new QCheckBox(QStringLiteral("D1 = D2（底板の厚さ一定）"), page);
    // The check box spans all five columns in the row below the last dimension.
    grid->addWidget(m_d1EqualsD2, kDesignDimensions + 1, 0, 1, 5);
    // D1 has a range of its own only while it does not follow D2.
    connect(m_d1EqualsD2, &QCheckBox::toggled, this, [this](bool equal) {
        const CRangeRow& d1 = m_ranges[static_cast<int>(DesignDimension::D1)];
        for (QWidget* w : {static_cast<QWidget*>(d1.from), static_cast<QWidget*>(d1.to),
                           static_cast<QWidget*>(d1.step), static_cast<QWidget*>(d1.fixed)})
            w->setEnabled(!equal);
    });
    column->addLayout(grid);

    auto* members = new QGridLayout;
    members->addWidget(new QLabel(QStringLiteral("鉄筋間隔 (mm)"), page), 0, 1);
    for (int m = 0; m < kDesignMembers; ++m) {
        CMemberRow& row = m_members[m];
        members->addWidget(new QLabel(Wide(MemberLabel(m)), page), m + 1, 0);
        row.pitches = new QLineEdit(page);
        // Widened to fit a six-pitch sample text plus 16 pixels.
        row.pitches->setMinimumWidth(row.pitches->fontMetrics().horizontalAdvance(
                                         QStringLiteral("100, 125, 150, 200, 250, 300")) +
                                     16);
        members->addWidget(row.pitches, m + 1, 1);
        row.pitchFixed = new QCheckBox(QStringLiteral("間隔固定"), page);
        members->addWidget(row.pitchFixed, m + 1, 2);
        row.barFixed = new QCheckBox(QStringLiteral("鉄筋固定"), page);
        members->addWidget(row.barFixed, m + 1, 3);
    }
    column->addLayout(members);

    auto* prices = new QGridLayout;
    m_priceConcrete = new QDoubleSpinBox(page);
    m_priceSteel = new QDoubleSpinBox(page);
    for (QDoubleSpinBox* box : {m_priceConcrete, m_priceSteel}) {
        // Prices from 0 to 1e7 in whole units.
        box->setRange(0, 1e7);
        box->setDecimals(0);
    }
    prices->addWidget(new QLabel(QStringLiteral("コンクリート単価 (円/m3)"), page), 0, 0);
    prices->addWidget(m_priceConcrete, 0, 1);
    prices->addWidget(new QLabel(QStringLiteral("鉄筋単価 (円/kg)"), page), 1, 0);
    prices->addWidget(m_priceSteel, 1, 1);
    column->addLayout(prices);

    m_progress = new QProgressBar(page);
    m_progress->setRange(0, kProgressSteps);
    m_progress->setValue(0);
    column->addWidget(m_progress);
    auto* buttons = new QHBoxLayout;
    m_run = new QPushButton(QStringLiteral("実行"), page);
    m_stop = new QPushButton(QStringLiteral("中止"), page);
    // Stop stays disabled until Run starts a search; Close rejects the dialog and leaves Adopted
    // empty.
    m_stop->setEnabled(false);
    auto* close = new QPushButton(QStringLiteral("閉じる"), page);
    connect(close, &QPushButton::clicked, this, &QDialog::reject);
    buttons->addWidget(m_run);
    buttons->addWidget(m_stop);
    buttons->addStretch();
    buttons->addWidget(close);
    column->addLayout(buttons);
    column->addStretch();
    return page;
}

QWidget* CDesignDlg::MakeResultPage() {
    auto* page = new QWidget(this);
    auto* column = new QVBoxLayout(page);
    m_summary = new QLabel(QStringLiteral("「実行」で範囲の全ての断面を調べ、全ての照査を満たす"
                                          "最も安い断面を探します。"),
                           page);
    m_summary->setWordWrap(true);
    m_summary->setTextInteractionFlags(Qt::TextSelectableByMouse);
    column->addWidget(m_summary);
    auto* pictures = new QHBoxLayout;
    m_figure = new CDesignFigure(page);
    m_plot = new CFrontPlot(page);
    pictures->addWidget(m_figure, 1);
    pictures->addWidget(m_plot, 1);
    column->addLayout(pictures, 1);
    // The nine columns follow the cells Finished builds: cost, volume, steel, the three dimension
    // pairs, and one bar column for each of the wall, toe and heel slots.
    m_best = new QTableWidget(0, 9, page);
    m_best->setHorizontalHeaderLabels({QStringLiteral("費用 (円/m)"), QStringLiteral("体積 (m3/m)"),
                                       QStringLiteral("鉄筋 (kg/m)"), QStringLiteral("T1 / T2"),
                                       QStringLiteral("D1 / D2"), QStringLiteral("L1 / L2"),
                                       Wide(MemberLabel(SLOT_WALL)), Wide(MemberLabel(SLOT_TOE)),
                                       Wide(MemberLabel(SLOT_HEEL))});
    // Read-only, single-row selection, so currentRow names exactly one section for 採用 and
    // ShowSection.
    m_best->setSelectionBehavior(QAbstractItemView::SelectRows);
    m_best->setSelectionMode(QAbstractItemView::SingleSelection);
    m_best->setEditTriggers(QAbstractItemView::NoEditTriggers);
    m_best->verticalHeader()->setDefaultSectionSize(22);
    m_best->setMinimumHeight(22 * 11 + 30);
    m_best->horizontalHeader()->setSectionResizeMode(QHeaderView::ResizeToContents);
    m_best->horizontalHeader()->setStretchLastSection(true);
    column->addWidget(m_best);
    auto* buttons = new QHBoxLayout;
    m_adopt = new QPushButton(QStringLiteral("採用"), page);
    m_adopt->setEnabled(false);
    m_adopt->setToolTip(QStringLiteral("選んだ断面を新しいケースとして追加します"));
    buttons->addStretch();
    buttons->addWidget(m_adopt);
    column->addLayout(buttons);
    return page;
}

CDesignGrid CDesignDlg::Grid() const {
    // Starting from the default grid of the case keeps every grid field without a widget at its
    // default; the fields then overwrite the rest. t2AboveT1 is always set, because the T2 row is
    // entered as T2 − T1.
    CDesignGrid grid = DefaultDesignGrid(m_start);
    for (int d = 0; d < kDesignDimensions; ++d) {
        const CRangeRow& row = m_ranges[d];
        // The aggregate order is fixed, from, to, step; for the members below it is barFixed,
        // pitchFixed, pitches.
        grid.dimensions[d] = {row.fixed->isChecked(), row.from->value(), row.to->value(),
                              row.step->value()};
    }
    grid.t2AboveT1 = true;
    grid.d1EqualsD2 = m_d1EqualsD2->isChecked();
    for (int m = 0; m < kDesignMembers; ++m) {
        const CMemberRow& row = m_members[m];
        grid.members[m] = {row.barFixed->isChecked(), row.pitchFixed->isChecked(),
                           ReadPitches(row.pitches->text())};
    }
    grid.priceConcrete = m_priceConcrete->value();
    grid.priceSteel = m_priceSteel->value();
    return grid;
}

// The inverse of Grid for every field with a widget; setting m_d1EqualsD2 fires its toggled
// handler when the state changes.
void CDesignDlg::SetGrid(const CDesignGrid& grid) {
    for (int d = 0; d < kDesignDimensions; ++d) {
        const CDimensionRange& r = grid.dimensions[d];
        m_ranges[d].from->setValue(r.from);
        m_ranges[d].to->setValue(r.to);
        m_ranges[d].step->setValue(r.step);
        m_ranges[d].fixed->setChecked(r.fixed);
    }
    m_d1EqualsD2->setChecked(grid.d1EqualsD2);
    for (int m = 0; m < kDesignMembers; ++m) {
        m_members[m].barFixed->setChecked(grid.members[m].barFixed);
        m_members[m].pitchFixed->setChecked(grid.members[m].pitchFixed);
        m_members[m].pitches->setText(PitchText(grid.members[m].pitches));
    }
    m_priceConcrete->setValue(grid.priceConcrete);
    m_priceSteel->setValue(grid.priceSteel);
}

void CDesignDlg::JoinWorker() {
    // Joins only a joinable thread, so calling it with no search started, or a second time, does
    // nothing.
    if (m_worker.joinable())
        m_worker.join();
}

void CDesignDlg::Run() {
    // Running is true only from the start of a search until Finished sets m_finished.
    if (Running())
        return;
    // Assigning a new thread to a still joinable m_worker would call std::terminate, so any ended
    // thread is joined first.
    JoinWorker();
    m_runGrid = Grid();
    // A grid CheckDesignGrid refuses only shows its fault text; no search starts and the buttons
    // keep their state.
    if (const std::optional<CGridFault> fault = CheckDesignGrid(m_runGrid)) {
        m_summary->setText(Wide(fault->ja));
        return;
    }
    // Cleared before the thread starts, so an earlier Stop cannot cancel the new run.
    m_cancel = false;
    m_finished = false;
    m_run->setEnabled(false);
    m_stop->setEnabled(true);
    m_adopt->setEnabled(false);
    m_progress->setValue(0);
    m_summary->setText(QStringLiteral("計算中..."));
    // hardware_concurrency returns 0 when it cannot tell, so at least one thread is asked for.
    const int threads = static_cast<int>(std::max(1u, std::thread::hardware_concurrency()));
    // The grid is captured by copy, so the worker never reads the fields or m_runGrid.
    m_worker = std::thread([this, threads, grid = m_runGrid] {
        auto outcome = std::make_shared<CDesignOutcome>(
            AutoDesign(m_start, grid, m_bars, threads, [this](double share) {
                // The progress callback may run outside the dialog's thread, so it posts the
                // widget update as a queued call, then returns false once Stop or the destructor
                // has set m_cancel.
                QMetaObject::invokeMethod(
                    this,
                    [this, share] {
                        m_progress->setValue(static_cast<int>(share * kProgressSteps));
                    },
                    Qt::QueuedConnection);
                return !m_cancel;
            }));
        // The shared_ptr lets the copyable queued lambda carry the outcome to Finished on the
        // dialog's thread without copying the outcome itself.
        QMetaObject::invokeMethod(
            this, [this, outcome] { Finished(outcome); }, Qt::QueuedConnection);
    });
}

void CDesignDlg::Stop() {
    // Only raises the flag; the buttons are reset when Finished receives the outcome.
    m_cancel = true;
}

void CDesignDlg::Finished(std::shared_ptr<CDesignOutcome> outcome) {
    // Marking the run finished makes Running false; the join then waits for a worker that is past
    // its last step.
    m_finished = true;
    JoinWorker();
    m_run->setEnabled(true);
    m_stop->setEnabled(false);
    // A cancelled or refused search keeps the previous m_outcome, so the old table, plot and
    // Outcome stay as they were.
    switch (outcome->status) {
    case CDesignOutcome::Status::Cancelled:
        m_progress->setValue(0);
        m_summary->setText(QStringLiteral("中止しました。"));
        return;
    case CDesignOutcome::Status::Refused:
        m_summary->setText(Wide(outcome->fault.ja));
        return;
    default:
        break;
    }
    m_outcome = outcome;
    m_progress->setValue(kProgressSteps);
    const CDesignOutcome& o = *m_outcome;
    m_best->setRowCount(static_cast<int>(o.best.size()));
    for (std::size_t i = 0; i < o.best.size(); ++i) {
        const CRTData& c = o.best[i].c;
        const CSectionCost& cost = o.best[i].cost;
        // The cost is rounded to whole units (123456.7 shows as 123457), the volume shown to 4
        // decimals and the steel to 2; the first three columns are right-aligned.
        const QString cells[] = {
            Fixed(cost.cost, 0),
            Fixed(cost.volume, 4),
            Fixed(cost.steel, 2),
            Fixed(c.m_T1, 2) + QStringLiteral(" / ") + Fixed(c.m_T2, 2),
            Fixed(c.m_D1, 2) + QStringLiteral(" / ") + Fixed(c.m_D2, 2),
            Fixed(c.m_L1, 2) + QStringLiteral(" / ") + Fixed(c.m_L2, 2),
            BarText(c, SLOT_WALL),
            BarText(c, SLOT_TOE),
            BarText(c, SLOT_HEEL),
        };
        for (int col = 0; col < static_cast<int>(std::size(cells)); ++col) {
            auto* item = new QTableWidgetItem(cells[col]);
            item->setTextAlignment(col < 3 ? Qt::AlignRight | Qt::AlignVCenter
                                           : Qt::AlignLeft | Qt::AlignVCenter);
            m_best->setItem(static_cast<int>(i), col, item);
        }
    }
    // The plot gets the volume and steel of each front section; chosenOnFront indexes this list.
    std::vector<CFrontPlot::CPoint> points;
    for (const CDesignedSection& s : o.front)
        points.push_back({s.cost.volume, s.cost.steel});
    m_plot->SetPoints(points, o.chosenOnFront);
    if (o.status == CDesignOutcome::Status::Designed) {
        // setCurrentCell does not signal when (0, 0) was already current from an earlier outcome,
        // so ShowSection is also called directly.
        m_best->setCurrentCell(0, 0);
        ShowSection(0);
        m_adopt->setEnabled(true);
        return;
    }
    // For any other status no section met every check. The nearest miss is named by its failing
    // check, or 総合判定 when it has none, with its utilisation to 3 decimals (1.0234 shows as 1.023).
    // It is drawn in the figure, and 採用 stays disabled.
    QString text = QStringLiteral("範囲の中に全ての照査を満たす断面はありません。");
    if (o.nearestMiss) {
        text += QStringLiteral("\n最も近い断面の NG: ") +
                (o.nearestMiss->check ? Wide(CheckName(*o.nearestMiss->check).label)
                                      : QStringLiteral("総合判定")) +
                QStringLiteral("（利用率 ") + Fixed(o.nearestMiss->utilisation, 3) +
                QStringLiteral("）");
        m_figure->SetSection(o.nearestMiss->c);
    }
    m_summary->setText(text);
}

void CDesignDlg::ShowSection(int row) {
    // Ignores rows outside the best list and calls made before any outcome.
    if (!m_outcome || row < 0 || row >= static_cast<int>(m_outcome->best.size()))
        return;
    const CDesignedSection& s = m_outcome->best[static_cast<std::size_t>(row)];
    m_figure->SetSection(s.c);
    // Calculates the section again to find its governing check and that check's utilisation for
    // the summary.
    const CDesignResult r = Calculate(s.c, m_bars);
    const std::optional<CheckId> governing = GoverningCheck(r);
    QString text = QStringLiteral("費用 ") + Fixed(s.cost.cost, 0) +
                   QStringLiteral(" 円/m（コンクリート ") + Fixed(s.cost.volume, 4) +
                   QStringLiteral(" m3/m、鉄筋 ") + Fixed(s.cost.steel, 2) +
                   QStringLiteral(" kg/m）");
    if (governing)
        text += QStringLiteral("\n決定照査: ") + Wide(CheckName(*governing).label) +
                QStringLiteral("（利用率 ") + Fixed(r.Check(*governing).utilisation, 3) +
                QStringLiteral("）");
    // The counts of the whole search follow: sections calculated, sections in the range, and
    // feasible section shapes.
    text += QStringLiteral("\n計算した断面 ") + QString::number(m_outcome->calculated) +
            QStringLiteral("（範囲の断面 ") + QString::number(m_outcome->sections) +
            QStringLiteral("）、成立した断面形 ") + QString::number(m_outcome->feasible);
    m_summary->setText(text);
}
