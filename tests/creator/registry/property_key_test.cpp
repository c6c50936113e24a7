/*
 * Checks that a property key is compared, hashed and printed by its parent, item and index
 * together.
 */
#include "creator/registry/property_key.h"

#include <gtest/gtest.h>

#include <unordered_set>

namespace {

TEST(PropertyKeyTest, EqualityAndHashCoverAllThreeParts) {
    const PropertyKey inrunFence{ItemParentType::INRUN, ItemType::FENCE_INDEX, 0};
    const PropertyKey slopeFence{ItemParentType::SLOPE, ItemType::FENCE_INDEX, 0};
    const PropertyKey slot3{ItemParentType::COMPLEX, ItemType::OBJECT_PREFAB_TYPE, 3};
    const PropertyKey slot4{ItemParentType::COMPLEX, ItemType::OBJECT_PREFAB_TYPE, 4};
    EXPECT_NE(inrunFence, slopeFence);
    EXPECT_NE(slot3, slot4);
    EXPECT_EQ(slot3, (PropertyKey{ItemParentType::COMPLEX, ItemType::OBJECT_PREFAB_TYPE, 3}));
    // slot3 is listed twice and kept once, so five keys leave four. This needs equal keys to have
    // equal hashes.
    const std::unordered_set<PropertyKey> keys = {inrunFence, slopeFence, slot3, slot4, slot3};
    EXPECT_EQ(keys.size(), 4u);
}

TEST(PropertyKeyTest, WrittenAsItsThreeParts) {
    // The parent is written by name, the item as its number in the enum.
    EXPECT_EQ(ToString({ItemParentType::SLOPE, ItemType::FENCE_INDEX, 3}), "(SLOPE, 69, 3)");
}

}  // namespace
