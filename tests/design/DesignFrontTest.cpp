// The front keeps the points no other point beats in both volume and steel.
#include "design/DesignFront.h"

#include <gtest/gtest.h>

#include <utility>

namespace {

// The rank holds the cost at 30000 per volume and 200 per steel, then the volume, a fixed 1.0 and
// the shape number, so points of equal volume and steel differ only by shape.
CFrontPoint Point(double volume, double steel, std::uint64_t shape = 0) {
    CFrontPoint p{volume, steel, {}};
    p.rank = {volume * 30000 + steel * 200, volume, 1.0, shape, {}};
    return p;
}

std::vector<std::pair<double, double>> Pairs(const std::vector<CFrontPoint>& points) {
    std::vector<std::pair<double, double>> out;
    for (const CFrontPoint& p : points)
        out.emplace_back(p.volume, p.steel);
    return out;
}

TEST(ParetoFront, KeepsOnlyThePointsNoOtherBeats) {
    CParetoFront front;
    for (const CFrontPoint& p : {Point(2.0, 50), Point(1.5, 80), Point(2.5, 40), Point(2.2, 55),
                                 Point(2.0, 60), Point(3.0, 40), Point(2.5, 30)})
        front.Add(p);
    // (2.2, 55) and (2.0, 60) lose to (2.0, 50), and (2.5, 40) and (3.0, 40) lose to (2.5, 30);
    // the survivors come out in rising volume.
    const std::vector<std::pair<double, double>> expected = {{1.5, 80}, {2.0, 50}, {2.5, 30}};
    EXPECT_EQ(Pairs(front.Points()), expected);

    // Beats is true when a front point is no worse in both volume and steel and strictly better in
    // one.
    EXPECT_TRUE(front.Beats(2.1, 50));   // more volume, same steel
    EXPECT_TRUE(front.Beats(2.0, 51));   // same volume, more steel
    EXPECT_FALSE(front.Beats(2.0, 50));  // the point itself
    EXPECT_FALSE(front.Beats(1.9, 60));  // less volume
    EXPECT_FALSE(front.Beats(3.0, 29));  // less steel
    EXPECT_FALSE(front.Beats(1.0, 100)); // before the first point
}

TEST(ParetoFront, OfTwoEqualPointsKeepsTheFirstInTheOrderOfTheResult) {
    CParetoFront front;
    front.Add(Point(2.0, 50, 7));
    // Equal cost and volume leave the shape number to rank them, so shape 3 is kept though it was
    // added second.
    front.Add(Point(2.0, 50, 3));
    front.Add(Point(2.0, 50, 9));
    ASSERT_EQ(front.Points().size(), 1u);
    EXPECT_EQ(front.Points()[0].rank.shape, 3u);
}

TEST(ParetoFront, ThinningKeepsBothEndsAndTheChosenPoint) {
    std::vector<CFrontPoint> points;
    // Volume rises while steel falls, so each of the 120 points is on the front.
    for (int i = 0; i < 120; ++i)
        points.push_back(Point(1 + i * 0.01, 100 - i * 0.5, static_cast<std::uint64_t>(i)));
    // The chosen point is tried at each end, next to each end and in the middle.
    for (std::size_t keep : {0u, 1u, 37u, 118u, 119u}) {
        const std::vector<CFrontPoint> thinned = ThinFront(points, 50, keep);
        ASSERT_EQ(thinned.size(), 50u);
        EXPECT_EQ(thinned.front().rank.shape, 0u);
        EXPECT_EQ(thinned.back().rank.shape, 119u);
        bool kept = false;
        for (std::size_t i = 0; i < thinned.size(); ++i) {
            kept = kept || thinned[i].rank.shape == keep;
            if (i > 0) {
                EXPECT_LT(thinned[i - 1].volume, thinned[i].volume);
            }
        }
        EXPECT_TRUE(kept) << keep;
    }
    // A front no longer than the limit comes back whole.
    EXPECT_EQ(
        ThinFront(std::vector<CFrontPoint>(points.begin(), points.begin() + 50), 50, 3).size(),
        50u);
}

} // namespace
