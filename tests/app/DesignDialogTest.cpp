// The automatic design from the desktop: the command of the data menu opens the dialog
// prefilled with the default grid, the search runs on its thread with the window responding
// and can be stopped, and "採用" adds the section as a new current case.
#include "AppHarness.h"
#include "NamedWalls.h"
#include "app/CommandTable.h"
#include "app/DesignDlg.h"
#include "app/MainFrame.h"
#include "doc/TARVODoc.h"

#include <QAction>
#include <QDir>
#include <QLabel>
#include <QProgressBar>
#include <QPushButton>
#include <QTableWidget>
#include <QTest>

namespace {

// A grid of the default wall small enough to run in a moment.
CDesignGrid SmallGrid(const CRTData& c) {
    CDesignGrid grid = DefaultDesignGrid(c);
    grid[DesignDimension::T1] = {false, 15, 25, 5};
    grid[DesignDimension::L1] = {false, 0, 100, 10};
    grid[DesignDimension::L2] = {false, 20, 200, 10};
    return grid;
}

} // namespace

class DesignDialogTest : public QObject {
    Q_OBJECT

private slots:
    void runsAndAdoptsTheSectionAsANewCase();
    void stopsASearchAndKeepsResponding();
    void refusesABadRangeInItsSummary();
    void designsTheDefaultCase();
};

void DesignDialogTest::runsAndAdoptsTheSectionAsANewCase() {
    CAppHarness app;
    app.Press(ID_DATA_ADD);
    CTARVODoc& doc = app.Doc();
    QCOMPARE(doc.GetCaseCount(), 1);
    const CRTData start = *doc.GetCase(0);
    bool adopted = false;
    WhenModal([&](QWidget* modal) {
        auto* dialog = qobject_cast<CDesignDlg*>(modal);
        QVERIFY(dialog != nullptr);
        // Prefilled with the default grid of the case.
        const CDesignGrid defaults = DefaultDesignGrid(start);
        const CDesignGrid shown = dialog->Grid();
        for (int d = 0; d < kDesignDimensions; ++d) {
            QCOMPARE(shown.dimensions[d].from, defaults.dimensions[d].from);
            QCOMPARE(shown.dimensions[d].to, defaults.dimensions[d].to);
            QCOMPARE(shown.dimensions[d].step, defaults.dimensions[d].step);
        }
        QCOMPARE(shown.members[SLOT_HEEL].pitches, defaults.members[SLOT_HEEL].pitches);
        QCOMPARE(shown.priceConcrete, 30000.0);
        QVERIFY(!dialog->AdoptButton().isEnabled());
        dialog->SetGrid(SmallGrid(start));
        QTest::mouseClick(&dialog->RunButton(), Qt::LeftButton);
        QTRY_VERIFY_WITH_TIMEOUT(dialog->Outcome() != nullptr, 20000);
        QCOMPARE(dialog->Outcome()->status, CDesignOutcome::Status::Designed);
        QCOMPARE(dialog->BestTable().rowCount(), 10);
        QCOMPARE(dialog->Progress().value(), dialog->Progress().maximum());
        QVERIFY(dialog->AdoptButton().isEnabled());
        // The second best is adopted when its row is chosen.
        dialog->BestTable().setCurrentCell(1, 0);
        QTest::mouseClick(&dialog->AdoptButton(), Qt::LeftButton);
        adopted = true;
    });
    app.Frame().OnCommand(ID_DATA_DESIGN);
    QVERIFY(adopted);
    const CDesignOutcome expected = AutoDesign(start, SmallGrid(start), doc.BarTable(), 1);
    QCOMPARE(doc.GetCaseCount(), 2);
    QCOMPARE(doc.CurrentIndex(), 1);
    CRTData designed = expected.best[1].c;
    designed.SetTitle(DesignedTitle(start.m_strTitle));
    QVERIFY(*doc.GetCase(1) == designed);
    QVERIFY(*doc.GetCase(0) == start);
    QVERIFY(doc.IsModified());
    QCOMPARE(app.Label(), QStringLiteral("    2 /     2"));
    // The adoption is one step of the document: undone, the design is gone.
    doc.OnEditUndo();
    QCOMPARE(doc.GetCaseCount(), 1);
    QVERIFY(*doc.GetCase(0) == start);
    doc.OnEditRedo();
}

void DesignDialogTest::stopsASearchAndKeepsResponding() {
    CAppHarness app;
    app.Press(ID_DATA_ADD);
    // Nothing passes on this grid, so the search goes through every shape unless stopped.
    CRTData start = Wall35();
    start.m_fe = 5;
    CDesignDlg dialog(start, app.Doc().BarTable(), &app.Frame());
    dialog.show();
    QTest::mouseClick(&dialog.RunButton(), Qt::LeftButton);
    QVERIFY(dialog.Running());
    QVERIFY(!dialog.RunButton().isEnabled());
    QVERIFY(dialog.StopButton().isEnabled());
    // The window handles events while the search runs: the progress bar moves.
    QTRY_VERIFY_WITH_TIMEOUT(dialog.Progress().value() > 0, 20000);
    QTest::mouseClick(&dialog.StopButton(), Qt::LeftButton);
    QTRY_VERIFY_WITH_TIMEOUT(!dialog.Running(), 20000);
    QVERIFY(dialog.Outcome() == nullptr);
    QVERIFY(dialog.RunButton().isEnabled());
    QCOMPARE(dialog.Summary().text(), QStringLiteral("中止しました。"));
    QCOMPARE(app.Doc().GetCaseCount(), 1);
}

void DesignDialogTest::refusesABadRangeInItsSummary() {
    CAppHarness app;
    CDesignDlg dialog(CRTData(), app.Doc().BarTable(), &app.Frame());
    CDesignGrid grid = DefaultDesignGrid(CRTData());
    grid[DesignDimension::L2].step = 0;
    dialog.SetGrid(grid);
    QTest::mouseClick(&dialog.RunButton(), Qt::LeftButton);
    QVERIFY(!dialog.Running());
    QCOMPARE(dialog.Summary().text(), QStringLiteral("L2: 刻みは 0 より大きくしてください"));
}

void DesignDialogTest::designsTheDefaultCase() {
    // A newcomer's first design: the default case on its default grid.
    CAppHarness app;
    CDesignDlg dialog(CRTData(), app.Doc().BarTable(), &app.Frame());
    dialog.resize(1500, 760);
    dialog.show();
    QTest::mouseClick(&dialog.RunButton(), Qt::LeftButton);
    QTRY_VERIFY_WITH_TIMEOUT(dialog.Outcome() != nullptr, 60000);
    QCOMPARE(dialog.Outcome()->status, CDesignOutcome::Status::Designed);
    const QByteArray folder = qgetenv("TARVO_SCREENSHOTS");
    if (!folder.isEmpty()) {
        QDir().mkpath(QString::fromLocal8Bit(folder));
        dialog.grab().save(QString::fromLocal8Bit(folder) + QStringLiteral("/design.png"));
    }
}

QTEST_MAIN(DesignDialogTest)
#include "DesignDialogTest.moc"
