/*
 * Keeps a front of volume against steel: Add drops a point a kept point beats, removes the points
 * it beats and inserts it by volume, so volume rises and steel falls along the front. Beats relies
 * on that order for one binary search, and ThinFront picks evenly spaced points, ends kept.
 */
#include "design/DesignFront.h"

#include <algorithm>
#include <tuple>

// Orders sections by cost, then volume, B, shape and options, so sections of equal cost still fall
// in one fixed order.
bool CSectionRank::operator<(const CSectionRank& other) const {
    return std::tie(cost, volume, B, shape, options) <
           std::tie(other.cost, other.volume, other.B, other.shape, other.options);
}

bool CParetoFront::Beats(double volume, double steel) const {
    // The last point of no more volume has the least steel of all such points.
    auto after = std::upper_bound(m_points.begin(), m_points.end(), volume,
                                  [](double v, const CFrontPoint& p) { return v < p.volume; });
    if (after == m_points.begin())
        return false;
    const CFrontPoint& p = *(after - 1);
    // Equal volume and steel is no beat, so Add can settle such ties by rank.
    return p.steel < steel || (p.steel == steel && p.volume < volume);
}

void CParetoFront::Add(const CFrontPoint& point) {
    if (Beats(point.volume, point.steel))
        return;
    for (CFrontPoint& p : m_points) {
        if (p.volume == point.volume && p.steel == point.steel) {
            if (point.rank < p.rank)
                p = point;
            return;
        }
    }
    // Points equal to the new one were settled above, so this removes only the points it beats.
    m_points.erase(std::remove_if(m_points.begin(), m_points.end(),
                                  [&](const CFrontPoint& p) {
                                      return p.volume >= point.volume && p.steel >= point.steel;
                                  }),
                   m_points.end());
    m_points.insert(std::upper_bound(m_points.begin(), m_points.end(), point,
                                     [](const CFrontPoint& a, const CFrontPoint& b) {
                                         return a.volume < b.volume;
                                     }),
                    point);
}

std::vector<CFrontPoint> ThinFront(const std::vector<CFrontPoint>& points, std::size_t most,
                                   std::optional<std::size_t> keep) {
    if (points.size() <= most)
        return points;
    std::vector<std::size_t> chosen;
    // Evenly spaced indices that keep both ends: 101 points thinned to 50 give 0, 2, 4, ..., 51 at
    // i = 25, ..., 100.
    for (std::size_t i = 0; i < most; ++i)
        chosen.push_back(i * (points.size() - 1) / (most - 1));
    if (keep && !std::binary_search(chosen.begin(), chosen.end(), *keep)) {
        // The kept point takes the place of its nearest neighbour that is not an end.
        auto nearest = std::lower_bound(chosen.begin() + 1, chosen.end() - 1, *keep);
        // Steps back when the kept index lies past the last interior slot or the slot before it is
        // strictly nearer; a tie goes to the later slot.
        if (nearest == chosen.end() - 1 ||
            (nearest != chosen.begin() + 1 && *keep - *(nearest - 1) < *nearest - *keep))
            --nearest;
        *nearest = *keep;
    }
    std::vector<CFrontPoint> thinned;
    for (std::size_t i : chosen)
        thinned.push_back(points[i]);
    return thinned;
}
