// The live view's debounced rebuild on the engine's clock: a burst of changes gives one rebuild,
// 0.25 s after a first change and 0.5 s after the last of later ones; changes while the view is
// off rebuild nothing but still count, and a scroll cancels the pending rebuild and its sign.
#include "creator/manager/creator_companions.h"
#include "creator/manager/hill_creator_live_view_manager.h"
#include "engine/core/game_object.h"
#include "engine/core/time.h"
#include "tests/support/store_fixture.h"

#include <gtest/gtest.h>

#include <vector>

namespace {

// A controller that notes when the live view asks for the refresh cycle.
class LiveViewRecordingController : public CreatorController {
public:
    // The three flags are ignored; only the game time of each call is kept, so the tests can check
    // both the number of rebuilds and their delay.
    void RefreshHillView(bool, bool, bool) override { rebuilds.push_back(Time::GameTime()); }
    void SwitchHillCreatorView(HCView, bool) override {}
    HCView GetCreatorViewType() const override { return HCView::HILL_PARAMETERS; }
    void RecalculatecameraPass() override { ++recalculations; }
    void AmITouchingAButton(bool) override {}
    void StopScroll() override {}
    void StartScroll() override {}
    void RevertPropertiesValues() override {}
    void TriggerBlock(const PropertyKey&, float) override {}
    glm::vec4 GetColor(ColorPickerType, int) const override { return {0, 0, 0, 1}; }
    void SetColor(ColorPickerType, int, glm::vec4, bool) override {}

    std::vector<double> rebuilds;
    int recalculations = 0;
};

class LiveViewTest : public EngineStoreTest {
protected:
    // Set in the constructor so that it is in place before the base SetUp runs. Steps of 0.01 s
    // are fine enough for the 0.025 s tolerance used below.
    LiveViewTest() { engineOptions.frameTime = 0.01f; }
    void SetUp() override {
        EngineStoreTest::SetUp();
        GameObject* creator = GameObject::Create(HillCreatorObjectName);
        // The controller and the sign are both made before CallItAwake, so they already exist when
        // the live view wakes.
        controller = creator->AddComponent<LiveViewRecordingController>();
        live = creator->AddComponent<HillCreatorLiveViewManager>();
        sign = GameObject::Create(HillCreatorLiveViewManager::ReloadingSignName);
        sign->SetActive(false);
        live->CallItAwake();
    }
    void RunFor(double seconds) {
        // The small margin absorbs rounding in the summed frame times, which could otherwise add
        // one frame too many.
        for (double until = Time::GameTime() + seconds; Time::GameTime() < until - 1e-6;) engine->RunFrame();
    }
    // Being active isn't enough: a sign whose x scale isn't 1 counts as hidden.
    bool SignShown() const { return sign->ActiveSelf() && sign->transform.LocalScale().x == 1; }

    LiveViewRecordingController* controller = nullptr;
    HillCreatorLiveViewManager* live = nullptr;
    GameObject* sign = nullptr;
};

TEST_F(LiveViewTest, ABurstOfChangesRebuildsOnceAfterTheDebounce) {
    struct Case {
        int changes;
        double expectedDelay;  // after the last change
    } cases[] = {{1, 0.25}, {3, 0.5}};
    // Both cases use the same live view, so the second also shows that a rebuild resets the count;
    // otherwise its first change would not count as a first one.
    for (const Case& c : cases) {
        controller->rebuilds.clear();
        live->TurnLiveView(true);
        double last = 0;
        for (int i = 0; i < c.changes; ++i) {
            // The 0.1 s gap is shorter than either wait, so no rebuild can fall inside the burst
            // and each change restarts the timer.
            if (i > 0) RunFor(0.1);
            live->CallChangeMade();
            last = Time::GameTime();
        }
        RunFor(1.0);
        ASSERT_EQ(controller->rebuilds.size(), 1u) << c.changes << " changes";
        // The rebuild runs one frame after the timed call.
        EXPECT_NEAR(controller->rebuilds[0] - last, c.expectedDelay, 0.025) << c.changes << " changes";
        EXPECT_EQ(live->iter, 0);
        EXPECT_FALSE(SignShown());
    }
    // One recalculation for each case's rebuild, not one for each of the four changes.
    EXPECT_EQ(controller->recalculations, 2);
}

// The two changes made with the view off leave iter at 2, so the next one counts as a later change
// and waits 0.5 s, not the 0.25 s of a first change.
TEST_F(LiveViewTest, ChangesWithTheViewOffRebuildNothingAndLengthenTheNextWait) {
    live->CallChangeMade();
    live->CallChangeMade();
    RunFor(1.0);
    EXPECT_TRUE(controller->rebuilds.empty());
    EXPECT_EQ(live->iter, 2);
    live->TurnLiveView(true);
    live->CallChangeMade();
    const double at = Time::GameTime();
    RunFor(1.0);
    ASSERT_EQ(controller->rebuilds.size(), 1u);
    EXPECT_NEAR(controller->rebuilds[0] - at, 0.5, 0.025);
}

TEST_F(LiveViewTest, AScrollCancelsThePendingRebuildAndHidesTheSign) {
    live->TurnLiveView(true);
    EXPECT_TRUE(SignShown());
    live->CallChangeMade();
    // 0.1 s is less than the 0.25 s wait, so the rebuild is still pending when it is cancelled;
    // the full second afterwards shows that it never comes.
    RunFor(0.1);
    live->CancelCallChangeMade();
    EXPECT_FALSE(SignShown());
    RunFor(1.0);
    EXPECT_TRUE(controller->rebuilds.empty());
}

// A key, when given, decides alone: K_POINT under HILL gives UNDEFINED and doesn't fall back to
// the property's COLUMNS. The same item under three parents gives three views, so the parent
// matters too.
TEST_F(LiveViewTest, APropertyShowsTheViewOfItsKeyElseItsOwn) {
    using View = HillCreatorLiveViewCamera::CameraView;
    HCMP::HCMProperty property;
    property.live_cam_view = View::COLUMNS;
    struct Case {
        std::optional<PropertyKey> key;
        View expected;
    } cases[] = {
        {PropertyKey{ItemParentType::SLOPE, ItemType::K_POINT, 0}, View::SLOPE_MID},
        {PropertyKey{ItemParentType::INRUN, ItemType::K_POINT, 0}, View::INRUN_THRESHOLD},
        {PropertyKey{ItemParentType::HILL, ItemType::K_POINT, 0}, View::UNDEFINED},
        {std::nullopt, View::COLUMNS},
    };
    for (const Case& c : cases) EXPECT_EQ(HillCreatorLiveViewManager::ViewOf(property, c.key), c.expected);
}

}  // namespace
