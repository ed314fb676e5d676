// The texts and check boxes of a form as a fill from a case leaves them, without any widget:
// what the case overview reads the panel's and the dialog's texts from.
#pragma once

#include "doc/DialogControls.h"

#include <map>
#include <string>

class CControlTexts : public IDialogControls {
public:
    std::wstring GetText(int id) const override { return Text(id); }
    // A text set again keeps the room of the one it replaces: a form filled for case after
    // case allocates only for its first.
    void SetText(int id, const std::wstring& text) override { m_texts[id] = text; }
    bool IsChecked(int id) const override;
    void SetCheck(int id, bool checked) override { m_checks[id] = checked; }

    // The text of the control, empty for one never set, without a copy.
    const std::wstring& Text(int id) const;

private:
    std::map<int, std::wstring> m_texts;
    std::map<int, bool> m_checks;
};
