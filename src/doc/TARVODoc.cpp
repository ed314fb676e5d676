#include "doc/TARVODoc.h"

#include "calc/Calculate.h"
#include "design/AutoDesign.h"
#include "doc/Commands.h"
#include "doc/ControlTexts.h"
#include "doc/PanelControls.h"
#include "doc/PanelExchange.h"
#include "doc/VerdictSummary.h"
#include "model/BarTable.h"
#include "model/CaseFile.h"
#include "model/FileBytes.h"
#include "model/ModuleFolder.h"
#include "model/PagePlan.h"
#include "model/TextCodec.h"

#include <cwchar>
#include <string>
#include <utility>

namespace {

const wchar_t kDeleteQuestion[] = L"現在表示されているデータを削除します";
const wchar_t kUnappliedQuestion[] = L"入力値が反映されていません。再計算しますか？";

// The reason for a failed file operation (UTF-8) as a second line of the message.
std::wstring WithReason(const std::wstring& message, const std::string& reason) {
    return reason.empty() ? message : message + L"\n" + DecodeUtf8(reason);
}

} // namespace

CTARVODoc::CTARVODoc(const CDocServices& services) : CTARVODoc(services, GetModuleFolder()) {}

CTARVODoc::CTARVODoc(const CDocServices& services, const std::filesystem::path& folder)
    : m_services(services), m_folder(folder) {
    ApplySettings(CDocSettings{});
    std::error_code error;
    std::filesystem::path picture = m_folder / "manual.svg";
    if (std::filesystem::is_regular_file(picture, error))
        m_pathManual = picture;
    BarTableLoad table = LoadBarTable(m_folder / "reinf.txt");
    m_barTable = table.table;
    if (!table)
        ShowWarning(m_services.messages, kBarTableLoadFailedMessage);
    if (table.linesLeftOut)
        ShowWarning(m_services.messages, kBarTableLinesLeftOutMessage);
}

bool CTARVODoc::OnNewDocument() {
    DeleteContents();
    SetModifiedFlag(false);
    ApplySettings(CDocSettings{});
    m_bShowManual = true;
    if (m_pPanel) {
        FillPanelDefaults();
        UpdateIndexLabel();
    }
    m_history.Clear();
    MarkSaved();
    return true;
}

void CTARVODoc::DeleteContents() {
    m_arCases.clear();
}

bool CTARVODoc::OnOpenDocument(const std::filesystem::path& path) {
    std::vector<std::uint8_t> bytes;
    std::string reason;
    if (!ReadFileBytes(path, bytes, reason)) {
        ShowWarning(m_services.messages,
                    WithReason(CaseFileStatusMessage(CaseFileStatus::ReadFailure), reason));
        return false;
    }
    return LoadFromBytes(bytes);
}

bool CTARVODoc::OnSaveDocument(const std::filesystem::path& path) {
    const std::vector<std::uint8_t> bytes = SaveToBytes();
    // What was saved is what the panel shows next, whether or not the file could be written:
    // edits typed but not applied are dropped, and the current sheet is shown.
    ShowStoredCurrent();
    std::string reason;
    const SaveResult result = WriteFileAtomically(path, bytes, reason);
    if (result == SaveResult::Failed) {
        ShowWarning(m_services.messages, WithReason(kCaseFileSaveFailedMessage, reason));
        return false;
    }
    if (result == SaveResult::SavedFolderNotFlushed)
        ShowWarning(m_services.messages, WithReason(kSavedFolderNotFlushedMessage, reason));
    SetModifiedFlag(false);
    MarkSaved();
    return true;
}

std::vector<std::uint8_t> CTARVODoc::SaveToBytes() const {
    return WriteCaseFile(GetSettings(), m_arCases);
}

bool CTARVODoc::LoadFromBytes(const std::vector<std::uint8_t>& bytes) {
    // The file is read beside the open document, which is replaced only by a complete list.
    CDocSettings settings = GetSettings();
    std::vector<CRTData> cases;
    bool unreadableTail = false;
    CaseFileStatus status = ReadCaseFile(bytes, settings, cases, unreadableTail);
    if (status != CaseFileStatus::Ok) {
        ShowWarning(m_services.messages, CaseFileStatusMessage(status));
        return false;
    }
    DeleteContents();
    m_arCases = std::move(cases);
    ApplySettings(settings);
    ShowStoredCurrent();
    SetModifiedFlag(false);
    // Told once the document shows what was read; the file on disk is left as it is until the
    // user saves.
    if (unreadableTail)
        ShowWarning(m_services.messages, kCaseFileUnreadableTailMessage);
    m_history.Clear();
    MarkSaved();
    return true;
}

void CTARVODoc::ApplySettings(const CDocSettings& settings) {
    m_nFontSize = settings.nFontSize;
    m_nCurrent = settings.nCurrent;
    m_rcMargin = {settings.rcMargin[0], settings.rcMargin[1], settings.rcMargin[2],
                  settings.rcMargin[3]};
    m_bDrawFrame = settings.bDrawFrame;
    m_bPageNumber = settings.bPageNumber;
}

void CTARVODoc::ShowStoredCurrent() {
    m_bShowManual = false;
    if (m_nCurrent != -1)
        FillPanel(GetCase(m_nCurrent));
    UpdateIndexLabel();
}

const CRTData* CTARVODoc::GetCase(int index) const {
    return index >= 0 && index < GetCaseCount() ? &m_arCases[index] : nullptr;
}

// The case at index for the commands that change it, or null when there is none.
CRTData* CTARVODoc::EditableCase(int index) {
    return index >= 0 && index < GetCaseCount() ? &m_arCases[index] : nullptr;
}

bool CTARVODoc::SetCase(int index, const CRTData& rt) {
    CRTData* stored = EditableCase(index);
    if (!stored)
        return false;
    *stored = rt;
    return true;
}

bool CTARVODoc::RemoveCase(int index) {
    if (!GetCase(m_nCurrent) || !GetCase(index))
        return false;
    m_arCases.erase(m_arCases.begin() + index);
    return true;
}

void CTARVODoc::UpdateIndexLabel() {
    if (m_nCurrent >= GetCaseCount())
        m_nCurrent = GetCaseCount() - 1;
    if (!m_pPanel)
        return;
    wchar_t label[32];
    std::swprintf(label, sizeof label / sizeof label[0], L"%5i / %5i", m_nCurrent + 1,
                  GetCaseCount());
    m_pPanel->SetText(IDC_INDEX, label);
}

int CTARVODoc::GetPrintPageCount() const {
    return PrintPageCount(m_arCases);
}

const CRTData* CTARVODoc::GetCaseForPage(int page) const {
    return CaseForPage(m_arCases, page);
}

CPlannedPage CTARVODoc::GetPlannedPage(int page) const {
    return PlannedPage(m_arCases, page);
}

CDocSettings CTARVODoc::GetSettings() const {
    CDocSettings settings;
    settings.nFontSize = m_nFontSize;
    settings.nCurrent = m_nCurrent;
    settings.rcMargin[0] = m_rcMargin.left;
    settings.rcMargin[1] = m_rcMargin.top;
    settings.rcMargin[2] = m_rcMargin.right;
    settings.rcMargin[3] = m_rcMargin.bottom;
    settings.bDrawFrame = m_bDrawFrame;
    settings.bPageNumber = m_bPageNumber;
    return settings;
}

void CTARVODoc::FillPanelDefaults() {
    if (m_pPanel)
        ::FillPanelDefaults(*m_pPanel);
}

bool CTARVODoc::FillPanel(const CRTData* rt) {
    if (!m_pPanel || !rt)
        return false;
    ::FillPanel(*m_pPanel, *rt);
    return true;
}

void CTARVODoc::ReadPanel(CRTData& rt) const {
    if (m_pPanel)
        ::ReadPanel(*m_pPanel, rt);
}

void CTARVODoc::OnDataAdd() {
    if (!ConfirmPanelApplied())
        return;
    // With a current case the new case is a copy of it as last applied, not of what the
    // panel holds; only the first case comes from the panel.
    CRTData rt;
    if (m_nCurrent < 0)
        ReadPanel(rt);
    else if (const CRTData* current = GetCase(m_nCurrent))
        rt = *current;
    std::wstring messages = rt.Validate();
    if (!messages.empty()) {
        ShowWarning(m_services.messages, messages);
        return;
    }
    BeginChange();
    TakeDerivedInputs(rt);
    m_arCases.push_back(rt);
    m_bShowManual = false;
    m_nCurrent = GetCaseCount() - 1;
    UpdateIndexLabel();
    SetModifiedFlag();
    UpdateAllViews();
}

void CTARVODoc::AddDesignedCase(const CRTData& section) {
    if (!ConfirmPanelApplied())
        return;
    BeginChange();
    m_arCases.push_back(section);
    m_arCases.back().SetTitle(DesignedTitle(section.m_strTitle));
    TakeDerivedInputs(m_arCases.back());
    StepTo(GetCaseCount() - 1);
    SetModifiedFlag();
}

void CTARVODoc::OnDataRecalc() {
    CRTData* rt = EditableCase(m_nCurrent);
    if (!rt)
        return;
    // The panel's values are checked on a copy: values that fail the check leave the case as
    // it was (nothing is drawn, judged or saved from them), and the panel keeps the typed text
    // for correction.
    CRTData typed = *rt;
    ReadPanel(typed);
    std::wstring messages = typed.Validate();
    if (!messages.empty()) {
        ShowWarning(m_services.messages, messages);
        return;
    }
    BeginChange();
    *rt = typed;
    // One calculation gives the derived inputs the case takes and the verdict the status bar
    // says: the derived values are those the calculation used, so it would not change.
    const CDesignResult r = Calculate(*rt, m_barTable);
    ApplyDerivedInputs(*rt, r);
    m_bShowManual = false;
    SetModifiedFlag();
    UpdateAllViews();
    m_services.views.ShowStatus(RecalcStatusText(r));
}

void CTARVODoc::OnDataPrev() {
    if (m_nCurrent >= 1 && ConfirmPanelApplied())
        StepTo(m_nCurrent - 1);
}

void CTARVODoc::OnDataNext() {
    if (m_nCurrent < GetCaseCount() - 1 && ConfirmPanelApplied())
        StepTo(m_nCurrent + 1);
}

void CTARVODoc::OnDataGoTo(int index) {
    if (index >= 0 && index < GetCaseCount() && ConfirmPanelApplied())
        StepTo(index);
}

bool CTARVODoc::PanelShowsCurrent() const {
    const CRTData* current = GetCase(m_nCurrent);
    if (!m_pPanel || !current)
        return true;
    CControlTexts stored;
    ::FillPanel(stored, *current);
    if (stored.ShownBy(*m_pPanel))
        return true;
    // Texts written otherwise than the panel writes them ("150mm", "1.50") that give the stored
    // values are no edit either; the designations are trimmed as 再計算 trims them.
    CRTData typed = *current;
    ReadPanel(typed);
    typed.Validate();
    return typed == *current;
}

bool CTARVODoc::ConfirmPanelApplied() {
    if (PanelShowsCurrent())
        return true;
    switch (m_services.messages.Show(kAppTitle, kUnappliedQuestion, MessageIcon::Question,
                                     MessageButtons::YesNoCancel)) {
    case MessageAnswer::Yes:
        OnDataRecalc();
        return PanelShowsCurrent();
    case MessageAnswer::No:
        FillPanel(GetCase(m_nCurrent));
        return true;
    case MessageAnswer::Ok:
    case MessageAnswer::Cancel:
        break;
    }
    return false;
}

CDocState CTARVODoc::State() const {
    return {m_arCases, GetSettings()};
}

void CTARVODoc::Restore(const CDocState& state) {
    m_arCases = state.cases;
    ApplySettings(state.settings);
    if (m_nCurrent >= 0)
        m_bShowManual = false;
    if (!FillPanel(GetCase(m_nCurrent)))
        FillPanelDefaults();
    UpdateIndexLabel();
    SetModifiedFlag(State() != m_saved);
    UpdateAllViews();
}

void CTARVODoc::TakeDerivedInputs(CRTData& c) const {
    ApplyDerivedInputs(c, Calculate(c, m_barTable));
}

void CTARVODoc::MarkSaved() {
    m_saved = State();
}

void CTARVODoc::OnEditUndo() {
    if (m_history.CanUndo())
        Restore(m_history.Undo(State()));
}

void CTARVODoc::OnEditRedo() {
    if (m_history.CanRedo())
        Restore(m_history.Redo(State()));
}

void CTARVODoc::StepTo(int index) {
    m_nCurrent = index;
    m_bShowManual = false;
    FillPanel(GetCase(m_nCurrent));
    UpdateIndexLabel();
    UpdateAllViews();
}

void CTARVODoc::OnDataDelete() {
    if (!GetCase(m_nCurrent))
        return;
    if (!AskYesNo(m_services.messages, kDeleteQuestion))
        return;
    const CDocState before = State();
    if (!RemoveCase(m_nCurrent))
        return;
    m_history.Record(before);
    // The following case becomes current, or the new last one.
    ShowChangedList();
}

void CTARVODoc::OnDataDetail() {
    CRTData* rt = EditableCase(m_nCurrent);
    if (!rt)
        return;
    // The dialog shows the derived angles and KA the sheet prints; the case takes them, with
    // the dialog's values, only on OK.
    CRTData edited = *rt;
    TakeDerivedInputs(edited);
    if (EditOptions(edited, m_services.optionDialog)) {
        BeginChange();
        *rt = edited;
        TakeDerivedInputs(*rt);
        SetModifiedFlag();
        UpdateAllViews();
    }
}

void CTARVODoc::OnDataEdit() {
    std::vector<CEditEntry> entries;
    for (int i = 0; i < GetCaseCount(); ++i)
        entries.push_back({m_arCases[i].m_bPrint, i + 1, m_arCases[i].m_strTitle});
    std::vector<CEditChoice> choices;
    if (!m_services.editDialog.Run(entries, choices))
        return;
    BeginChange();
    ApplyEditList(choices);
    // The current index keeps its number: the case now standing there becomes current.
    ShowChangedList();
}

// After cases were deleted or reordered: the current index stays within the list and the
// panel shows the case it names; with no case left the panel keeps what it showed.
void CTARVODoc::ShowChangedList() {
    if (m_nCurrent >= GetCaseCount())
        m_nCurrent = GetCaseCount() - 1;
    FillPanel(GetCase(m_nCurrent));
    SetModifiedFlag();
    UpdateIndexLabel();
    UpdateAllViews();
}

void CTARVODoc::ApplyEditList(const std::vector<CEditChoice>& choices) {
    std::vector<CRTData> before = std::move(m_arCases);
    std::vector<bool> taken(before.size(), false);
    m_arCases.clear();
    for (const CEditChoice& choice : choices) {
        if (choice.index < 0 || choice.index >= static_cast<int>(before.size()) ||
            taken[choice.index])
            continue;
        taken[choice.index] = true;
        m_arCases.push_back(std::move(before[choice.index]));
        m_arCases.back().m_bPrint = choice.mark;
    }
}

void CTARVODoc::OnHelpManual() {
    m_bShowManual = true;
    UpdateAllViews();
}

void CTARVODoc::OnHelpReadme() {
    m_services.shell.OpenFile(m_folder / "readme.txt");
}

void CTARVODoc::OnPhiCheck() {
    if (!m_pPanel)
        return;
    ConvertPhiField(*m_pPanel);
    SetModifiedFlag();
}

bool CTARVODoc::OnUpdateFileSave() const {
    return !m_arCases.empty();
}

bool CTARVODoc::OnUpdateDataPrev() const {
    return m_nCurrent > 0;
}

bool CTARVODoc::OnUpdateDataNext() const {
    return m_nCurrent < GetCaseCount() - 1;
}

bool CTARVODoc::OnUpdateDataHasCases() const {
    return !m_arCases.empty();
}

bool CTARVODoc::IsCommandEnabled(int commandId) const {
    switch (commandId) {
    case ID_FILE_SAVE:
    case ID_FILE_SAVE_AS:
        return OnUpdateFileSave();
    case ID_DATA_PREV:
        return OnUpdateDataPrev();
    case ID_DATA_NEXT:
        return OnUpdateDataNext();
    case ID_DATA_DELETE:
    case ID_DATA_EDIT:
    case ID_DATA_RECALC:
    case ID_DATA_DETAIL:
        return OnUpdateDataHasCases();
    default:
        return true;
    }
}

void CTARVODoc::UpdateAllViews() {
    m_services.views.UpdateAllViews();
}
