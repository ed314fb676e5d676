// One retaining-wall case: geometry of stem and base slab, concrete, soil and load data,
// reinforcement of stem, toe and heel, the options of the earth-pressure calculation and
// the print mark. Lengths in m, angles in rad, unit weights in kN/m^3, surface loads and
// pressures in kN/m^2, Fc in N/mm^2, bar pitches in mm; everything per metre run of wall.
#pragma once

#include <string>

class CArchiveWriter;
class CArchiveReader;

// Bits of CRTData::m_nOptions.
// The surcharge on the heel is not counted as resistance to overturning and sliding.
inline constexpr unsigned CASE_OPTION_SURCHARGE_NOT_RESISTING = 1u;

// Bar slots of m_strBar, m_nPitch and m_dBarSpare.
enum BarSlot { SLOT_WALL = 0, SLOT_TOE = 1, SLOT_HEEL = 2, SLOT_SPARE = 3, BAR_SLOTS = 4 };

// A seismic level is checked while its coefficient is above 0. A coefficient that is not a
// number (possible only through a file) asks for the check too, so that it fails visibly
// instead of passing unnoticed.
inline bool SeismicLevelAsked(double kh) {
    return !(kh <= 0);
}

// The case record is plain data: what the engineer entered, as the case file stores it. The
// calculation (calc/Calculate.h) reads it and returns its results without touching it; the
// sheet (sheet/Sheet.h) is built from the record and those results.
class CRTData {
public:
    void SetTitle(const std::wstring& title) { m_strTitle = title; }

    // Some seismic level is asked for: the sheet gains its section 7) and a third page.
    bool SeismicAsked() const { return SeismicLevelAsked(m_kh1) || SeismicLevelAsked(m_kh2); }

    // The friction angle phi was entered: KA follows from it (otherwise KA was entered).
    bool PhiEntered() const { return m_bPhiInput == 1; }

    // Option bit 0: the surcharge on the heel is left out of the overturning and sliding
    // resistance; it still loads the base and the heel slab.
    bool SurchargeNotResisting() const {
        return (m_nOptions & CASE_OPTION_SURCHARGE_NOT_RESISTING) != 0;
    }

    // Height of the wall from the base underside to the top of the stem.
    double WallHeight() const { return m_H1 + m_H2; }

    // Width B of the base slab: stem foot, toe and heel.
    double BaseWidth() const { return m_T2 + m_L1 + m_L2; }

    // Validation of the entered values; returns the joined message lines (empty when valid)
    // and trims the four bar designations.
    std::wstring Validate();

    // Case body of the case file: every field in the file's order.
    // Reading overwrites field by field and stops at the archive's first failure.
    void Serialize(CArchiveWriter& ar) const;
    void Serialize(CArchiveReader& ar);

    // Equal records hold the same bits in every field (a NaN equals the same NaN), so that
    // two equal records serialise to the same bytes.
    bool operator==(const CRTData& other) const;
    bool operator!=(const CRTData& other) const { return !(*this == other); }

    std::wstring m_strTitle = L"新規擁壁";
    double m_Fc = 21.0;
    double m_T1 = 0.20;
    double m_T2 = 0.25;
    double m_T3 = 0.05;
    double m_D1 = 0.20;
    double m_D2 = 0.20;
    double m_dReserve1 = 0.0;
    double m_H1 = 1.20;
    double m_H2 = 0.30;
    double m_dReserve2 = 0.0;
    double m_L1 = 0.30;
    double m_L2 = 0.90;
    double m_dReserve3 = 0.0;
    double m_dReserve4 = 0.0;
    double m_dtWall = 0.075;
    double m_dtBase = 0.075;
    std::wstring m_strBar[BAR_SLOTS] = {L"D10+D13", L"D13", L"D13", L"D13"};
    int m_nPitch[BAR_SLOTS] = {200, 200, 200, 200};
    double m_dBarSpare[BAR_SLOTS] = {295.0, 295.0, 295.0, 295.0};
    double m_phi = 0.5235987755983;
    double m_alpha = 0.0;
    double m_delta = 0.0;
    double m_deltaW = 0.0;
    double m_thetaW = 0.0;
    double m_dReserve5 = 0.0;
    double m_KA = 0.4;
    double m_mu = 0.45;
    double m_fe = 50.0;
    double m_dReserve6 = 100.0;
    double m_gammaC = 24.0;
    double m_gammaS = 18.0;
    double m_gammaSFront = 18.0;
    double m_q = 10.0;
    double m_qFront = 0.0;
    double m_qDeduct = 0.0;
    double m_P = 0.0;
    double m_M = 0.0;
    double m_dReserve7 = 0.0;
    double m_dReserve8 = 0.0;
    double m_dReserve9 = 0.2;
    double m_FsSlidingLimit = 1.5;
    double m_FsOverturnLimit = 1.5;
    double m_dReserve10 = 30.0;
    double m_dReserve11 = 0.0;
    int m_bPrint = 1;
    int m_bPhiInput = 1;
    int m_nReserve1 = 0;
    int m_nReserve2 = 0;
    int m_nReserve3 = 1;
    int m_nReserve4 = 1;
    int m_nReserve5 = 0;
    int m_bDeltaIsAlpha = 0;
    int m_bDeltaWTwoThirdsPhi = 1;
    int m_bThetaWAuto = 0;
    // Seismic checks: design horizontal coefficients of the moderate (kh1) and the large
    // (kh2) earthquake, a level being checked only while its coefficient is above 0; the
    // required overturning and sliding safety factors of the large earthquake; the ratio of
    // the ultimate bearing capacity to fe. Kept in a block of their own after the cases.
    double m_kh1 = 0.0;
    double m_kh2 = 0.0;
    double m_FoL = 1.0;
    double m_FsL = 1.0;
    double m_ru = 3.0;
    // Options of the case, one bit each (CASE_OPTION_*); bits this program does not know are kept
    // as they were read. Kept in the same block as the seismic values.
    unsigned m_nOptions = 0;
};
