// Seismic checks of a wall case for the moderate and the large earthquake, after the
// long-term design: seismic earth pressure, inertia forces, the stability of the large
// earthquake and the members of both levels with their allowable values.
#pragma once

#include "calc/DesignResult.h"
#include "calc/PressureCoefficients.h"
#include "model/BarTable.h"
#include "model/RTData.h"

// Fills r.seismicAsked and, for r.moderate and r.large, everything but the members: the
// seismic earth pressure, the inertia forces, the stability and the bearing pressure. Needs
// the long-term earth pressure, weights and stability in r; the coefficients of earth pressure
// come from `coefficients`.
void SeismicStability(const CRTData& c, CDesignResult& r, CPressureCoefficients& coefficients);

// Designs the members of each checked level, after SeismicStability and the long-term member
// design.
void SeismicMembers(const CRTData& c, const CBarTable& bars, CDesignResult& r);

// Redesigns the section of the member in slot at each checked level for the case's bar and
// pitch of that slot, on the forces already in r and after the member's long-term section: the
// member's forces, the bearing pressure and every other value of a level depend on no bar.
void SeismicSectionsWithBars(const CRTData& c, const CBarTable& bars, int slot, CDesignResult& r);
