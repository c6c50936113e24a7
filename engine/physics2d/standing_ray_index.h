// StandingRayIndex: the boxes of one standing collider's shapes, kept for the rays that
// Physics2DWorld casts against the ground and track of a hill. Built once in linear time, bottom-up
// over the shapes in their order: a hill's edges come along its profile, so that neighbours, paired
// level by level, make tight boxes. A ray walks it nearer box first and is cut by each hit. The
// same boxes are also filed in upright columns, for the rays a jumper casts down at the slope: such
// a ray crosses a column or two, and reads their short lists instead of descending the levels.
#pragma once

#include <glm/glm.hpp>

#include <algorithm>
#include <array>
#include <cmath>
#include <cstddef>
#include <cstdint>
#include <vector>

class StandingRayIndex {
public:
    struct Box {
        glm::vec2 lower{0.0f}, upper{0.0f};
    };
    // A ray from `from` to `to`, taken apart once for all the indexes it walks.
    struct Ray {
        Ray(glm::vec2 from, glm::vec2 to);
        glm::vec2 from, along, across;
    };

    StandingRayIndex() = default;
    // The shapes' boxes in their order; a shape is named by its place in that order. Shapes with
    // the same box (a line solid from both sides is two chains over the same edges) share a leaf.
    explicit StandingRayIndex(const std::vector<Box>& shapes);

    // Offers `test` each shape whose box the ray, as far as the fraction `limit` of it, may cross;
    // `test(shape, limit)` answers the limit for the rest of the walk.
    template <class Test>
    void Cast(const Ray& ray, float limit, Test&& test) const;

private:
    static Box Union(const Box& a, const Box& b);
    static Box Reach(const Ray& ray, float fraction);
    static bool Misses(const Box& box, const Box& reach, const Ray& ray);
    void MakeColumns();
    uint32_t ColumnOf(float x) const;
    // Offers the leaves of the columns the ray crosses, from the column where it starts; false,
    // with `limit` as cut so far, when more leaves lie there than a walk of the levels would open.
    template <class Test>
    bool CastThroughColumns(const Ray& ray, float& limit, Test& test) const;
    template <class Test>
    void TestLeaf(uint32_t leaf, const Ray& ray, float& limit, Box& reach, Test& test) const;

    // Every level one after the other, the leaves first and the whole at the end; the boxes `2i`
    // and `2i + 1` of a level are held by box `i` of the next.
    std::vector<Box> boxes;
    std::vector<uint32_t> levelStarts;
    // The shapes of leaf `i` are shapes[leafStarts[i]] up to shapes[leafStarts[i + 1]].
    std::vector<uint32_t> leafStarts;
    std::vector<uint32_t> shapes;
    // Columns of equal width side by side over the leaves, from `columnsLeft`; column `c` files
    // columnLeaves[columnStarts[c]] up to columnLeaves[columnStarts[c + 1]], each a leaf whose box
    // reaches into it, in leaf order, shifted left by two for its marks: whether the leaf reaches
    // into the column before (ReachesLower) and the one after (ReachesUpper). None where the
    // leaves are too few to need them, or too wide to file.
    static constexpr uint32_t ReachesLower = 1, ReachesUpper = 2;
    float columnsLeft = 0;
    float columnsPerUnit = 0;
    std::vector<uint32_t> columnStarts;
    std::vector<uint32_t> columnLeaves;
};

inline StandingRayIndex::Ray::Ray(glm::vec2 from, glm::vec2 to)
    : from(from), along(to - from), across(glm::normalize(glm::vec2(from.y - to.y, to.x - from.x))) {}

inline StandingRayIndex::Box StandingRayIndex::Reach(const Ray& ray, float fraction) {
    const glm::vec2 end = ray.from + fraction * ray.along;
    return {glm::min(ray.from, end), glm::max(ray.from, end)};
}

inline bool StandingRayIndex::Misses(const Box& box, const Box& reach, const Ray& ray) {
    if (box.lower.x > reach.upper.x || box.lower.y > reach.upper.y || reach.lower.x > box.upper.x ||
        reach.lower.y > box.upper.y)
        return true;
    // The box lies wholly to one side of the ray's line.
    const glm::vec2 twiceCentre = box.lower + box.upper;
    const glm::vec2 twiceHalf = box.upper - box.lower;
    return std::abs(glm::dot(ray.across, 2.0f * ray.from - twiceCentre)) - glm::dot(glm::abs(ray.across), twiceHalf) >
           0.0f;
}

inline uint32_t StandingRayIndex::ColumnOf(float x) const {
    const float last = static_cast<float>(columnStarts.size() - 2);
    return static_cast<uint32_t>(std::clamp((x - columnsLeft) * columnsPerUnit, 0.0f, last));
}

template <class Test>
void StandingRayIndex::TestLeaf(uint32_t leaf, const Ray& ray, float& limit, Box& reach, Test& test) const {
    for (uint32_t i = leafStarts[leaf]; i < leafStarts[leaf + 1]; ++i) {
        const float next = test(static_cast<size_t>(shapes[i]), limit);
        if (next < limit) {
            limit = next;
            reach = Reach(ray, limit);
        }
    }
}

template <class Test>
bool StandingRayIndex::CastThroughColumns(const Ray& ray, float& limit, Test& test) const {
    // About what a walk of the levels opens for a ray that finds its hit at once.
    constexpr int MostLeavesRead = 24;
    Box reach = Reach(ray, limit);
    if (Misses(boxes.back(), reach, ray)) return true;
    // The column of the ray's start stays one end of the columns crossed, however far it is cut;
    // a leaf filed in several of them is read in the one nearest the start.
    const bool rightward = ray.along.x >= 0.0f;
    const uint32_t start = ColumnOf(ray.from.x);
    const uint32_t seenBefore = rightward ? ReachesLower : ReachesUpper;
    int read = 0;
    for (uint32_t column = start;;) {
        for (uint32_t k = columnStarts[column]; k < columnStarts[column + 1]; ++k) {
            const uint32_t filed = columnLeaves[k];
            if (column != start && (filed & seenBefore)) continue;
            if (++read > MostLeavesRead) return false;
            const uint32_t leaf = filed >> 2;
            if (!Misses(boxes[leaf], reach, ray)) TestLeaf(leaf, ray, limit, reach, test);
        }
        const uint32_t end = ColumnOf(rightward ? reach.upper.x : reach.lower.x);
        if (rightward ? column >= end : column <= end) return true;
        column += rightward ? 1 : -1;
    }
}

template <class Test>
void StandingRayIndex::Cast(const Ray& ray, float limit, Test&& test) const {
    if (boxes.empty()) return;
    if (!columnStarts.empty() && CastThroughColumns(ray, limit, test)) return;
    Box reach = Reach(ray, limit);
    // A level holds at most half the boxes of the one below, so the stack never holds more than
    // one box per level besides the one being opened.
    struct Entry {
        uint32_t level, index;
    };
    std::array<Entry, 66> stack;
    size_t depth = 0;
    stack[depth++] = {static_cast<uint32_t>(levelStarts.size() - 1), 0};
    while (depth > 0) {
        const Entry entry = stack[--depth];
        if (Misses(boxes[levelStarts[entry.level] + entry.index], reach, ray)) continue;
        if (entry.level == 0) {
            TestLeaf(entry.index, ray, limit, reach, test);
            continue;
        }
        const uint32_t below = entry.level - 1;
        const uint32_t first = 2 * entry.index;
        if (first + 1 >= levelStarts[entry.level] - levelStarts[below]) {
            stack[depth++] = {below, first};
            continue;
        }
        const Box& a = boxes[levelStarts[below] + first];
        const Box& b = boxes[levelStarts[below] + first + 1];
        // The box whose centre lies nearer along the ray goes last onto the stack, to be opened
        // first: its hits cut the ray short for the other.
        const bool aNearer = glm::dot(a.lower + a.upper - b.lower - b.upper, ray.along) <= 0.0f;
        stack[depth++] = {below, aNearer ? first + 1 : first};
        stack[depth++] = {below, aNearer ? first : first + 1};
    }
}
