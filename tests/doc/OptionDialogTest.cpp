// The detail settings: what the dialog shows for a case, what it stores back, and the checks
// of its exchange in their order; and the document command around it.
#include "ChangedCase.h"
#include "DocFakes.h"

#include "doc/OptionExchange.h"
#include "model/Units.h"

#include <gtest/gtest.h>

namespace {

// Both warning texts are matched exactly against what the recording sink receives. The range text
// carries the placeholders %1 and %2 for the low and high ends, which RangeMessage fills in.
const wchar_t kNotANumber[] = L"数字を入力してください。";
const wchar_t kOutOfRange[] = L"%1 から %2 までの数字を入力してください。";

// Builds the expected range warning by replacing the first %1 with low and the first %2 with high.
// For example, ("0", "999") yields the gamma warning. find assumes both placeholders are present,
// and kOutOfRange has each of them once.
std::wstring RangeMessage(const std::wstring& low, const std::wstring& high) {
    std::wstring text = kOutOfRange;
    text.replace(text.find(L"%1"), 2, low);
    text.replace(text.find(L"%2"), 2, high);
    return text;
}

// Angles are stored in radians and shown in degrees, cut at hundredths. 0.03° goes to radians and
// back to just under 0.03, so it shows "0.02". -0.123456 rad is -7.0735°, which shows as "-7.07".
// m_dtWall is shown a hundredfold, so 0.075 shows as "7.5". Fields the case leaves at their
// defaults show "0" and "1.5".
TEST(EditOptions, ShowsAnglesCutToHundredthsAndStoresWhatWasShown) {
    CRTData rt;
    rt.m_delta = DegToRad(0.03);
    rt.m_deltaW = DegToRad(20);
    rt.m_thetaW = -0.123456;
    rt.m_dtWall = 0.075;
    rt.m_gammaC = 24.5;
    CFakeOptionDialog dialog;
    ASSERT_TRUE(EditOptions(rt, dialog));

    EXPECT_EQ(dialog.shownTexts[IDC_DELTA], L"0.02");
    EXPECT_EQ(dialog.shownTexts[IDC_DELTA_W], L"20");
    EXPECT_EQ(dialog.shownTexts[IDC_THETA_W], L"-7.07"); // toward zero, not down
    EXPECT_EQ(dialog.shownTexts[IDC_DT_WALL], L"7.5");
    EXPECT_EQ(dialog.shownTexts[IDC_GAMMA_C], L"24.5");
    EXPECT_EQ(dialog.shownTexts[IDC_Q_FRONT], L"0");
    EXPECT_EQ(dialog.shownTexts[IDC_FS_SLIDING], L"1.5");
    // The unchanged dialog still stores what it showed, so the case loses the cut digits.
    // EXPECT_EQ needs the stored radians to equal deg/180*kPi bit for bit, so the expectation uses
    // the same expression in the same order.
    EXPECT_EQ(rt.m_delta, 0.02 / 180 * kPi);
    EXPECT_EQ(rt.m_thetaW, -7.07 / 180 * kPi);
    // Unlike the angles, 0.075 comes back exactly even though it was shown as "7.5".
    EXPECT_EQ(rt.m_dtWall, 0.075);
    EXPECT_EQ(rt.m_gammaC, 24.5);
}

// For whole degrees, the round trip from radians to text and back to radians must give the
// identical double. Otherwise, confirming the dialog without any edit would still change these
// common angles.
TEST(EditOptions, WholeDegreesComeBackUnchanged) {
    for (double deg : {15.0, 20.0, 30.0, 45.0}) {
        CRTData rt;
        rt.m_deltaW = deg / 180 * kPi;
        CFakeOptionDialog dialog;
        ASSERT_TRUE(EditOptions(rt, dialog));
        EXPECT_EQ(rt.m_deltaW, deg / 180 * kPi) << deg;
    }
}

// The user lambda stands for the edits made before OK, and returning true means OK. "5" for the
// base is stored as 0.05, because that field is shown a hundredfold. "12abc" becomes 12°, because
// only the leading number of the text is read.
TEST(EditOptions, EditedFieldsAndBoxesReachTheCase) {
    CRTData rt;
    CFakeOptionDialog dialog;
    dialog.user = [](CFakeControls& c) {
        c.SetText(IDC_DT_BASE, L"5");
        c.SetText(IDC_DELTA, L"12abc");
        c.SetText(IDC_MOMENT_M, L"-3.5");
        c.SetCheck(IDC_CHECK_DELTA, true);
        c.SetCheck(IDC_CHECK_DELTA_W, false);
        return true;
    };
    ASSERT_TRUE(EditOptions(rt, dialog));
    EXPECT_EQ(rt.m_dtBase, 0.05);
    EXPECT_EQ(rt.m_delta, 12.0 / 180 * kPi);
    EXPECT_EQ(rt.m_M, -3.5);
    // Each box maps to one integer flag of the case: checked gives 1 and cleared gives 0.
    EXPECT_EQ(rt.m_bDeltaIsAlpha, 1);
    EXPECT_EQ(rt.m_bDeltaWTwoThirdsPhi, 0);
    EXPECT_EQ(rt.m_bThetaWAuto, 0);
}

// One row of the parameterised check: the control to type into, the text typed, and the single
// warning expected.
struct FieldCase {
    int id;
    const wchar_t* text;
    std::wstring message; // empty when the text is accepted
};

// Lets gtest name a failing parameter by its control id and wide text, instead of dumping the
// struct's bytes.
void PrintTo(const FieldCase& c, std::ostream* os) {
    *os << "control " << c.id << " " << ::testing::PrintToString(std::wstring(c.text));
}

class OptionChecks : public ::testing::TestWithParam<FieldCase> {};

// The controls start from the default values. Both safety factors are then put at 1.5, so that
// only the parameter's own field can fail. values.m_P = 77 is a sentinel. On success it is
// overwritten with the shown 0. On any failure it must remain 77, because nothing is stored unless
// every field passes.
TEST_P(OptionChecks, RejectNonNumbersAndValuesOutOfRange) {
    CFakeControls controls;
    ShowOptionValues(COptionValues(), controls);
    controls.SetText(IDC_FS_OVERTURN, L"1.5");
    controls.SetText(IDC_FS_SLIDING, L"1.5");
    controls.SetText(GetParam().id, GetParam().text);
    COptionValues values;
    values.m_P = 77;
    CRecordingMessages messages;
    int failed = 0;
    bool ok = ReadOptionValues(controls, values, messages, failed);

    // An empty expected message means the text must be accepted without any warning.
    if (GetParam().message.empty()) {
        EXPECT_TRUE(ok) << GetParam().text;
        EXPECT_TRUE(messages.shown.empty());
        EXPECT_EQ(values.m_P, 0);
        return;
    }
    EXPECT_FALSE(ok) << GetParam().text;
    EXPECT_EQ(failed, GetParam().id);
    ASSERT_EQ(messages.shown.size(), 1u);
    EXPECT_EQ(messages.shown[0].text, GetParam().message);
    EXPECT_EQ(messages.shown[0].icon, MessageIcon::Warning);
    EXPECT_EQ(values.m_P, 77) << "nothing is stored";
}

// "12 cm" is accepted because only its leading number counts. Q_FRONT takes "-5" because it has no
// range check. Both range ends, 0 and 999, are inclusive. "1e999" reads as infinity, so it fails
// the range check rather than the number check. Empty text is refused as not a number.
INSTANTIATE_TEST_SUITE_P(
    Fields, OptionChecks,
    ::testing::Values(FieldCase{IDC_LOAD_P, L"letters", kNotANumber},
                      FieldCase{IDC_THETA_W, L"", kNotANumber},
                      FieldCase{IDC_DT_WALL, L"12 cm", L""}, FieldCase{IDC_Q_FRONT, L"-5", L""},
                      FieldCase{IDC_GAMMA_C, L"1000", RangeMessage(L"0", L"999")},
                      FieldCase{IDC_GAMMA_S_FRONT, L"-0.1", RangeMessage(L"0", L"999")},
                      FieldCase{IDC_GAMMA_C, L"0", L""}, FieldCase{IDC_GAMMA_C, L"999", L""},
                      FieldCase{IDC_FS_OVERTURN, L"0.9", RangeMessage(L"1", L"5")},
                      FieldCase{IDC_FS_SLIDING, L"5.1", RangeMessage(L"1", L"5")},
                      FieldCase{IDC_FS_SLIDING, L"1e999", RangeMessage(L"1", L"5")},
                      FieldCase{IDC_FS_OVERTURN, L"1", L""}, FieldCase{IDC_FS_SLIDING, L"5", L""}));

// The seismic group: its numbers and ranges are checked after every other field, with the
// dialog's messages.
INSTANTIATE_TEST_SUITE_P(
    Seismic, OptionChecks,
    ::testing::Values(FieldCase{IDC_KH1, L"0.2", L""}, FieldCase{IDC_KH2, L"1", L""},
                      FieldCase{IDC_KH1, L"-0.01", RangeMessage(L"0", L"1")},
                      FieldCase{IDC_KH2, L"1.01", RangeMessage(L"0", L"1")},
                      FieldCase{IDC_KH2, L"nan", kNotANumber},
                      FieldCase{IDC_FO_LARGE, L"0.99", RangeMessage(L"1", L"5")},
                      FieldCase{IDC_FS_LARGE, L"5.5", RangeMessage(L"1", L"5")},
                      FieldCase{IDC_RU, L"10", L""},
                      FieldCase{IDC_RU, L"0.5", RangeMessage(L"1", L"10")},
                      FieldCase{IDC_RU, L"kh", kNotANumber}));

// The five seismic values go to the case and come back as typed; they are shown for a case
// without an entered friction angle too, which the dialog is told.
TEST(EditOptions, SeismicValuesReachTheCase) {
    // m_bPhiInput = 0 marks a case without an entered friction angle. The dialog still offers the
    // seismic fields, and phiEntered tells it which case it has. The shown texts come from the
    // case before the lambda's edits. The stored values are the typed ones, parsed exactly.
    CRTData rt;
    rt.m_bPhiInput = 0;
    CFakeOptionDialog dialog;
    dialog.user = [](CFakeControls& c) {
        c.SetText(IDC_KH1, L"0.2");
        c.SetText(IDC_KH2, L"0.25");
        c.SetText(IDC_FO_LARGE, L"1.2");
        c.SetText(IDC_FS_LARGE, L"1.1");
        c.SetText(IDC_RU, L"2.5");
        return true;
    };
    ASSERT_TRUE(EditOptions(rt, dialog));
    EXPECT_FALSE(dialog.phiEntered);
    EXPECT_EQ(dialog.shownTexts[IDC_KH1], L"0");
    EXPECT_EQ(dialog.shownTexts[IDC_FO_LARGE], L"1");
    EXPECT_EQ(dialog.shownTexts[IDC_RU], L"3");
    EXPECT_EQ(rt.m_kh1, 0.2);
    EXPECT_EQ(rt.m_kh2, 0.25);
    EXPECT_EQ(rt.m_FoL, 1.2);
    EXPECT_EQ(rt.m_FsL, 1.1);
    EXPECT_EQ(rt.m_ru, 2.5);
    EXPECT_EQ(rt.m_bPhiInput, 0);
}

// The exchange stops at the first failure in its own order: the unit weights' ranges come
// before the later number fields, M is read before P (the reverse of the form), and the safety
// factors' ranges last.
TEST(OptionChecks, FirstFailureInExchangeOrderIsTheOneReported) {
    // Each row types two bad fields and names the field the exchange must report. The order is the
    // exchange's own, not the layout of the form.
    const struct {
        std::vector<std::pair<int, const wchar_t*>> texts;
        int failed;
    } cases[] = {
        {{{IDC_MOMENT_M, L"x"}, {IDC_GAMMA_S_FRONT, L"1000"}}, IDC_GAMMA_S_FRONT},
        {{{IDC_Q_FRONT, L"x"}, {IDC_GAMMA_C, L"1000"}}, IDC_Q_FRONT},
        {{{IDC_LOAD_P, L"x"}, {IDC_MOMENT_M, L"x"}}, IDC_MOMENT_M},
        {{{IDC_FS_OVERTURN, L"9"}, {IDC_DT_BASE, L"x"}}, IDC_DT_BASE},
        {{{IDC_FS_SLIDING, L"9"}, {IDC_FS_OVERTURN, L"0"}}, IDC_FS_OVERTURN},
    };
    for (const auto& c : cases) {
        CFakeControls controls;
        COptionValues values;
        // Both limits are set to 1.5, so the values shown from `values` pass their range checks
        // until a row overwrites them.
        values.m_FsOverturnLimit = values.m_FsSlidingLimit = 1.5;
        ShowOptionValues(values, controls);
        for (const auto& [id, text] : c.texts)
            controls.SetText(id, text);
        CRecordingMessages messages;
        int failed = 0;
        EXPECT_FALSE(ReadOptionValues(controls, values, messages, failed));
        EXPECT_EQ(failed, c.failed);
        EXPECT_EQ(messages.shown.size(), 1u);
    }
}

// Showing the manual first and then zeroing repaints counts only the dialog's repaint. OK with
// unchanged values still marks the document modified. The picture stays shown, because the detail
// command does not switch to the sheet.
TEST_F(DocTest, DetailSettingsOkMarksAndRepaintsEvenWithoutChanges) {
    AddCases({L"a"});
    doc.OnHelpManual();
    views.repaints = 0;
    doc.OnDataDetail();
    EXPECT_EQ(optionDialog.runs, 1);
    EXPECT_TRUE(doc.IsModified());
    EXPECT_EQ(views.repaints, 1);
    EXPECT_TRUE(doc.ShowsManual());
}

// The lambda returns false, which is Cancel. The typed 20 never reaches the case, which keeps the
// 24.0 of a freshly added case. There is no modified flag and no repaint.
TEST_F(DocTest, DetailSettingsCancelChangesNothing) {
    AddCases({L"a"});
    optionDialog.user = [](CFakeControls& c) {
        c.SetText(IDC_GAMMA_C, L"20");
        return false;
    };
    doc.OnDataDetail();
    EXPECT_EQ(doc.Cases()[0].m_gammaC, 24.0);
    EXPECT_FALSE(doc.IsModified());
    EXPECT_EQ(views.repaints, 0);
}

// With an empty list there is no current case, so the command returns before running the dialog.
TEST_F(DocTest, DetailSettingsNeedACurrentCase) {
    doc.OnDataDetail();
    EXPECT_EQ(optionDialog.runs, 0);
}

// The surcharge option is bit 0 of the case's option flags, shown as a box: the dialog sets and
// clears that bit only and keeps the bits it does not know.
TEST(EditOptions, SurchargeBoxIsBitZeroOfTheOptionFlags) {
    // The high bit stands for a flag the dialog does not know. Checking the box must add bit 0
    // only, giving 0x80000001. The second dialog first asserts that the box is shown checked from
    // the stored bit. Clearing it then restores 0x80000000.
    CRTData rt;
    rt.m_nOptions = 0x80000000u;
    CFakeOptionDialog dialog;
    dialog.user = [](CFakeControls& c) {
        c.SetCheck(IDC_CHECK_SURCHARGE_NOT_RESISTING, true);
        return true;
    };
    ASSERT_TRUE(EditOptions(rt, dialog));
    EXPECT_EQ(rt.m_nOptions, 0x80000001u);
    EXPECT_TRUE(rt.SurchargeNotResisting());

    CFakeOptionDialog shown;
    shown.user = [](CFakeControls& c) {
        EXPECT_TRUE(c.IsChecked(IDC_CHECK_SURCHARGE_NOT_RESISTING));
        c.SetCheck(IDC_CHECK_SURCHARGE_NOT_RESISTING, false);
        return true;
    };
    ASSERT_TRUE(EditOptions(rt, shown));
    EXPECT_EQ(rt.m_nOptions, 0x80000000u);
    EXPECT_FALSE(rt.SurchargeNotResisting());
    // A default case shows the box cleared.
    EXPECT_EQ(ShownOptionValues(CRTData()).m_bSurchargeNotResisting, 0);
}

// The option travels with the case: a duplicate made by adding keeps it, as an assignment does.
TEST_F(DocTest, OptionFlagsAreCopiedWithTheCase) {
    // 0x100 is another unknown bit. A case duplicated by OnDataAdd must carry the surcharge bit
    // and 0x100 unchanged.
    AddCases({L"a"});
    ChangeCase(doc, 0,
               [](CRTData& c) { c.m_nOptions = CASE_OPTION_SURCHARGE_NOT_RESISTING | 0x100u; });
    doc.OnDataAdd();
    ASSERT_EQ(doc.Cases().size(), 2u);
    EXPECT_EQ(doc.Cases()[1].m_nOptions, CASE_OPTION_SURCHARGE_NOT_RESISTING | 0x100u);
    // Case equality includes m_nOptions, so clearing it in the copy makes the copy differ from the
    // stored case.
    CRTData copy = doc.Cases()[0];
    EXPECT_EQ(copy, doc.Cases()[0]);
    copy.m_nOptions = 0;
    EXPECT_NE(copy, doc.Cases()[0]);
}

} // namespace
