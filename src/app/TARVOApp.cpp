/*
 * The application object: it owns the settings, the recent-file list, the document, the manual
 * picture and the main window, and carries out the File commands. InitInstance reads the settings,
 * creates the document and reads a command-line file or starts a new document before
 * CreateMainFrame, then either prints and finishes or shows the window. ReadDocument and
 * SaveDocument record the absolute path and add it to the recent list, which is written only when
 * it changed; ExitInstance writes the list and the preview page mode.
 */
#include "app/TARVOApp.h"

#include "app/CommandTable.h"
#include "app/DialogTranslations.h"
#include "app/FileDialogs.h"
#include "app/MainFrame.h"
#include "app/ManualPicture.h"
#include "app/PreviewPane.h"
#include "app/RawUtf8.h"
#include "app/SettingsFile.h"
#include "app/ViewSplitter.h"
#include "doc/ShellOpen.h"
#include "doc/TARVODoc.h"

#include <QApplication>
#include <QDir>
#include <QFileInfo>
#include <QIcon>
#include <QLibraryInfo>
#include <QStatusBar>
#include <QTranslator>

namespace {

const QString kUntitled = QStringLiteral("無題");
const QString kDefaultExtension = QStringLiteral(".tarvo");
const QString kSaveQuestion = QStringLiteral("%1 への変更を保存しますか?");
// Settings key of the preview's page mode, kept from one run to the next.
const QString kPreviewPagesKey = QStringLiteral("Settings/PreviewPages");

const QString kSettingsUnwritable =
    QStringLiteral("設定ファイル %1 に書き込めません。最近使ったファイルの一覧は保存されません。");

// The file's name as the system spells it, bytes that are not UTF-8 included.
std::filesystem::path FilePath(const QString& path) {
    return std::filesystem::path(EncodeRawUtf8(path).toStdString());
}

} // namespace

void InstallUiDefaults() {
    // Requests for the "MS UI Gothic" family fall back to the IPA Gothic fonts where it is not
    // installed.
    QFont::insertSubstitutions(QStringLiteral("MS UI Gothic"),
                               {QStringLiteral("IPAPGothic"), QStringLiteral("IPAGothic")});
    QApplication::setFont(QFont(QStringLiteral("MS UI Gothic"), 9));
    auto* translator = new QTranslator(qApp);
    // Qt's own Japanese translation is installed only when its file loads; otherwise that
    // translator stays unused.
    if (translator->load(QStringLiteral("qtbase_ja"),
                         QLibraryInfo::path(QLibraryInfo::TranslationsPath)))
        QApplication::installTranslator(translator);
    // Asked first: the texts that translation lacks.
    QApplication::installTranslator(new CDialogTranslations(qApp));
    QApplication::setWindowIcon(QIcon(QStringLiteral(":/icons/tarvo.svg")));
}

void CTARVOApp::CViewRelay::UpdateAllViews() {
    // The document's view updates go nowhere before the main window exists and after it is
    // destroyed.
    if (frame != nullptr)
        frame->UpdateAllViews();
}

CTARVOApp::CTARVOApp(const CAppServices& services, const std::filesystem::path& folder,
                     const QString& settingsPath)
    : m_services(services), m_folder(folder), m_optionDialog(services.messages),
      m_settings(OpenSettings(settingsPath)), m_recent(kRecentFileCount) {}

CTARVOApp::~CTARVOApp() {
    // The window goes first: it refers to the document and the picture.
    if (m_doc)
        m_doc->SetPanel(nullptr);
    m_views.frame = nullptr;
    m_frame.reset();
}

CTARVOApp::StartUp CTARVOApp::InitInstance(const QStringList& arguments) {
    m_recent.Read(*m_settings);
    // The list as read counts as written, so WriteRecentFiles writes nothing until the list
    // changes.
    m_recentWritten = m_recent.Files();
    // The preview page mode is 0 when the settings hold none.
    m_previewPages = m_settings->value(kPreviewPagesKey, 0).toInt();
    const CCommandLineInfo info = ParseCommandLine(arguments);

    // The document gets m_views, whose frame pointer is still null at this point.
    m_doc = std::make_unique<CTARVODoc>(
        CDocServices{m_services.messages, m_views, m_services.shell, m_optionDialog, m_editDialog},
        m_folder);
    m_picture = std::make_unique<CManualPicture>(m_doc->m_pathManual);
    // A file named on the command line is read before the main window exists.
    if (info.action == CCommandLineInfo::FileNew)
        m_doc->OnNewDocument();
    else if (!ReadDocument(info.file))
        return StartUp::Failed;
    CreateMainFrame();

    if (info.action == CCommandLineInfo::FilePrint || info.action == CCommandLineInfo::FilePrintTo)
        return PrintFromCommandLine(info) ? StartUp::Finished : StartUp::Failed;
    m_frame->OnDocumentChanged();
    m_frame->show();
    // The check comes after the frame exists, since the report goes to its status bar.
    if (!IsSettingsFileWritable(m_settings->fileName()))
        ReportSettingsUnwritable();
    return StartUp::ShowWindow;
}

void CTARVOApp::CreateMainFrame() {
    m_frame = std::make_unique<CMainFrame>(*this, *m_doc, *m_picture, m_services.messages);
    // The preview's page mode of the last run is restored on the new frame.
    m_frame->Preview().SetPages(m_previewPages);
    m_views.frame = m_frame.get();
    m_doc->SetPanel(&m_frame->Panel().Controls());
    // The panel refresh that the document skips while there is no main window. After a
    // file was read the panel shows its current case, so that "再計算" does not overwrite
    // that case with the values of a new one.
    m_doc->FillPanelDefaults();
    m_doc->FillPanel(m_doc->GetCase(m_doc->m_nCurrent));
    m_doc->UpdateIndexLabel();
}

bool CTARVOApp::PrintFromCommandLine(const CCommandLineInfo& info) {
    if (info.action == CCommandLineInfo::FilePrintTo)
        m_frame->Printer().Printer().setPrinterName(info.printer);
    return m_frame->Printer().PrintDirect();
}

void CTARVOApp::WriteRecentFiles() {
    // Reopening the first file of the list leaves it as it is: no write, no flush of the disk.
    if (m_recent.Files() == m_recentWritten)
        return;
    // The snapshot is taken before writing, so a failed write is not tried again until the list
    // changes once more.
    m_recentWritten = m_recent.Files();
    m_recent.Write(*m_settings);
    m_settings->sync();
    if (m_settings->status() != QSettings::NoError)
        ReportSettingsUnwritable();
}

void CTARVOApp::ReportSettingsUnwritable() {
    // Reported at most once a run, and only once a main window exists to show it.
    if (m_settingsReported || !m_frame)
        return;
    m_settingsReported = true;
    m_frame->statusBar()->showMessage(kSettingsUnwritable.arg(m_settings->fileName()));
}

void CTARVOApp::ExitInstance() {
    // At exit the list is written whether or not it changed.
    m_recent.Write(*m_settings);
    // The page mode comes from the frame when one exists, otherwise the value read at start-up
    // stays.
    if (m_frame)
        m_previewPages = m_frame->Preview().Pages();
    m_settings->setValue(kPreviewPagesKey, m_previewPages);
    m_settings->sync();
}

QString CTARVOApp::Title() const {
    // The title shows only the file name, or "無題" without a path.
    return m_path.isEmpty() ? kUntitled : QFileInfo(m_path).fileName();
}

bool CTARVOApp::SaveModified() {
    if (!m_doc->IsModified())
        return true;
    // The save question names the full path, not only the file name.
    const QString name = m_path.isEmpty() ? kUntitled : m_path;
    switch (m_services.messages.AskSave(kSaveQuestion.arg(name).toStdWString())) {
    case SaveAnswer::Save:
        // Saving can fail or be cancelled in the Save As dialog; then false stops the command that
        // asked.
        return OnFileSave();
    case SaveAnswer::Discard:
        return true;
    case SaveAnswer::Cancel:
        break;
    }
    // Cancel answers false, so the new, open or reopen command is abandoned.
    return false;
}

void CTARVOApp::OnFileNew() {
    if (!SaveModified())
        return;
    m_doc->OnNewDocument();
    m_path.clear();
    m_frame->OnDocumentChanged();
    // Every pane scrolls back to the top-left corner for the new document.
    m_frame->Splitter().ScrollAllToOrigin();
}

QString CTARVOApp::LastFolder() const {
    // The file dialogs start in the current document's folder, else the first recent file's
    // folder, else nowhere in particular.
    if (!m_path.isEmpty())
        return QFileInfo(m_path).absolutePath();
    const QStringList& recent = m_recent.Files();
    return recent.isEmpty() ? QString() : QFileInfo(recent.first()).absolutePath();
}

QString CTARVOApp::ProposedPath(const QString& extension) const {
    const QString name = m_path.isEmpty() ? kUntitled : QFileInfo(m_path).completeBaseName();
    const QString folder = LastFolder();
    // For an untitled document with "/d/x.tarvo" first in the list, the proposal is "/d/無題.tarvo".
    return folder.isEmpty() ? name + extension : QDir(folder).filePath(name + extension);
}

void CTARVOApp::OnFileOpen() {
    const QString path = m_services.files.GetOpenFileName(m_frame.get(), LastFolder());
    if (!path.isEmpty())
        OpenDocumentFile(path);
}

bool CTARVOApp::OpenDocumentFile(const QString& path) {
    return SaveModified() && ReadDocument(path);
}

void CTARVOApp::OnFileMru(int index) {
    // An index outside the list is ignored before the save question is asked.
    if (index < 0 || index >= m_recent.Files().size() || !SaveModified())
        return;
    // A file that can no longer be read leaves the list.
    if (!ReadDocument(m_recent.Files()[index])) {
        // The entry is dropped only when the read fails, and the frame is refreshed for the
        // shorter list.
        m_recent.Remove(index);
        WriteRecentFiles();
        m_frame->OnDocumentChanged();
    }
}

bool CTARVOApp::ReadDocument(const QString& path) {
    // A failed read leaves the path and the recent list unchanged.
    if (!m_doc->OnOpenDocument(FilePath(path)))
        return false;
    m_path = QFileInfo(path).absoluteFilePath();
    m_recent.Add(m_path);
    // At start-up there is no frame yet: the added file is written by a later WriteRecentFiles or
    // at exit.
    if (m_frame) {
        WriteRecentFiles();
        m_frame->OnDocumentChanged();
        m_frame->Splitter().ScrollAllToOrigin();
    }
    return true;
}

bool CTARVOApp::OnFileSave() {
    return m_path.isEmpty() ? OnFileSaveAs() : SaveDocument(m_path);
}

bool CTARVOApp::OnFileSaveAs() {
    // Save As proposes the current path, or "無題" with the default extension in the last folder.
    const QString proposed = m_path.isEmpty() ? ProposedPath(kDefaultExtension) : m_path;
    const QString path = m_services.files.GetSaveFileName(m_frame.get(), proposed);
    // An empty path means the dialog was cancelled, which answers false.
    return !path.isEmpty() && SaveDocument(path);
}

bool CTARVOApp::SaveDocument(const QString& path) {
    // A failed save leaves the path and the recent list unchanged.
    if (!m_doc->OnSaveDocument(FilePath(path)))
        return false;
    m_path = QFileInfo(path).absoluteFilePath();
    m_recent.Add(m_path);
    WriteRecentFiles();
    m_frame->OnDocumentChanged();
    return true;
}
