// The telemetry in the creator scene as the game loads it: a stored venue opened in the creator
// switches the record on for the edited hill, the creator's test jumpers fill it, and the
// telemetry window that the hill screen's button opens over the creator shows their figures.
#include "creator/telemetry/telemetry.h"
#include "creator/telemetry/telemetry_window_manager.h"
#include "engine/ui/button.h"
#include "engine/ui/text.h"
#include "hill/venue/hill_opened.h"
#include "tests/creator/manager/creator_scene_fixture.h"

namespace {

std::string Shown(TelemetryWindowManager& window, const std::string& path) {
    return window.GetGameObject().FindChild(path)->GetComponent<Text>()->GetText();
}

TEST_F(CreatorSceneTest, TheCreatorsTestJumpsFillTheTelemetryWindow) {
    const int cid = StoreCreatorVenue(6);
    OpenInCreator(cid, 1);
    ASSERT_TRUE(Telemetry::isOn());
    const HillData& edited = HillOpened::current_complex->hills[1];
    EXPECT_EQ(Telemetry::telemetry.HT.kPoint, static_cast<float>(edited.construction.k_point));
    EXPECT_EQ(Telemetry::telemetry.HT.hillSize, static_cast<float>(edited.construction.hill_size));
    EXPECT_GT(Telemetry::telemetry.HT.towerHeight, 10);
    EXPECT_GT(Telemetry::telemetry.HT.betaK, 20);

    // The background test jumpers fly the edited hill.
    for (int frame = 0; frame < 60 * 60 && Telemetry::telemetry.HT.landingDistances.empty(); ++frame)
        engine->RunFrame();
    const HillTelemetry& HT = Telemetry::telemetry.HT;
    ASSERT_FALSE(HT.landingDistances.empty());
    EXPECT_FALSE(HT.takeOffVelocities.empty());
    EXPECT_GT(Telemetry::telemetry.JT.flightHeightMax, 0.5f);
    EXPECT_GT(HT.landingDistances[0], 0.5f * HT.kPoint);

    // The hill screen's named button opens it.
    GameObject* trigger = GameObject::Find("Canvas/TelemetryTrigger", true);
    ASSERT_NE(trigger, nullptr);
    trigger->GetComponent<Button>()->onClick.Invoke();
    engine->RunFrame();
    const auto windows = GameObject::FindObjectsOfType<TelemetryWindowManager>();
    ASSERT_EQ(windows.size(), 1u);
    TelemetryWindowManager* window = windows[0];
    EXPECT_EQ(Shown(*window, "Section1/V2/ValueManager"), std::to_string(edited.construction.k_point) + " m");
    for (const char* cell : {"Section2/V1/Value1", "Section2/V5/Value2", "Section2/V6/Value3"})
        EXPECT_NE(Shown(*window, cell), "-") << cell;
}

}  // namespace
