// "自動設計": the grid of the automatic design prefilled for the current case (each dimension
// from, to, step and a box that keeps the case's value; the pitches and bars of each member;
// the prices), the search on a thread of its own with a progress bar and a button that stops
// it, then the result: the designed section drawn as the sheet's wall figure, the ten best
// sections, the front of volume against steel with the chosen section marked, and "採用",
// which closes the dialog with the chosen section for the document to add.
#pragma once

#include "design/AutoDesign.h"
#include "design/DesignGrid.h"
#include "model/BarTable.h"
#include "model/RTData.h"

#include <QDialog>

#include <array>
#include <atomic>
#include <memory>
#include <optional>
#include <thread>

class CDesignFigure;
class CFrontPlot;
class QCheckBox;
class QDoubleSpinBox;
class QLabel;
class QLineEdit;
class QProgressBar;
class QPushButton;
class QSpinBox;
class QTableWidget;

class CDesignDlg : public QDialog {
    Q_OBJECT
public:
    CDesignDlg(const CRTData& start, const CBarTable& bars, QWidget* parent);
    ~CDesignDlg() override;

    // The grid as the fields give it, and the fields filled from a grid.
    CDesignGrid Grid() const;
    void SetGrid(const CDesignGrid& grid);

    // Starts the search on the grid of the fields; Stop asks a running search to stop.
    void Run();
    void Stop();
    bool Running() const { return m_worker.joinable() && !m_finished; }

    // The outcome of the last search that ran to its end; null before.
    const CDesignOutcome* Outcome() const { return m_outcome.get(); }
    // The section "採用" took; none unless the dialog was closed by it.
    const std::optional<CRTData>& Adopted() const { return m_adopted; }

    QPushButton& RunButton() { return *m_run; }
    QPushButton& StopButton() { return *m_stop; }
    QPushButton& AdoptButton() { return *m_adopt; }
    QProgressBar& Progress() { return *m_progress; }
    QTableWidget& BestTable() { return *m_best; }
    QLabel& Summary() { return *m_summary; }

private:
    struct CRangeRow {
        QSpinBox* from;
        QSpinBox* to;
        QSpinBox* step;
        QCheckBox* fixed;
    };
    struct CMemberRow {
        QCheckBox* barFixed;
        QLineEdit* pitches;
        QCheckBox* pitchFixed;
    };

    QWidget* MakeGridPage();
    QWidget* MakeResultPage();
    void Finished(std::shared_ptr<CDesignOutcome> outcome);
    void ShowSection(int row);
    void JoinWorker();

    const CRTData m_start;
    const CBarTable m_bars;
    std::array<CRangeRow, kDesignDimensions> m_ranges{};
    QCheckBox* m_d1EqualsD2 = nullptr;
    std::array<CMemberRow, kDesignMembers> m_members{};
    QDoubleSpinBox* m_priceConcrete = nullptr;
    QDoubleSpinBox* m_priceSteel = nullptr;
    QPushButton* m_run = nullptr;
    QPushButton* m_stop = nullptr;
    QPushButton* m_adopt = nullptr;
    QProgressBar* m_progress = nullptr;
    QLabel* m_summary = nullptr;
    CDesignFigure* m_figure = nullptr;
    CFrontPlot* m_plot = nullptr;
    QTableWidget* m_best = nullptr;

    std::thread m_worker;
    std::atomic<bool> m_cancel{false};
    bool m_finished = false;
    CDesignGrid m_runGrid;
    std::shared_ptr<CDesignOutcome> m_outcome;
    std::optional<CRTData> m_adopted;
};
