/*
 * Checks a button that passes its click on to others and a button that works once until it is
 * enabled again. Both are tapped at the screen centre, and strings or counters record the clicks.
 */
#include "engine/ui/button.h"
#include "tests/engine/ui/ui_test_support.h"
#include "ui/buttons/disable_after_press.h"
#include "ui/buttons/pass_click_to_this_object.h"

#include <string>

namespace {

constexpr glm::vec2 Centre{540, 960};

TEST_F(UiTest, AForwardingButtonClicksTheListedActiveButtonsInOrder) {
    UiNode canvas = UiNode::Canvas("Canvas");
    std::string clicked;
    auto target = [&](const char* name) {
        // The targets sit at anchor {0, 0}, away from the tapped centre, so only forwarding can
        // click them.
        UiNode node = canvas.Button(name, name).Anchor({0, 0}).Size(100, 100);
        node.Get<Button>()->onClick.AddListener([&clicked, name] { clicked += name; });
        return node;
    };
    UiNode a = target("A"), hidden = target("H"), b = target("B");
    hidden.Active(false);
    UiNode forward = canvas.Button("Forward", "GO").Size(300, 200);
    forward.Object()->AddComponent<PassClickToThisObject>()->objs = {a.Object(), hidden.Object(), b.Object()};
    Frame();
    Tap(Centre);
    // The hidden button stands between the two, so "AB" shows it is skipped without ending the
    // list.
    EXPECT_EQ(clicked, "AB");
}

TEST_F(UiTest, AOneShotButtonIgnoresFurtherTapsUntilItIsEnabledAgain) {
    UiNode button = UiNode::Canvas("Canvas").Button("Next", "NEXT").Size(300, 200);
    int clicks = 0;
    button.Get<Button>()->onClick.AddListener([&] { ++clicks; });
    auto* oneShot = button.Object()->AddComponent<DisableAfterPress>();
    Frame();
    Tap(Centre);
    Tap(Centre);
    EXPECT_EQ(clicks, 1);
    oneShot->ReEnable();
    Tap(Centre);
    EXPECT_EQ(clicks, 2);
}

}  // namespace
