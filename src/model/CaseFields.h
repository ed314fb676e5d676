// The fields of the case record as lists, for the code that treats every field alike: the
// case file's body and block, and the record's equality.
#pragma once

#include "model/RTData.h"

// The doubles of a case body in the order the file holds them: the two safety-factor limits
// follow the five angles, and reserves 10, 5 and 11 close the list.
inline constexpr double CRTData::*kCaseDoubles[] = {
    &CRTData::m_Fc,
    &CRTData::m_T1,
    &CRTData::m_T2,
    &CRTData::m_T3,
    &CRTData::m_D1,
    &CRTData::m_D2,
    &CRTData::m_dReserve1,
    &CRTData::m_H1,
    &CRTData::m_H2,
    &CRTData::m_dReserve2,
    &CRTData::m_L1,
    &CRTData::m_L2,
    &CRTData::m_dReserve3,
    &CRTData::m_dReserve4,
    &CRTData::m_dtWall,
    &CRTData::m_dtBase,
    &CRTData::m_phi,
    &CRTData::m_alpha,
    &CRTData::m_delta,
    &CRTData::m_deltaW,
    &CRTData::m_thetaW,
    &CRTData::m_FsSlidingLimit,
    &CRTData::m_FsOverturnLimit,
    &CRTData::m_KA,
    &CRTData::m_mu,
    &CRTData::m_fe,
    &CRTData::m_dReserve6,
    &CRTData::m_gammaC,
    &CRTData::m_gammaS,
    &CRTData::m_gammaSFront,
    &CRTData::m_q,
    &CRTData::m_qFront,
    &CRTData::m_qDeduct,
    &CRTData::m_P,
    &CRTData::m_M,
    &CRTData::m_dReserve7,
    &CRTData::m_dReserve8,
    &CRTData::m_dReserve9,
    &CRTData::m_dReserve10,
    &CRTData::m_dReserve5,
    &CRTData::m_dReserve11,
};

// The ints that close a case body.
inline constexpr int CRTData::*kCaseInts[] = {
    &CRTData::m_bPrint,      &CRTData::m_bPhiInput,     &CRTData::m_nReserve1,
    &CRTData::m_nReserve2,   &CRTData::m_nReserve3,     &CRTData::m_nReserve4,
    &CRTData::m_nReserve5,   &CRTData::m_bDeltaIsAlpha, &CRTData::m_bDeltaWTwoThirdsPhi,
    &CRTData::m_bThetaWAuto,
};

// The seismic values, kept in a block of their own after the cases.
inline constexpr double CRTData::*kSeismicValues[] = {
    &CRTData::m_kh1, &CRTData::m_kh2, &CRTData::m_FoL, &CRTData::m_FsL, &CRTData::m_ru,
};
