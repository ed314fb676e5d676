/*
 * Forwards each coefficient request to its cache, which computes CoulombKA or SeismicKA only when
 * those exact angles are not among its last four entries.
 */
#include "calc/PressureCoefficients.h"

#include "calc/CoulombKA.h"
#include "calc/SeismicKA.h"

double CPressureCoefficients::Coulomb(double phi, double theta, double delta, double alpha) {
    return m_coulomb.Get({phi, theta, delta, alpha},
                         [&] { return CoulombKA(phi, theta, delta, alpha); });
}

double CPressureCoefficients::Seismic(double phi, double theta, double delta, double alpha,
                                      double theta0) {
    // theta0 is part of the key, so each seismic level keeps its own entries.
    return m_seismic.Get({phi, theta, delta, alpha, theta0},
                         [&] { return SeismicKA(phi, theta, delta, alpha, theta0); });
}
