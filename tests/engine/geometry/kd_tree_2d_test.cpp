/*
 * Compares the tree's nearest-point search with a plain sort of all entries by distance. Both get
 * the same random points and queries, and their results are matched rank by rank, so the tree must
 * return them nearest first. A second test covers an empty tree and a request for more entries
 * than are stored.
 */
#include "engine/geometry/kd_tree_2d.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <random>

namespace {

// The nearest entries by brute force, ties to the entry stored first.
std::vector<KdTree2D::Entry> BruteForce(const std::vector<KdTree2D::Entry>& entries, glm::vec2 q, size_t count) {
    std::vector<size_t> order(entries.size());
    for (size_t i = 0; i < order.size(); ++i) order[i] = i;
    const auto d2 = [&](size_t i) {
        const glm::vec2 d = entries[i].point - q;
        return d.x * d.x + d.y * d.y;
    };
    // Sorts indices instead of entries; the stable sort keeps equally distant ones in their stored
    // order.
    std::stable_sort(order.begin(), order.end(), [&](size_t a, size_t b) { return d2(a) < d2(b); });
    std::vector<KdTree2D::Entry> result;
    for (size_t i = 0; i < std::min(count, order.size()); ++i) result.push_back(entries[order[i]]);
    return result;
}

}  // namespace

TEST(KdTree2D, FindsTheSameNearestPointsAsASearchOfAll) {
    std::mt19937 random(7);
    std::uniform_int_distribution<int> cell(0, 40);
    std::vector<KdTree2D::Entry> entries;
    // Whole-number points, as map cells are, so that equal distances are common.
    for (int i = 0; i < 500; ++i)
        entries.push_back(
            {{static_cast<float>(cell(random)), static_cast<float>(cell(random))}, static_cast<float>(i)});
    const KdTree2D tree(entries);
    for (int q = 0; q < 200; ++q) {
        // The queries run from -5 to 35 in x and from 0.5 to 40.5 in y, so some lie outside the
        // points' range. The half puts each query midway between two rows, which makes ties
        // likely.
        const glm::vec2 query(static_cast<float>(cell(random)) - 5.0f, static_cast<float>(cell(random)) + 0.5f);
        for (size_t count : {1u, 3u}) {
            const auto expected = BruteForce(entries, query, count);
            const auto found = tree.Nearest(query, count);
            ASSERT_EQ(found.size(), expected.size());
            for (size_t i = 0; i < found.size(); ++i) {
                const glm::vec2 de = expected[i].point - query, df = found[i].point - query;
                // Distances are compared, not entries, as the tree may pick another of several
                // equally near points. Exact equality holds because all coordinates are multiples
                // of one half, whose small squares a float stores exactly.
                EXPECT_EQ(de.x * de.x + de.y * de.y, df.x * df.x + df.y * df.y) << q << " " << i;
            }
        }
    }
}

TEST(KdTree2D, AnEmptyTreeFindsNothing) {
    EXPECT_TRUE(KdTree2D().Nearest({1, 2}).empty());
    EXPECT_EQ(KdTree2D({{{1, 1}, 5}}).Nearest({9, 9}, 4).size(), 1u);
}
