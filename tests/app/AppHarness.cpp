/*
 * Drives the whole application in tests. Scripted file dialogs and a clipboard that can refuse
 * stand in for user interaction, and the harness prepares the settings file before it builds and
 * starts the application. Its helpers type into panel fields, read them back and press panel
 * buttons through real key and mouse events. WhenModal polls the event loop for a modal window,
 * runs an action on it, and fails the test if none appears or one stays open. The poll only runs
 * while events are processed, such as inside a dialog's own loop, so it must be armed before the
 * call that opens the dialog.
 */
#include "AppHarness.h"

#include "app/InputPanel.h"
#include "app/MainFrame.h"
#include "doc/PanelControls.h"
#include "doc/TARVODoc.h"

#include <QAbstractButton>
#include <QApplication>
#include <QClipboard>
#include <QComboBox>
#include <QDialog>
#include <QDir>
#include <QElapsedTimer>
#include <QFile>
#include <QFileInfo>
#include <QLineEdit>
#include <QTest>
#include <QTimer>

namespace {

// Used twice: as the wait for a modal window to appear, and as the wait for it to close after the
// action.
constexpr int kModalLimitMs = 5000;

} // namespace

// Records each call and returns the scripted name, whatever folder was proposed.
QString CScriptedFileDialogs::GetOpenFileName(QWidget*, const QString& folder) {
    ++opens;
    openFolders.push_back(folder);
    return openName;
}

QString CScriptedFileDialogs::GetSaveFileName(QWidget*, const QString& proposed) {
    proposals.push_back(proposed);
    return saveName;
}

// While heldElsewhere is set, SetText fails without touching the system clipboard.
bool CTestClipboard::SetText(const QString& text) {
    if (heldElsewhere)
        return false;
    QGuiApplication::clipboard()->setText(text);
    return true;
}

CAppHarness::CAppHarness(const QStringList& arguments, const QByteArray& settings,
                         bool settingsWritable) {
    // The program's fonts and translations, as at its start.
    static const bool uiDefaults = (InstallUiDefaults(), true);
    Q_UNUSED(uiDefaults);
    // The settings file's folder, or a plain file in its place.
    const QString folder = QFileInfo(SettingsPath()).path();
    if (settingsWritable) {
        QDir().mkpath(folder);
    } else {
        // A plain file at the folder's path makes creating the folder, and writing settings inside
        // it, fail. If a directory already stands there, the open fails and only a warning is
        // printed.
        QFile blocker(folder);
        if (!blocker.open(QIODevice::WriteOnly))
            qWarning("the settings folder could not be blocked");
    }
    // Empty settings write nothing, so any file already at the path stays as it is.
    if (!settings.isEmpty()) {
        QFile file(SettingsPath());
        if (!file.open(QIODevice::WriteOnly) || file.write(settings) < 0)
            qWarning("the settings file could not be written");
    }
    m_app = std::make_unique<CTARVOApp>(CAppServices{messages, files, shell, clipboard},
                                        std::filesystem::path(TARVO_BIN_DIR "/"), SettingsPath());
    startUp = m_app->InitInstance(arguments);
    // Only a start-up that shows the window waits for it to become active before keys are sent.
    if (startUp == CTARVOApp::StartUp::ShowWindow) {
        Frame().activateWindow();
        if (!QTest::qWaitForWindowActive(&Frame()))
            qWarning("the main window did not become active");
    }
}

CAppHarness::~CAppHarness() = default;

CMainFrame& CAppHarness::Frame() {
    return m_app->MainFrame();
}

CTARVODoc& CAppHarness::Doc() {
    return m_app->Document();
}

CInputPanel& CAppHarness::Panel() {
    return Frame().Panel();
}

void CAppHarness::Type(int controlId, const QString& text) {
    QWidget* control = Panel().Control(controlId);
    // An editable combo box is typed into through its line edit; a non-editable one has none and
    // ends in the warning.
    QLineEdit* edit = qobject_cast<QLineEdit*>(control);
    if (auto* combo = qobject_cast<QComboBox*>(control))
        edit = combo->lineEdit();
    if (edit == nullptr) {
        qWarning("no field %d on the panel", controlId);
        return;
    }
    edit->setFocus();
    // The old text is removed by a Delete key press after selecting all, so the field sees the
    // clearing as user input.
    edit->selectAll();
    QTest::keyClick(edit, Qt::Key_Delete);
    for (QChar c : text) {
        // QTest names keys for ASCII characters only; any other character arrives as text.
        if (c.unicode() < 0x80)
            QTest::keyClick(edit, static_cast<char>(c.unicode()));
        else
            QTest::sendKeyEvent(QTest::Click, edit, Qt::Key_unknown, QString(c), Qt::NoModifier);
    }
}

QString CAppHarness::Text(int controlId) {
    return QString::fromStdWString(Panel().Controls().GetText(controlId));
}

void CAppHarness::Press(int commandId) {
    QAbstractButton* button = Panel().Button(commandId);
    if (button == nullptr) {
        qWarning("no button for command %d on the panel", commandId);
        return;
    }
    QTest::mouseClick(button, Qt::LeftButton);
}

QString CAppHarness::Label() {
    return Text(IDC_INDEX);
}

void WhenModal(std::function<void(QWidget*)> action) {
    auto* poll = new QTimer;
    auto waited = std::make_shared<QElapsedTimer>();
    waited->start();
    QObject::connect(poll, &QTimer::timeout, [poll, waited, action] {
        QWidget* modal = QApplication::activeModalWidget();
        if (modal == nullptr) {
            // Five seconds without a modal window records a failure; the timer is then deleted on
            // the next event loop pass.
            if (waited->elapsed() > kModalLimitMs) {
                poll->deleteLater();
                QTest::qFail("no modal window opened", __FILE__, __LINE__);
            }
            return;
        }
        // The poll stops before the action runs, so an action that processes events cannot make
        // this handler run a second time.
        poll->stop();
        poll->deleteLater();
        action(modal);
        // The modal window is the context object, so the check is dropped if the window is
        // destroyed first. A window still visible after the limit fails the test and is closed so
        // the test does not hang.
        QTimer::singleShot(kModalLimitMs, modal, [modal] {
            if (!modal->isVisible())
                return;
            QTest::qFail("a modal window was left open", __FILE__, __LINE__);
            if (auto* dialog = qobject_cast<QDialog*>(modal))
                dialog->reject();
            else
                modal->close();
        });
    });
    // Checks every 10 ms.
    poll->start(10);
}
