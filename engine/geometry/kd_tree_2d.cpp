/*
 * Finds the nearest of a fixed set of plane points, skipping subtrees too far away to matter. The
 * constructor arranges entry indices into a balanced tree, split by x and y in turn, and Nearest
 * walks it with a heap of the best candidates. Nodes link by index, with -1 for no child; the
 * entries stay in stored order because their indices settle ties.
 */
#include "engine/geometry/kd_tree_2d.h"

#include <algorithm>
#include <numeric>
#include <queue>
#include <utility>

KdTree2D::KdTree2D(std::vector<Entry> stored) : entries(std::move(stored)) {
    std::vector<int> order(entries.size());
    std::iota(order.begin(), order.end(), 0);
    nodes.reserve(entries.size());
    root = Build(order, 0, order.size(), 0);
}

// Works on the half-open range [begin, end): of five indices the median lands at position 2, with
// two on either side.
int KdTree2D::Build(std::vector<int>& order, size_t begin, size_t end, int depth) {
    if (begin >= end) return -1;
    const int axis = depth % 2;
    const size_t middle = begin + (end - begin) / 2;
    std::nth_element(order.begin() + static_cast<std::ptrdiff_t>(begin),
                     order.begin() + static_cast<std::ptrdiff_t>(middle),
                     order.begin() + static_cast<std::ptrdiff_t>(end), [&](int a, int b) {
                         const float pa = entries[static_cast<size_t>(a)].point[axis];
                         const float pb = entries[static_cast<size_t>(b)].point[axis];
                         return pa < pb || (pa == pb && a < b);
                     });
    // The slot is taken before the recursion appends the children, so their links are filled in
    // afterwards.
    const int index = static_cast<int>(nodes.size());
    nodes.push_back({order[middle], -1, -1, axis});
    const int left = Build(order, begin, middle, depth + 1);
    const int right = Build(order, middle + 1, end, depth + 1);
    nodes[static_cast<size_t>(index)].left = left;
    nodes[static_cast<size_t>(index)].right = right;
    return index;
}

std::vector<KdTree2D::Entry> KdTree2D::Nearest(glm::vec2 query, size_t count) const {
    if (count == 0 || root < 0) return {};
    // The best candidates so far, worst on top: (squared distance, entry index).
    using Candidate = std::pair<float, int>;
    std::priority_queue<Candidate> best;
    const auto consider = [&](int entry) {
        const glm::vec2 d = entries[static_cast<size_t>(entry)].point - query;
        // Pairs compare by distance, then index, so of two equally distant points the one stored
        // first ranks better.
        const Candidate c{d.x * d.x + d.y * d.y, entry};
        if (best.size() < count) {
            best.push(c);
        } else if (c < best.top()) {
            best.pop();
            best.push(c);
        }
    };
    // Depth-first with the near side first; the far side only while it can still hold a closer
    // point than the worst kept.
    const auto search = [&](auto&& self, int node) -> void {
        if (node < 0) return;
        const Node& n = nodes[static_cast<size_t>(node)];
        consider(n.entry);
        const float split = entries[static_cast<size_t>(n.entry)].point[n.axis];
        const float delta = query[n.axis] - split;
        const int nearSide = delta < 0 ? n.left : n.right;
        const int farSide = delta < 0 ? n.right : n.left;
        self(self, nearSide);
        // No far point is nearer than the split line. Equality must pass: with 4 as the worst kept
        // and delta 2, a far point at exactly 4 may have a lower index and win.
        if (best.size() < count || delta * delta <= best.top().first) self(self, farSide);
    };
    search(search, root);
    std::vector<Entry> result(best.size());
    // The heap gives up its worst first, so the result is filled from the back.
    for (size_t i = best.size(); i-- > 0;) {
        result[i] = entries[static_cast<size_t>(best.top().second)];
        best.pop();
    }
    return result;
}
