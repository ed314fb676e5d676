#include "doc/PanelExchange.h"

#include "doc/InputFields.h"
#include "doc/NumberText.h"
#include "doc/PanelControls.h"
#include "model/Units.h"

#include <algorithm>
#include <cmath>
#include <string>

namespace {

const wchar_t kDefaultTitle[] = L"新規擁壁設計";
const wchar_t kPhiLabel[] = L"内部摩擦角(φ)";
const wchar_t kKALabel[] = L"土圧係数(KA)";

// KA in the friction field shows one decimal more than φ.
constexpr int kKAExtraDecimals = 1;

// The field's number as the panel shows it, into text.
void ShowNumber(std::wstring& text, const CInputField& f, double held, int decimals) {
    const double shown = ShownValue(held, f.unit);
    if (decimals == kGeneralDecimals)
        FormatGeneralInto(text, shown, 6);
    else
        FormatFixedInto(text, shown, decimals);
}

// A fresh panel shows the friction field with one decimal less than a stored case.
void Fill(IDialogControls& panel, const CRTData& rt, const std::wstring& title,
          int frictionDecimalsLess) {
    panel.SetText(IDC_TITLE, title);
    std::wstring text; // one for every number: its room is kept from field to field
    for (const CInputField& f : InputFields()) {
        if (f.form != InputForm::Panel)
            continue;
        switch (f.kind) {
        case InputKind::Number:
            ShowNumber(text, f, rt.*f.number, f.decimals);
            panel.SetText(f.control, text);
            break;
        case InputKind::Friction: {
            const bool phiInput = rt.PhiEntered();
            const int decimals = f.decimals - frictionDecimalsLess;
            panel.SetCheck(IDC_PHI_CHECK, phiInput);
            panel.SetText(IDC_PHI_LABEL, phiInput ? kPhiLabel : kKALabel);
            if (phiInput)
                ShowNumber(text, f, rt.*f.number, decimals);
            else
                FormatFixedInto(text, rt.m_KA, decimals + kKAExtraDecimals);
            panel.SetText(f.control, text);
            break;
        }
        case InputKind::BarDesignation:
            panel.SetText(f.control, rt.m_strBar[f.slot]);
            break;
        case InputKind::BarPitch:
            panel.SetText(f.control, FormatInteger(rt.m_nPitch[f.slot]));
            break;
        case InputKind::Flag:
            break;
        }
    }
}

double Number(const IDialogControls& panel, int id) {
    return ReadNumber(panel.GetText(id));
}

} // namespace

void FillPanelDefaults(IDialogControls& panel) {
    Fill(panel, CRTData(), kDefaultTitle, 1);
}

void FillPanel(IDialogControls& panel, const CRTData& rt) {
    Fill(panel, rt, rt.m_strTitle, 0);
}

void ReadPanel(const IDialogControls& panel, CRTData& rt) {
    rt.SetTitle(panel.GetText(IDC_TITLE));
    for (const CInputField& f : InputFields()) {
        if (f.form != InputForm::Panel)
            continue;
        switch (f.kind) {
        case InputKind::Number:
            rt.*f.number = StoredValue(Number(panel, f.control), f.unit);
            break;
        case InputKind::Friction:
            if (panel.IsChecked(IDC_PHI_CHECK)) {
                rt.m_bPhiInput = 1;
                rt.*f.number = StoredValue(Number(panel, f.control), f.unit);
            } else {
                rt.m_bPhiInput = 0;
                rt.m_KA = Number(panel, f.control);
            }
            break;
        case InputKind::BarDesignation:
            rt.m_strBar[f.slot] = panel.GetText(f.control);
            break;
        case InputKind::BarPitch:
            rt.m_nPitch[f.slot] = ReadInteger(panel.GetText(f.control));
            break;
        case InputKind::Flag:
            break;
        }
    }
}

void ConvertPhiField(IDialogControls& panel) {
    // The field still holds the quantity of the state before the click.
    double v = Number(panel, IDC_PHI);
    if (panel.IsChecked(IDC_PHI_CHECK)) {
        // KA to φ = 2 (45° - atan √KA). KA has no meaning below 0; a negative coefficient is
        // taken as 0, the value a field without a number gives, so the field shows 90.0.
        v = std::max(v, 0.0);
        panel.SetText(IDC_PHI_LABEL, kPhiLabel);
        panel.SetText(IDC_PHI,
                      FormatFixed((45 - std::atan(std::sqrt(v)) * kDegreesPerRadian) * 2, 1));
    } else {
        // φ to KA = tan²(45° - φ/2).
        double t = std::tan((45 - v * 0.5) * kRadiansPerDegree);
        panel.SetText(IDC_PHI_LABEL, kKALabel);
        panel.SetText(IDC_PHI, FormatFixed(t * t, 3));
    }
}
