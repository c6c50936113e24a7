// StandingRayIndex: the boxes of one standing collider's shapes, kept for the rays that
// Physics2DWorld casts against the ground and track of a hill. Built once in linear time, bottom-up
// over the shapes in their order: a hill's edges come along its profile, so that neighbours, paired
// level by level, make tight boxes. A ray walks it nearer box first and is cut by each hit.
#pragma once

#include <glm/glm.hpp>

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

    StandingRayIndex() = default;
    // The shapes' boxes in their order; a shape is named by its place in that order.
    explicit StandingRayIndex(const std::vector<Box>& shapes);

    // Offers `test` each shape whose box the ray from `from` to `to`, as far as the fraction
    // `limit` of it, may cross; `test(shape, limit)` answers the limit for the rest of the walk.
    template <class Test>
    void Cast(glm::vec2 from, glm::vec2 to, float limit, Test&& test) const;

private:
    static Box Union(const Box& a, const Box& b);
    bool Misses(const Box& box, const Box& reach, glm::vec2 from, glm::vec2 across) const;

    // Every level one after the other, the shapes' own boxes first and the whole at the end; the
    // boxes `2i` and `2i + 1` of a level are held by box `i` of the next.
    std::vector<Box> boxes;
    std::vector<uint32_t> levelStarts;
};

inline bool StandingRayIndex::Misses(const Box& box, const Box& reach, glm::vec2 from, glm::vec2 across) const {
    if (box.lower.x > reach.upper.x || box.lower.y > reach.upper.y || reach.lower.x > box.upper.x ||
        reach.lower.y > box.upper.y)
        return true;
    // The box lies wholly to one side of the ray's line.
    const glm::vec2 centre = 0.5f * (box.lower + box.upper);
    const glm::vec2 half = 0.5f * (box.upper - box.lower);
    return std::abs(glm::dot(across, from - centre)) - glm::dot(glm::abs(across), half) > 0.0f;
}

template <class Test>
void StandingRayIndex::Cast(glm::vec2 from, glm::vec2 to, float limit, Test&& test) const {
    if (boxes.empty()) return;
    const glm::vec2 along = to - from;
    const glm::vec2 across = glm::normalize(glm::vec2(-along.y, along.x));
    auto reachTo = [&](float fraction) {
        const glm::vec2 end = from + fraction * along;
        return Box{glm::min(from, end), glm::max(from, end)};
    };
    Box reach = reachTo(limit);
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
        const Box& box = boxes[levelStarts[entry.level] + entry.index];
        if (Misses(box, reach, from, across)) continue;
        if (entry.level == 0) {
            const float next = test(static_cast<size_t>(entry.index), limit);
            if (next < limit) {
                limit = next;
                reach = reachTo(limit);
            }
            continue;
        }
        const uint32_t below = entry.level - 1;
        const uint32_t first = 2 * entry.index;
        const uint32_t count = levelStarts[entry.level] - levelStarts[below];
        if (first + 1 >= count) {
            stack[depth++] = {below, first};
            continue;
        }
        const Box& a = boxes[levelStarts[below] + first];
        const Box& b = boxes[levelStarts[below] + first + 1];
        // The box whose centre lies nearer along the ray goes last onto the stack, to be opened
        // first: its hits cut the ray short for the other.
        const bool aNearer = glm::dot(a.lower + a.upper - b.lower - b.upper, along) <= 0.0f;
        stack[depth++] = {below, aNearer ? first + 1 : first};
        stack[depth++] = {below, aNearer ? first : first + 1};
    }
}
