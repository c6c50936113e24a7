// KdTree2D: points in the plane with a value each, answering which stored points lie nearest to a
// query point. Built once from its points; equal distances go to the point stored first, so a
// query always gives the same answer.
#pragma once

#include <glm/vec2.hpp>

#include <cstddef>
#include <vector>

class KdTree2D {
public:
    struct Entry {
        glm::vec2 point;
        float value = 0.0f;
    };

    KdTree2D() = default;
    explicit KdTree2D(std::vector<Entry> entries);

    bool Empty() const { return entries.empty(); }
    size_t Size() const { return entries.size(); }
    // The `count` nearest entries, nearest first (fewer when the tree holds fewer).
    std::vector<Entry> Nearest(glm::vec2 query, size_t count = 1) const;

private:
    struct Node {
        int entry = -1;
        int left = -1;
        int right = -1;
        int axis = 0;
    };

    int Build(std::vector<int>& order, size_t begin, size_t end, int depth);

    std::vector<Entry> entries;
    std::vector<Node> nodes;
    int root = -1;
};
