// The hill creator as a player meets it, by touches alone from the home menu, on a built-in venue
// with terrain and forest stored as the player's own: the venue's screen and its arrange screen,
// which shows the venue's forest as the play scene does, with nothing but its header over it. The screens are drawn under
// "creator-in-use/" in the working directory.
#include "app/game_app.h"
#include "creator/manager/hill_creator_manager.h"
#include "engine/core/game_object.h"
#include "engine/core/scene_manager.h"
#include "engine/ui/graphic.h"
#include "engine/ui/rect_transform.h"
#include "foundation/scenes/scenes_numeration.h"
#include "terrain/forest/forest_generator.h"
#include "tests/support/creator_steps.h"
#include "tests/support/game_run_fixture.h"
#include "tests/support/venue_test_game.h"
#include "ui/grid/creator_all_view_screen.h"
#include "ui/grid/hill_picker_data.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <deque>
#include <filesystem>
#include <optional>
#include <string>
#include <utility>

namespace {

using Step = TouchStep;

// A built-in venue with terrain and a forest.
constexpr int BuiltInVenue = 48;

bool InView(HCView view) { return HillCreatorManager::cur_view == view; }

bool Shown(const std::string& path) {
    GameObject* object = GameObject::Find(path);
    return object && object->ActiveInHierarchy();
}

Step TapPath(std::string path) {
    return TapAt([path] { return CentreOf(GameObject::Find(path)); });
}

Step Settle(int frames) {
    return [frames](int frame) { return frame >= frames; };
}

// The trees the venue's forest has standing in the scene.
size_t Trees() {
    size_t trees = 0;
    for (ForestGenerator* forest : GameObject::FindObjectsOfType<ForestGenerator>())
        for (const Ref<GameObject>& tree : forest->trees)
            if (tree) ++trees;
    return trees;
}

// The lowest screen height that a drawn part of the canvas covers, and the bottom of its header.
std::pair<float, float> LowestCoverOf(const std::string& canvas) {
    GameObject* root = GameObject::Find(canvas);
    GameObject* header = root ? root->FindChild("Header") : nullptr;
    if (!header) return {-1, 0};
    float lowest = header->GetComponent<RectTransform>()->GetWorldCorners()[0].y;
    const float headerBottom = lowest;
    for (Graphic* graphic : root ? root->GetComponentsInChildren<Graphic>() : std::vector<Graphic*>{})
        if (auto* rect = graphic->GetGameObject().GetComponent<RectTransform>())
            lowest = std::min(lowest, rect->GetWorldCorners()[0].y);
    return {lowest, headerBottom};
}

class CreatorInUseTest : public InstalledGameTest {
protected:
    void SetUp() override {
        InstalledGameTest::SetUp();
        options.frames = 60 * 60 * 4;
        pictures = PicturesIn("creator-in-use", "last_frame.png");
        std::optional<HillComplexData> venue = ReadBuiltInVenue(BuiltInVenue);
        ASSERT_TRUE(venue);
        StoreCreatorVenues({*venue});
    }

    // Home → the creator's card → MY HILLS → the stored venue → its hill screen.
    static std::deque<Step> OpenVenue() {
        std::deque<Step> steps = OpenCreatorListFromHome();
        steps.push_back(ShowOwnHills());
        steps.push_back(TapAt([] {
            GameObject* grid = GameObject::Find(std::string(CreatorAllViewScreen::CanvasName) + "/" +
                                                CreatorAllViewScreen::PlayerGridPath);
            for (Transform* child : grid ? grid->transform.Children() : std::vector<Transform*>{})
                if (child->Owner().GetComponent<HillPickerData>()) return CentreOf(&child->Owner());
            return glm::vec2(-1);
        }));
        steps.push_back(WaitFor([] { return InView(HCView::HILL) && Shown("Canvas"); }));
        steps.push_back(Settle(60));
        return steps;
    }

    std::filesystem::path pictures;
};

TEST_F(CreatorInUseTest, TheArrangeScreenShowsTheVenuesForest) {
    std::deque<Step> steps = OpenVenue();
    size_t onHillScreen = 0, arranging = 0;
    steps.push_back([&](int) {
        onHillScreen = Trees();
        return true;
    });
    steps.push_back(TapPath("Canvas/Screens/ScreenComplex"));
    steps.push_back(WaitFor([] { return InView(HCView::COPLEX_PARAMETERS); }));
    steps.push_back(TapPath("CanvasComplexParams/Panel/Tools/ScreenArrange"));
    steps.push_back(WaitFor([] { return InView(HCView::TERRAIN_ARRANGE); }));
    steps.push_back(Settle(60));
    std::pair<float, float> cover{-1, 0};
    steps.push_back([&](int) {
        arranging = Trees();
        cover = LowestCoverOf("CanvasArrange");
        return true;
    });
    steps.push_back(ScreenPicture(pictures / "arrange_forest.png"));
    EXPECT_EQ(PlayFromHome(options, std::move(steps)), 0u) << "steps were not reached";

    // The hill screen builds the edited hill alone; arranging, the whole venue stands with its
    // forest.
    EXPECT_EQ(onHillScreen, 0u);
    EXPECT_GT(arranging, 1000u);
    // Nothing of the screen lies over the terrain below its header.
    EXPECT_GE(cover.first, cover.second) << "the arrange screen covers the terrain down to " << cover.first;
}

}  // namespace
