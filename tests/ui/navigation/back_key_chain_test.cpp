// The back key's step back through the scene history, scene by scene, with nothing open: where
// each scene goes and what is left of the history. The play scene needs a venue; the game's own
// run shows it (tests/app/back_key_test.cpp).
#include "engine/core/game_object.h"
#include "engine/core/scene_manager.h"
#include "engine/input/input.h"
#include "foundation/scenes/fader.h"
#include "foundation/scenes/manage_level.h"
#include "foundation/scenes/scene_queue.h"
#include "foundation/scenes/scenes_numeration.h"
#include "tests/support/store_fixture.h"
#include "ui/dialogs/dialog_manager.h"
#include "ui/navigation/gestures_control.h"
#include "ui/widgets/timer.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace {

using S = ScenesNumeration;

class BackKeyChainTest : public EngineStoreTest {
protected:
    void SetUp() override {
        EngineStoreTest::SetUp();
        engine->AddModule<InputModule>();
        for (int scene = 0; scene <= 23; ++scene)
            SceneManager::Register(scene, "Scene" + std::to_string(scene), [](Scene&) {
                GameObject* manager = GameObject::Create(ManageLevel::ObjectName);
                manager->AddComponent<DialogManager>();
                manager->AddComponent<ManageLevel>();
                manager->AddComponent<Timer>();
                manager->AddComponent<GesturesControl>();
            });
    }
    void Enter(int scene, std::vector<int> history) {
        SceneManager::LoadScene(scene);
        engine->RunFrame();
        SceneQueue::scenesQueue = std::move(history);
    }
    // The scene the change just requested goes to, or -1.
    static int Requested() {
        GameObject* fader = GameObject::Find("Fader");
        return fader ? fader->GetComponent<Fader>()->fadeScene : -1;
    }
};

TEST_F(BackKeyChainTest, EachSceneStepsBackByItsRule) {
    struct Case {
        int scene;
        std::vector<int> history;  // oldest first, the scene itself last
        int goesTo;
        bool changes;
    };
    const Case cases[] = {
        {S::HomeScene, {3}, -1, false},
        {S::Intro0Splash, {}, -1, false},
        {S::Intro1, {0, 1}, -1, false},
        {S::Intro2, {0, 1, 2}, -1, false},
        {S::ResultsScene, {3, 4, 5}, -1, false},  // the first press only warns there
        {S::CreatorScene, {3, 6, 7}, S::CreatorAllView, true},
        {S::CreatorAllView, {3, 6}, S::HomeScene, true},
        {S::StatsScene, {3, 11}, S::HomeScene, true},
        {S::SettingsScene, {3, 14, 9}, S::SeasonConfigurationScene, true},
        // Reached with an empty history: the scene before counts as 2, which goes home.
        {S::ChatScene, {}, S::HomeScene, true},
    };
    for (const Case& c : cases) {
        Enter(c.scene, c.history);
        const size_t before = SceneQueue::scenesQueue.size();
        Input::InjectKey(KeyCode::ESCAPE, true);
        engine->RunFrame();
        Input::InjectKey(KeyCode::ESCAPE, false);
        EXPECT_EQ(Requested(), c.goesTo) << "scene " << c.scene;
        EXPECT_EQ(SceneQueue::scenesQueue.size(), before - (c.changes && before > 0 ? 1 : 0)) << "scene " << c.scene;
        if (GameObject* fader = GameObject::Find("Fader")) Destroy(fader);
        engine->RunFrames(3);
    }
}

TEST_F(BackKeyChainTest, InTheResultsSceneASecondPressWithinTheWindowLeaves) {
    Enter(S::ResultsScene, {3, 11, 5});
    for (int press = 0; press < 2; ++press) {
        Input::InjectKey(KeyCode::ESCAPE, true);
        engine->RunFrame();
        Input::InjectKey(KeyCode::ESCAPE, false);
        engine->RunFrames(5);
    }
    EXPECT_EQ(Requested(), S::StatsScene);
}

}  // namespace
