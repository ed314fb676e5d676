// The case record: defaults, copying and equality.
#include "model/RTData.h"
#include "model/CaseFields.h"
#include "model/Units.h"

#include <gtest/gtest.h>

#include <cmath>

namespace {

TEST(RTData, DefaultsDescribeAComputableWall) {
    CRTData c;
    EXPECT_EQ(c.m_strTitle, L"新規擁壁");
    // m_phi is held in radians; RadToDeg turns it back so the default reads as 30 degrees, and
    // DOUBLE_EQ allows for the rounding.
    EXPECT_DOUBLE_EQ(RadToDeg(c.m_phi), 30.0);
    EXPECT_EQ(c.m_bPhiInput, 1);
    // Only the wall slot carries two bar sizes; the other slots start with a single D13.
    EXPECT_EQ(c.m_strBar[SLOT_WALL], L"D10+D13");
    for (int slot : {SLOT_TOE, SLOT_HEEL, SLOT_SPARE})
        EXPECT_EQ(c.m_strBar[slot], L"D13");
    for (int slot = 0; slot < BAR_SLOTS; ++slot) {
        EXPECT_EQ(c.m_nPitch[slot], 200);
        EXPECT_EQ(c.m_dBarSpare[slot], 295.0);
    }
    EXPECT_EQ(c.m_dReserve6, 100.0);
    EXPECT_EQ(c.m_dReserve9, 0.2);
    EXPECT_EQ(c.m_dReserve10, 30.0);
    EXPECT_EQ(c.m_nReserve3, 1);
    EXPECT_EQ(c.m_nReserve4, 1);
    // No seismic check until a coefficient is entered.
    EXPECT_EQ(c.m_kh1, 0.0);
    EXPECT_EQ(c.m_kh2, 0.0);
    EXPECT_EQ(c.m_FoL, 1.0);
    EXPECT_EQ(c.m_FsL, 1.0);
    EXPECT_EQ(c.m_ru, 3.0);
    // m_nOptions is unsigned, so it is compared with 0u; a fresh record has no option bit set.
    EXPECT_EQ(c.m_nOptions, 0u);
}

// Copies carry every saved field, slot 3 and the reserved values included.
TEST(RTData, CopyingCarriesEveryField) {
    CRTData src;
    src.m_strTitle = L"擁壁A";
    src.m_strBar[SLOT_SPARE] = L"D25";
    src.m_nPitch[SLOT_SPARE] = 125;
    src.m_dBarSpare[SLOT_SPARE] = 345.0;
    src.m_dReserve1 = 1.5;
    src.m_dReserve11 = -2.25;
    src.m_nReserve5 = 7;
    src.m_qDeduct = 3.0;
    src.m_kh2 = 0.25;
    src.m_ru = 2.0;
    src.m_nOptions = CASE_OPTION_SURCHARGE_NOT_RESISTING;

    // The target starts from its defaults, so each check below sees a value only the assignment
    // could have put there.
    CRTData target;
    target = src;
    EXPECT_EQ(target.m_strTitle, L"擁壁A");
    EXPECT_EQ(target.m_strBar[SLOT_SPARE], L"D25");
    EXPECT_EQ(target.m_nPitch[SLOT_SPARE], 125);
    EXPECT_EQ(target.m_dBarSpare[SLOT_SPARE], 345.0);
    EXPECT_EQ(target.m_dReserve1, 1.5);
    EXPECT_EQ(target.m_dReserve11, -2.25);
    EXPECT_EQ(target.m_nReserve5, 7);
    EXPECT_EQ(target.m_qDeduct, 3.0);
    EXPECT_EQ(target.m_kh2, 0.25);
    EXPECT_EQ(target.m_ru, 2.0);
    EXPECT_EQ(target.m_nOptions, CASE_OPTION_SURCHARGE_NOT_RESISTING);
    EXPECT_TRUE(target == src);

    CRTData copy(src);
    EXPECT_EQ(copy.m_strTitle, L"擁壁A");
    EXPECT_EQ(copy.m_nOptions, CASE_OPTION_SURCHARGE_NOT_RESISTING);
    EXPECT_TRUE(copy == src);

    // Assigning the record to itself through a reference must leave its contents intact.
    CRTData& self = src;
    src = self;
    EXPECT_EQ(src.m_strTitle, L"擁壁A");
}

// Equality is the equality of the saved bytes: every field counts, each double by its bits, so
// that a NaN equals itself and -0 differs from 0, as they differ in the file.
TEST(RTData, EqualityComparesEveryFieldByItsBits) {
    const CRTData base;
    EXPECT_TRUE(base == CRTData());
    // kCaseDoubles lists pointers to members; moving one by 1 must break equality on its own, and
    // restoring it must bring equality back.
    for (double CRTData::*field : kCaseDoubles) {
        CRTData c;
        c.*field = c.*field + 1;
        EXPECT_TRUE(c != base);
        c.*field = base.*field;
        EXPECT_TRUE(c == base);
    }
    // The seismic coefficients default to 0, so 0.5 is a change for each of them.
    for (double CRTData::*field : kSeismicValues) {
        CRTData c;
        c.*field = 0.5;
        EXPECT_TRUE(c != base);
    }
    for (int CRTData::*field : kCaseInts) {
        CRTData c;
        c.*field = c.*field + 1;
        EXPECT_TRUE(c != base);
    }
    for (int slot = 0; slot < BAR_SLOTS; ++slot) {
        CRTData bar, pitch, spare;
        bar.m_strBar[slot] = L"D19";
        pitch.m_nPitch[slot] = 150;
        spare.m_dBarSpare[slot] = 1;
        // Streaming the slot into the failure message shows which slot failed.
        EXPECT_TRUE(bar != base && pitch != base && spare != base) << slot;
    }
    CRTData title;
    title.m_strTitle = L"擁壁B";
    EXPECT_TRUE(title != base);

    CRTData nan, zero, negativeZero;
    // Under IEEE comparison NaN never equals itself, so this holds only because fields are
    // compared by their bits.
    nan.m_q = std::nan("");
    EXPECT_TRUE(nan == CRTData(nan));
    zero.m_alpha = 0.0;
    negativeZero.m_alpha = -0.0;
    // -0.0 and 0.0 compare equal as doubles but differ in the sign bit.
    EXPECT_TRUE(zero != negativeZero);
}

} // namespace
