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

    // Every level one after the other, the leaves first and the whole at the end; the boxes `2i`
    // and `2i + 1` of a level are held by box `i` of the next.
    std::vector<Box> boxes;
    std::vector<uint32_t> levelStarts;
    // The shapes of leaf `i` are shapes[leafStarts[i]] up to shapes[leafStarts[i + 1]].
    std::vector<uint32_t> leafStarts;
    std::vector<uint32_t> shapes;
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

template <class Test>
void StandingRayIndex::Cast(const Ray& ray, float limit, Test&& test) const {
    if (boxes.empty()) return;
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
            for (uint32_t i = leafStarts[entry.index]; i < leafStarts[entry.index + 1]; ++i) {
                const float next = test(static_cast<size_t>(shapes[i]), limit);
                if (next < limit) {
                    limit = next;
                    reach = Reach(ray, limit);
                }
            }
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
