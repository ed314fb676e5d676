/*
 * Builds the table of input descriptors shared by the panel exchange, the options dialog and the
 * case table's columns. Field fills the parts every descriptor has, and the Panel and Dialog
 * helpers add the members for their kind while the rest keep CInputField's defaults. InputFields
 * builds the list once and keeps it, InputFieldOf looks a descriptor up by control id, and
 * ShownValue and StoredValue convert between the case's units and the form's.
 */
#include "doc/InputFields.h"

#include "doc/OptionExchange.h"
#include "doc/PanelControls.h"
#include "model/Units.h"

namespace {

CInputField Field(const char* key, const wchar_t* label, InputForm form, int control,
                  InputKind kind) {
    // Members not set here keep their defaults, so number, flag, slot, shown and range stay empty
    // unless a helper sets them.
    CInputField f;
    f.key = key;
    f.label = label;
    f.form = form;
    f.control = control;
    f.kind = kind;
    return f;
}

CInputField PanelNumber(const char* key, const wchar_t* label, int control, double CRTData::*number,
                        InputUnit unit, int decimals) {
    CInputField f = Field(key, label, InputForm::Panel, control, InputKind::Number);
    f.number = number;
    f.unit = unit;
    f.decimals = decimals;
    return f;
}

// Lengths are held in metres and shown in centimetres with kGeneralDecimals, the shortest general
// form.
CInputField PanelLength(const char* key, const wchar_t* label, int control,
                        double CRTData::*number) {
    return PanelNumber(key, label, control, number, InputUnit::Centimetre, kGeneralDecimals);
}

// A bar field has no member pointer; kind says whether it is the designation or the pitch, and
// slot says which member's bar.
CInputField PanelBar(const char* key, const wchar_t* label, int control, InputKind kind, int slot) {
    CInputField f = Field(key, label, InputForm::Panel, control, kind);
    f.slot = slot;
    return f;
}

// Dialog numbers leave decimals at its default; range is empty unless one is passed.
CInputField DialogNumber(const char* key, const wchar_t* label, int control,
                         double CRTData::*number, double COptionValues::*shown,
                         InputUnit unit = InputUnit::AsHeld,
                         std::optional<CInputRange> range = std::nullopt) {
    CInputField f = Field(key, label, InputForm::Dialog, control, InputKind::Number);
    f.number = number;
    f.shown = shown;
    f.unit = unit;
    f.range = range;
    return f;
}

CInputField DialogFlag(const char* key, const wchar_t* label, int control, int CRTData::*flag,
                       int COptionValues::*shownFlag) {
    CInputField f = Field(key, label, InputForm::Dialog, control, InputKind::Flag);
    f.flag = flag;
    f.shownFlag = shownFlag;
    return f;
}

std::vector<CInputField> AllFields() {
    using U = InputUnit;
    // φ is built by hand because its kind is Friction, not Number, though it is still read through
    // number in degrees with two decimals.
    CInputField friction = Field("phi", L"φ(°)", InputForm::Panel, IDC_PHI, InputKind::Friction);
    friction.number = &CRTData::m_phi;
    friction.unit = U::Degree;
    friction.decimals = 2;
    // Both bounds are inclusive, e.g. a safety factor limit is accepted from 1 to 5.
    const CInputRange unitWeight{0, 999}, safety{1, 5}, kh{0, 1}, ru{1, 10};
    // This flag has no int member of its own; it is held as a bit of m_nOptions, and
    // ShownOptionValues and EditOptions test optionBit before flag, so the null flag pointer is
    // never read.
    CInputField surcharge = DialogFlag("surchargeNotResisting", kSurchargeNotResistingLabel,
                                       IDC_CHECK_SURCHARGE_NOT_RESISTING, nullptr,
                                       &COptionValues::m_bSurchargeNotResisting);
    surcharge.optionBit = CASE_OPTION_SURCHARGE_NOT_RESISTING;
    using O = COptionValues;
    // The order of this list is the order of the case table's input columns, so moving an entry
    // moves a column.
    return {
        PanelLength("H1", L"H1(cm)", IDC_H1, &CRTData::m_H1),
        PanelLength("H2", L"H2(cm)", IDC_H2, &CRTData::m_H2),
        PanelLength("D1", L"D1(cm)", IDC_D1, &CRTData::m_D1),
        PanelLength("D2", L"D2(cm)", IDC_D2, &CRTData::m_D2),
        PanelNumber("alpha", L"αs(°)", IDC_ALPHA, &CRTData::m_alpha, U::Degree, 2),
        PanelLength("T1", L"T1(cm)", IDC_T1, &CRTData::m_T1),
        PanelLength("T2", L"T2(cm)", IDC_T2, &CRTData::m_T2),
        PanelLength("T3", L"T3(cm)", IDC_T3, &CRTData::m_T3),
        PanelLength("L1", L"L1(cm)", IDC_L1, &CRTData::m_L1),
        PanelLength("L2", L"L2(cm)", IDC_L2, &CRTData::m_L2),
        PanelNumber("Fc", L"Fc(N/mm^2)", IDC_FC, &CRTData::m_Fc, U::AsHeld, 1),
        PanelNumber("q", L"ｑ(kN/m^2)", IDC_Q, &CRTData::m_q, U::AsHeld, 1),
        PanelNumber("mu", L"μ", IDC_MU, &CRTData::m_mu, U::AsHeld, 2),
        friction,
        PanelNumber("gammaS", L"γs(kN/m^3)", IDC_GAMMA_S, &CRTData::m_gammaS, U::AsHeld, 1),
        PanelNumber("fe", L"fe(kN/m^2)", IDC_FE, &CRTData::m_fe, U::AsHeld, 0),
        PanelBar("barWall", L"壁筋", IDC_BAR_WALL, InputKind::BarDesignation, SLOT_WALL),
        PanelBar("pitchWall", L"壁筋@(mm)", IDC_PITCH_WALL, InputKind::BarPitch, SLOT_WALL),
        PanelBar("barToe", L"L1部分", IDC_BAR_TOE, InputKind::BarDesignation, SLOT_TOE),
        PanelBar("pitchToe", L"L1部分@(mm)", IDC_PITCH_TOE, InputKind::BarPitch, SLOT_TOE),
        PanelBar("barHeel", L"L2部分", IDC_BAR_HEEL, InputKind::BarDesignation, SLOT_HEEL),
        PanelBar("pitchHeel", L"L2部分@(mm)", IDC_PITCH_HEEL, InputKind::BarPitch, SLOT_HEEL),
        DialogNumber("gammaC", L"γc(kN/m^3)", IDC_GAMMA_C, &CRTData::m_gammaC, &O::m_gammaC,
                     U::AsHeld, unitWeight),
        DialogNumber("gammaSFront", L"前面土γs(kN/m^3)", IDC_GAMMA_S_FRONT, &CRTData::m_gammaSFront,
                     &O::m_gammaSFront, U::AsHeld, unitWeight),
        DialogNumber("qFront", L"前面土ｑ(kN/m^2)", IDC_Q_FRONT, &CRTData::m_qFront, &O::m_qFront),
        DialogNumber("P", L"Ｐ(kN/m)", IDC_LOAD_P, &CRTData::m_P, &O::m_P),
        DialogNumber("M", L"Ｍ(kN･m/m)", IDC_MOMENT_M, &CRTData::m_M, &O::m_M),
        DialogNumber("delta", L"δ(°)", IDC_DELTA, &CRTData::m_delta, &O::m_delta, U::Degree),
        DialogNumber("deltaW", L"δw(°)", IDC_DELTA_W, &CRTData::m_deltaW, &O::m_deltaW, U::Degree),
        DialogNumber("thetaW", L"θw(°)", IDC_THETA_W, &CRTData::m_thetaW, &O::m_thetaW, U::Degree),
        DialogNumber("dtWall", L"壁dt(cm)", IDC_DT_WALL, &CRTData::m_dtWall, &O::m_dtWall,
                     U::Centimetre),
        DialogNumber("dtBase", L"基礎dt(cm)", IDC_DT_BASE, &CRTData::m_dtBase, &O::m_dtBase,
                     U::Centimetre),
        DialogNumber("FoLimit", L"転倒安全率の判定値", IDC_FS_OVERTURN, &CRTData::m_FsOverturnLimit,
                     &O::m_FsOverturnLimit, U::AsHeld, safety),
        DialogNumber("FsLimit", L"滑動安全率の判定値", IDC_FS_SLIDING, &CRTData::m_FsSlidingLimit,
                     &O::m_FsSlidingLimit, U::AsHeld, safety),
        DialogFlag("deltaIsAlpha", L"δ=α", IDC_CHECK_DELTA, &CRTData::m_bDeltaIsAlpha,
                   &O::m_bDeltaIsAlpha),
        DialogFlag("deltaWTwoThirdsPhi", L"δw=2/3φ", IDC_CHECK_DELTA_W,
                   &CRTData::m_bDeltaWTwoThirdsPhi, &O::m_bDeltaWTwoThirdsPhi),
        DialogFlag("thetaWAuto", L"θw=自動計算", IDC_CHECK_THETA_W, &CRTData::m_bThetaWAuto,
                   &O::m_bThetaWAuto),
        surcharge,
        DialogNumber("kh1", L"中地震時kh", IDC_KH1, &CRTData::m_kh1, &O::m_kh1, U::AsHeld, kh),
        DialogNumber("kh2", L"大地震時kh", IDC_KH2, &CRTData::m_kh2, &O::m_kh2, U::AsHeld, kh),
        DialogNumber("FoLLimit", L"大地震時転倒安全率の判定値", IDC_FO_LARGE, &CRTData::m_FoL,
                     &O::m_FoL, U::AsHeld, safety),
        DialogNumber("FsLLimit", L"大地震時滑動安全率の判定値", IDC_FS_LARGE, &CRTData::m_FsL,
                     &O::m_FsL, U::AsHeld, safety),
        DialogNumber("ru", L"極限支持力の倍率", IDC_RU, &CRTData::m_ru, &O::m_ru, U::AsHeld, ru),
    };
}

} // namespace

const std::vector<CInputField>& InputFields() {
    // Built on the first call only, so the reference stays valid for the rest of the program.
    static const std::vector<CInputField> fields = AllFields();
    return fields;
}

// Linear search that returns the first descriptor with this control id, or null when none matches.
const CInputField* InputFieldOf(int control) {
    for (const CInputField& f : InputFields()) {
        if (f.control == control)
            return &f;
    }
    return nullptr;
}

double ShownValue(double held, InputUnit unit) {
    switch (unit) {
    case InputUnit::Centimetre:
        // Metres to centimetres, e.g. 0.35 becomes 35.
        return held * 100;
    case InputUnit::Degree:
        return RadToDeg(held);
    case InputUnit::AsHeld:
        break;
    }
    return held;
}

double StoredValue(double shown, InputUnit unit) {
    switch (unit) {
    case InputUnit::Centimetre:
        // The inverse of ShownValue, e.g. 35 cm is held as 0.35 m.
        return shown / 100;
    case InputUnit::Degree:
        return DegToRad(shown);
    case InputUnit::AsHeld:
        break;
    }
    return shown;
}
