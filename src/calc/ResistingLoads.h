// The vertical loads on the base and their moment about the toe edge, with the weight resting
// on the heel side given: the whole W3 (backfill and surcharge) for the bearing pressure, or
// the backfill alone where the surcharge is not counted as resisting overturning and sliding.
#pragma once

#include "calc/DesignResult.h"

// W1 x1 + W2 x2 + W3 x3 + W4 x4 + W5 B.
inline double ResistingMoment(const CDesignResult& r, double W3, double x3, double W5) {
    return r.W1 * r.x1 + r.W2 * r.x2 + W3 * x3 + r.W4 * r.x4 + W5 * r.B;
}

// W1 + W2 + W3 + W4 + W5.
inline double VerticalSum(const CDesignResult& r, double W3, double W5) {
    return r.W1 + r.W2 + W3 + r.W4 + W5;
}
