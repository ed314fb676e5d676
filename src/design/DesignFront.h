// The front of the automatic design: the feasible sections that no other feasible section
// beats in both concrete volume and steel mass (no more of either and less of one).
#pragma once

#include <array>
#include <cstddef>
#include <cstdint>
#include <optional>
#include <vector>

// The place of a section in the order of the result: least cost, then least volume, then
// narrowest base, then the grid's order (the shape, then the choices of stem, toe and heel).
struct CSectionRank {
    double cost = 0;
    double volume = 0;
    double B = 0;
    std::uint64_t shape = 0;
    std::array<int, 3> options{};

    bool operator<(const CSectionRank& other) const;
};

struct CFrontPoint {
    double volume = 0;
    double steel = 0;
    CSectionRank rank;
};

class CParetoFront {
public:
    // Whether a section of this volume and steel would be beaten by a point of the front.
    bool Beats(double volume, double steel) const;
    // Adds a point unless it is beaten, and drops the points it beats. Of two points of the
    // same volume and steel the front keeps the one first in the order of the result.
    void Add(const CFrontPoint& point);
    // By increasing volume, hence by decreasing steel.
    const std::vector<CFrontPoint>& Points() const { return m_points; }

private:
    std::vector<CFrontPoint> m_points;
};

// At most `most` points of a front (by increasing volume): both ends, the point `keep` when it
// is given, and the others evenly spread by their place on the front.
std::vector<CFrontPoint> ThinFront(const std::vector<CFrontPoint>& points, std::size_t most,
                                   std::optional<std::size_t> keep);
