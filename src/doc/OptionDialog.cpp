#include "doc/OptionDialog.h"

#include "doc/InputFields.h"

#include <cmath>

namespace {

// Angles are cut (not rounded) to 0.01°, so that an angle the calculation derived shows no
// more digits than are typed.
double DialogShown(double held, InputUnit unit) {
    const double shown = ShownValue(held, unit);
    return unit == InputUnit::Degree ? std::trunc(shown / 0.01) * 0.01 : shown;
}

} // namespace

COptionValues ShownOptionValues(const CRTData& rt) {
    COptionValues values;
    for (const CInputField& f : InputFields()) {
        if (f.shown)
            values.*f.shown = DialogShown(rt.*f.number, f.unit);
        if (f.shownFlag)
            values.*f.shownFlag =
                f.optionBit != 0 ? (rt.m_nOptions & f.optionBit) != 0 : rt.*f.flag;
    }
    values.m_phiEntered = rt.PhiEntered();
    return values;
}

bool EditOptions(CRTData& rt, IOptionDialog& dialog) {
    COptionValues values = ShownOptionValues(rt);
    if (!dialog.Run(values))
        return false;
    for (const CInputField& f : InputFields()) {
        if (f.shown)
            rt.*f.number = StoredValue(values.*f.shown, f.unit);
        if (f.shownFlag && f.optionBit != 0) {
            // The other bits of the option flags are kept as they are.
            rt.m_nOptions &= ~f.optionBit;
            if (values.*f.shownFlag != 0)
                rt.m_nOptions |= f.optionBit;
        } else if (f.shownFlag) {
            rt.*f.flag = values.*f.shownFlag;
        }
    }
    return true;
}
