// The design calculation of one wall case: derived inputs, earth pressure, weights and
// stability, bearing pressure, the design of stem, toe slab and heel slab, the seismic checks
// and the judged checks. A pure function of the case and the bar table: it touches nothing
// else, so that any number of calculations may run at once.
#pragma once

#include "calc/DesignResult.h"
#include "calc/PressureCoefficients.h"
#include "model/BarTable.h"
#include "model/RTData.h"

#include <vector>

CDesignResult Calculate(const CRTData& c, const CBarTable& bars);

// Calculate in two steps, for a search that tries many shapes: the stability of the shape,
// long-term and seismic, with the checks judged (only the stability checks and overturnFailure
// stand: no member is designed yet, so the members' checks mean nothing), then the design of
// the members on it, which gives the result of Calculate. The search keeps its coefficients of
// earth pressure from shape to shape.
CDesignResult CalculateStability(const CRTData& c, CPressureCoefficients& coefficients);
void DesignMembers(const CRTData& c, const CBarTable& bars, CDesignResult& r);

// Brings r, the result of Calculate for a case that differs from c only in the bars or the
// pitches of the members in slots, to the result of Calculate(c, bars): those members' sections
// are designed again at every level and the checks judged again. Nothing else of a result
// depends on a bar: the forces of every member, the bearing pressures and the stability come
// from the shape.
void RedesignWithBars(const CRTData& c, const CBarTable& bars, const std::vector<int>& slots,
                      CDesignResult& r);

// Writes the derived inputs of a result (delta, deltaW, thetaW and KA, each when the case's
// option derives it) back into the case, as the detail settings dialog shows them. Called by
// the commands that take a calculation's values into the document, never by a repaint.
void ApplyDerivedInputs(CRTData& c, const CDesignResult& r);
