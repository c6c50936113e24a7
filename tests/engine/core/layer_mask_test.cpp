// Layers the game names as it needs them: a known name keeps its layer, a new one takes the first
// free game layer, and nothing is named once all are taken.
#include "engine/core/layer_mask.h"

#include <gtest/gtest.h>

#include <string>

namespace {

class LayerNames : public ::testing::Test {
protected:
    void SetUp() override { LayerMask::Reset(); }
    void TearDown() override { LayerMask::Reset(); }
};

TEST_F(LayerNames, NameOrAddKeepsKnownLayersAndFillsFreeOnes) {
    EXPECT_EQ(LayerMask::NameOrAdd("UI"), 5);
    LayerMask::SetLayerName(8, "Ground");
    EXPECT_EQ(LayerMask::NameOrAdd("Hill_Arrange"), 9);
    EXPECT_EQ(LayerMask::NameOrAdd("Hill_Arrange"), 9);
    EXPECT_EQ(LayerMask::NameToLayer("Hill_Arrange"), 9);
    EXPECT_EQ(LayerMask::NameOrAdd(""), -1);
    for (int layer = 10; layer < LayerMask::LayerCount; ++layer)
        LayerMask::SetLayerName(layer, 'L' + std::to_string(layer));
    EXPECT_EQ(LayerMask::NameOrAdd("Hill_Arrange_Planes"), -1);
}

}  // namespace
