/*
 * Turns a list of shape boxes into the flat arrays that the header's ray walk reads. The
 * constructor gives equal boxes one leaf, groups the shapes by leaf, then pairs boxes level by
 * level until one holds the whole. Only then can the columns be made, as they take their extent
 * from that last box. Without shapes every array stays empty, which Cast answers by offering
 * nothing.
 */
#include "engine/physics2d/standing_ray_index.h"

#include <bit>

namespace {

// Compared by bits, so 0.0 and -0.0 make two leaves, which costs a box but loses no shape.
std::array<uint32_t, 4> BitsOf(const StandingRayIndex::Box& box) {
    return {std::bit_cast<uint32_t>(box.lower.x), std::bit_cast<uint32_t>(box.lower.y),
            std::bit_cast<uint32_t>(box.upper.x), std::bit_cast<uint32_t>(box.upper.y)};
}

size_t Hash(const std::array<uint32_t, 4>& bits) {
    uint64_t h = 1469598103934665603ull;
    for (uint32_t b : bits) h = (h ^ b) * 1099511628211ull;
    // The multiplications carry only upward, while the caller's mask keeps the low bits. Round
    // coordinates differ mostly in their high bits, so these are folded down.
    return static_cast<size_t>(h ^ (h >> 29));
}

}  // namespace

StandingRayIndex::StandingRayIndex(const std::vector<Box>& shapeBoxes) {
    if (shapeBoxes.empty()) return;
    // Leaves in the order of their first shape; each shape's leaf found by its box in an open
    // table at most half full.
    std::vector<uint32_t> leafOf(shapeBoxes.size());
    // A power of two, so that `slots - 1` can serve as a mask: 5 shapes get 16 slots.
    const size_t slots = std::bit_ceil(2 * shapeBoxes.size());
    std::vector<uint32_t> table(slots, UINT32_MAX);
    boxes.reserve(2 * shapeBoxes.size());
    for (size_t i = 0; i < shapeBoxes.size(); ++i) {
        const std::array<uint32_t, 4> bits = BitsOf(shapeBoxes[i]);
        size_t slot = Hash(bits) & (slots - 1);
        while (table[slot] != UINT32_MAX && BitsOf(boxes[table[slot]]) != bits) slot = (slot + 1) & (slots - 1);
        if (table[slot] == UINT32_MAX) {
            table[slot] = static_cast<uint32_t>(boxes.size());
            boxes.push_back(shapeBoxes[i]);
        }
        leafOf[i] = table[slot];
    }
    // A counting sort: leaves {0, 1, 0} give starts {0, 2, 3} and shapes {0, 2, 1}.
    leafStarts.assign(boxes.size() + 1, 0);
    for (uint32_t leaf : leafOf) ++leafStarts[leaf + 1];
    for (size_t i = 1; i < leafStarts.size(); ++i) leafStarts[i] += leafStarts[i - 1];
    shapes.resize(shapeBoxes.size());
    std::vector<uint32_t> filled(leafStarts.begin(), leafStarts.end() - 1);
    for (size_t i = 0; i < shapeBoxes.size(); ++i) shapes[filled[leafOf[i]]++] = static_cast<uint32_t>(i);

    levelStarts.push_back(0);
    // Five leaves make levels of 5, 3, 2 and 1 boxes, starting at 0, 5, 8 and 10.
    for (size_t start = 0, count = boxes.size(); count > 1;) {
        levelStarts.push_back(static_cast<uint32_t>(boxes.size()));
        for (size_t i = 0; i < count; i += 2)
            boxes.push_back(i + 1 < count ? Union(boxes[start + i], boxes[start + i + 1]) : boxes[start + i]);
        start += count;
        count = (count + 1) / 2;
    }
    MakeColumns();
}

void StandingRayIndex::MakeColumns() {
    // A few leaves are as quickly walked as read; so are leaves so wide that each would be filed
    // in many columns.
    constexpr size_t FewestLeaves = 16;
    constexpr size_t MostFilingsPerLeaf = 4;
    const size_t leaves = leafStarts.size() - 1;
    if (leaves < FewestLeaves) return;
    const Box& whole = boxes.back();
    const float width = whole.upper.x - whole.lower.x;
    if (!std::isfinite(width) || !(width > 0.0f)) return;
    // As many columns as leaves: a profile's leaves, side by side, fill about one each.
    columnsLeft = whole.lower.x;
    columnsPerUnit = static_cast<float>(leaves) / width;
    if (!std::isfinite(columnsPerUnit)) return;
    // Sized before the first ColumnOf, which reads the last column's number from it.
    columnStarts.assign(leaves + 1, 0);
    size_t filings = 0;
    for (size_t leaf = 0; leaf < leaves; ++leaf) {
        const uint32_t first = ColumnOf(boxes[leaf].lower.x), last = ColumnOf(boxes[leaf].upper.x);
        for (uint32_t c = first; c <= last; ++c) ++columnStarts[c + 1];
        filings += last - first + 1;
        if (filings > MostFilingsPerLeaf * leaves) {
            // Empty again, the sign for Cast to walk the levels.
            columnStarts.clear();
            return;
        }
    }
    for (size_t c = 1; c < columnStarts.size(); ++c) columnStarts[c] += columnStarts[c - 1];
    columnLeaves.resize(filings);
    std::vector<uint32_t> filled(columnStarts.begin(), columnStarts.end() - 1);
    for (size_t leaf = 0; leaf < leaves; ++leaf) {
        const uint32_t first = ColumnOf(boxes[leaf].lower.x), last = ColumnOf(boxes[leaf].upper.x);
        // Leaf 5 over columns 2 to 4 is filed as 22, 23 and 21.
        for (uint32_t c = first; c <= last; ++c)
            columnLeaves[filled[c]++] =
                static_cast<uint32_t>(leaf) << 2 | (c > first ? ReachesLower : 0) | (c < last ? ReachesUpper : 0);
    }
}

StandingRayIndex::Box StandingRayIndex::Union(const Box& a, const Box& b) {
    return {glm::min(a.lower, b.lower), glm::max(a.upper, b.upper)};
}
