// The hill creator as a player meets it, by touches alone from the home menu, on a built-in venue
// with terrain and forest stored as the player's own: the hill's property pages with the live
// view on while values change, and the arrange screen, which shows the venue's forest as the play
// scene does, with nothing but its header over it. The screens are drawn under
// "creator-in-use/" in the working directory.
#include "app/game_app.h"
#include "creator/controls/button_advanced.h"
#include "creator/manager/hill_creator_live_view_manager.h"
#include "creator/manager/hill_creator_manager.h"
#include "engine/core/game_object.h"
#include "engine/core/scene_manager.h"
#include "engine/ui/graphic.h"
#include "engine/ui/rect_transform.h"
#include "foundation/scenes/scenes_numeration.h"
#include "hill/venue/hill_complex_manager.h"
#include "terrain/forest/forest_generator.h"
#include "tests/support/creator_steps.h"
#include "tests/support/game_run_fixture.h"
#include "tests/support/venue_test_game.h"
#include "ui/grid/creator_all_view_screen.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <array>
#include <deque>
#include <filesystem>
#include <optional>
#include <string>
#include <utility>

namespace {

using Step = TouchStep;

// A built-in venue with terrain and a forest.
constexpr int BuiltInVenue = 48;

// The landing slope's page among the hill's property tabs.
constexpr int LandingTab = 6;

HillCreatorLiveViewManager* LiveView() {
    GameObject* creator = GameObject::Find(HillCreatorObjectName);
    return creator ? creator->GetComponent<HillCreatorLiveViewManager>() : nullptr;
}

std::array<glm::vec3, 4> Corners(const std::string& path) {
    GameObject* object = GameObject::Find(path);
    auto* rect = object ? object->GetComponent<RectTransform>() : nullptr;
    return rect ? rect->GetWorldCorners() : std::array<glm::vec3, 4>{};
}

bool InView(HCView view) { return HillCreatorManager::cur_view == view; }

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
        std::deque<Step> steps = OpenFirstOwnVenueFromHome();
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

// The live view: switched on from the hill's property pages, it stays on while the player changes
// values there, and the hill, rebuilt after each change, shows through the thinned backdrop in
// the room the lists give up.
TEST_F(CreatorInUseTest, TheLiveViewStaysOnWhileValuesChangeOnThePropertyPages) {
    std::deque<Step> steps = OpenVenue();
    steps.push_back(TapPath("Canvas/Screens/ScreenParams"));
    steps.push_back(WaitFor([] { return InView(HCView::HILL_PARAMETERS); }));
    steps.push_back(TapAt([] {
        return CentreOf(GameObject::Find("CanvasParams/Panel/SectionPicker/Tab" + std::to_string(LandingTab)));
    }));
    float listsFootBefore = 0;
    steps.push_back([&](int) {
        listsFootBefore = Corners("CanvasParams/Panel/Sections")[0].y;
        return true;
    });
    steps.push_back(TapPath("CanvasParams/Panel/Header/LiveViewSwitcher0"));
    steps.push_back(Settle(30));
    const HillProperties* builtBefore = nullptr;
    steps.push_back([&](int) {
        builtBefore = HillComplexManager::PlayedHill();
        return true;
    });
    // Three steps up of the first value on the landing slope's page.
    const auto plus = [] {
        GameObject* page = GameObject::Find("CanvasParams/Panel/Sections/Page" + std::to_string(LandingTab));
        for (ButtonAdvanced* control :
             page ? page->GetComponentsInChildren<ButtonAdvanced>() : std::vector<ButtonAdvanced*>{})
            if (control->GetGameObject().Name() == "Value+") return &control->GetGameObject();
        return static_cast<GameObject*>(nullptr);
    };
    for (int i = 0; i < 3; ++i) steps.push_back(TapAt([plus] { return CentreOf(plus()); }));
    bool onAfterEdits = false, rebuilt = false;
    float backdropAlpha = 1, listsFootLive = 0;
    steps.push_back(WaitFor([] {
        HillCreatorLiveViewManager* live = LiveView();
        return live && live->iter == 0 && !live->IsInvoking();
    }));
    steps.push_back(Settle(30));
    steps.push_back([&](int) {
        onAfterEdits = LiveView()->isEnabled() && InView(HCView::HILL_PARAMETERS);
        rebuilt = HillComplexManager::PlayedHill() && HillComplexManager::PlayedHill() != builtBefore;
        backdropAlpha = GameObject::Find("CanvasParams/Background")->GetComponent<Graphic>()->Color().a;
        listsFootLive = Corners("CanvasParams/Panel/Sections")[0].y;
        return true;
    });
    steps.push_back(ScreenPicture(pictures / "live_view_page.png"));
    // Back to the hill screen: the live view goes off and the lists get their room back.
    steps.push_back(TapPath("CanvasParams/Panel/Header/ParamsBack"));
    steps.push_back(WaitFor([] { return InView(HCView::HILL); }));
    steps.push_back(TapPath("Canvas/Screens/ScreenParams"));
    steps.push_back(WaitFor([] { return InView(HCView::HILL_PARAMETERS); }));
    bool offAgain = false;
    float listsFootAfter = 0;
    steps.push_back([&](int) {
        offAgain = !LiveView()->isEnabled();
        listsFootAfter = Corners("CanvasParams/Panel/Sections")[0].y;
        return true;
    });
    EXPECT_EQ(PlayFromHome(options, std::move(steps)), 0u) << "steps were not reached";

    EXPECT_TRUE(onAfterEdits);
    EXPECT_TRUE(rebuilt) << "the live view did not rebuild the hill after the changes";
    EXPECT_LT(backdropAlpha, 0.5f);
    EXPECT_GT(listsFootLive, listsFootBefore + 100) << "the lists kept their height";
    EXPECT_TRUE(offAgain);
    EXPECT_FLOAT_EQ(listsFootAfter, listsFootBefore);
}

}  // namespace
