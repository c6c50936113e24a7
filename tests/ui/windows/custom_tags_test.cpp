// Tag notifiers: a first-and-last-only notifier hears the first overlay come and the last one go;
// a plain one hears every one. And a menu that closes on a tap beside it.
#include "ui/windows/custom_tags.h"
#include "engine/core/game_object.h"
#include "tests/ui/windows/window_fixture.h"
#include "ui/windows/menu_visibility_ctrl.h"

#include <gtest/gtest.h>

namespace {

class CustomTagsTest : public WindowTest {
protected:
    GameObject* Overlay() {
        GameObject* object = GameObject::Create("Overlay");
        object->AddComponent<CustomTags>()->tags = {CustomTags::Tag::OVERLAY};
        Frame();
        return object;
    }
};

TEST_F(CustomTagsTest, AFirstAndLastOnlyNotifierHearsTheFirstStartAndTheLastEnd) {
    int firstStarts = 0, lastEnds = 0, everyStart = 0;
    CustomTagsNotifiers::AddNotifier([&] { ++firstStarts; }, [&] { ++lastEnds; }, CustomTags::Tag::OVERLAY, true);
    CustomTagsNotifiers::AddNotifier([&] { ++everyStart; }, {}, CustomTags::Tag::OVERLAY, false);
    CustomTagsNotifiers::AddNotifier([] { FAIL() << "another tag"; }, {}, CustomTags::Tag::ANY, false);
    GameObject* a = Overlay();
    GameObject* b = Overlay();
    EXPECT_EQ(firstStarts, 1);
    EXPECT_EQ(everyStart, 2);
    Destroy(a);
    Frame();
    EXPECT_EQ(lastEnds, 0);
    Destroy(b);
    Frame();
    EXPECT_EQ(lastEnds, 1);
}

TEST_F(CustomTagsTest, AMenuClosesOnATapBesideIt) {
    UiNode canvas = UiNode::Canvas("CanvasMenu");
    UiNode menu = canvas.Image("Menu").Size(400, 400);
    auto* ctrl = menu.Object()->AddComponent<MenuVisibilityCtrl>();
    ctrl->shouldStartVisible = true;
    Frame();
    ASSERT_TRUE(menu.Object()->ActiveSelf());
    Tap({540, 960});
    EXPECT_TRUE(menu.Object()->ActiveSelf());
    Tap({100, 1800});
    EXPECT_FALSE(menu.Object()->ActiveSelf());
}

}  // namespace
