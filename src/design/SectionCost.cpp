/*
 * Computes a section's concrete volume, main-bar mass and cost per metre run from the dimensions,
 * bars and pitches written in a case; SectionCost chains the three.
 */
#include "design/SectionCost.h"

double ConcreteVolume(const CRTData& c) {
    const double Hs = c.WallHeight() - c.m_D2;
    // The stem is a trapezoid of mean thickness over its height above the base, both slabs take
    // the mean of D1 and D2, and the block T2 × D2 lies under the stem.
    return (c.m_T1 + c.m_T2) / 2 * Hs + (c.m_D1 + c.m_D2) / 2 * (c.m_L1 + c.m_L2) + c.m_T2 * c.m_D2;
}

double MemberLength(const CRTData& c, int slot) {
    switch (slot) {
    case SLOT_TOE:
        return c.m_L1;
    case SLOT_HEEL:
        return c.m_L2;
    default:
        return c.WallHeight() - c.m_D2;
    }
}

double SteelPerLength(const CBarTable& bars, const std::wstring& bar, int pitch) {
    const double areaMm2 = bars.Area(bar) * 100;
    // Area in cm² times 100 gives mm²; 1 cm² at a pitch of 200 mm gives 100 × 7.85 / 1000 × 5 =
    // 3.925 kg.
    return areaMm2 * 7.85 / 1000 * 1000 / pitch;
}

double SteelMass(const CRTData& c, const CBarTable& bars) {
    double steel = 0;
    for (int slot : {SLOT_WALL, SLOT_TOE, SLOT_HEEL})
        steel += SteelPerLength(bars, c.m_strBar[slot], c.m_nPitch[slot]) * MemberLength(c, slot);
    return steel;
}

double CostOf(double volume, double steel, double priceConcrete, double priceSteel) {
    return volume * priceConcrete + steel * priceSteel;
}

CSectionCost SectionCost(const CRTData& c, const CBarTable& bars, double priceConcrete,
                         double priceSteel) {
    CSectionCost s;
    s.volume = ConcreteVolume(c);
    s.steel = SteelMass(c, bars);
    s.cost = CostOf(s.volume, s.steel, priceConcrete, priceSteel);
    return s;
}
