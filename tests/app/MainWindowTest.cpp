// The main window driven as a user drives it: typing into the input panel and pressing its
// buttons, menu items enabled and disabled by the document's rules, the accelerator keys,
// copying the sheet, saving and opening a file, the recent files in the settings file, the
// panes of the view, drag scrolling, and pictures of the window for the eye.
#include "AppHarness.h"
#include "app/CommandTable.h"
#include "app/EditDlg.h"
#include "app/InputPanel.h"
#include "app/KeyStateIndicators.h"
#include "app/MainFrame.h"
#include "app/SheetView.h"
#include "app/SplitTracker.h"
#include "app/ViewSplitter.h"
#include "app/WindowSize.h"
#include "calc/Calculate.h"
#include "doc/PanelControls.h"
#include "doc/TARVODoc.h"
#include "model/RTData.h"
#include "render/ScreenView.h"
#include "sheet/Sheet.h"

#include <QAbstractButton>
#include <QAction>
#include <QApplication>
#include <QClipboard>
#include <QComboBox>
#include <QDir>
#include <QFile>
#include <QFontInfo>
#include <QGuiApplication>
#include <QImage>
#include <QLabel>
#include <QLineEdit>
#include <QListWidget>
#include <QMimeData>
#include <QPainter>
#include <QPushButton>
#include <QScreen>
#include <QScrollBar>
#include <QSplitter>
#include <QStatusBar>
#include <QTest>
#include <QUrl>

#include <algorithm>
#include <filesystem>
#include <vector>

namespace {

// Turns the document's wide strings into QString so that QCOMPARE can set them against the
// Japanese literals and print both sides when they differ.
QString Wide(const std::wstring& text) {
    return QString::fromStdWString(text);
}

// Saves a picture of the widget beside the test binary, for a person to look at.
QImage Snapshot(QWidget& widget, const QString& name) {
    // The widget is grabbed at its current size, so callers should take the picture only after the
    // window is laid out. The folder is relative to the working directory, and the grabbed image
    // is returned whether or not the save succeeded, so callers can still measure its pixels.
    const QImage image = widget.grab().toImage();
    QDir().mkpath(QStringLiteral("screenshots"));
    image.save(QStringLiteral("screenshots/") + name + QStringLiteral(".png"));
    return image;
}

// Share of the pixels in rect that are not white.
double Ink(const QImage& image, const QRect& rect) {
    // Counts every pixel that is not opaque white, so grey anti-aliased edges count as ink. The
    // rect must be non-empty and inside the image. For example, 3 dark pixels in a 10 x 10 rect
    // give 0.03.
    int dark = 0;
    for (int y = rect.top(); y <= rect.bottom(); ++y)
        for (int x = rect.left(); x <= rect.right(); ++x)
            dark += image.pixel(x, y) != qRgb(255, 255, 255) ? 1 : 0;
    return static_cast<double>(dark) / (rect.width() * rect.height());
}

// The lowest row of pixels that is not white; -1 for a white image.
int LowestInk(const QImage& image) {
    // Scans from the bottom row upward and stops at the first row that holds a non-white pixel, so
    // only the white rows below the drawing are read in full.
    for (int y = image.height() - 1; y >= 0; --y)
        for (int x = 0; x < image.width(); ++x)
            if (image.pixel(x, y) != qRgb(255, 255, 255))
                return y;
    return -1;
}

} // namespace

// Each test slot builds its own CAppHarness, so no window, document, message record or file record
// carries from one slot to the next. A slot ending in _data supplies the rows for the slot of the
// same name.
class MainWindowTest : public QObject {
    Q_OBJECT

private slots:
    void startsEmptyWithDefaultsAndPicture();
    void keyStateIndicators();
    void commandsEnabledByTheRules_data();
    void commandsEnabledByTheRules();
    void addTakesTheFirstCaseFromThePanel();
    void recalcReadsThePanelIntoTheCurrentCase();
    void recalcWithInvalidValuesShowsTheMessage();
    void enterInAFieldAddsACase();
    void acceleratorsFollowTheTableOrder();
    void programKeysWinInEveryField_data();
    void programKeysWinInEveryField();
    void titleKeepsTheFirstLineOfAPaste_data();
    void titleKeepsTheFirstLineOfAPaste();
    void panelFontsAndNothingClipped();
    void deleteAsksFirst();
    void copyPutsTheSheetTextOnTheClipboard();
    void copyWithTheClipboardHeldElsewhere();
    void saveAndOpenRoundTrip();
    void saveQuestionBeforeNewDocument();
    void droppedFileOpensAfterTheSaveQuestion();
    void exitWritesTheRecentFiles();
    void fileOnTheCommandLineFillsThePanel();
    void interactiveSplit_data();
    void interactiveSplit();
    void splitBarsByKeysAndRemoval();
    void panesStartAtTheTopLeft();
    void windowFitsTheScreen();
    void fittedWindowSizes_data();
    void fittedWindowSizes();
    void dragScrollsTheSheet();
    void sheetTextAtEveryScale();
    void scrollRangeFollowsTheSheet_data();
    void scrollRangeFollowsTheSheet();
    void homeAndEndKeys();
    void fileDialogsStartInTheFolderOfTheLastFile();
    void pictures();
};

void MainWindowTest::startsEmptyWithDefaultsAndPicture() {
    CAppHarness h;
    // With no file on the command line, startup has to end in showing the window, not in a
    // failure.
    QCOMPARE(h.startUp, CTARVOApp::StartUp::ShowWindow);
    QCOMPARE(h.Frame().windowTitle(), QStringLiteral("無題 - TARVO"));
    // This is the frame size including the border. It holds only where the screen has at least
    // 1150 x 900 free; windowFitsTheScreen checks the bounded size on smaller screens.
    QCOMPARE(h.Frame().frameGeometry().size(), QSize(1150, 900));
    // The label shows the current case over the count of cases, each right-aligned in five
    // characters; an empty document shows 0 of 0.
    QCOMPARE(h.Label(), QStringLiteral("    0 /     0"));
    QCOMPARE(h.Text(IDC_TITLE), QStringLiteral("新規擁壁設計"));
    QCOMPARE(h.Text(IDC_H1), QStringLiteral("120"));
    QCOMPARE(h.Text(IDC_PHI), QStringLiteral("30.0"));
    QCOMPARE(h.Text(IDC_BAR_WALL), QStringLiteral("D10+D13"));
    QVERIFY(h.messages.shown.empty()); // the bar table was found
    // Until a case exists, the view shows the explanation picture and not the sheet.
    QVERIFY(!h.Frame().Splitter().ActiveView()->ShowsSheet());
    // Prompts: the status-bar text before the line feed, the tooltip after it.
    QCOMPARE(h.Frame().Action(ID_DATA_EDIT)->statusTip(),
             QStringLiteral("ソート・印刷・削除\nソート・印刷・削除").section('\n', 0, 0));
    QCOMPARE(h.Frame().Action(ID_HELP_MANUAL)->toolTip(),
             QStringLiteral("入力説明を表示する。\n入力説明").section('\n', 1, 1));
    // The read-me beside the program goes to the desktop.
    h.Frame().Action(ID_HELP_README)->trigger();
    // The shell record holds every path handed to the desktop. Exactly one is expected, the
    // read-me in the folder named by TARVO_BIN_DIR.
    QCOMPARE(h.shell.opened, std::vector<std::filesystem::path>{
                                 std::filesystem::path(TARVO_BIN_DIR "/") / "readme.txt"});
}

void MainWindowTest::keyStateIndicators() {
    CAppHarness h;
    // The indicators are looked up among the status bar's children, so this fails if they are
    // placed anywhere else in the frame.
    auto* indicators = h.Frame().statusBar()->findChild<CKeyStateIndicators*>();
    QVERIFY(indicators != nullptr);
    QStringList texts;
    for (QLabel* pane : indicators->Panes())
        texts << pane->text();
    // The panes come in the order caps, num, scroll. The index checks below depend on that order.
    QCOMPARE(texts, (QStringList{"CAP", "NUM", "SCRL"}));
    // The offscreen platform reports no key states: the indicators stay grey, also after a key.
    QVERIFY(!ReadKeyStates().known);
    // The key is sent to a panel field, so the refresh that follows a key press runs while the
    // platform still reports nothing.
    QTest::keyClick(h.Panel().Control(IDC_H1), Qt::Key_CapsLock);
    for (QLabel* pane : indicators->Panes())
        QVERIFY(!pane->isEnabled());
    // Where they are reported, each lights with its key.
    CKeyStates states;
    // Only caps and scroll are set, and num keeps its default. The expected pattern is on, off,
    // on, in pane order.
    states.known = true;
    states.caps = true;
    states.scroll = true;
    indicators->Show(states);
    QCOMPARE(indicators->Panes()[0]->isEnabled(), true);
    QCOMPARE(indicators->Panes()[1]->isEnabled(), false);
    QCOMPARE(indicators->Panes()[2]->isEnabled(), true);
    // Clearing known greys every pane, even though caps is still set in the struct.
    states.known = false;
    indicators->Show(states);
    QVERIFY(!indicators->Panes()[0]->isEnabled());
}

// Each row gives a case count, a current index (-1 for none), a command id and whether that
// command should be enabled.
void MainWindowTest::commandsEnabledByTheRules_data() {
    QTest::addColumn<int>("cases");
    QTest::addColumn<int>("current");
    QTest::addColumn<int>("command");
    QTest::addColumn<bool>("enabled");
    struct Row {
        const char* name;
        int cases, current, command;
        bool enabled;
    };
    // With no cases, everything that needs a case is off while add and help stay on, and so does
    // the empty recent-file entry. Previous and next follow the ends: index 0 of 3 has no
    // previous, and index 2 of 3 has no next. Cut, paste and undo stay off even when there are
    // cases.
    const Row rows[] = {
        {"empty: previous", 0, -1, ID_DATA_PREV, false},
        {"empty: next", 0, -1, ID_DATA_NEXT, false},
        {"empty: delete", 0, -1, ID_DATA_DELETE, false},
        {"empty: recalc", 0, -1, ID_DATA_RECALC, false},
        {"empty: detail", 0, -1, ID_DATA_DETAIL, false},
        {"empty: edit", 0, -1, ID_DATA_EDIT, false},
        {"empty: save", 0, -1, ID_FILE_SAVE, false},
        {"empty: save as", 0, -1, ID_FILE_SAVE_AS, false},
        {"empty: copy", 0, -1, ID_EDIT_COPY, false},
        {"empty: add", 0, -1, ID_DATA_ADD, true},
        {"empty: manual", 0, -1, ID_HELP_MANUAL, true},
        {"empty: readme", 0, -1, ID_HELP_README, true},
        {"empty: recent placeholder", 0, -1, ID_FILE_MRU_FILE1, false},
        {"first of three: previous", 3, 0, ID_DATA_PREV, false},
        {"first of three: next", 3, 0, ID_DATA_NEXT, true},
        {"last of three: previous", 3, 2, ID_DATA_PREV, true},
        {"last of three: next", 3, 2, ID_DATA_NEXT, false},
        {"cases: save", 3, 1, ID_FILE_SAVE, true},
        {"cases: detail", 3, 1, ID_DATA_DETAIL, true},
        {"cases: copy", 3, 1, ID_EDIT_COPY, true},
        {"cases: cut", 3, 1, ID_EDIT_CUT, false},
        {"cases: paste", 3, 1, ID_EDIT_PASTE, false},
        {"cases: undo", 3, 1, ID_EDIT_UNDO, false},
    };
    for (const Row& r : rows)
        QTest::newRow(r.name) << r.cases << r.current << r.command << r.enabled;
}

void MainWindowTest::commandsEnabledByTheRules() {
    QFETCH(int, cases);
    QFETCH(int, current);
    QFETCH(int, command);
    QFETCH(bool, enabled);
    CAppHarness h;
    for (int i = 0; i < cases; ++i)
        h.Doc().m_arCases.emplace_back();
    h.Doc().m_nCurrent = current;
    // The picture is shown only in the empty rows, as at startup. With cases the sheet is shown,
    // which copy needs; acceleratorsFollowTheTableOrder shows F1 turning copy off.
    h.Doc().m_bShowManual = cases == 0;
    // The document members were written directly, and nothing refreshes the actions from such
    // writes, so UpdateCommandUI has to run before the check.
    h.Frame().UpdateCommandUI();
    QAction* action = h.Frame().Action(command);
    QVERIFY(action != nullptr);
    QCOMPARE(action->isEnabled(), enabled);
    // The panel's buttons follow the same rule.
    if (QAbstractButton* button = h.Panel().Button(command))
        QCOMPARE(button->isEnabled(), enabled);
}

void MainWindowTest::addTakesTheFirstCaseFromThePanel() {
    CAppHarness h;
    h.Type(IDC_TITLE, QStringLiteral("第1擁壁"));
    h.Type(IDC_H1, QStringLiteral("150"));
    h.Type(IDC_L2, QStringLiteral("12.5"));
    h.Press(ID_DATA_ADD);

    QCOMPARE(h.Doc().GetCaseCount(), 1);
    const CRTData& rt = *h.Doc().GetCase(0);
    QCOMPARE(Wide(rt.m_strTitle), QStringLiteral("第1擁壁"));
    // Panel values are stored divided by 100: "150" becomes 1.5 and "12.5" becomes 0.125. QCOMPARE
    // on doubles uses a fuzzy compare, so rounding in the parse does not matter.
    QCOMPARE(rt.m_H1, 1.5);
    QCOMPARE(rt.m_L2, 0.125);
    QCOMPARE(h.Label(), QStringLiteral("    1 /     1"));
    // The first add marks the document modified, switches the view to the sheet, and turns on copy
    // and the recalc button.
    QVERIFY(h.Doc().IsModified());
    QVERIFY(h.Frame().Splitter().ActiveView()->ShowsSheet());
    QVERIFY(h.Frame().Action(ID_EDIT_COPY)->isEnabled());
    QVERIFY(h.Panel().Button(ID_DATA_RECALC)->isEnabled());

    // A second add copies the stored case, not the panel's unapplied edits.
    h.Type(IDC_H1, QStringLiteral("200"));
    h.Press(ID_DATA_ADD);
    QCOMPARE(h.Doc().GetCaseCount(), 2);
    QCOMPARE(h.Doc().GetCase(1)->m_H1, 1.5);
    QCOMPARE(h.Label(), QStringLiteral("    2 /     2"));
    QCOMPARE(h.Text(IDC_H1), QStringLiteral("200"));
}

void MainWindowTest::recalcReadsThePanelIntoTheCurrentCase() {
    CAppHarness h;
    h.Press(ID_DATA_ADD);
    // The flag is cleared first, so the IsModified check below proves that recalc itself set it.
    h.Doc().SetModifiedFlag(false);
    h.Type(IDC_L2, QStringLiteral("120"));
    // The pitch box takes a value with a unit after it. "150mm" has to end up as 150 in
    // m_nPitch[1], the slot the toe pitch goes to, while "120" in L2 becomes 1.2.
    h.Type(IDC_PITCH_TOE, QStringLiteral("150mm"));
    h.Press(ID_DATA_RECALC);
    QCOMPARE(h.Doc().GetCase(0)->m_L2, 1.2);
    QCOMPARE(h.Doc().GetCase(0)->m_nPitch[1], 150);
    QVERIFY(h.Doc().IsModified());
    QVERIFY(h.messages.shown.empty());

    // The φ box converts the field to KA and back.
    QTest::mouseClick(qobject_cast<QAbstractButton*>(h.Panel().Control(IDC_PHI_CHECK)),
                      Qt::LeftButton);
    QCOMPARE(h.Text(IDC_PHI_LABEL), QStringLiteral("土圧係数(KA)"));
    QCOMPARE(h.Text(IDC_PHI), QStringLiteral("0.333"));
}

void MainWindowTest::recalcWithInvalidValuesShowsTheMessage() {
    CAppHarness h;
    h.Press(ID_DATA_ADD);
    h.Doc().SetModifiedFlag(false);
    // Text that cannot be parsed is read as 0, so the check that the height must be above zero is
    // the one that fires.
    h.Type(IDC_H1, QStringLiteral("abc"));
    h.Press(ID_DATA_RECALC);
    // Exactly one warning is expected, and the trailing line feed is part of the compared text.
    QCOMPARE(h.messages.shown.size(), size_t(1));
    QCOMPARE(Wide(h.messages.shown[0].text), QStringLiteral("擁壁高さが０以下である\n"));
    QCOMPARE(Wide(h.messages.shown[0].caption), QStringLiteral("TARVO"));
    QCOMPARE(h.messages.shown[0].icon, MessageIcon::Warning);
    // The case keeps what was read; the document is not marked modified.
    QCOMPARE(h.Doc().GetCase(0)->m_H1, 0.0);
    QVERIFY(!h.Doc().IsModified());
}

void MainWindowTest::enterInAFieldAddsACase() {
    CAppHarness h;
    // Return in any edit of the panel adds a case without a button press; T1 is one such field.
    auto* edit = qobject_cast<QLineEdit*>(h.Panel().Control(IDC_T1));
    QTest::keyClick(edit, Qt::Key_Return);
    QCOMPARE(h.Doc().GetCaseCount(), 1);
}

void MainWindowTest::acceleratorsFollowTheTableOrder() {
    CAppHarness h;
    auto* edit = qobject_cast<QLineEdit*>(h.Panel().Control(IDC_H1));
    // The focus is set on the line edit, so the keys below arrive where a user typing into it
    // would send them.
    edit->setFocus();
    // Ctrl+A adds a case even in a text field, where it would otherwise select the text.
    QTest::keyClick(edit, Qt::Key_A, Qt::ControlModifier);
    QCOMPARE(h.Doc().GetCaseCount(), 1);
    // The second Ctrl+A makes the new case current, so the label reads 2 of 2 before F2 steps back
    // to 1.
    QTest::keyClick(edit, Qt::Key_A, Qt::ControlModifier);
    QCOMPARE(h.Doc().GetCaseCount(), 2);
    // F2 steps back, F3 forward.
    QTest::keyClick(edit, Qt::Key_F2);
    QCOMPARE(h.Label(), QStringLiteral("    1 /     2"));
    QTest::keyClick(edit, Qt::Key_F3);
    QCOMPARE(h.Label(), QStringLiteral("    2 /     2"));
    // F1 shows the picture; copy is then disabled although there are cases.
    QTest::keyClick(edit, Qt::Key_F1);
    QVERIFY(h.Doc().m_bShowManual);
    QVERIFY(!h.Frame().Action(ID_EDIT_COPY)->isEnabled());
    // F5 reads the panel into the current case.
    h.Type(IDC_L1, QStringLiteral("45"));
    QTest::keyClick(edit, Qt::Key_F5);
    QCOMPARE(h.Doc().GetCase(1)->m_L1, 0.45);
    // Ctrl+O opens a file: the first entry of the key wins over "詳細設定".
    QTest::keyClick(edit, Qt::Key_O, Qt::ControlModifier);
    // The harness's file record counts each request to open a file. One request shows that Ctrl+O
    // reached the open command.
    QCOMPARE(h.files.opens, 1);
    // Ctrl+C in a text field copies the field's text, not the sheet.
    QGuiApplication::clipboard()->clear();
    edit->selectAll();
    QTest::keyClick(edit, Qt::Key_C, Qt::ControlModifier);
    QCOMPARE(QGuiApplication::clipboard()->text(), edit->text());
}

void MainWindowTest::programKeysWinInEveryField_data() {
    // Each row names a field to hold the focus: two plain edits and three editable combo boxes.
    QTest::addColumn<int>("control");
    QTest::newRow("edit") << int(IDC_H1);
    QTest::newRow("title") << int(IDC_TITLE);
    QTest::newRow("combo box Fc") << int(IDC_FC);
    QTest::newRow("combo box of a bar") << int(IDC_BAR_WALL);
    QTest::newRow("combo box of a pitch") << int(IDC_PITCH_HEEL);
}

void MainWindowTest::programKeysWinInEveryField() {
    QFETCH(int, control);
    CAppHarness h;
    QWidget* field = h.Panel().Control(control);
    field->setFocus();
    // This confirms the focus really landed on the field. Otherwise the key routing below would
    // not be tested.
    QCOMPARE(QApplication::focusWidget(), field);
    // Ctrl+A adds a case where the field would select its text.
    QTest::keyClick(field, Qt::Key_A, Qt::ControlModifier);
    QCOMPARE(h.Doc().GetCaseCount(), 1);
    // Ctrl+E opens the data edit dialog where the field would move to the end of the line.
    bool editDialog = false;
    // The callback receives the modal widget. It records whether that widget is the data edit
    // dialog and then rejects it, so the dialog's loop ends and the test goes on.
    WhenModal([&](QWidget* modal) {
        editDialog = qobject_cast<CEditDlg*>(modal) != nullptr;
        qobject_cast<QDialog*>(modal)->reject();
    });
    QTest::keyClick(field, Qt::Key_E, Qt::ControlModifier);
    QVERIFY(editDialog);
    // Editing keys stay the field's: Ctrl+V pastes into it.
    QGuiApplication::clipboard()->setText(QStringLiteral("25"));
    // A combo box keeps its text in its own line edit. Casting the combo to QLineEdit gives null,
    // so its lineEdit is used instead; a plain edit is used as it is.
    auto* edit = qobject_cast<QLineEdit*>(field);
    if (auto* combo = qobject_cast<QComboBox*>(field))
        edit = combo->lineEdit();
    // Selecting all makes the paste replace the text rather than add to it, so exactly "25" is
    // expected.
    edit->selectAll();
    QTest::keyClick(field, Qt::Key_V, Qt::ControlModifier);
    QCOMPARE(edit->text(), QStringLiteral("25"));
}

void MainWindowTest::titleKeepsTheFirstLineOfAPaste_data() {
    QTest::addColumn<QString>("before");
    QTest::addColumn<int>("cursor");
    QTest::addColumn<QString>("pasted");
    QTest::addColumn<QString>("after");
    // The first line of the clipboard is inserted at the cursor. For example, "ab" from
    // "ab\r\ncd\r\n" is inserted at 1 in "XY", giving "XabY". A paste that starts with a line
    // break inserts nothing, and U+2028 also counts as a line break.
    QTest::newRow("one line") << "擁壁" << 2 << "A-1"
                              << "擁壁A-1";
    QTest::newRow("two lines") << "" << 0 << "第1擁壁\n第2擁壁"
                               << "第1擁壁";
    QTest::newRow("CR LF, into the middle") << "XY" << 1 << "ab\r\ncd\r\n"
                                            << "XabY";
    QTest::newRow("line break first") << "XY" << 2 << "\nZ"
                                      << "XY";
    QTest::newRow("unicode line separator") << "" << 0 << QString::fromUtf16(u"A\u2028B") << "A";
}

void MainWindowTest::titleKeepsTheFirstLineOfAPaste() {
    QFETCH(QString, before);
    QFETCH(int, cursor);
    QFETCH(QString, pasted);
    QFETCH(QString, after);
    CAppHarness h;
    auto* title = qobject_cast<QLineEdit*>(h.Panel().Control(IDC_TITLE));
    title->setFocus();
    // Selecting all and then inserting replaces the default title with the row's text; an empty
    // text clears the field.
    title->selectAll();
    title->insert(before);
    title->setCursorPosition(cursor);
    QGuiApplication::clipboard()->setText(pasted);
    QTest::keyClick(title, Qt::Key_V, Qt::ControlModifier);
    QCOMPARE(title->text(), after);
}

void MainWindowTest::panelFontsAndNothingClipped() {
    CAppHarness h;
    // QFontInfo reports the font actually resolved, so this fails if the requested family is
    // missing and a fallback without "Gothic" in its name is used.
    QCOMPARE(h.Panel().font().pointSize(), 12);
    QVERIFY(QFontInfo(h.Panel().font()).family().contains(QStringLiteral("Gothic")));
    // Every label shows its whole text, and every field its value.
    for (QLabel* label : h.Panel().findChildren<QLabel*>()) {
        // A label smaller than its size hint would cut off its text; qPrintable names the
        // offending label in the failure.
        QVERIFY2(label->width() >= label->sizeHint().width(), qPrintable(label->text()));
        QVERIFY2(label->height() >= label->sizeHint().height(), qPrintable(label->text()));
    }
    for (QComboBox* combo : h.Panel().findChildren<QComboBox*>()) {
        QLineEdit* edit = combo->lineEdit();
        // The text's advance has to be strictly less than the edit's full width. Frame and margins
        // are not subtracted.
        QVERIFY2(edit->fontMetrics().horizontalAdvance(edit->text()) < edit->width(),
                 qPrintable(edit->text()));
        // Typed numbers stand at the right as in the edits.
        QCOMPARE(edit->alignment() & Qt::AlignHorizontal_Mask, Qt::AlignRight);
    }
    // A button one pixel narrower than its hint still passes.
    for (QAbstractButton* button : h.Panel().findChildren<QAbstractButton*>())
        QVERIFY2(button->width() >= button->sizeHint().width() - 1, qPrintable(button->text()));
    bool aboutTen = false;
    WhenModal([&](QWidget* modal) {
        // The about dialog's font is read while it is shown. It should be 10 points, not the
        // panel's 12.
        aboutTen = modal->font().pointSize() == 10;
        qobject_cast<QDialog*>(modal)->accept();
    });
    h.Frame().Action(ID_APP_ABOUT)->trigger();
    QVERIFY(aboutTen);
}

void MainWindowTest::deleteAsksFirst() {
    CAppHarness h;
    for (int i = 0; i < 3; ++i)
        h.Press(ID_DATA_ADD);
    // After three adds case 3 of 3 is current, so one step back makes case 2 of 3 current.
    h.Press(ID_DATA_PREV); // case 2 of 3
    // The harness gives this reply to the next question. With No, all three cases remain.
    h.messages.answer = MessageAnswer::No;
    h.Frame().Action(ID_DATA_DELETE)->trigger();
    QCOMPARE(h.Doc().GetCaseCount(), 3);
    QCOMPARE(h.messages.shown.back().icon, MessageIcon::Question);
    QCOMPARE(Wide(h.messages.shown.back().text),
             QStringLiteral("現在表示されているデータを削除します"));
    h.messages.answer = MessageAnswer::Yes;
    h.Frame().Action(ID_DATA_DELETE)->trigger();
    QCOMPARE(h.Doc().GetCaseCount(), 2);
    // After case 2 of 3 is deleted, the former third case moves into its place and becomes
    // current, so the label reads 2 of 2.
    QCOMPARE(h.Label(), QStringLiteral("    2 /     2"));
}

void MainWindowTest::copyPutsTheSheetTextOnTheClipboard() {
    CAppHarness h;
    h.Type(IDC_TITLE, QStringLiteral("複写試験"));
    h.Press(ID_DATA_ADD);
    QGuiApplication::clipboard()->clear();
    // The focus goes to the sheet view, so Ctrl+C copies the sheet. In a text field the same key
    // copies the field, as acceleratorsFollowTheTableOrder shows.
    h.Frame().Splitter().ActiveView()->setFocus();
    QTest::keyClick(h.Frame().Splitter().ActiveView(), Qt::Key_C, Qt::ControlModifier);

    const QString text = QGuiApplication::clipboard()->text();
    QVERIFY(text.startsWith(QStringLiteral("複写試験")));
    QVERIFY(text.endsWith(QStringLiteral("\r\n")));
    QVERIFY(text.count(QStringLiteral("\r\n")) > 50);
    // The count of line feeds must equal the count of CR LF pairs, so every line ends in CR LF and
    // none in a bare line feed.
    QCOMPARE(text.count(QLatin1Char('\n')), text.count(QStringLiteral("\r\n")));
    const CRTData& copied = *h.Doc().GetCase(0);
    // The clipboard text has to match SheetText for the case and its Calculate result, using the
    // document's bar table, character for character.
    QCOMPARE(text, Wide(SheetText(copied, Calculate(copied, h.Doc().BarTable()))));
}

void MainWindowTest::copyWithTheClipboardHeldElsewhere() {
    CAppHarness h;
    h.Press(ID_DATA_ADD);
    QGuiApplication::clipboard()->setText(QStringLiteral("before"));
    // The harness's clipboard is made to report itself busy. The copy must then show one error
    // with only an OK button and leave "before" on the clipboard.
    h.clipboard.heldElsewhere = true;
    h.Frame().Action(ID_EDIT_COPY)->trigger();
    QCOMPARE(h.messages.shown.size(), size_t(1));
    QCOMPARE(Wide(h.messages.shown[0].text), QStringLiteral("エラー"));
    QCOMPARE(Wide(h.messages.shown[0].caption), QStringLiteral("TARVO"));
    QCOMPARE(h.messages.shown[0].buttons, MessageButtons::Ok);
    QCOMPARE(QGuiApplication::clipboard()->text(), QStringLiteral("before"));
}

void MainWindowTest::saveAndOpenRoundTrip() {
    CAppHarness h;
    h.Type(IDC_TITLE, QStringLiteral("保存試験"));
    h.Type(IDC_H1, QStringLiteral("180"));
    h.Press(ID_DATA_ADD);
    h.Press(ID_DATA_ADD);
    h.Type(IDC_H1, QStringLiteral("210"));
    h.Press(ID_DATA_RECALC);
    // Two cases are saved: the first at 180 and the second recalculated to 210. The step back
    // makes the first case the stored current one.
    h.Press(ID_DATA_PREV);

    const QString path = h.TempFile(QStringLiteral("壁.tarvo"));
    h.files.saveName = path;
    h.Frame().Action(ID_FILE_SAVE)->trigger();
    // The record lists each name the save dialog proposed. An untitled document proposes its
    // untitled name plus ".tarvo", offered once.
    QCOMPARE(h.files.proposals, std::vector<QString>{QStringLiteral("無題.tarvo")});
    QVERIFY(QFile::exists(path));
    QVERIFY(!h.Doc().IsModified());
    QCOMPARE(h.Frame().windowTitle(), QStringLiteral("壁.tarvo - TARVO"));
    // The recent file, shortened to 30 characters in the menu.
    const QString recent = h.Frame().Action(ID_FILE_MRU_FILE1)->text();
    // The menu text is "&1 " (3 characters) followed by the path, shortened with "/..." to at most
    // 30 characters, so 33 in all.
    QVERIFY2(recent.startsWith(QStringLiteral("&1 /...")) &&
                 recent.endsWith(QStringLiteral("/壁.tarvo")),
             qPrintable(recent));
    QVERIFY(recent.size() <= 3 + 30);

    // The document was just saved, so New asks no question and the document empties.
    h.Frame().Action(ID_FILE_NEW)->trigger();
    QCOMPARE(h.Doc().GetCaseCount(), 0);
    QCOMPARE(h.Frame().windowTitle(), QStringLiteral("無題 - TARVO"));

    h.files.openName = path;
    h.Frame().Action(ID_FILE_OPEN)->trigger();
    QCOMPARE(h.Doc().GetCaseCount(), 2);
    QCOMPARE(h.Doc().GetCase(0)->m_H1, 1.8);
    QCOMPARE(h.Doc().GetCase(1)->m_H1, 2.1);
    QCOMPARE(Wide(h.Doc().GetCase(1)->m_strTitle), QStringLiteral("保存試験"));
    // The stored current case is the first; the panel shows it.
    QCOMPARE(h.Label(), QStringLiteral("    1 /     2"));
    QCOMPARE(h.Text(IDC_H1), QStringLiteral("180"));
    QVERIFY(h.Frame().Splitter().ActiveView()->ShowsSheet());

    // A file dropped on the window opens as "開く" does.
    h.Frame().Action(ID_FILE_NEW)->trigger();
    QMimeData dropped;
    dropped.setUrls({QUrl::fromLocalFile(path)});
    // The drag enter has to be accepted before the drop counts. Both events are sent straight to
    // the frame at a point in its client area, with no real drag.
    QDragEnterEvent enter(QPoint(500, 400), Qt::CopyAction, &dropped, Qt::LeftButton,
                          Qt::NoModifier);
    QApplication::sendEvent(&h.Frame(), &enter);
    QVERIFY(enter.isAccepted());
    QDropEvent drop(QPointF(500, 400), Qt::CopyAction, &dropped, Qt::LeftButton, Qt::NoModifier);
    QApplication::sendEvent(&h.Frame(), &drop);
    // The new document was unmodified, so the drop opens the file without a question and brings
    // back its two cases.
    QCOMPARE(h.Doc().GetCaseCount(), 2);

    // A file that cannot be read is reported; the document stays as it was.
    QFile broken(h.TempFile(QStringLiteral("broken.tarvo")));
    QVERIFY(broken.open(QIODevice::WriteOnly));
    // Text that is not in the case file format makes the open fail. This produces the first
    // message of the test, which is why exactly one is expected.
    broken.write("not a case file");
    broken.close();
    h.files.openName = broken.fileName();
    h.Frame().Action(ID_FILE_OPEN)->trigger();
    QCOMPARE(h.messages.shown.size(), size_t(1));
    QCOMPARE(h.Doc().GetCaseCount(), 2);
    // The title still names the file opened by the drop, which shows that the failed open left the
    // document untouched.
    QCOMPARE(h.Frame().windowTitle(), QStringLiteral("壁.tarvo - TARVO"));
}

void MainWindowTest::saveQuestionBeforeNewDocument() {
    CAppHarness h;
    h.Press(ID_DATA_ADD);
    h.messages.saveAnswer = SaveAnswer::Cancel;
    h.Frame().Action(ID_FILE_NEW)->trigger();
    // The question is asked once, with the document's name filled into the %1 of the text. Cancel
    // leaves the single case in place.
    QCOMPARE(h.messages.saveQuestions,
             std::vector<std::wstring>{QStringLiteral("%1 への変更を保存しますか?")
                                           .arg(QStringLiteral("無題"))
                                           .toStdWString()});
    QCOMPARE(h.Doc().GetCaseCount(), 1);

    // Yes saves first; a cancelled save dialog cancels the new document too.
    h.messages.saveAnswer = SaveAnswer::Save;
    // An empty save name makes the save dialog return nothing. That counts as cancelled and
    // cancels the new document as well.
    h.files.saveName.clear();
    h.Frame().Action(ID_FILE_NEW)->trigger();
    QCOMPARE(h.Doc().GetCaseCount(), 1);

    // With a name given, the answer Save writes the file first and only then empties the document.
    h.files.saveName = h.TempFile(QStringLiteral("new.tarvo"));
    h.Frame().Action(ID_FILE_NEW)->trigger();
    QVERIFY(QFile::exists(h.files.saveName));
    QCOMPARE(h.Doc().GetCaseCount(), 0);
    QCOMPARE(h.Label(), QStringLiteral("    0 /     0"));
}

void MainWindowTest::droppedFileOpensAfterTheSaveQuestion() {
    CAppHarness h;
    h.Press(ID_DATA_ADD);
    h.Press(ID_DATA_ADD);
    const QString path = h.TempFile(QStringLiteral("dropped.tarvo"));
    h.files.saveName = path;
    h.Frame().Action(ID_FILE_SAVE)->trigger();
    h.Frame().Action(ID_FILE_NEW)->trigger();
    // Save and New left the document unmodified, so only this add makes the drops below ask the
    // save question.
    h.Press(ID_DATA_ADD); // modified again
    // Each call builds fresh mime data and fresh events, because the event objects are local and
    // are used once.
    auto drop = [&] {
        QMimeData dropped;
        dropped.setUrls({QUrl::fromLocalFile(path)});
        QDragEnterEvent enter(QPoint(500, 400), Qt::CopyAction, &dropped, Qt::LeftButton,
                              Qt::NoModifier);
        QApplication::sendEvent(&h.Frame(), &enter);
        QDropEvent event(QPointF(500, 400), Qt::CopyAction, &dropped, Qt::LeftButton,
                         Qt::NoModifier);
        QApplication::sendEvent(&h.Frame(), &event);
    };
    // Cancelled at the question: the document stays.
    h.messages.saveAnswer = SaveAnswer::Cancel;
    drop();
    QCOMPARE(h.messages.saveQuestions.size(), size_t(1));
    QCOMPARE(h.Doc().GetCaseCount(), 1);
    // Changes discarded: the dropped file opens.
    h.messages.saveAnswer = SaveAnswer::Discard;
    drop();
    // Discard opens the dropped file without saving. The question count rises to two, and the
    // title names the dropped file.
    QCOMPARE(h.messages.saveQuestions.size(), size_t(2));
    QCOMPARE(h.Doc().GetCaseCount(), 2);
    QCOMPARE(h.Frame().windowTitle(), QStringLiteral("dropped.tarvo - TARVO"));
}

void MainWindowTest::exitWritesTheRecentFiles() {
    // The settings text is copied out while the harness still exists and is checked after it has
    // been destroyed.
    QString settings;
    QString path;
    {
        CAppHarness h;
        h.Press(ID_DATA_ADD);
        path = h.TempFile(QStringLiteral("recent.tarvo"));
        h.files.saveName = path;
        h.Frame().Action(ID_FILE_SAVE_AS)->trigger();
        h.Frame().Action(ID_APP_EXIT)->trigger();
        // Exit hides the frame and writes the settings file. The file is read back as UTF-8, with
        // each entry on a line ending in a line feed.
        QVERIFY(!h.Frame().isVisible());
        QFile file(h.SettingsPath());
        QVERIFY(file.open(QIODevice::ReadOnly));
        settings = QString::fromUtf8(file.readAll());
    }
    QVERIFY2(settings.contains(QStringLiteral("[Recent File List]\nFile1=") + path + "\n"),
             qPrintable(settings));
    QVERIFY2(settings.contains(QStringLiteral("[Settings]\nPreviewPages=0\n")),
             qPrintable(settings));
}

void MainWindowTest::fileOnTheCommandLineFillsThePanel() {
    // The temporary folder outlives both harnesses, so the file saved by the first can be opened
    // by the second.
    QTemporaryDir dir;
    const QString path = dir.filePath(QStringLiteral("start.tarvo"));
    {
        CAppHarness h;
        h.Type(IDC_H1, QStringLiteral("333"));
        h.Press(ID_DATA_ADD);
        h.files.saveName = path;
        h.Frame().Action(ID_FILE_SAVE)->trigger();
    }
    // The path is passed as the command-line argument. "333" was stored as 3.33 and has to show
    // again as "333" in the field.
    CAppHarness h(QStringList{path});
    QCOMPARE(h.Doc().GetCaseCount(), 1);
    QCOMPARE(h.Text(IDC_H1), QStringLiteral("333"));
    QCOMPARE(h.Label(), QStringLiteral("    1 /     1"));
    QCOMPARE(h.Frame().windowTitle(), QStringLiteral("start.tarvo - TARVO"));

    // A file that is missing makes startup fail, with one message.
    CAppHarness missing(QStringList{dir.filePath(QStringLiteral("none.tarvo"))});
    QCOMPARE(missing.startUp, CTARVOApp::StartUp::Failed);
    QCOMPARE(missing.messages.shown.size(), size_t(1));
}

void MainWindowTest::interactiveSplit_data() {
    // The x of at places the column bar and the y places the row bar. A bar put on an edge makes
    // no split in that direction, so (0.3, 0.0) gives one row and two columns.
    QTest::addColumn<QPointF>("at"); // where the bars are placed, as a share of the panes' area
    QTest::addColumn<int>("rows");
    QTest::addColumn<int>("columns");
    QTest::newRow("2 x 2") << QPointF(0.5, 0.4) << 2 << 2;
    QTest::newRow("1 x 2: row bar at the top edge") << QPointF(0.3, 0.0) << 1 << 2;
    QTest::newRow("1 x 2: row bar at the bottom edge") << QPointF(0.6, 1.0) << 1 << 2;
    QTest::newRow("2 x 1: column bar at the left edge") << QPointF(0.0, 0.5) << 2 << 1;
    QTest::newRow("none: both bars at a corner") << QPointF(1.0, 0.0) << 1 << 1;
}

void MainWindowTest::interactiveSplit() {
    QFETCH(QPointF, at);
    QFETCH(int, rows);
    QFETCH(int, columns);
    CAppHarness h;
    h.Press(ID_DATA_ADD);
    CViewSplitter& splitter = h.Frame().Splitter();
    // The view is scrolled before the split, so each new pane has to take over the scroll position
    // (0, 400).
    splitter.ActiveView()->ScrollTo(QPoint(0, 400));
    h.Frame().Action(ID_WINDOW_SPLIT)->trigger();
    CSplitTracker* tracker = splitter.Tracker();
    QVERIFY(tracker != nullptr);
    // The bars start in the middle and follow the mouse until the click.
    QCOMPARE(tracker->Position(), QPoint(splitter.width() / 2, splitter.height() / 2));
    // Scaling by size minus 1 keeps 1.0 on the last pixel inside; a width of 900 gives x 899.
    const QPoint target(qRound(at.x() * (splitter.width() - 1)),
                        qRound(at.y() * (splitter.height() - 1)));
    QTest::mouseMove(tracker, target);
    QCOMPARE(tracker->Position(), target);
    // Moving the bars alone does not split anything. Only the click does.
    QCOMPARE(splitter.Views().size(), size_t(1));
    QTest::mouseClick(tracker, Qt::LeftButton, {}, target);
    QVERIFY(splitter.Tracker() == nullptr);
    QCOMPARE(splitter.Rows(), rows);
    QCOMPARE(splitter.Columns(), columns);
    const std::vector<CTARVOView*> views = splitter.Views();
    QCOMPARE(views.size(), size_t(rows * columns));
    for (CTARVOView* view : views) {
        QVERIFY(view->isVisible());
        QVERIFY(view->ShowsSheet());
        QCOMPARE(view->ScrollPosition(), QPoint(0, 400));
    }
    // The bars stand where they were placed, once the panes are laid out.
    if (columns == 2)
        QTRY_VERIFY(qAbs(views[1]->mapTo(&splitter, QPoint(0, 0)).x() - target.x()) <= 8);
    if (rows == 2)
        QTRY_VERIFY(qAbs(views.back()->mapTo(&splitter, QPoint(0, 0)).y() - target.y()) <= 8);
    QCOMPARE(h.Label(), QStringLiteral("    1 /     1"));
    Snapshot(h.Frame(), QStringLiteral("split-%1x%2").arg(rows).arg(columns));
}

void MainWindowTest::splitBarsByKeysAndRemoval() {
    CAppHarness h;
    h.Press(ID_DATA_ADD);
    CViewSplitter& splitter = h.Frame().Splitter();
    // Enter places the bars where they stand: 2 x 2 panes.
    h.Frame().Action(ID_WINDOW_SPLIT)->trigger();
    // Return places the bars at their starting point, the middle, so four panes result.
    QTest::keyClick(splitter.Tracker(), Qt::Key_Return);
    QCOMPARE(splitter.Views().size(), size_t(4));
    std::vector<CTARVOView*> views = splitter.Views();
    // The test waits until the fourth pane stands right of the left edge before it reads any pane
    // position.
    QTRY_VERIFY(views[3]->mapTo(&splitter, QPoint(0, 0)).x() > 0);

    // F6 moves the focus from pane to pane, Shift+F6 back.
    views[0]->setFocus();
    QTest::keyClick(views[0], Qt::Key_F6);
    QCOMPARE(splitter.ActiveView(), views[1]);
    QTest::keyClick(views[1], Qt::Key_F6, Qt::ShiftModifier);
    QCOMPARE(splitter.ActiveView(), views[0]);
    // Shift+F6 from the first pane wraps around to the last, so views[3] becomes active.
    QTest::keyClick(views[0], Qt::Key_F6, Qt::ShiftModifier);
    QCOMPARE(splitter.ActiveView(), views[3]);

    // Tracking starts at the bars as they stand; the program's keys are the tracker's
    // meanwhile, and Escape leaves the panes as they were.
    const int columnBar = views[1]->mapTo(&splitter, QPoint(0, 0)).x();
    h.Frame().Action(ID_WINDOW_SPLIT)->trigger();
    CSplitTracker* tracker = splitter.Tracker();
    QVERIFY(qAbs(tracker->Position().x() - columnBar) <= 8);
    const QPoint start = tracker->Position();
    // Right moves the column bar by 16 pixels and Ctrl+Down moves the row bar by 1, giving start +
    // (16, 1).
    QTest::keyClick(tracker, Qt::Key_Right);
    QTest::keyClick(tracker, Qt::Key_Down, Qt::ControlModifier);
    QCOMPARE(tracker->Position(), start + QPoint(16, 1));
    // Ctrl+A goes to the tracker while tracking, so no case is added.
    QTest::keyClick(tracker, Qt::Key_A, Qt::ControlModifier);
    QCOMPARE(h.Doc().GetCaseCount(), 1);
    QTest::keyClick(tracker, Qt::Key_Escape);
    QVERIFY(splitter.Tracker() == nullptr);
    // After Escape the same pane objects remain, in the same order.
    QCOMPARE(splitter.Views(), views);

    // The column bar moved to the left edge with the arrow keys goes: 2 x 1, the active pane
    // kept.
    h.Frame().Action(ID_WINDOW_SPLIT)->trigger();
    // Each Left moves 16 pixels, so width / 16 + 1 presses cross the whole width from any start. A
    // width of 900 takes 57 presses, 912 pixels.
    for (int i = 0; i < splitter.width() / 16 + 1; ++i)
        QTest::keyClick(splitter.Tracker(), Qt::Key_Left);
    // The keypad Enter places the bars as Return does.
    QTest::keyClick(splitter.Tracker(), Qt::Key_Enter);
    QCOMPARE(splitter.Rows(), 2);
    QCOMPARE(splitter.Columns(), 1);
    const std::vector<CTARVOView*> left = splitter.Views();
    // views[3] was made active by the wrap of Shift+F6 above, and it must survive the removal of
    // the column bar exactly once.
    QVERIFY(std::count(left.begin(), left.end(), views[3]) == 1);

    // The row bar dragged to the bottom edge goes too.
    QSplitterHandle* rowBar = nullptr;
    // The visible handle with vertical orientation is the row bar. If several are visible, the
    // last one found is taken.
    for (QSplitterHandle* handle : splitter.findChildren<QSplitterHandle*>())
        if (handle->orientation() == Qt::Vertical && handle->isVisible())
            rowBar = handle;
    QVERIFY(rowBar != nullptr);
    const QPoint grip = rowBar->rect().center();
    QTest::mousePress(rowBar, Qt::LeftButton, {}, grip);
    // Dragging by the full splitter height carries the bar past the bottom edge. The removal is
    // awaited with QTRY_COMPARE.
    QTest::mouseMove(rowBar, grip + QPoint(0, splitter.height()));
    QTest::mouseRelease(rowBar, Qt::LeftButton, {}, grip + QPoint(0, splitter.height()));
    QTRY_COMPARE(splitter.Views().size(), size_t(1));
    QVERIFY(!splitter.IsSplit());
    QVERIFY(splitter.ActiveView()->isVisible());
}

void MainWindowTest::panesStartAtTheTopLeft() {
    CAppHarness h;
    h.Type(IDC_TITLE, QStringLiteral("A"));
    h.Press(ID_DATA_ADD);
    h.Press(ID_DATA_ADD);
    h.Type(IDC_TITLE, QStringLiteral("B"));
    h.Press(ID_DATA_RECALC);
    CViewSplitter& splitter = h.Frame().Splitter();
    h.Frame().Action(ID_WINDOW_SPLIT)->trigger();
    QTest::keyClick(splitter.Tracker(), Qt::Key_Return);
    // Every pane is put away from the origin, so that a reset can be seen.
    auto scrollAll = [&] {
        for (CTARVOView* view : splitter.Views())
            view->ScrollTo(QPoint(120, 700));
    };
    auto allAtOrigin = [&] {
        for (CTARVOView* view : splitter.Views())
            if (view->ScrollPosition() != QPoint(0, 0))
                return false;
        return true;
    };

    // A data edit that leaves the current case in its place keeps the scroll positions; one
    // that brings another case there starts at the top left.
    scrollAll();
    // A rejected data edit changes nothing, so the scroll is kept.
    WhenModal([](QWidget* modal) { qobject_cast<QDialog*>(modal)->reject(); });
    h.Frame().Action(ID_DATA_EDIT)->trigger();
    QCOMPARE(splitter.Views().front()->ScrollPosition(), QPoint(120, 700));
    WhenModal([](QWidget* modal) {
        auto* dialog = qobject_cast<CEditDlg*>(modal);
        QVERIFY(dialog != nullptr);
        // Before the edit, position 1 holds the current case "B". Moving it up brings "A" into
        // position 1, so the panes must go back to (0, 0).
        dialog->List()->setCurrentRow(1);
        QTest::mouseClick(dialog->Button(IDC_UP), Qt::LeftButton); // "上へ"
        QTest::mouseClick(dialog->Button(1), Qt::LeftButton);
    });
    h.Frame().Action(ID_DATA_EDIT)->trigger();
    QVERIFY(allAtOrigin());

    const QString path = h.TempFile(QStringLiteral("scroll.tarvo"));
    h.files.saveName = path;
    h.Frame().Action(ID_FILE_SAVE)->trigger();
    scrollAll();
    // New and Open both bring another case into view, so each has to reset every pane to the top
    // left.
    h.Frame().Action(ID_FILE_NEW)->trigger();
    QVERIFY(allAtOrigin());
    h.Press(ID_DATA_ADD);
    scrollAll();
    h.files.openName = path;
    h.Frame().Action(ID_FILE_OPEN)->trigger();
    QCOMPARE(h.Doc().GetCaseCount(), 2);
    QVERIFY(allAtOrigin());
}

void MainWindowTest::windowFitsTheScreen() {
    // Run on screens larger and smaller than the window.
    CAppHarness h;
    // The available geometry excludes task bars. The frame is 1150 x 900, bounded by that area,
    // and must lie inside it.
    const QRect available = h.Frame().screen()->availableGeometry();
    const QRect outer = h.Frame().frameGeometry();
    QCOMPARE(outer.size(), QSize(1150, 900).boundedTo(available.size()));
    QVERIFY(available.contains(outer));
    QStatusBar* status = h.Frame().statusBar();
    QVERIFY(status->isVisible());
    // The status bar's rect in global coordinates has to lie inside the available area, so it
    // stays on the screen.
    QVERIFY(available.contains(QRect(status->mapToGlobal(QPoint(0, 0)), status->size())));
    // The panel scrolls rather than being cut off at the bottom.
    QVERIFY(h.Panel().height() <= h.Frame().height());
}

void MainWindowTest::fittedWindowSizes_data() {
    QTest::addColumn<QSize>("available");
    QTest::addColumn<QMargins>("frame");
    QTest::addColumn<QSize>("client");
    // The client size is the outer 1150 x 900 bounded by the available area, minus the frame.
    // Margins 4, 30, 4, 4 give 1150 - 8 = 1142 and 900 - 34 = 866.
    QTest::newRow("large screen, no frame") << QSize(1600, 1200) << QMargins() << QSize(1150, 900);
    QTest::newRow("large screen, frame")
        << QSize(1920, 1080) << QMargins(4, 30, 4, 4) << QSize(1142, 866);
    // 1600 x 1200 at 150 %: 1066 x 800 device-independent pixels less a panel of 40.
    QTest::newRow("scaled small screen")
        << QSize(1066, 760) << QMargins(4, 30, 4, 4) << QSize(1058, 726);
    QTest::newRow("too short only") << QSize(1280, 720) << QMargins() << QSize(1150, 720);
    // 6 - 8 and 20 - 34 are negative, so the client size has to be clamped to 1 x 1.
    QTest::newRow("smaller than its frame") << QSize(6, 20) << QMargins(4, 30, 4, 4) << QSize(1, 1);
}

void MainWindowTest::fittedWindowSizes() {
    QFETCH(QSize, available);
    QFETCH(QMargins, frame);
    QFETCH(QSize, client);
    QCOMPARE(FittedClientSize(QSize(1150, 900), available, frame), client);
    // A window that reaches beyond the area moves back into it, its corner first.
    const QRect area(QPoint(0, 40), available);
    const QRect outer(QPoint(300, 500), client.grownBy(frame));
    const QPoint at = FittedOuterPosition(outer, area);
    QVERIFY(area.contains(at));
    // Only a window that fits must lie inside in full. The 1 x 1 row grows to 9 x 35, larger than
    // 6 x 20, so for it only the corner is checked.
    if (outer.width() <= area.width() && outer.height() <= area.height())
        QVERIFY(area.contains(QRect(at, outer.size())));
}

void MainWindowTest::dragScrollsTheSheet() {
    CAppHarness h;
    h.Press(ID_DATA_ADD);
    CTARVOView* view = h.Frame().Splitter().ActiveView();
    QWidget* area = view->viewport();
    QCOMPARE(area->cursor().shape(), Qt::OpenHandCursor);
    // The sheet follows the mouse: dragging up by 120 scrolls down by 120.
    QTest::mousePress(area, Qt::LeftButton, {}, QPoint(200, 300));
    QCOMPARE(area->cursor().shape(), Qt::ClosedHandCursor);
    QTest::mouseMove(area, QPoint(200, 180));
    // The press at y 300 and the move to y 180 drag up by 120, so the scroll goes down by 120.
    QCOMPARE(view->ScrollPosition(), QPoint(0, 120));
    // Beyond the top the scroll stops at 0.
    QTest::mouseMove(area, QPoint(260, 500));
    QCOMPARE(view->ScrollPosition(), QPoint(0, 0));
    QTest::mouseRelease(area, Qt::LeftButton, {}, QPoint(260, 500));
    QCOMPARE(area->cursor().shape(), Qt::OpenHandCursor);
    // The scroll area ends at 2500 pixels.
    view->ScrollTo(QPoint(0, 100000));
    // Any request past the end is clamped to the range end less the viewport height.
    QCOMPARE(view->ScrollPosition().y(), 2500 - area->height());
}

// Run also at 125, 150 and 200 %: the view shows every text of the window's part of the sheet,
// pixel for pixel as the same part drawn on an image of the window's device pixels, down to
// its lower third.
void MainWindowTest::sheetTextAtEveryScale() {
    CAppHarness h;
    h.Press(ID_DATA_ADD);
    CTARVOView* view = h.Frame().Splitter().ActiveView();
    QWidget* area = view->viewport();
    CRTData& c = *h.Doc().GetCase(0);
    // At each scroll position the grab must equal a reference drawn by DrawScreenView at the
    // viewport's logical DPI and shifted by the scroll. Copying the device pixel ratio makes the
    // reference use device pixels at every scale.
    for (int y : {0, 600, 1100}) {
        view->ScrollTo(QPoint(0, y));
        // Both images are RGB32, so the == compares pixels and not formats.
        const QImage shown = area->grab().toImage().convertToFormat(QImage::Format_RGB32);
        QImage expected(shown.size(), QImage::Format_RGB32);
        expected.setDevicePixelRatio(shown.devicePixelRatio());
        expected.fill(Qt::white);
        QPainter painter(&expected);
        painter.translate(-view->ScrollPosition());
        DrawScreenView(painter, area->logicalDpiX(), area->logicalDpiY(), c, h.Doc().BarTable(),
                       h.Doc().m_nFontSize);
        painter.end();
        QVERIFY2(shown == expected, qPrintable(QStringLiteral("scrolled to %1").arg(y)));
        // More than 1 % ink in the lower third shows that the text reaches the bottom of the view.
        const QRect lowerThird(0, shown.height() * 2 / 3, shown.width(), shown.height() / 3);
        QVERIFY(Ink(shown, lowerThird) > 0.01);
    }
}

void MainWindowTest::scrollRangeFollowsTheSheet_data() {
    QTest::addColumn<double>("kh1");
    QTest::addColumn<double>("kh2");
    QTest::addColumn<bool>("phiEntered");
    QTest::newRow("no seismic level") << 0.0 << 0.0 << true;
    QTest::newRow("both levels") << 0.2 << 0.25 << true;
    QTest::newRow("large level only") << 0.0 << 0.25 << true;
    QTest::newRow("KA given: section 7 is one line") << 0.2 << 0.25 << false;
}

// The scroll range reaches just past the last row of the sheet: nothing drawn lies beyond it,
// and no more than a few lines of white follow it. A sheet without section 7 keeps the range
// of 2500 pixels.
void MainWindowTest::scrollRangeFollowsTheSheet() {
    QFETCH(double, kh1);
    QFETCH(double, kh2);
    QFETCH(bool, phiEntered);
    CAppHarness h;
    h.Press(ID_DATA_ADD);
    CRTData& c = *h.Doc().GetCase(0);
    c.m_kh1 = kh1;
    c.m_kh2 = kh2;
    // m_bPhiInput holds an int, so the bool is written as 1 or 0.
    c.m_bPhiInput = phiEntered ? 1 : 0;
    // The case members were written directly, so the views have to be updated before the scroll
    // range is read.
    h.Frame().UpdateAllViews();
    CTARVOView* view = h.Frame().Splitter().ActiveView();
    // The maximum scroll plus the viewport height is the full height of the scroll range.
    const int end = view->verticalScrollBar()->maximum() + view->viewport()->height();

    // An image four scroll heights tall leaves room below, so no drawing is cut off before its
    // lowest ink is found.
    QImage tall(kScrollWidth, 4 * kScrollHeight, QImage::Format_RGB32);
    tall.fill(Qt::white);
    QPainter painter(&tall);
    DrawScreenView(painter, 96, 96, c, h.Doc().BarTable(), h.Doc().m_nFontSize);
    painter.end();
    const int lowest = LowestInk(tall);
    QVERIFY(lowest > 0);
    if (kh1 == 0 && kh2 == 0) {
        QCOMPARE(end, kScrollHeight);
        return;
    }
    // One line in pixels at 96 DPI is the font size times 96 / 72 in integer arithmetic; 12 points
    // give 16 pixels.
    const int line = h.Doc().m_nFontSize * 96 / 72;
    // The range has to end below the lowest ink and no further than the larger of kScrollHeight
    // and three lines past that ink.
    QVERIFY2(lowest < end && end <= std::max(kScrollHeight, lowest + 3 * line),
             qPrintable(QStringLiteral("last ink %1, range end %2").arg(lowest).arg(end)));
}

// Home and End go to the top and the bottom keeping the horizontal position; with Ctrl also
// to the left edge.
void MainWindowTest::homeAndEndKeys() {
    CAppHarness h;
    h.Press(ID_DATA_ADD);
    // With kh1 set, the sheet grows past kScrollHeight, which the next checks confirm, so End has
    // room to go.
    h.Doc().GetCase(0)->m_kh1 = 0.2;
    h.Frame().UpdateAllViews();
    CTARVOView* view = h.Frame().Splitter().ActiveView();
    view->setFocus();
    const int bottom = view->verticalScrollBar()->maximum();
    const int right = view->horizontalScrollBar()->maximum();
    QVERIFY(bottom > kScrollHeight);
    // The horizontal range has to exceed 40, so that the start x 40 of each step can be reached.
    QVERIFY(right > 40);
    struct Step {
        Qt::Key key;
        Qt::KeyboardModifiers modifiers;
        QPoint from;
        QPoint to;
    };
    const Step steps[] = {
        {Qt::Key_End, Qt::NoModifier, {40, 300}, {40, bottom}},
        {Qt::Key_Home, Qt::NoModifier, {40, 300}, {40, 0}},
        {Qt::Key_End, Qt::ControlModifier, {40, 300}, {0, bottom}},
        {Qt::Key_Home, Qt::ControlModifier, {40, 300}, {0, 0}},
        {Qt::Key_Home, Qt::ShiftModifier, {40, 300}, {40, 300}},
    };
    for (const Step& step : steps) {
        view->ScrollTo(step.from);
        QTest::keyClick(view, step.key, step.modifiers);
        QCOMPARE(view->ScrollPosition(), step.to);
    }
}

// 開く starts in the folder of the document's file, else of the most recent file; 名前を付けて
// 保存 of an untitled document proposes its name in that folder.
void MainWindowTest::fileDialogsStartInTheFolderOfTheLastFile() {
    QByteArray settings;
    {
        CAppHarness h;
        // TempFile gives a path in the harness's temporary area, and mkpath creates the "walls"
        // folder there.
        QVERIFY(QDir().mkpath(h.TempFile(QStringLiteral("walls"))));
        const QString saved = h.TempFile(QStringLiteral("walls/east.tarvo"));
        h.Press(ID_DATA_ADD);
        h.files.saveName = saved;
        h.Frame().Action(ID_FILE_SAVE_AS)->trigger();
        h.Frame().Action(ID_FILE_OPEN)->trigger();
        // The record keeps the start folder of each open dialog; the last one must be the folder
        // of the file just saved.
        QCOMPARE(h.files.openFolders.back(), QFileInfo(saved).absolutePath());
        // Saved again under another name: the dialog offers the document's own path.
        h.files.saveName.clear();
        h.Frame().Action(ID_FILE_SAVE_AS)->trigger();
        QCOMPARE(h.files.proposals.back(), QFileInfo(saved).absoluteFilePath());
        h.Frame().Action(ID_APP_EXIT)->trigger();
        QFile file(h.SettingsPath());
        QVERIFY(file.open(QIODevice::ReadOnly));
        // The raw settings bytes are handed to the next harness as the content of its settings
        // file.
        settings = file.readAll();
    }
    // The next run, untitled: the folder of the most recent file.
    CAppHarness h({}, settings);
    QVERIFY(!h.App().RecentFiles().Files().isEmpty());
    const QString folder = QFileInfo(h.App().RecentFiles().Files().first()).absolutePath();
    h.Frame().Action(ID_FILE_OPEN)->trigger();
    QCOMPARE(h.files.openFolders.back(), folder);
    h.Press(ID_DATA_ADD);
    h.Frame().Action(ID_FILE_SAVE_AS)->trigger();
    // Save As for an untitled document proposes App().Title() plus ".tarvo" in the folder of the
    // most recent file.
    QCOMPARE(h.files.proposals.back(),
             QDir(folder).filePath(h.App().Title() + QStringLiteral(".tarvo")));
}

void MainWindowTest::pictures() {
    CAppHarness h;
    const QImage start = Snapshot(h.Frame(), QStringLiteral("main-picture"));
    CTARVOView* view = h.Frame().Splitter().ActiveView();
    // The viewport's rect is measured in frame coordinates, the same ones as the grabbed frame
    // image.
    const QRect viewRect(view->mapTo(&h.Frame(), QPoint(0, 0)), view->viewport()->size());
    QVERIFY(Ink(start, viewRect) > 0.02); // the explanation picture is drawn

    h.Press(ID_DATA_ADD);
    const QImage sheet = Snapshot(h.Frame(), QStringLiteral("main-sheet"));
    QVERIFY(Ink(sheet, viewRect) > 0.02);
    // After an add the sheet replaces the picture, so the two grabs must differ.
    QVERIFY(sheet != start);
    const QRect panelRect(h.Panel().mapTo(&h.Frame(), QPoint(0, 0)), h.Panel().size());
    // The panel must lie wholly to the left of the view.
    QVERIFY(panelRect.right() < viewRect.left());
}

// QTEST_MAIN creates the application and runs the slots in declaration order. The .moc include is
// needed because the class with Q_OBJECT is declared in this file.
QTEST_MAIN(MainWindowTest)
#include "MainWindowTest.moc"
