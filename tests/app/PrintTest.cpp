// Printing and preview through the document's page plan, and the shell's small parts: the
// command line, the frame of the explanation picture, the settings file and the recent-file
// names.
#include "AppHarness.h"
#include "app/CommandLine.h"
#include "app/CommandTable.h"
#include "app/InputPanel.h"
#include "app/MainFrame.h"
#include "app/ManualPicture.h"
#include "app/PageSetupDialog.h"
#include "app/PreviewPane.h"
#include "app/RawUtf8.h"
#include "app/RecentFileList.h"
#include "app/SettingsFile.h"
#include "app/SheetView.h"
#include "app/ViewSplitter.h"
#include "doc/TARVODoc.h"

#include <QAbstractButton>
#include <QAction>
#include <QApplication>
#include <QComboBox>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QGroupBox>
#include <QImage>
#include <QLabel>
#include <QLineEdit>
#include <QPageSetupDialog>
#include <QPrintDialog>
#include <QPrintPreviewWidget>
#include <QRegularExpression>
#include <QScrollBar>
#include <QStandardPaths>
#include <QStatusBar>
#include <QTabWidget>
#include <QTemporaryDir>
#include <QTest>
#include <QToolBar>
#include <QToolButton>

#include <algorithm>
#include <fstream>

namespace {

// Three cases marked 1, 0, 1 for printing.
void AddMarkedCases(CAppHarness& h) {
    // Each add is taken to leave the new case as m_nCurrent, so the marks land on the first,
    // second and third case in turn. Two of the three cases are marked; the tests below expect
    // four printed or previewed pages from this set.
    for (int mark : {1, 0, 1}) {
        h.Press(ID_DATA_ADD);
        h.Doc().GetCase(h.Doc().m_nCurrent)->m_bPrint = mark;
    }
    // The marks were written straight into the cases, so the frame's command states are refreshed
    // before any test triggers a command.
    h.Frame().UpdateCommandUI();
}

// Counts page objects by the exact marker with its newline. The page-tree entry "/Type /Pages" is
// therefore not counted, because its next byte is 's'. Returns -1 when the file cannot be opened,
// for example when the job never wrote it.
int PdfPages(const QString& path) {
    QFile file(path);
    if (!file.open(QIODevice::ReadOnly))
        return -1;
    return static_cast<int>(file.readAll().count("/Type /Page\n"));
}

// A PDF text string as the writer stores it: UTF-16, big-endian, with its byte order mark.
QByteArray PdfText(const QString& text) {
    // The opening parenthesis starts a PDF literal string; the two bytes after it are the byte
    // order mark. Each UTF-16 unit is then written high byte first: 'T' (0x0054) gives 0x00 then
    // 0x54.
    QByteArray bytes("(\xfe\xff");
    for (QChar c : text) {
        bytes.append(static_cast<char>(c.unicode() >> 8));
        bytes.append(static_cast<char>(c.unicode() & 0xff));
    }
    // The closing parenthesis ends the literal, so the result can be searched for right after a
    // key such as "/Title ".
    return bytes + ")";
}

} // namespace

// A Qt Test class: each private slot runs as one test, and a slot ending in _data supplies the
// rows for the slot of the same name.
class PrintTest : public QObject {
    Q_OBJECT

private slots:
    void previewInTheWindow();
    void previewToolbarSaysWhatTheMenusSay();
    void previewDrawsTextAtEveryScale();
    void printDialogOffersThePdfBesideTheDocument();
    void seismicCaseTakesAThirdPage();
    void nothingMarkedForPrinting_data();
    void nothingMarkedForPrinting();
    void pdfCarriesTitleAndCreator();
    void pageSetupOffersNoMarginsNorOrientation_data();
    void pageSetupOffersNoMarginsNorOrientation();
    void printAndPageDialogsSpeakJapanese();
    void printedPagesFollowThePagePlan();
    void commandLine_data();
    void commandLine();
    void svgFrame_data();
    void svgFrame();
    void explanationPictureBesideTheProgram();
    void abbreviatedPaths_data();
    void abbreviatedPaths();
    void settingsFileKeepsSectionNames();
    void settingsFileBesideTheProgramOrInTheUsersFolder();
    void rawUtf8_data();
    void rawUtf8();
    void settingsFileKeepsPathsThatAreNotUtf8();
    void settingsFileThatCannotBeWrittenIsSaidOnce();
    void settingsFileIsWrittenOnlyWhenTheRecentListChanges();
};

void PrintTest::previewInTheWindow() {
    // The settings text must outlive the first harness. The inner block ends that harness before
    // the second one is built from the text.
    QString settings;
    {
        CAppHarness h;
        AddMarkedCases(h);
        CMainFrame& frame = h.Frame();
        CPreviewPane& preview = frame.Preview();
        QCOMPARE(preview.Pages(), 0); // nothing in the settings file yet
        // Opening the preview hides the input panel and the splitter, and shows the preview pane
        // in their place.
        frame.Action(ID_FILE_PRINT_PREVIEW)->trigger();
        QVERIFY(frame.IsPreviewOpen());
        QVERIFY(h.Panel().isHidden());
        QVERIFY(frame.Splitter().isHidden());
        QVERIFY(!preview.isHidden());
        QStringList texts;
        // The loop relies on the action ids from Print to Close being consecutive; the comparison
        // below then expects exactly seven texts.
        for (int i = CPreviewPane::Print; i <= CPreviewPane::Close; ++i)
            texts << preview.Action(i)->text();
        QCOMPARE(texts, (QStringList{"印刷(&P)...", "次ページ(&N)", "前ページ(&V)", "2 ページ(&T)",
                                     "拡大(&I)", "縮小(&O)", "閉じる(&C)"}));
        // Two marked cases give four pages. The preview starts on page 1 at the smallest zoom, so
        // Previous and ZoomOut start disabled.
        QCOMPARE(preview.PageCount(), 4);
        QCOMPARE(preview.CurrentPage(), 1);
        QVERIFY(!preview.Action(CPreviewPane::Previous)->isEnabled());
        QVERIFY(!preview.Action(CPreviewPane::ZoomOut)->isEnabled());
        // The document's commands wait until the preview is closed.
        QVERIFY(!frame.Action(ID_DATA_ADD)->isEnabled());
        // Exit stays available while the document's own commands are disabled.
        QVERIFY(frame.Action(ID_APP_EXIT)->isEnabled());

        // Page Down and Page Up page through, up to the last page.
        QWidget* focus = QApplication::focusWidget();
        // Keys are sent to whatever widget holds focus, so the preview must have taken focus
        // inside its pane.
        QVERIFY(focus != nullptr && preview.isAncestorOf(focus));
        // The fourth Page Down on the last page leaves it at 4, so paging stops there and does not
        // wrap around.
        for (int page : {2, 3, 4, 4}) {
            QTest::keyClick(focus, Qt::Key_PageDown);
            QCOMPARE(preview.CurrentPage(), page);
        }
        QVERIFY(!preview.Action(CPreviewPane::Next)->isEnabled());
        QTest::keyClick(focus, Qt::Key_PageUp);
        QCOMPARE(preview.CurrentPage(), 3);
        // Two pages side by side: the switch then offers one page; the last pair ends it.
        preview.Action(CPreviewPane::OnePageTwoPages)->trigger();
        // The choice of one or two pages is kept in Pages(). With page 3 current, pages 3 and 4
        // form the last pair, so Next turns off.
        QCOMPARE(preview.Pages(), 2);
        QCOMPARE(preview.Action(CPreviewPane::OnePageTwoPages)->text(),
                 QStringLiteral("1 ページ(&O)"));
        QVERIFY(!preview.Action(CPreviewPane::Next)->isEnabled());
        // Each zoom step doubles the whole page.
        auto* pages = preview.findChild<QPrintPreviewWidget*>();
        // The factor at the first zoom step is the reference. Two steps reach four times it, and
        // ZoomIn then turns off, so step 2 is the highest.
        const qreal whole = pages->zoomFactor();
        preview.Action(CPreviewPane::ZoomIn)->trigger();
        QCOMPARE(pages->zoomFactor(), 2 * whole);
        preview.Action(CPreviewPane::ZoomIn)->trigger();
        QCOMPARE(preview.ZoomStep(), 2);
        QCOMPARE(pages->zoomFactor(), 4 * whole);
        QVERIFY(!preview.Action(CPreviewPane::ZoomIn)->isEnabled());
        // Stepping back to step 1 gives the screenshot a middle zoom; the picture is only saved
        // under screenshots in the working folder and never compared.
        preview.Action(CPreviewPane::ZoomOut)->trigger();
        QCOMPARE(preview.ZoomStep(), 1);
        QImage picture = frame.grab().toImage();
        QDir().mkpath(QStringLiteral("screenshots"));
        picture.save(QStringLiteral("screenshots/preview.png"));

        // Escape closes the preview and brings back the panel, the splitter and the document's
        // commands.
        QTest::keyClick(focus, Qt::Key_Escape);
        QVERIFY(!frame.IsPreviewOpen());
        QVERIFY(!h.Panel().isHidden());
        QVERIFY(!frame.Splitter().isHidden());
        QVERIFY(frame.Action(ID_DATA_ADD)->isEnabled());
        // Exiting writes the settings file. It is read back while the harness still exists, and it
        // must record the two-page choice made above.
        frame.Action(ID_APP_EXIT)->trigger();
        QFile file(h.SettingsPath());
        QVERIFY(file.open(QIODevice::ReadOnly));
        settings = QString::fromUtf8(file.readAll());
    }
    QVERIFY2(settings.contains(QStringLiteral("[Settings]\nPreviewPages=2\n")),
             qPrintable(settings));

    // The setting is read at the start: the next preview opens with two pages.
    CAppHarness h({}, settings.toUtf8());
    QCOMPARE(h.Frame().Preview().Pages(), 2);
    AddMarkedCases(h);
    h.Frame().Action(ID_FILE_PRINT_PREVIEW)->trigger();
    QCOMPARE(h.Frame().Preview().Action(CPreviewPane::OnePageTwoPages)->text(),
             QStringLiteral("1 ページ(&O)"));
    h.Frame().Preview().Action(CPreviewPane::Close)->trigger();
    QVERIFY(!h.Frame().IsPreviewOpen());
}

// Every button of the preview's toolbar shows its command's text without the mnemonic mark, the
// "..." of the print command included, as in the menus.
void PrintTest::previewToolbarSaysWhatTheMenusSay() {
    CAppHarness h;
    AddMarkedCases(h);
    h.Frame().Action(ID_FILE_PRINT_PREVIEW)->trigger();
    CPreviewPane& preview = h.Frame().Preview();
    auto* toolBar = preview.findChild<QToolBar*>();
    QVERIFY(toolBar != nullptr);
    for (int i = CPreviewPane::Print; i <= CPreviewPane::Close; ++i) {
        QAction* action = preview.Action(i);
        auto* button = qobject_cast<QToolButton*>(toolBar->widgetForAction(action));
        QVERIFY(button != nullptr);
        // Removing '&' only drops the mark: "印刷(&P)..." becomes "印刷(P)...", so the parenthesized
        // letter stays on the button.
        QCOMPARE(button->text(), QString(action->text()).remove(QLatin1Char('&')));
    }
    const QString print = preview.Action(CPreviewPane::Print)->text();
    QVERIFY(print.endsWith(QStringLiteral(")...")));
    // The menu text may carry a shortcut after a tab. section() keeps only the part before it,
    // which must equal the preview's print text.
    QCOMPARE(print, h.Frame().Action(ID_FILE_PRINT)->text().section(QLatin1Char('\t'), 0, 0));
    // The switch between one and two pages keeps its button in step.
    preview.Action(CPreviewPane::OnePageTwoPages)->trigger();
    // After the switch its text becomes the one-page offer, and the button must follow without
    // being rebuilt.
    QCOMPARE(
        qobject_cast<QToolButton*>(
            toolBar->widgetForAction(preview.Action(CPreviewPane::OnePageTwoPages)))
            ->text(),
        QString(preview.Action(CPreviewPane::OnePageTwoPages)->text()).remove(QLatin1Char('&')));
}

// Run also at 125, 150 and 200 %: the previewed page holds text down to its lower third.
void PrintTest::previewDrawsTextAtEveryScale() {
    CAppHarness h;
    AddMarkedCases(h);
    h.Frame().Action(ID_FILE_PRINT_PREVIEW)->trigger();
    auto* pages = h.Frame().Preview().findChild<QPrintPreviewWidget*>();
    QVERIFY(pages != nullptr);
    for (int page : {1, 2}) {
        // Lets the preview widget repaint after the page change before it is grabbed.
        QApplication::processEvents();
        const QImage shot = pages->grab().toImage().convertToFormat(QImage::Format_RGB32);
        // The page is the white area of the picture.
        QRect paper;
        // The page is taken as the bounding rectangle of every pure-white pixel, so any white
        // outside the paper would widen it.
        for (int y = 0; y < shot.height(); ++y)
            for (int x = 0; x < shot.width(); ++x)
                if (shot.pixel(x, y) == qRgb(255, 255, 255))
                    paper |= QRect(x, y, 1, 1);
        // A height over 100 pixels shows that a page was actually found in the picture.
        QVERIFY(paper.height() > 100);
        int ink = 0;
        // The scan starts two thirds down the paper: with top 10 and height 900 it runs from row
        // 610 and stops before bottom(). Pixels with gray below 128 count as ink.
        for (int y = paper.top() + paper.height() * 2 / 3; y < paper.bottom(); ++y)
            for (int x = paper.left(); x <= paper.right(); ++x)
                ink += qGray(shot.pixel(x, y)) < 128 ? 1 : 0;
        QVERIFY2(ink > 200, qPrintable(QStringLiteral("page %1: %2").arg(page).arg(ink)));
        // On the second pass this moves on to page 3, which is never checked.
        h.Frame().Preview().Action(CPreviewPane::Next)->trigger();
    }
}

// The print dialog offers, for printing to a PDF file, the document's name in its folder.
void PrintTest::printDialogOffersThePdfBesideTheDocument() {
    CAppHarness h;
    AddMarkedCases(h);
    QVERIFY(QDir().mkpath(h.TempFile(QStringLiteral("walls"))));
    // Saving under a new folder gives the document a name and place for the print dialog to build
    // on.
    h.files.saveName = h.TempFile(QStringLiteral("walls/east.tarvo"));
    h.Frame().Action(ID_FILE_SAVE)->trigger();
    QStringList offered;
    // The handler looks at the modal dialog that the print command opens. It keeps every line edit
    // ending in .pdf and then rejects the dialog, so nothing is printed.
    WhenModal([&](QWidget* modal) {
        auto* dialog = qobject_cast<QPrintDialog*>(modal);
        QVERIFY(dialog != nullptr);
        for (QLineEdit* edit : dialog->findChildren<QLineEdit*>())
            if (edit->text().endsWith(QStringLiteral(".pdf")))
                offered << edit->text();
        dialog->reject();
    });
    h.Frame().Action(ID_FILE_PRINT)->trigger();
    // Exactly one offer is expected: the same folder and base name, with .pdf in place of .tarvo,
    // as an absolute path.
    QCOMPARE(
        offered,
        QStringList{QFileInfo(h.TempFile(QStringLiteral("walls/east.pdf"))).absoluteFilePath()});
    QVERIFY(!QFile::exists(offered.first()));
}

// A case that asks for seismic checks adds its third page to the preview, and the view's scroll
// range grows to show its section 7).
void PrintTest::seismicCaseTakesAThirdPage() {
    CAppHarness h;
    AddMarkedCases(h);
    CMainFrame& frame = h.Frame();
    QScrollBar* scroll = frame.Splitter().ActiveView()->verticalScrollBar();
    // The scroll range of the view before any seismic values are set; both later checks measure
    // against it.
    const int plain = scroll->maximum();
    // Nonzero m_kh1 and m_kh2 on the first case are what this test takes as asking for seismic
    // checks. The preview then grows from four to five pages.
    h.Doc().GetCase(0)->m_kh1 = 0.2;
    h.Doc().GetCase(0)->m_kh2 = 0.25;
    frame.UpdateAllViews();
    frame.Action(ID_FILE_PRINT_PREVIEW)->trigger();
    QVERIFY(frame.IsPreviewOpen());
    QCOMPARE(frame.Preview().PageCount(), 5);
    frame.Preview().Action(CPreviewPane::Close)->trigger();
    // The view still shows the current case, the last one added, which has no seismic values, so
    // its range is unchanged.
    QCOMPARE(scroll->maximum(), plain);
    h.Doc().m_nCurrent = 0;
    frame.UpdateAllViews();
    // Section 7) adds its own length, less than 2500 pixels for each level.
    QVERIFY(scroll->maximum() > plain + 1000);
    QVERIFY(scroll->maximum() < plain + 2 * 2500);
}

void PrintTest::nothingMarkedForPrinting_data() {
    // The value 0 stands for the direct print route through PrintDirect rather than a frame
    // action.
    QTest::addColumn<int>("command"); // 0: quick print
    QTest::newRow("print") << int(ID_FILE_PRINT);
    QTest::newRow("preview") << int(ID_FILE_PRINT_PREVIEW);
    QTest::newRow("quick print") << 0;
}

void PrintTest::nothingMarkedForPrinting() {
    QFETCH(int, command);
    CAppHarness h;
    AddMarkedCases(h);
    // Clears every mark, including the two set by AddMarkedCases.
    for (int i = 0; i < h.Doc().GetCaseCount(); ++i)
        h.Doc().GetCase(i)->m_bPrint = 0;
    QTemporaryDir dir;
    QPrinter& device = h.Frame().Printer().Printer();
    device.setOutputFormat(QPrinter::PdfFormat);
    // Any job that ran despite the empty set would leave this PDF behind, which the check below
    // would catch.
    device.setOutputFileName(dir.filePath(QStringLiteral("none.pdf")));
    if (command == 0)
        QVERIFY(h.Frame().Printer().PrintDirect()); // nothing to print is no failure
    else
        h.Frame().Action(command)->trigger();
    // Each of the three routes must give exactly one warning with this text, and no PDF, no
    // preview and no hidden panel.
    QCOMPARE(h.messages.shown.size(), size_t(1));
    QCOMPARE(QString::fromStdWString(h.messages.shown[0].text),
             QStringLiteral("印刷するデータがありません。"));
    QCOMPARE(h.messages.shown[0].icon, MessageIcon::Warning);
    QVERIFY(!QFile::exists(device.outputFileName()));
    QVERIFY(!h.Frame().IsPreviewOpen());
    QVERIFY(!h.Panel().isHidden());
}

void PrintTest::pdfCarriesTitleAndCreator() {
    CAppHarness h;
    AddMarkedCases(h);
    // The PDF's title must be the document's file name with its extension, here a non-ASCII one.
    h.files.saveName = h.TempFile(QStringLiteral("東擁壁.tarvo"));
    h.Frame().Action(ID_FILE_SAVE)->trigger();
    QPrinter& device = h.Frame().Printer().Printer();
    device.setOutputFormat(QPrinter::PdfFormat);
    device.setOutputFileName(h.TempFile(QStringLiteral("meta.pdf")));
    QVERIFY(h.Frame().Printer().PrintDirect());
    QFile file(device.outputFileName());
    QVERIFY(file.open(QIODevice::ReadOnly));
    const QByteArray pdf = file.readAll();
    // PdfText turns both expected strings into the UTF-16 byte form, so the check matches the
    // bytes in the file directly.
    QVERIFY(pdf.contains("/Title " + PdfText(QStringLiteral("東擁壁.tarvo"))));
    QVERIFY(pdf.contains("/Creator " + PdfText(QStringLiteral("TARVO"))));
}

void PrintTest::printAndPageDialogsSpeakJapanese() {
    // The harness is created first so that both dialogs below are built with the program's
    // translations installed.
    CAppHarness h; // the program's translations
    QPrinter printer(QPrinter::HighResolution);
    QPrintDialog print(&printer);
    QPageSetupDialog setup(&printer);
    for (QDialog* dialog : {static_cast<QDialog*>(&print), static_cast<QDialog*>(&setup)}) {
        // Gathers the window title, labels, button texts and tooltips, group titles, tab titles
        // and the duplex choices of each dialog.
        QStringList texts{dialog->windowTitle()};
        for (QLabel* label : dialog->findChildren<QLabel*>())
            texts << label->text();
        for (QAbstractButton* button : dialog->findChildren<QAbstractButton*>())
            texts << button->text() << button->toolTip();
        for (QGroupBox* group : dialog->findChildren<QGroupBox*>())
            texts << group->title();
        for (QTabWidget* tabs : dialog->findChildren<QTabWidget*>())
            for (int i = 0; i < tabs->count(); ++i)
                texts << tabs->tabText(i);
        for (QComboBox* combo : dialog->findChildren<QComboBox*>())
            if (combo->objectName() == QStringLiteral("duplex"))
                for (int i = 0; i < combo->count(); ++i)
                    texts << combo->itemText(i);
        // Every text has Japanese in it, but for the button that browses for a file and OK.
        static const QRegularExpression japanese(QStringLiteral("[\\x{3000}-\\x{9fff}]"));
        for (const QString& text : texts) {
            // Empty texts, such as buttons without a tooltip, are skipped along with the two
            // allowed exceptions.
            if (text.isEmpty() || text == QStringLiteral("...") || text == QStringLiteral("OK"))
                continue;
            QVERIFY2(text.contains(japanese), qPrintable(text));
        }
    }
}

void PrintTest::pageSetupOffersNoMarginsNorOrientation_data() {
    QTest::addColumn<bool>("whileShown"); // through the hider that watches dialogs being shown
    QTest::newRow("printer setup") << false;
    QTest::newRow("printer properties of the print dialog") << true;
}

void PrintTest::pageSetupOffersNoMarginsNorOrientation() {
    QFETCH(bool, whileShown);
    QPrinter printer;
    QPageSetupDialog dialog(&printer);
    if (whileShown) {
        // The hider lives only in this block, and the dialog is shown while it exists, so the
        // hiding has to happen as the dialog is shown.
        const CIneffectiveSetupHider hider;
        dialog.show();
    } else {
        HideIneffectiveSetup(dialog);
    }
    // Each control is looked up by object name. A missing control fails the check as much as a
    // visible one.
    for (const char* hidden : {"topMargin", "leftMargin", "portrait", "landscape"}) {
        QWidget* control = dialog.findChild<QWidget*>(QLatin1String(hidden));
        // isVisibleTo works whether or not the dialog is on screen, which covers the row where it
        // is never shown.
        QVERIFY2(control != nullptr && !control->isVisibleTo(&dialog), hidden);
    }
    QWidget* paper = dialog.findChild<QWidget*>(QStringLiteral("pageSizeCombo"));
    QVERIFY(paper != nullptr && paper->isVisibleTo(&dialog));
    dialog.hide();
}

void PrintTest::printedPagesFollowThePagePlan() {
    CAppHarness h;
    AddMarkedCases(h);
    QTemporaryDir dir;
    CSheetPrinter& printer = h.Frame().Printer();
    QPrinter& device = printer.Printer();
    device.setOutputFormat(QPrinter::PdfFormat);

    device.setOutputFileName(dir.filePath(QStringLiteral("all.pdf")));
    QVERIFY(printer.PrintDirect());
    // The direct print gives the same four pages as the preview, without opening it.
    QCOMPARE(PdfPages(device.outputFileName()), 4);
    QVERIFY(!h.Panel().isHidden());

    // A range beyond the last page is cut at it.
    device.setOutputFileName(dir.filePath(QStringLiteral("range.pdf")));
    // Pages 3 to 9 of a four-page plan are cut to 3 and 4, so two pages are written.
    QVERIFY(printer.PrintPages(device, 3, 9));
    QCOMPARE(PdfPages(device.outputFileName()), 2);

    // A job that cannot start is reported.
    device.setOutputFileName(dir.filePath(QStringLiteral("no/such/folder/x.pdf")));
    QVERIFY(!printer.PrintDirect());
    QCOMPARE(h.messages.shown.size(), size_t(1));
    QCOMPARE(QString::fromStdWString(h.messages.shown[0].text),
             QStringLiteral("印刷ジョブを開始できませんでした。"));
}

void PrintTest::commandLine_data() {
    QTest::addColumn<QStringList>("arguments");
    QTest::addColumn<int>("action");
    QTest::addColumn<QString>("file");
    QTest::addColumn<QString>("printer");
    // Switches start with '/' or '-' in either case and may come after the file name. "/pt" keeps
    // only the printer name, not the driver or port. Without a printer it falls back to a plain
    // print, and a switch with no file, like "/dde", starts a new document.
    QTest::newRow("nothing") << QStringList{} << int(CCommandLineInfo::FileNew) << QString()
                             << QString();
    QTest::newRow("absolute path")
        << QStringList{"/home/a/壁.tarvo"} << int(CCommandLineInfo::FileOpen) << "/home/a/壁.tarvo"
        << QString();
    QTest::newRow("print") << QStringList{"/p", "a.tarvo"} << int(CCommandLineInfo::FilePrint)
                           << "a.tarvo" << QString();
    QTest::newRow("print, switch after the name")
        << QStringList{"a.tarvo", "-P"} << int(CCommandLineInfo::FilePrint) << "a.tarvo"
        << QString();
    QTest::newRow("print to") << QStringList{"/pt", "a.tarvo", "Office", "drv", "port"}
                              << int(CCommandLineInfo::FilePrintTo) << "a.tarvo"
                              << "Office";
    QTest::newRow("print to without printer")
        << QStringList{"/pt", "a.tarvo"} << int(CCommandLineInfo::FilePrint) << "a.tarvo"
        << QString();
    QTest::newRow("switch without file")
        << QStringList{"/p"} << int(CCommandLineInfo::FileNew) << QString() << QString();
    QTest::newRow("dde") << QStringList{"/dde"} << int(CCommandLineInfo::FileNew) << QString()
                         << QString();
}

void PrintTest::commandLine() {
    QFETCH(QStringList, arguments);
    QFETCH(int, action);
    QFETCH(QString, file);
    QFETCH(QString, printer);
    // The parsed action is compared as an int, together with the file name and the printer name.
    const CCommandLineInfo info = ParseCommandLine(arguments);
    QCOMPARE(int(info.action), action);
    QCOMPARE(info.file, file);
    QCOMPARE(info.printer, printer);
}

void PrintTest::svgFrame_data() {
    // The frame is given in hundredths of a millimetre: 160mm gives 16000, and 1in, 72pt and 96
    // plain or px pixels all give 2540. Percentages, a missing side or a zero side give an invalid
    // QSize().
    QTest::addColumn<QString>("size");
    QTest::addColumn<QSize>("frame");
    QTest::newRow("millimetres") << "width=\"160mm\" height=\"128mm\"" << QSize(16000, 12800);
    QTest::newRow("centimetres") << "width=\"1.5cm\" height=\"2cm\"" << QSize(1500, 2000);
    QTest::newRow("inches") << "width=\"1in\" height=\"0.5in\"" << QSize(2540, 1270);
    QTest::newRow("points") << "width=\"72pt\" height=\"36pt\"" << QSize(2540, 1270);
    QTest::newRow("pixels, 96 to the inch") << "width=\"96\" height=\"48px\"" << QSize(2540, 1270);
    QTest::newRow("percent") << "width=\"100%\" height=\"100%\"" << QSize();
    QTest::newRow("missing height") << "width=\"10mm\"" << QSize();
    QTest::newRow("zero") << "width=\"0mm\" height=\"10mm\"" << QSize();
}

void PrintTest::svgFrame() {
    QFETCH(QString, size);
    QFETCH(QSize, frame);
    // Only the root element's size attributes vary between rows; the rectangle inside is the same
    // in every row.
    const QString svg =
        QStringLiteral("<?xml version=\"1.0\"?><svg xmlns=\"http://www.w3.org/2000/svg\" ") + size +
        QStringLiteral("><rect width=\"1\" height=\"1\"/></svg>");
    QCOMPARE(SvgFrame(svg.toUtf8()), frame);
}

void PrintTest::explanationPictureBesideTheProgram() {
    const CManualPicture picture(TARVO_BIN_DIR "/manual.svg");
    QVERIFY(!picture.IsNull());
    // 160 x 128 mm, shown at 1.27 times: 0.01 mm x 96 / 2000 pixels.
    QCOMPARE(picture.Target(96, 96), QRect(50, 0, 768, 614));
    // An empty path and a file that is not SVG both give a null picture.
    QVERIFY(CManualPicture(std::filesystem::path()).IsNull());
    QVERIFY(CManualPicture(TARVO_BIN_DIR "/reinf.txt").IsNull());
}

void PrintTest::abbreviatedPaths_data() {
    QTest::addColumn<QString>("path");
    QTest::addColumn<QString>("shown");
    // The limit is 30 characters. A path of exactly 30 is kept whole. In the long path "/.../"
    // plus walls/2024/east.tarvo makes 26 characters, while keeping projects as well would make
    // 35. A file name of 38 characters is shown alone, even though it is over the limit.
    QTest::newRow("short") << "/home/a/b.tarvo"
                           << "/home/a/b.tarvo";
    QTest::newRow("exactly 30") << "/home/abcdefghijklmnop/x.tarvo"
                                << "/home/abcdefghijklmnop/x.tarvo";
    QTest::newRow("long") << "/home/user/projects/walls/2024/east.tarvo"
                          << "/.../walls/2024/east.tarvo";
    QTest::newRow("long file name") << "/home/a/an-extremely-long-file-name-here.tarvo"
                                    << "an-extremely-long-file-name-here.tarvo";
}

void PrintTest::abbreviatedPaths() {
    QFETCH(QString, path);
    QFETCH(QString, shown);
    QCOMPARE(AbbreviatePath(path, 30), shown);
}

void PrintTest::settingsFileKeepsSectionNames() {
    QTemporaryDir dir;
    const QString path = dir.filePath(QStringLiteral("tarvo.ini"));
    CRecentFileList written(kRecentFileCount);
    // Adding 1, 2, 3 and then 1 again moves the repeated name to the top instead of listing it
    // twice, so the order becomes 1, 3, 2.
    for (const char* name : {"/a/1.tarvo", "/a/2.tarvo", "/a/日本語 3.tarvo", "/a/1.tarvo"})
        written.Add(QString::fromUtf8(name));
    {
        // The settings object is ended with the block, before the file is read back.
        auto settings = OpenSettings(path);
        written.Write(*settings);
        settings->setValue(QStringLiteral("Settings/PreviewPages"), 2);
    }
    QFile file(path);
    QVERIFY(file.open(QIODevice::ReadOnly));
    // Section names keep their spaces, non-ASCII names are written as UTF-8, and each section ends
    // with a blank line.
    QCOMPARE(QString::fromUtf8(file.readAll()),
             QStringLiteral("[Recent File List]\nFile1=/a/1.tarvo\nFile2=/a/日本語 3.tarvo\n"
                            "File3=/a/2.tarvo\n\n[Settings]\nPreviewPages=2\n\n"));

    auto settings = OpenSettings(path);
    CRecentFileList read(kRecentFileCount);
    read.Read(*settings);
    QCOMPARE(read.Files(), written.Files());
    QCOMPARE(settings->value(QStringLiteral("Settings/PreviewPages")).toInt(), 2);
}

void PrintTest::rawUtf8_data() {
    QTest::addColumn<QByteArray>("bytes");
    // The count is the number of single bytes the decoder cannot read as UTF-8, each kept as one
    // escape unit. Every row must still encode back to the same bytes.
    QTest::addColumn<int>("escaped"); // bytes kept as they stand
    QTest::newRow("ASCII") << QByteArray("/home/a.tarvo") << 0;
    QTest::newRow("Japanese and a four-byte character")
        << QByteArray("\xe5\xa3\x81\xf0\x9f\x98\x80") << 0;
    // 0x95 leads no sequence; 0xC7 leads one that "." breaks off.
    QTest::newRow("Shift-JIS") << QByteArray("\x95\xc7.tarvo") << 2;
    QTest::newRow("Latin-1") << QByteArray("caf\xe9") << 1;
    // Both bytes after 'a' start a sequence that never finishes, so both are escaped.
    QTest::newRow("cut-off sequence at the end") << QByteArray("a\xe5\xa3") << 2;
    QTest::newRow("overlong slash") << QByteArray("\xc0\xaf") << 2;
    QTest::newRow("encoded surrogate") << QByteArray("\xed\xb2\x80") << 3;
    QTest::newRow("beyond U+10FFFF") << QByteArray("\xf4\x90\x80\x80") << 4;
}

void PrintTest::rawUtf8() {
    QFETCH(QByteArray, bytes);
    QFETCH(int, escaped);
    const QString text = DecodeRawUtf8(bytes);
    QCOMPARE(EncodeRawUtf8(text), bytes);
    // Units from 0xDC80 to 0xDCFF are how the decoder holds a byte it could not read. Their count
    // must equal the row's figure.
    const auto kept = std::count_if(text.begin(), text.end(), [](QChar c) {
        return c.unicode() >= 0xDC80 && c.unicode() <= 0xDCFF;
    });
    QCOMPARE(int(kept), escaped);
    // With nothing escaped, the text must equal a standard UTF-8 decode; the four-byte character
    // becomes a surrogate pair in both.
    if (escaped == 0)
        QCOMPARE(text, QString::fromUtf8(bytes));
}

void PrintTest::settingsFileKeepsPathsThatAreNotUtf8() {
    // A file named in another encoding (Shift-JIS "壁"), beside one named in UTF-8.
    QTemporaryDir dir;
    const QByteArray folder = QFile::encodeName(dir.path());
    const QByteArray foreign = folder + "/\x95\xc7.tarvo";
    // The settings are built as raw bytes, so the foreign name is never passed through QString
    // before the program reads it.
    const QByteArray settings = "[Recent File List]\nFile1=" + foreign + "\nFile2=" + folder +
                                "/\xe5\xa3\x81.tarvo\n\n[Settings]\nPreviewPages=1\n\n";
    {
        // The foreign name opens the file that carries it.
        CAppHarness writer;
        writer.Press(ID_DATA_ADD);
        std::vector<std::uint8_t> bytes = writer.Doc().SaveToBytes();
        // The byte path goes straight to std::ofstream, so the file carries exactly the foreign
        // name.
        std::ofstream out(foreign.toStdString(), std::ios::binary);
        out.write(reinterpret_cast<const char*>(bytes.data()), std::streamsize(bytes.size()));
    }
    QByteArray written;
    {
        CAppHarness h({}, settings);
        QCOMPARE(h.App().RecentFiles().Files().size(), 2);
        // Opening the first recent entry must find the file under its foreign name and load its
        // one case without any message.
        h.Frame().Action(ID_FILE_MRU_FILE1)->trigger();
        QVERIFY(h.messages.shown.empty());
        QCOMPARE(h.Doc().GetCaseCount(), 1);
        h.Frame().Action(ID_APP_EXIT)->trigger();
        QFile file(h.SettingsPath());
        QVERIFY(file.open(QIODevice::ReadOnly));
        written = file.readAll();
    }
    // The file after exit must be byte for byte the same, so both names and their order come
    // through unchanged.
    QCOMPARE(written, settings);
}

void PrintTest::settingsFileThatCannotBeWrittenIsSaidOnce() {
    // The false third argument gives a settings file that cannot be written, as the status bar
    // message checked below bears out.
    CAppHarness h({}, {}, false);
    QStatusBar* status = h.Frame().statusBar();
    QVERIFY2(status->currentMessage().startsWith(QStringLiteral("設定ファイル ")),
             qPrintable(status->currentMessage()));
    QVERIFY(status->currentMessage().contains(h.SettingsPath()));
    // Clearing the status bar lets a second report show up in the check that follows.
    status->clearMessage();
    // Saving adds a recent file, which cannot be written either: nothing is said again, and
    // the program runs on.
    h.Press(ID_DATA_ADD);
    h.files.saveName = h.TempFile(QStringLiteral("w.tarvo"));
    h.Frame().Action(ID_FILE_SAVE)->trigger();
    // The save itself succeeds. The in-memory recent list holds the new entry even though it
    // cannot be stored.
    QVERIFY(QFile::exists(h.files.saveName));
    QCOMPARE(status->currentMessage(), QString());
    QCOMPARE(h.App().RecentFiles().Files().size(), 1);
    QVERIFY(h.messages.shown.empty());

    // A writable one is not reported.
    CAppHarness writable;
    // A harness built with the defaults shows no status message at startup.
    QCOMPARE(writable.Frame().statusBar()->currentMessage(), QString());
}

// Saving or opening the file that already heads the recent list changes nothing to keep: the
// settings file is not rewritten (each rewrite flushes the disk).
void PrintTest::settingsFileIsWrittenOnlyWhenTheRecentListChanges() {
    CAppHarness h;
    h.Press(ID_DATA_ADD);
    h.files.saveName = h.TempFile(QStringLiteral("w.tarvo"));
    h.Frame().Action(ID_FILE_SAVE)->trigger();
    QVERIFY(QFile::exists(h.SettingsPath()));
    // The file is removed so that any later rewrite would show up as it reappearing.
    QVERIFY(QFile::remove(h.SettingsPath()));
    h.Frame().Action(ID_FILE_SAVE)->trigger();
    // Saving again and opening the same file keep it at the head of the list, so the file must
    // stay absent.
    QVERIFY(h.App().OpenDocumentFile(h.files.saveName));
    QVERIFY(!QFile::exists(h.SettingsPath()));
    // Another file heads the list: the settings file is written again.
    h.files.saveName = h.TempFile(QStringLiteral("v.tarvo"));
    h.Frame().Action(ID_FILE_SAVE_AS)->trigger();
    QVERIFY(QFile::exists(h.SettingsPath()));
    QVERIFY(h.messages.shown.empty());
}

void PrintTest::settingsFileBesideTheProgramOrInTheUsersFolder() {
    QTemporaryDir dir;
    // The settings file name comes from the program path: an extension such as .bin is replaced by
    // .ini, and .ini is added when there is none.
    QCOMPARE(SettingsFilePath(dir.filePath(QStringLiteral("tarvo"))),
             dir.filePath(QStringLiteral("tarvo.ini")));
    QCOMPARE(SettingsFilePath(dir.filePath(QStringLiteral("tarvo.bin"))),
             dir.filePath(QStringLiteral("tarvo.ini")));
    // A folder that cannot be written to (here: one that does not exist).
    const QString fallback = SettingsFilePath(QStringLiteral("/no/such/folder/tarvo"));
    // When the program's folder cannot be written to, the file goes to the user's configuration
    // folder from QStandardPaths.
    QCOMPARE(fallback, QStandardPaths::writableLocation(QStandardPaths::AppConfigLocation) +
                           QStringLiteral("/tarvo.ini"));
}

// QTEST_MAIN creates the application and runs every test slot. The .moc include is needed because
// the Q_OBJECT class is declared in this .cpp file.
QTEST_MAIN(PrintTest)
#include "PrintTest.moc"
