#include "engine/physics2d/standing_ray_index.h"

StandingRayIndex::StandingRayIndex(const std::vector<Box>& shapes) {
    if (shapes.empty()) return;
    boxes.reserve(2 * shapes.size());
    boxes.assign(shapes.begin(), shapes.end());
    levelStarts.push_back(0);
    for (size_t start = 0, count = boxes.size(); count > 1;) {
        levelStarts.push_back(static_cast<uint32_t>(boxes.size()));
        for (size_t i = 0; i < count; i += 2)
            boxes.push_back(i + 1 < count ? Union(boxes[start + i], boxes[start + i + 1]) : boxes[start + i]);
        start += count;
        count = (count + 1) / 2;
    }
}

StandingRayIndex::Box StandingRayIndex::Union(const Box& a, const Box& b) {
    return {glm::min(a.lower, b.lower), glm::max(a.upper, b.upper)};
}
