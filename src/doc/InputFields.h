// The inputs of a case as the input panel and the detail settings dialog show them, one
// descriptor each: the member of the case, the key and heading of the case table, the form
// and control that show it, the unit the form shows it in, its decimals on the panel and the
// range the dialog accepts. The panel exchange, the dialog's exchange and the case table's
// input columns all read this list; a new input is one more descriptor.
//
// The input check of the whole case (model/Validate.cpp) stays with the case: its rules
// compare fields with each other (H2 with D2, T1 with T2, α with φ).
#pragma once

#include "doc/OptionDialog.h"
#include "model/RTData.h"

#include <optional>
#include <vector>

enum class InputForm {
    Panel,  // the input panel beside the sheet
    Dialog, // the detail settings dialog
};

enum class InputKind {
    Number,         // a value of the case
    Friction,       // φ in degrees, or KA while φ is not entered (one field on the panel)
    BarDesignation, // the designation of a bar slot, as typed
    BarPitch,       // the pitch of a bar slot, an integer in mm
    Flag,           // a check box of the dialog, 0 or 1 in the case, or a bit of its options
};

enum class InputUnit {
    AsHeld,
    Centimetre, // metres in the case, centimetres on the form
    Degree,     // radians in the case, degrees on the form
};

// The bounds the dialog accepts, both included.
struct CInputRange {
    double low;
    double high;
};

// Decimals of a panel number shown in the shortest form with six significant digits.
constexpr int kGeneralDecimals = -1;

struct CInputField {
    const char* key = nullptr;      // JSON field of the case table
    const wchar_t* label = nullptr; // heading of the case table
    InputForm form = InputForm::Panel;
    int control = 0; // control id on its form
    InputKind kind = InputKind::Number;
    double CRTData::*number = nullptr;       // Number and Friction
    int CRTData::*flag = nullptr;            // Flag held as an int of its own
    unsigned optionBit = 0;                  // Flag held as a bit of m_nOptions
    int slot = 0;                            // BarDesignation and BarPitch
    double COptionValues::*shown = nullptr;  // Dialog numbers: the dialog's copy
    int COptionValues::*shownFlag = nullptr; // Dialog flags: the dialog's copy
    InputUnit unit = InputUnit::AsHeld;
    int decimals = kGeneralDecimals;  // Panel numbers: fixed decimals, or kGeneralDecimals
    std::optional<CInputRange> range; // Dialog numbers: the values accepted on OK
};

// Every descriptor, in the order of the case table's input columns: the panel's fields, the
// dialog's fields and boxes, the dialog's seismic group.
const std::vector<CInputField>& InputFields();

// The descriptor of a control of the panel or the dialog; null for a control that shows no
// input (a label, the index).
const CInputField* InputFieldOf(int control);

// A held value in the unit of the form, and a value of the form back in the case's unit.
double ShownValue(double held, InputUnit unit);
double StoredValue(double shown, InputUnit unit);
