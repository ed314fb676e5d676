// The cost of a wall section per metre run: its concrete volume at the concrete's price and the
// mass of its main bars at the steel's price. The mass is an index to compare sections, not a
// quantity take-off: each member's bars run over the member's length at the member's pitch.
#pragma once

#include "model/BarTable.h"
#include "model/RTData.h"

#include <string>

// Section areas of the stem and of the base slab (m^3 per m run).
double ConcreteVolume(const CRTData& c);

// Length of the member in slot (m): the stem's height above the base, the toe's L1, the
// heel's L2.
double MemberLength(const CRTData& c, int slot);

// Mass of bars of the designation at the pitch (mm), per m run of wall and per m of member
// length (kg): the area of one bar (mm^2; a pair the mean of its two bars) at 7.85 g/m per mm^2
// and 1000 / pitch bars per metre.
double SteelPerLength(const CBarTable& bars, const std::wstring& bar, int pitch);

// The members' steel summed stem, toe, heel (kg per m run).
double SteelMass(const CRTData& c, const CBarTable& bars);

struct CSectionCost {
    double volume = 0; // m^3/m
    double steel = 0;  // kg/m
    double cost = 0;   // yen/m
};

// Volume times the concrete price plus steel times the steel price.
double CostOf(double volume, double steel, double priceConcrete, double priceSteel);

CSectionCost SectionCost(const CRTData& c, const CBarTable& bars, double priceConcrete,
                         double priceSteel);
