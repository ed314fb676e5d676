// The single document: the ordered list of wall cases, the current case, the page settings
// printing uses, and whether the view shows the input explanation picture or the sheet of
// the current case. It handles every command of the data menu and the two help commands, and
// reaches the program's windows only through the small interfaces it is given.
#pragma once

#include "doc/DialogControls.h"
#include "doc/EditDialog.h"
#include "doc/MessageSink.h"
#include "doc/OptionDialog.h"
#include "doc/ShellOpen.h"
#include "doc/UndoHistory.h"
#include "doc/ViewUpdate.h"
#include "model/BarTable.h"
#include "model/CaseFile.h"
#include "model/PagePlan.h"
#include "model/RTData.h"

#include <cstdint>
#include <filesystem>
#include <vector>

// What the document needs of the program around it.
struct CDocServices {
    IMessageSink& messages;
    IViewUpdate& views;
    IShellOpen& shell;
    IOptionDialog& optionDialog;
    IEditDialog& editDialog;
};

// Page margins in 0.01 mm (2540 per inch).
struct CMarginRect {
    int left = 0;
    int top = 0;
    int right = 0;
    int bottom = 0;
};

class CTARVODoc {
public:
    // Looks for the input explanation picture and loads the bar table, both from folder (the
    // executable's folder by default); a bar table that cannot be read is reported once and
    // the document is constructed all the same.
    explicit CTARVODoc(const CDocServices& services);
    CTARVODoc(const CDocServices& services, const std::filesystem::path& folder);

    // The input panel of the main window; none (the default) until that window exists. The
    // panel and the position label are left alone while there is none.
    void SetPanel(IDialogControls* panel) { m_pPanel = panel; }

    // New document: no case, default page settings, the picture on screen, the panel showing
    // the default case. Clears the modified flag.
    bool OnNewDocument();

    // Deletes every case; the current index and the settings stay as they are.
    void DeleteContents();

    // Opens a case file. On failure the message is shown and the document stays as it was.
    bool OnOpenDocument(const std::filesystem::path& path);
    // Saves the document; the file on disk is replaced only by a complete new file.
    bool OnSaveDocument(const std::filesystem::path& path);

    // The document as the bytes of a case file; building them changes nothing.
    std::vector<std::uint8_t> SaveToBytes() const;
    // The document from the bytes of a case file; it then shows the sheet and the panel is
    // refilled from the current case. Reading a file of zero bytes gives a document without
    // cases that keeps its page settings. A file that cannot be read is reported and leaves
    // the document as it was.
    bool LoadFromBytes(const std::vector<std::uint8_t>& bytes);

    bool IsModified() const { return m_bModified; }
    void SetModifiedFlag(bool modified = true) { m_bModified = modified; }

    // The panel shows the current case as stored, in its texts or in the values they give:
    // nothing typed is left unapplied. True without a panel or a current case.
    bool PanelShowsCurrent() const;
    // Before a command that would drop edits typed in the panel but not applied: asks
    // whether to apply them. Yes applies them as 再計算 does (values that fail the check stop
    // the command), No discards them (the panel shows the stored case again), Cancel stops
    // the command. True when the command may go on.
    bool ConfirmPanelApplied();

    // Undo and redo of every change of the document (再計算, 追加, 削除, detail settings,
    // data edit, an adopted design). The modified flag follows: back at the state last saved
    // or opened, the document is unmodified.
    bool CanUndo() const { return m_history.CanUndo(); }
    bool CanRedo() const { return m_history.CanRedo(); }
    void OnEditUndo();
    void OnEditRedo();

    int GetCaseCount() const { return static_cast<int>(m_arCases.size()); }
    const std::vector<CRTData>& Cases() const { return m_arCases; }
    // The case at index, or null when there is none.
    const CRTData* GetCase(int index) const;
    // Index of the current case, -1 for none; the current case or null.
    int CurrentIndex() const { return m_nCurrent; }
    const CRTData* CurrentCase() const { return GetCase(m_nCurrent); }
    // Whether the view shows the input explanation picture instead of the current sheet.
    bool ShowsManual() const { return m_bShowManual; }
    // The input explanation picture beside the program; empty when it is missing.
    const std::filesystem::path& ManualPath() const { return m_pathManual; }
    // Character height of the sheet in points.
    int FontSize() const { return m_nFontSize; }

    // Changes of the list as such: the panel, the views and the modified flag are left to
    // the caller. Appends a case; replaces the case at index (false, with no change, when there
    // is none); deletes the case at index (false, with no change, when index or the current
    // index is not a valid index); names the current index as it is, valid or not.
    void AppendCase(const CRTData& rt) { m_arCases.push_back(rt); }
    bool SetCase(int index, const CRTData& rt);
    bool RemoveCase(int index);
    void SetCurrentIndex(int index) { m_nCurrent = index; }
    // Shows the picture, or the current sheet, at the next repaint.
    void SetShowManual(bool show) { m_bShowManual = show; }
    // Keeps the current index within the list and writes "current / count" into the panel.
    void UpdateIndexLabel();

    // Page plan of printing: two pages for each case marked for printing; pages 1 and 2 show
    // the first marked case, 3 and 4 the second, and so on.
    int GetPrintPageCount() const;
    const CRTData* GetCaseForPage(int page) const;
    // The case of a printed page with the part of its sheet the page carries.
    CPlannedPage GetPlannedPage(int page) const;
    // The page settings as printing uses them and the case file carries them, with the
    // current index; applying them takes all of them over.
    CDocSettings GetSettings() const;
    void ApplySettings(const CDocSettings& settings);

    // The bar table loaded beside the program; every calculation of the document uses it.
    const CBarTable& BarTable() const { return m_barTable; }

    // The panel exchange through the main window's panel; without a panel nothing happens
    // and FillPanel reports false, as it does when it is given no case.
    void FillPanelDefaults();
    bool FillPanel(const CRTData* rt);
    void ReadPanel(CRTData& rt) const;

    // Commands.
    void OnDataAdd();
    void OnDataRecalc();
    void OnDataPrev();
    void OnDataNext();
    // Makes the case at index current as the previous and next commands do; an index outside
    // the list changes nothing.
    void OnDataGoTo(int index);
    void OnDataDelete();
    void OnDataDetail();
    void OnDataEdit();
    void OnHelpManual();
    void OnHelpReadme();
    void OnPhiCheck();

    // Adds a section found by the automatic design as a new last case, titled after the case it
    // was designed from, and makes it current: one step of the document.
    void AddDesignedCase(const CRTData& section);

    // Rebuilds the case list from the data edit dialog's choices: the chosen cases in the
    // chosen order with the chosen marks; cases not chosen are deleted. A case is taken once
    // at most and an index outside the list is passed over.
    void ApplyEditList(const std::vector<CEditChoice>& choices);

    // Enable rules of the commands, shared by menus, toolbar and panel buttons.
    bool OnUpdateFileSave() const;     // save and save as
    bool OnUpdateDataPrev() const;     // previous case
    bool OnUpdateDataNext() const;     // next case
    bool OnUpdateDataHasCases() const; // delete, data edit, recalculate, detail settings
    // The rule for any command id; commands without a rule are always enabled.
    bool IsCommandEnabled(int commandId) const;

private:
    // After the case list was read or written.
    void ShowStoredCurrent();
    void StepTo(int index);
    void ShowChangedList();
    void UpdateAllViews();
    CRTData* EditableCase(int index);

    // The settings the case file carries; a new document takes those of CDocSettings.
    int m_nFontSize;   // points
    int m_bDrawFrame;  // frame round each printed page
    int m_bPageNumber; // "P - n" on each printed page
    int m_nCurrent;    // index of the current case, -1 for none
    std::vector<CRTData> m_arCases;
    CMarginRect m_rcMargin;
    bool m_bShowManual = true;          // the view shows the picture instead of the sheet
    std::filesystem::path m_pathManual; // the input explanation picture; empty when missing

    // The document's state as undo keeps it, and the return to such a state.
    CDocState State() const;
    void Restore(const CDocState& state);
    // Keeps the state before a change for undo.
    void BeginChange() { m_history.Record(State()); }
    // The state now is the one on disk: opened, saved or new.
    void MarkSaved();
    // A case applied by a command takes the derived inputs of its calculation (δ, δw, θw,
    // KA, where its options derive them), as the detail settings show them.
    void TakeDerivedInputs(CRTData& c) const;

    CDocServices m_services;
    std::filesystem::path m_folder;
    IDialogControls* m_pPanel = nullptr;
    CBarTable m_barTable;
    CUndoHistory m_history;
    CDocState m_saved; // the state last opened, saved or begun new
    bool m_bModified = false;
};
