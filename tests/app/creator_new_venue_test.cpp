// A stored venue in the hill creator by a player's finger alone: from the home menu through the
// creator's own-hills list to the hill screen with its telemetry button and camera pad,
// simulate-and-save until the button says "SAVED", and the telemetry window; the venue is then
// stored with valid results. The hill screen, the window and the simulate
// screen are drawn by the real renderer under "creator-e2e/" in the working directory.
#include "app/game_app.h"
#include "creator/manager/hill_creator_manager.h"
#include "creator/telemetry/telemetry_window_manager.h"
#include "engine/core/game_object.h"
#include "engine/core/scene_manager.h"
#include "engine/render/renderer.h"
#include "engine/ui/text.h"
#include "engine/ui/ui_node.h"
#include "foundation/scenes/scenes_numeration.h"
#include "hill/store/hill_loader_xml.h"
#include "hill/venue/hill_opened.h"
#include "tests/hill/sample_hills.h"
#include "tests/support/creator_steps.h"
#include "tests/support/game_run_fixture.h"
#include "ui/grid/creator_all_view_screen.h"

#include <gtest/gtest.h>

#include <deque>
#include <filesystem>
#include <string>

namespace {

using Step = TouchStep;

bool Shown(const char* path) {
    GameObject* object = GameObject::Find(path);
    return object && object->ActiveInHierarchy();
}

Step TapPath(std::string path) {
    return TapAt([path] { return CentreOf(GameObject::Find(path)); });
}

class CreatorNewVenueTest : public InstalledGameTest {
protected:
    void SetUp() override {
        InstalledGameTest::SetUp();
        options.frames = 60 * 60 * 4;
        folder_out = PicturesIn("creator-e2e", "last_frame.png");
        HillComplexData venue = SmallVenue(1);
        venue.complex_name = "FJORD BOWL";
        cid = StoreCreatorVenues({venue}).front();
    }

    // Plays the steps from the home scene on; fails when they do not all run.
    void Play(std::deque<Step> steps) {
        EXPECT_EQ(PlayFromHome(options, std::move(steps)), 0u) << "steps were not reached";
    }

    std::filesystem::path folder_out;
    int cid = 0;
};

TEST_F(CreatorNewVenueTest, AStoredVenueIsSimulatedSavedAndShowsItsTelemetry) {
    std::deque<Step> steps = OpenFirstOwnVenueFromHome();
    steps.push_back([](int frame) { return frame > 60; });
    bool padShown = false;
    steps.push_back([&](int) {
        padShown = Shown("Canvas/CameraPad") && Shown("Canvas/TelemetryTrigger");
        return true;
    });
    steps.push_back(ScreenPicture(folder_out / "hill_screen.png"));
    steps.push_back(TapPath(std::string("Canvas/") + HillCreatorManager::SimulateButtonName));
    steps.push_back(WaitFor([] { return HillCreatorManager::cur_view == HCView::SIMULATION; }));
    steps.push_back(ScreenPicture(folder_out / "simulate_screen.png"));
    steps.push_back(
        WaitFor([] { return HillCreatorManager::cur_view == HCView::HILL && SimulateButtonLine() == "SAVED"; }));
    bool savedValid = false, storedValid = false;
    steps.push_back([&](int) {
        const HillData* hill = HillOpened::current_hill();
        savedValid = hill && hill->HasValidSimulationData();
        // Stored with its results, as the next start reads them.
        const HillComplexData stored = HillLoaderXml::LoadComplex(cid, DataModel::HillType::CREATOR, true);
        storedValid = !stored.hills.empty() && stored.hills[0].HasValidSimulationData();
        return true;
    });
    steps.push_back(TapPath("Canvas/TelemetryTrigger"));
    bool windowOpened = false;
    steps.push_back([&](int) {
        windowOpened = !GameObject::FindObjectsOfType<TelemetryWindowManager>().empty();
        return true;
    });
    steps.push_back(ScreenPicture(folder_out / "telemetry_window.png"));
    Play(steps);

    EXPECT_TRUE(padShown);
    EXPECT_TRUE(windowOpened);
    EXPECT_TRUE(savedValid);
    EXPECT_TRUE(storedValid);
}

}  // namespace
