// The coefficients of active earth pressure of a calculation (Coulomb for the long term,
// Mononobe-Okabe for an earthquake), each computed once for its angles. A search that calculates
// shape after shape of one wall keeps one of these for all its calculations: the soil's angles
// do not change with the shape, so each coefficient is computed for the first shape and taken
// from here for the others. A coefficient taken from here is, bit for bit, the double computed
// afresh for the same angles.
#pragma once

#include <array>
#include <cstddef>
#include <cstring>

// The last few values of a function of Arity angles, with their angles (compared bit for bit);
// a new value replaces the oldest.
template <std::size_t Arity> class CRecentValues {
public:
    template <typename Compute>
    double Get(const std::array<double, Arity>& angles, Compute compute) {
        for (std::size_t i = 0; i < m_count; ++i)
            if (std::memcmp(m_angles[i].data(), angles.data(), sizeof angles) == 0)
                return m_values[i];
        const double value = compute();
        m_angles[m_next] = angles;
        m_values[m_next] = value;
        m_next = (m_next + 1) % kSize;
        m_count = m_count < kSize ? m_count + 1 : kSize;
        return value;
    }

private:
    // The long term needs two (the virtual back face and the stem), the two seismic levels four.
    static constexpr std::size_t kSize = 4;
    // Only the first m_count entries are ever read: a calculation of its own does not clear
    // the rest.
    std::array<std::array<double, Arity>, kSize> m_angles;
    std::array<double, kSize> m_values;
    std::size_t m_count = 0;
    std::size_t m_next = 0;
};

class CPressureCoefficients {
public:
    // CoulombKA and SeismicKA (angles in radians).
    double Coulomb(double phi, double theta, double delta, double alpha);
    double Seismic(double phi, double theta, double delta, double alpha, double theta0);

private:
    CRecentValues<4> m_coulomb;
    CRecentValues<5> m_seismic;
};
