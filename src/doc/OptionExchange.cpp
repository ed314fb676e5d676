#include "doc/OptionExchange.h"

#include "doc/InputFields.h"
#include "doc/NumberText.h"

#include <string>

namespace {

const wchar_t kNotANumber[] = L"数字を入力してください。";
const wchar_t kOutOfRange[] = L"%1 から %2 までの数字を入力してください。";

constexpr int kShownDigits = 15;

// The exchange checks the fields stage by stage: every field of a stage must hold a number,
// then the stage's fields with a range must lie in it. M is checked before P, the reverse of
// their order on the form.
const int kFirstStage[] = {IDC_GAMMA_C, IDC_GAMMA_S_FRONT, IDC_Q_FRONT};
const int kSecondStage[] = {IDC_MOMENT_M, IDC_LOAD_P,  IDC_DELTA,       IDC_DELTA_W,   IDC_THETA_W,
                            IDC_DT_WALL,  IDC_DT_BASE, IDC_FS_OVERTURN, IDC_FS_SLIDING};

void Replace(std::wstring& text, const std::wstring& marker, const std::wstring& by) {
    std::wstring::size_type pos = text.find(marker);
    if (pos != std::wstring::npos)
        text.replace(pos, marker.size(), by);
}

// Reads and checks the fields into values; every step that fails reports itself.
class CExchange {
public:
    CExchange(const IDialogControls& controls, COptionValues& values, IMessageSink& messages)
        : m_controls(controls), m_values(values), m_messages(messages) {}

    template <size_t N> bool Numbers(const int (&stage)[N]) {
        for (int id : stage) {
            if (!ScanDecimal(m_controls.GetText(id), m_values.*InputFieldOf(id)->shown))
                return Fail(id, kNotANumber);
        }
        return true;
    }

    // Bounds are inclusive; a value that compares with neither bound fails too.
    template <size_t N> bool Ranges(const int (&stage)[N]) {
        for (int id : stage) {
            const CInputField& f = *InputFieldOf(id);
            if (!f.range)
                continue;
            const double v = m_values.*f.shown;
            if (!(v >= f.range->low && v <= f.range->high)) {
                std::wstring text = kOutOfRange;
                Replace(text, L"%1", FormatGeneral(f.range->low, kShownDigits));
                Replace(text, L"%2", FormatGeneral(f.range->high, kShownDigits));
                return Fail(id, text);
            }
        }
        return true;
    }

    void Checks() {
        for (const CInputField& f : InputFields()) {
            if (f.shownFlag)
                m_values.*f.shownFlag = m_controls.IsChecked(f.control) ? 1 : 0;
        }
    }

    int FailedControl() const { return m_failed; }

private:
    bool Fail(int id, const std::wstring& text) {
        ShowWarning(m_messages, text);
        m_failed = id;
        return false;
    }

    const IDialogControls& m_controls;
    COptionValues& m_values;
    IMessageSink& m_messages;
    int m_failed = 0;
};

} // namespace

void ShowOptionValues(const COptionValues& values, IDialogControls& controls) {
    std::wstring text; // one for every number: its room is kept from field to field
    for (const CInputField& f : InputFields()) {
        if (f.shown) {
            FormatGeneralInto(text, values.*f.shown, kShownDigits);
            controls.SetText(f.control, text);
        }
        if (f.shownFlag)
            controls.SetCheck(f.control, values.*f.shownFlag != 0);
    }
}

bool ReadOptionValues(const IDialogControls& controls, COptionValues& values,
                      IMessageSink& messages, int& failedControl) {
    COptionValues read = values;
    CExchange exchange(controls, read, messages);
    bool ok = exchange.Numbers(kFirstStage) && exchange.Ranges(kFirstStage) &&
              exchange.Numbers(kSecondStage);
    if (ok) {
        exchange.Checks();
        ok = exchange.Ranges(kSecondStage) && exchange.Numbers(kSeismicFields) &&
             exchange.Ranges(kSeismicFields);
    }
    if (!ok) {
        failedControl = exchange.FailedControl();
        return false;
    }
    values = read;
    return true;
}
