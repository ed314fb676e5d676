// The dialogs worked as a user works them: the detail settings dialog with its checks and its
// automatic options, the data edit dialog with reordering, print marks and deletion, the
// message boxes with their captions, icons and buttons, and the about box.
#include "AppHarness.h"
#include "app/CommandTable.h"
#include "app/EditDlg.h"
#include "app/MainFrame.h"
#include "app/OptionDlg.h"
#include "app/SheetView.h"
#include "app/ViewSplitter.h"
#include "doc/OptionExchange.h"
#include "doc/PanelControls.h"
#include "doc/TARVODoc.h"

#include <QAbstractButton>
#include <QAbstractItemView>
#include <QAction>
#include <QApplication>
#include <QComboBox>
#include <QDir>
#include <QGroupBox>
#include <QItemSelectionModel>
#include <QLabel>
#include <QLineEdit>
#include <QListWidget>
#include <QMessageBox>
#include <QPushButton>
#include <QTest>

namespace {

// Converts the wide strings the document and the message recorder hold into a QString, so that
// QCOMPARE can set them against literals.
QString Wide(const std::wstring& text) {
    return QString::fromStdWString(text);
}

// Sets a field of the detail dialog through its control table, not by keystrokes, so the value is
// in place before OK reads it.
void SetField(COptionDlg& dialog, int id, const QString& text) {
    dialog.Controls().SetText(id, text.toStdWString());
}

// Saves a picture of the widget under screenshots/ in the working folder; the folder is made first
// because saving into a folder that does not exist fails.
void SavePicture(QWidget& widget, const QString& name) {
    QDir().mkpath(QStringLiteral("screenshots"));
    widget.grab().save(QStringLiteral("screenshots/") + name + QStringLiteral(".png"));
}

// Takes the list's entry texts in order, so that the dialog's state can be compared after the
// modal action has closed it.
QStringList ListTexts(const QListWidget& list) {
    QStringList texts;
    for (int i = 0; i < list.count(); ++i)
        texts << list.item(i)->text();
    return texts;
}

} // namespace

// Each slot builds its own harness, except messageBoxes, which needs only a message sink; dialogs
// are worked from WhenModal actions that run while the command's modal loop is open.
class DialogsTest : public QObject {
    Q_OBJECT

private slots:
    void detailDialogKeepsOutOfRangeValuesOut();
    void detailDialogAutomaticOptions();
    void detailDialogCancelLeavesTheCase();
    void detailDialogSeismicGroup();
    void detailDialogFieldsInOneColumn();
    void presetListHighlightsTheFieldsValue();
    void editDialogReordersUnmarksAndDeletes();
    void editDialogCancelKeepsTheCases();
    void messageBoxes();
    void aboutBox();
};

// Presses OK three times in one dialog: a value out of range, then text that is not a number, then
// values that pass; only the last press closes it.
void DialogsTest::detailDialogKeepsOutOfRangeValuesOut() {
    CAppHarness h;
    h.Press(ID_DATA_ADD);
    // Cleared so that the IsModified check at the end proves the dialog's OK marked the document,
    // not the earlier 追加.
    h.Doc().SetModifiedFlag(false);
    bool openAfterRangeFault = false;
    bool openAfterTextFault = false;
    QWidget* focusAfterFault = nullptr;
    WhenModal([&](QWidget* modal) {
        auto* dialog = qobject_cast<COptionDlg*>(modal);
        QVERIFY(dialog != nullptr);
        SavePicture(*dialog, QStringLiteral("detail-settings"));
        SetField(*dialog, IDC_GAMMA_C, QStringLiteral("1000"));
        QTest::mouseClick(dialog->OkButton(), Qt::LeftButton);
        // Read inside the action: the dialog refused γc 1000 (range 0 to 999) and must still be
        // open.
        openAfterRangeFault = dialog->isVisible();
        // After a refused value some widget holds the focus; the check below only asks that there
        // be one.
        focusAfterFault = QApplication::focusWidget();

        SetField(*dialog, IDC_GAMMA_C, QStringLiteral("25"));
        SetField(*dialog, IDC_FS_SLIDING, QStringLiteral("abc"));
        QTest::mouseClick(dialog->OkButton(), Qt::LeftButton);
        openAfterTextFault = dialog->isVisible();

        // "1.2x" is not refused: only two messages are shown, and the case gets 1.2, so trailing
        // characters after a number are dropped.
        SetField(*dialog, IDC_FS_SLIDING, QStringLiteral("1.2x"));
        SetField(*dialog, IDC_DT_WALL, QStringLiteral("5"));
        QTest::mouseClick(dialog->OkButton(), Qt::LeftButton);
    });
    h.Frame().Action(ID_DATA_DETAIL)->trigger();

    QVERIFY(openAfterRangeFault);
    QVERIFY(openAfterTextFault);
    QVERIFY(focusAfterFault != nullptr);
    QCOMPARE(h.messages.shown.size(), size_t(2));
    // The expected text fills the placeholders of the message template with the range limits 0 and
    // 999.
    QCOMPARE(Wide(h.messages.shown[0].text),
             QStringLiteral("%1 から %2 までの数字を入力してください。")
                 .replace(QStringLiteral("%1"), QStringLiteral("0"))
                 .replace(QStringLiteral("%2"), QStringLiteral("999")));
    QCOMPARE(h.messages.shown[0].icon, MessageIcon::Warning);
    QCOMPARE(Wide(h.messages.shown[1].text), QStringLiteral("数字を入力してください。"));
    const CRTData& rt = *h.Doc().GetCase(0);
    QCOMPARE(rt.m_gammaC, 25.0);
    QCOMPARE(rt.m_FsSlidingLimit, 1.2);
    // The entered 5 is kept in the case as 0.05, one hundredth of the field.
    QCOMPARE(rt.m_dtWall, 0.05);
    QVERIFY(h.Doc().IsModified());
}

// The flags start opposite to what is expected, so a WhenModal action that never runs fails the
// checks instead of passing them.
void DialogsTest::detailDialogAutomaticOptions() {
    CAppHarness h;
    h.Press(ID_DATA_ADD);
    // Drawing the sheet computes δw = 2/3 φ for the default case; δ and θw stay as entered.
    h.Frame().Splitter().ActiveView()->viewport()->repaint();
    bool deltaWEnabled = true;
    bool deltaEnabled = false;
    bool deltaWEnabledAfterClear = false;
    QString deltaWShown;
    WhenModal([&](QWidget* modal) {
        auto* dialog = qobject_cast<COptionDlg*>(modal);
        QVERIFY(dialog != nullptr);
        deltaWEnabled = dialog->Control(IDC_DELTA_W)->isEnabled();
        deltaEnabled = dialog->Control(IDC_DELTA)->isEnabled();
        deltaWShown = Wide(dialog->Controls().GetText(IDC_DELTA_W));
        // Clearing the check turns off the automatic δw, which enables its field; after OK the
        // case's flag is 0.
        QTest::mouseClick(qobject_cast<QAbstractButton*>(dialog->Control(IDC_CHECK_DELTA_W)),
                          Qt::LeftButton);
        deltaWEnabledAfterClear = dialog->Control(IDC_DELTA_W)->isEnabled();
        QTest::mouseClick(dialog->OkButton(), Qt::LeftButton);
    });
    h.Frame().Action(ID_DATA_DETAIL)->trigger();
    QVERIFY(!deltaWEnabled);
    QVERIFY(deltaEnabled);
    // 20 is 2/3 of a friction angle of 30; the tolerance of 0.01 allows for how the field rounds
    // the value.
    QVERIFY2(qAbs(deltaWShown.toDouble() - 20) <= 0.01, qPrintable(deltaWShown));
    QVERIFY(deltaWEnabledAfterClear);
    QCOMPARE(h.Doc().GetCase(0)->m_bDeltaWTwoThirdsPhi, 0);
}

// γc is changed to 30 and the dialog cancelled: the case keeps its default 24 and the document
// stays unmodified.
void DialogsTest::detailDialogCancelLeavesTheCase() {
    CAppHarness h;
    h.Press(ID_DATA_ADD);
    h.Doc().SetModifiedFlag(false);
    WhenModal([](QWidget* modal) {
        auto* dialog = qobject_cast<COptionDlg*>(modal);
        QVERIFY(dialog != nullptr);
        SetField(*dialog, IDC_GAMMA_C, QStringLiteral("30"));
        QTest::mouseClick(dialog->CancelButton(), Qt::LeftButton);
    });
    h.Press(ID_DATA_DETAIL);
    QCOMPARE(h.Doc().GetCase(0)->m_gammaC, 24.0);
    QVERIFY(!h.Doc().IsModified());
}

// The group 地震時 below the other rows: its labels in order, a range checked on OK with the
// dialog's message, the values reaching the case; without an entered friction angle its fields
// are disabled and a note says why.
void DialogsTest::detailDialogSeismicGroup() {
    // The first dialog is refused once (kh2 1.5 lies outside 0 to 1) with one message, then
    // accepted with kh2 0.25 and ru 2.5.
    CAppHarness h;
    h.Press(ID_DATA_ADD);
    QStringList labels;
    bool enabled = false;
    bool openAfterRangeFault = false;
    WhenModal([&](QWidget* modal) {
        auto* dialog = qobject_cast<COptionDlg*>(modal);
        QVERIFY(dialog != nullptr);
        auto* group = dialog->findChild<QGroupBox*>();
        QVERIFY(group != nullptr);
        QCOMPARE(group->title(), QStringLiteral("地震時"));
        for (QLabel* label : group->findChildren<QLabel*>())
            labels << label->text();
        enabled = dialog->Control(IDC_KH1)->isEnabled();
        QVERIFY(group->isAncestorOf(dialog->Control(IDC_RU)));
        SetField(*dialog, IDC_KH1, QStringLiteral("0.2"));
        SetField(*dialog, IDC_KH2, QStringLiteral("1.5"));
        SavePicture(*dialog, QStringLiteral("detail-settings-seismic"));
        QTest::mouseClick(dialog->OkButton(), Qt::LeftButton);
        openAfterRangeFault = dialog->isVisible();
        SetField(*dialog, IDC_KH2, QStringLiteral("0.25"));
        SetField(*dialog, IDC_RU, QStringLiteral("2.5"));
        QTest::mouseClick(dialog->OkButton(), Qt::LeftButton);
    });
    h.Frame().Action(ID_DATA_DETAIL)->trigger();
    QCOMPARE(labels, (QStringList{QStringLiteral("中地震時の設計水平震度(kh)"),
                                  QStringLiteral("大地震時の設計水平震度(kh)"),
                                  QStringLiteral("大地震時の転倒安全率の判定値"),
                                  QStringLiteral("大地震時の滑動安全率の判定値"),
                                  QStringLiteral("極限支持力の倍率(対 fe)")}));
    QVERIFY(enabled);
    QVERIFY(openAfterRangeFault);
    QCOMPARE(h.messages.shown.size(), size_t(1));
    QCOMPARE(Wide(h.messages.shown[0].text),
             QStringLiteral("0 から 1 までの数字を入力してください。"));
    const CRTData& rt = *h.Doc().GetCase(0);
    QCOMPARE(rt.m_kh1, 0.2);
    QCOMPARE(rt.m_kh2, 0.25);
    QCOMPARE(rt.m_ru, 2.5);

    // The case's flag is cleared directly, without a command, so the second dialog opens for a
    // case with no entered friction angle.
    h.Doc().GetCase(0)->m_bPhiInput = 0;
    bool disabled = false;
    QStringList notes;
    WhenModal([&](QWidget* modal) {
        auto* dialog = qobject_cast<COptionDlg*>(modal);
        QVERIFY(dialog != nullptr);
        // Both the first and the last field of the group are checked, so the whole group is
        // disabled.
        disabled = !dialog->Control(IDC_KH1)->isEnabled() && !dialog->Control(IDC_RU)->isEnabled();
        for (QLabel* label : dialog->findChild<QGroupBox*>()->findChildren<QLabel*>())
            notes << label->text();
        QTest::mouseClick(dialog->CancelButton(), Qt::LeftButton);
    });
    h.Frame().Action(ID_DATA_DETAIL)->trigger();
    QVERIFY(disabled);
    QVERIFY(
        notes.contains(QStringLiteral("地震時の検討は内部摩擦角(φ)を入力した場合に行います。")));
}

// The fields of the seismic group stand in the column of the fields above them, left and right
// edges alike, also when the dialog is widened.
void DialogsTest::detailDialogFieldsInOneColumn() {
    // The counter proves both passes ran: two widths, five seismic fields each, give the expected
    // 10.
    CAppHarness h;
    h.Press(ID_DATA_ADD);
    int checked = 0;
    WhenModal([&](QWidget* modal) {
        auto* dialog = qobject_cast<COptionDlg*>(modal);
        QVERIFY(dialog != nullptr);
        for (int wider : {0, 150}) {
            dialog->resize(dialog->width() + wider, dialog->height());
            // Lets the layout apply the new width before any field is measured.
            QApplication::processEvents();
            // Maps each field to dialog coordinates, since the seismic fields sit in a group box
            // and the field above them does not.
            const auto place = [dialog](int id) {
                QWidget* field = dialog->Control(id);
                return QRect(field->mapTo(dialog, QPoint(0, 0)), field->size());
            };
            const QRect above = place(IDC_FS_SLIDING);
            for (int id : kSeismicFields) {
                QCOMPARE(place(id).left(), above.left());
                QCOMPARE(place(id).right(), above.right());
                ++checked;
            }
        }
        QTest::mouseClick(dialog->CancelButton(), Qt::LeftButton);
    });
    h.Frame().Action(ID_DATA_DETAIL)->trigger();
    QCOMPARE(checked, 10);
}

// The drop-down list of a field with presets opens on the preset the field holds, or on none
// when the field holds a value of its own: as the panel fills it, and as typed.
void DialogsTest::presetListHighlightsTheFieldsValue() {
    // The field's combo box is checked first with the value the panel filled in, which holds a
    // '+', then with three typed values.
    CAppHarness h;
    auto* combo = qobject_cast<QComboBox*>(h.Panel().Control(IDC_BAR_WALL));
    QVERIFY(combo != nullptr);
    const QString filled = combo->currentText();
    QVERIFY(filled.contains(QLatin1Char('+')));
    for (const QString& typed :
         {QString(), QStringLiteral("D13+D16"), QStringLiteral("D14"), QStringLiteral("D10")}) {
        if (!typed.isEmpty())
            h.Type(IDC_BAR_WALL, typed);
        const QString text = combo->currentText();
        combo->showPopup();
        const QModelIndexList selected = combo->view()->selectionModel()->selectedIndexes();
        QStringList highlighted;
        for (const QModelIndex& index : selected)
            highlighted << index.data().toString();
        // A highlight is expected only when the text is one of the list's items; otherwise nothing
        // may be selected.
        const QStringList expected = combo->findText(text) >= 0 ? QStringList{text} : QStringList();
        QCOMPARE(highlighted, expected);
        combo->hidePopup();
        // Opening and closing the list must not replace the field's text with an item.
        QCOMPARE(combo->currentText(), text);
    }
}

// Four cases A to D, each added and recalculated; the two 前へ steps go from case 4 back to case 2.
void DialogsTest::editDialogReordersUnmarksAndDeletes() {
    CAppHarness h;
    for (const char* title : {"A", "B", "C", "D"}) {
        h.Type(IDC_TITLE, QString::fromLatin1(title));
        h.Press(ID_DATA_ADD);
        h.Press(ID_DATA_RECALC);
    }
    h.Press(ID_DATA_PREV);
    h.Press(ID_DATA_PREV); // case 2 of 4
    h.Doc().SetModifiedFlag(false);

    QStringList opened;
    QStringList beforeOk;
    WhenModal([&](QWidget* modal) {
        auto* dialog = qobject_cast<CEditDlg*>(modal);
        QVERIFY(dialog != nullptr);
        QListWidget* list = dialog->List();
        opened = ListTexts(*list);
        SavePicture(*dialog, QStringLiteral("data-edit"));
        // "上へ" on nothing selected and on the top entry changes nothing.
        QTest::mouseClick(dialog->Button(IDC_UP), Qt::LeftButton);
        list->setCurrentRow(0);
        QTest::mouseClick(dialog->Button(IDC_UP), Qt::LeftButton);
        // C up to the top, D down past nothing, B unmarked, A deleted.
        list->setCurrentRow(2);
        QTest::mouseClick(dialog->Button(IDC_UP), Qt::LeftButton);
        QTest::mouseClick(dialog->Button(IDC_UP), Qt::LeftButton);
        list->setCurrentRow(3);
        QTest::mouseClick(dialog->Button(IDC_DOWN), Qt::LeftButton);
        list->item(2)->setCheckState(Qt::Unchecked);
        list->setCurrentRow(1);
        QTest::mouseClick(dialog->Button(IDC_DELETE), Qt::LeftButton);
        beforeOk = ListTexts(*list);
        // Button 1 closes the dialog and applies the edits, as the checks after the command show.
        QTest::mouseClick(dialog->Button(1), Qt::LeftButton);
    });
    h.Frame().Action(ID_DATA_EDIT)->trigger();

    QCOMPARE(opened, (QStringList{" 1 A", " 2 B", " 3 C", " 4 D"}));
    QCOMPARE(beforeOk, (QStringList{" 3 C", " 2 B", " 4 D"}));
    QCOMPARE(h.Doc().GetCaseCount(), 3);
    QCOMPARE(Wide(h.Doc().GetCase(0)->m_strTitle), QStringLiteral("C"));
    QCOMPARE(Wide(h.Doc().GetCase(1)->m_strTitle), QStringLiteral("B"));
    QCOMPARE(h.Doc().GetCase(1)->m_bPrint, 0);
    QCOMPARE(h.Doc().GetCase(2)->m_bPrint, 1);
    // The current index keeps its number: B now stands second.
    QCOMPARE(h.Label(), QStringLiteral("    2 /     3"));
    QCOMPARE(h.Text(IDC_TITLE), QStringLiteral("B"));
    QVERIFY(h.Doc().IsModified());

    // The cleared mark shows again; "全選択" sets every mark.
    WhenModal([&](QWidget* modal) {
        auto* dialog = qobject_cast<CEditDlg*>(modal);
        QVERIFY(dialog != nullptr);
        QCOMPARE(dialog->List()->item(1)->checkState(), Qt::Unchecked);
        QTest::mouseClick(dialog->Button(IDC_CHECK_ALL), Qt::LeftButton);
        QTest::mouseClick(dialog->Button(1), Qt::LeftButton);
    });
    h.Frame().Action(ID_DATA_EDIT)->trigger();
    // All three cases marked give 6 print pages, as two marked cases give 4 in the cancel test.
    QCOMPARE(h.Doc().GetPrintPageCount(), 6);
}

// Every mark cleared and a case deleted, then button 2 closes the dialog: both cases and their
// marks remain and nothing is modified.
void DialogsTest::editDialogCancelKeepsTheCases() {
    CAppHarness h;
    h.Press(ID_DATA_ADD);
    h.Press(ID_DATA_ADD);
    h.Doc().SetModifiedFlag(false);
    WhenModal([](QWidget* modal) {
        auto* dialog = qobject_cast<CEditDlg*>(modal);
        QVERIFY(dialog != nullptr);
        QTest::mouseClick(dialog->Button(IDC_UNCHECK_ALL), Qt::LeftButton);
        dialog->List()->setCurrentRow(0);
        QTest::mouseClick(dialog->Button(IDC_DELETE), Qt::LeftButton);
        QTest::mouseClick(dialog->Button(2), Qt::LeftButton);
    });
    h.Frame().Action(ID_DATA_EDIT)->trigger();
    QCOMPARE(h.Doc().GetCaseCount(), 2);
    QCOMPARE(h.Doc().GetPrintPageCount(), 4);
    QVERIFY(!h.Doc().IsModified());
}

// No harness here: the sink shows real message boxes, and each answer is given by a WhenModal
// action queued just before Show or AskSave.
void DialogsTest::messageBoxes() {
    struct Seen {
        QString title;
        QString text;
        QMessageBox::Icon icon = QMessageBox::NoIcon;
        QMessageBox::StandardButtons buttons;
    };
    // seen is captured by reference; the Seen locals outlive the action because the box is open
    // only during the sink's call. QMessageBox::Escape stands for pressing the Escape key rather
    // than clicking a button.
    auto answerNextBox = [](Seen& seen, QMessageBox::StandardButton press) {
        WhenModal([&seen, press](QWidget* modal) {
            auto* box = qobject_cast<QMessageBox*>(modal);
            QVERIFY(box != nullptr);
            seen = {box->windowTitle(), box->text(), box->icon(), box->standardButtons()};
            if (press == QMessageBox::Escape)
                QTest::keyClick(box, Qt::Key_Escape);
            else
                box->button(press)->click();
        });
    };
    CQtMessageSink sink;

    Seen warning;
    answerNextBox(warning, QMessageBox::Ok);
    QCOMPARE(sink.Show(L"TARVO", L"一行目\n二行目", MessageIcon::Warning, MessageButtons::Ok),
             MessageAnswer::Ok);
    QCOMPARE(warning.title, QStringLiteral("TARVO"));
    QCOMPARE(warning.text, QStringLiteral("一行目\n二行目"));
    QCOMPARE(warning.icon, QMessageBox::Warning);
    QCOMPARE(warning.buttons, QMessageBox::StandardButtons(QMessageBox::Ok));

    Seen question;
    answerNextBox(question, QMessageBox::Yes);
    QCOMPARE(sink.Show(L"TARVO", L"?", MessageIcon::Question, MessageButtons::YesNo),
             MessageAnswer::Yes);
    QCOMPARE(question.icon, QMessageBox::Question);
    QCOMPARE(question.buttons, QMessageBox::Yes | QMessageBox::No);
    // Escape on a Yes/No box answers No.
    answerNextBox(question, QMessageBox::Escape);
    QCOMPARE(sink.Show(L"TARVO", L"?", MessageIcon::Question, MessageButtons::YesNo),
             MessageAnswer::No);

    Seen save;
    answerNextBox(save, QMessageBox::No);
    QCOMPARE(sink.AskSave(L"保存?"), SaveAnswer::Discard);
    QCOMPARE(save.title, QStringLiteral("TARVO"));
    QCOMPARE(save.icon, QMessageBox::Question);
    QCOMPARE(save.buttons, QMessageBox::Yes | QMessageBox::No | QMessageBox::Cancel);
    // Escape on the save question answers Cancel, where No answers Discard.
    answerNextBox(save, QMessageBox::Escape);
    QCOMPARE(sink.AskSave(L"保存?"), SaveAnswer::Cancel);
}

// Title and label texts are read before Enter, because Enter is expected to close the box;
// closedByEnter starts false so a box that stays open fails.
void DialogsTest::aboutBox() {
    CAppHarness h;
    QString title;
    QStringList texts;
    bool closedByEnter = false;
    WhenModal([&](QWidget* modal) {
        title = modal->windowTitle();
        for (QLabel* label : modal->findChildren<QLabel*>())
            texts << label->text();
        SavePicture(*modal, QStringLiteral("about"));
        QTest::keyClick(modal, Qt::Key_Return);
        closedByEnter = !modal->isVisible();
    });
    h.Frame().Action(ID_APP_ABOUT)->trigger();
    QCOMPARE(title, QStringLiteral("バージョン情報 TARVO"));
    QVERIFY(texts.contains(QStringLiteral("Tarvo Version 1.03")));
    QVERIFY(texts.contains(
        QStringLiteral("本プログラムは利用者さまの自己責任\nにおいてご利用下さい。")));
    QVERIFY(closedByEnter);
}

// QTest's main creates the application object and runs every private slot in turn.
QTEST_MAIN(DialogsTest)
#include "DialogsTest.moc"
