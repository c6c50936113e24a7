/*
 * Drives scene changes frame by frame through the fader and checks what the scene queue, the
 * finder and the shared templates do around them. The fixture registers 24 tiny scenes and a
 * recorder for each hook, so a hook run becomes a string such as "home@3" in calls, and tests
 * compare the content and order of that list. Change is the usual route: it queues actions,
 * requests a fade and runs frames until the fader object is gone. Tests that care about single
 * frames request the fade themselves and step the engine by hand.
 */
#include "app/process_state.h"
#include "engine/core/engine.h"
#include "engine/core/game_object.h"
#include "engine/core/scene_manager.h"
#include "engine/core/templates.h"
#include "engine/core/time.h"
#include "engine/platform/screen.h"
#include "foundation/scenes/fader.h"
#include "foundation/scenes/fader_properties.h"
#include "foundation/scenes/finder.h"
#include "foundation/scenes/initiate.h"
#include "foundation/scenes/object_resource.h"
#include "foundation/scenes/scene_queue.h"
#include "foundation/timing/extensions.h"
#include "jumper/physics/jumper_object_names.h"
#include "tests/support/log_capture.h"
#include "tests/support/store_fixture.h"

#include <gtest/gtest.h>

#include <stdexcept>
#include <string>
#include <vector>

namespace {

// The table is indexed by the numeric value of the hook with no bounds check, so its names must
// stand in the order of the enumerators: value 0 gives "dots" and value 26 gives "quit". A hook
// inserted in the middle of the enum needs its name at the same place here, or later labels shift.
const char* HookName(SceneHook hook) {
    static const char* names[] = {
        "dots",   "inventory", "intro2home", "home",  "homestats", "tiles",  "music+",      "clearhill", "intro",
        "music-", "tiledata",  "invtpl",     "stats", "keys",      "mouse",  "server",      "offline",   "results",
        "follow", "drawing",   "buttons",    "chat",  "theme",     "camera", "orientation", "clock",     "quit"};
    return names[static_cast<int>(hook)];
}

// Over a store, since the fader takes its colour from the stored theme.
class SceneFlowTest : public StoreTest {
protected:
    // The base set-up must run first, because the store is written to straight afterwards.
    void SetUp() override {
        StoreTest::SetUp();
        // The dark theme of a new installation: the fader covers in black.
        store->SetInt("DARKMODE_ON", 1);
        // Tests that count frames rely on this fixed step, for example the load on frame 4 and the
        // blink of 30 to 50 frames.
        engine.SetFrameTime(0.016f);
        // The rectangles expected by the overlay test are worked out for this size.
        Screen::SetSize(1080, 2560);
        // The number is captured by value because the builder runs later, when the scene loads and
        // the loop variable is gone. The object it creates is the evidence that the scene was
        // built.
        for (int i = 0; i <= 23; ++i)
            SceneManager::Register(i, "Scene" + std::to_string(i),
                                   [i](Scene&) { GameObject::Create("Built" + std::to_string(i)); });
        for (int h = 0; h < static_cast<int>(SceneHook::COUNT); ++h) {
            auto hook = static_cast<SceneHook>(h);
            // The recorder captures the fixture itself, so hooks log into the calls list of the
            // running test, in the order in which they run.
            SceneQueue::SetHook(hook, [this, hook](int scene) {
                calls.push_back(std::string(HookName(hook)) + "@" + std::to_string(scene));
                // A hook runs after the scene's objects exist.
                if (hook != SceneHook::SCENE_QUIT && hook != SceneHook::CALL_ON_INTRO2_AND_HOME) {
                    EXPECT_TRUE(GameObject::Find("Built" + std::to_string(scene)));
                }
            });
        }
        GameObject* holder = GameObject::Create("SceneQueueHolder");
        holder->AddComponent<SceneQueue>();
        GameObject::Create(Extensions::ObjectName);
        // Keeps the extension object alive across the scene loads that the tests trigger.
        DontDestroyOnLoad(GameObject::Find(Extensions::ObjectName));
    }
    // Runs frames until no fader is left; returns the frames it took.
    int RunUntilNoFader() {
        // The limit of 1000 frames keeps a fader that never goes away from hanging the run;
        // reaching it is not reported as a failure here. Two more frames follow the loop and are
        // not part of the returned count.
        int frames = 0;
        while (GameObject::Find("Fader") && frames < 1000) {
            engine.RunFrame();
            ++frames;
        }
        engine.RunFrames(2);
        return frames;
    }
    // Actions are queued before the fade is requested because they attach to the change requested
    // after them. An empty list is not passed on at all.
    void Change(int scene, SceneQueue::ActionList actions = {}) {
        if (!actions.empty()) SceneQueue::RunOnSceneFinishedLoading(std::move(actions));
        Initiate::Fade(scene, FaderProperties::fast);
        RunUntilNoFader();
    }
    // Returns the names logged for one scene, in order, with the "@scene" part cut off. The "@"
    // belongs to the suffix so that scene 1 does not match "dots@11". Actions logged in the same
    // form, such as "act1@1", are picked up too. Entries starting with "quit" are dropped because
    // that hook is logged with the number of the scene being left.
    std::vector<std::string> CallsFor(int scene) const {
        std::vector<std::string> out;
        std::string suffix = '@' + std::to_string(scene);
        for (const auto& c : calls)
            if (c.size() > suffix.size() && c.compare(c.size() - suffix.size(), suffix.size(), suffix) == 0 &&
                c.rfind("quit", 0) != 0)
                out.push_back(c.substr(0, c.size() - suffix.size()));
        return out;
    }

    Engine engine;
    std::vector<std::string> calls;
};

}  // namespace

TEST_F(SceneFlowTest, StartUpScenesThroughTheFaderRunHooksInOrderThenQueuedActions) {
    // Scene 0 is loaded directly and its calls are discarded. It also uses up the first load,
    // which is why "tiledata" and "invtpl" are missing from the lists below.
    SceneManager::LoadScene(0);
    engine.RunFrames(2);
    calls.clear();

    Change(1, {[&] { calls.push_back("act1@1"); }});
    // The throwing action sits between two others to show that one failing action neither stops
    // those after it nor breaks the scene change.
    Change(2, {[&] { calls.push_back("act2a@2"); }, [] { throw std::runtime_error("bad action"); },
               [&] { calls.push_back("act2b@2"); }});
    EXPECT_EQ(SceneQueue::scenesQueue, (std::vector<int>{0, 1, 2}));
    Change(3, {[&] { calls.push_back("act3@3"); }});
    // Arriving at scene 3 empties the history before the scene is added, so {0, 1, 2} becomes {3}.
    EXPECT_EQ(SceneQueue::scenesQueue, (std::vector<int>{3}));

    const std::vector<std::string> common = {"stats", "keys",  "mouse",  "server",      "offline", "results",
                                             "chat",  "theme", "camera", "orientation", "clock"};
    // Builds an expected list as head, then the common hooks, then the queued actions. The head is
    // taken by value, so it can be extended and returned.
    auto with = [&](std::vector<std::string> head, std::vector<std::string> tail) {
        head.insert(head.end(), common.begin(), common.end());
        head.insert(head.end(), tail.begin(), tail.end());
        return head;
    };
    EXPECT_EQ(CallsFor(1), with({"dots", "intro", "music-"}, {"act1"}));
    EXPECT_EQ(CallsFor(2), with({"dots", "intro2home", "music-"}, {"act2a", "act2b"}));
    EXPECT_EQ(CallsFor(3), with({"dots", "intro2home", "home", "homestats", "tiles", "music+", "clearhill"}, {"act3"}));
    EXPECT_FALSE(GameObject::Find("Fader"));
}

TEST_F(SceneFlowTest, FirstLoadRestoresTileDataAndTestingHooksOnlyInTestingMode) {
    SceneQueue::testingMode = true;
    Change(20);
    EXPECT_EQ(CallsFor(20), (std::vector<std::string>{"dots", "inventory", "tiledata", "invtpl", "stats", "keys",
                                                      "mouse", "server", "offline", "results", "follow", "drawing",
                                                      "buttons", "chat", "theme", "camera", "orientation", "clock"}));
    // Clearing here means that the "quit@20" found below can only come from leaving scene 20 for
    // 21.
    calls.clear();
    SceneQueue::testingMode = false;
    Change(21);
    // The second load with testing mode off logs 12 names, against 18 for scene 20.
    EXPECT_EQ(CallsFor(21).size(), 12u);
    EXPECT_NE(std::find(calls.begin(), calls.end(), "quit@20"), calls.end());
}

TEST_F(SceneFlowTest, HistoryKeepsTenDistinctScenesAndIsClearedAtHome) {
    for (int s : {3, 8, 10, 8}) Change(s);
    // Going back to a scene moves it to the end instead of adding it twice: {3, 8, 10} followed by
    // 8 gives {3, 10, 8}.
    EXPECT_EQ(SceneQueue::scenesQueue, (std::vector<int>{3, 10, 8}));
    Change(8);
    EXPECT_EQ(SceneQueue::scenesQueue, (std::vector<int>{3, 10, 8}));
    // Index 0 is the newest entry and index 1 the one before it, so counting runs backwards from
    // the end of the vector.
    EXPECT_EQ(SceneQueue::GetSceneInQueue(0), 8);
    EXPECT_EQ(SceneQueue::GetSceneInQueue(1), 10);
    SceneQueue::DeleteLastScene();
    Change(10);
    EXPECT_EQ(SceneQueue::scenesQueue, (std::vector<int>{3, 10}));

    for (int s = 5; s <= 15; ++s) Change(s);
    // From {3, 10}, scenes 5 to 9 are appended, 10 moves to the end, and 11 to 13 fill the list to
    // ten. Scene 14 then pushes out 3, and 15 pushes out 5, leaving 6 to 15.
    EXPECT_EQ(SceneQueue::scenesQueue, (std::vector<int>{6, 7, 8, 9, 10, 11, 12, 13, 14, 15}));

    SceneQueue::ClearScenes();
    // With the history cleared, index 0 still answers with the scene on show, and index 1 falls
    // back to scene 2. The same fallback applies below when scene 3 is the only entry.
    EXPECT_EQ(SceneQueue::GetSceneInQueue(0), 15);
    EXPECT_EQ(SceneQueue::GetSceneInQueue(1), 2);
    Change(3);
    EXPECT_EQ(SceneQueue::GetSceneInQueue(1), 2);
    EXPECT_TRUE(SceneQueue::IsScene(3));
}

TEST_F(SceneFlowTest, QueuedActionsRunOnlyWithTheSceneTheyWereQueuedFor) {
    std::vector<std::string> ran;
    // Two changes requested in one frame at the same speed: the second one's load wins, and only
    // its own actions run with it.
    SceneQueue::RunOnSceneFinishedLoading(
        {[&] { ran.push_back("for5@" + std::to_string(SceneManager::GetActiveScene().BuildIndex())); }});
    Initiate::Fade(5, FaderProperties::fast);
    SceneQueue::RunOnSceneFinishedLoading(
        {[&] { ran.push_back("for8@" + std::to_string(SceneManager::GetActiveScene().BuildIndex())); }});
    Initiate::Fade(8, FaderProperties::fast);
    RunUntilNoFader();
    // The scene number is read when the action runs, so "for8@8" also shows that scene 8 was
    // already active by then. A leaked first action would appear as "for5@8".
    EXPECT_EQ(ran, (std::vector<std::string>{"for8@8"}));

    // A quick change and a slow one: the quick one's load comes first and runs its own actions;
    // the slow one, a plain object of the scene left, goes with that scene and its actions with it.
    ran.clear();
    SceneQueue::RunOnSceneFinishedLoading(
        {[&] { ran.push_back("for9@" + std::to_string(SceneManager::GetActiveScene().BuildIndex())); }});
    Initiate::Fade(9, FaderProperties::veryfast);
    SceneQueue::RunOnSceneFinishedLoading(
        {[&] { ran.push_back("for10@" + std::to_string(SceneManager::GetActiveScene().BuildIndex())); }});
    Initiate::Fade(10, FaderProperties::veryslow);
    RunUntilNoFader();
    EXPECT_EQ(ran, (std::vector<std::string>{"for9@9"}));
    EXPECT_TRUE(SceneQueue::IsScene(9));

    // Actions queued with no change requested run with the next load, whatever loads it.
    ran.clear();
    SceneQueue::RunOnSceneFinishedLoading(
        {[&] { ran.push_back("next@" + std::to_string(SceneManager::GetActiveScene().BuildIndex())); }});
    // Loads without a fader, so the frames are counted by hand rather than waiting for one to
    // disappear.
    SceneManager::LoadScene(11);
    engine.RunFrames(3);
    EXPECT_EQ(ran, (std::vector<std::string>{"next@11"}));
}

TEST_F(SceneFlowTest, FadeAtFastTakesFourFramesEachWay) {
    Initiate::Fade(4, FaderProperties::fast);
    // The pointer is fetched once and stays usable across the load, since the fader outlives the
    // scene change. The loop leaves as soon as the object can't be found, before alpha would be
    // read again.
    Fader* fader = GameObject::Find("Fader")->GetComponent<Fader>();
    std::vector<float> alphas;
    int loadFrame = -1;
    for (int frame = 1; frame <= 12; ++frame) {
        engine.RunFrame();
        if (!GameObject::Find("Fader")) break;
        alphas.push_back(fader->alpha);
        if (loadFrame < 0 && SceneQueue::IsScene(4)) loadFrame = frame;
    }
    EXPECT_EQ(loadFrame, 4);
    ASSERT_GE(alphas.size(), 8u);
    EXPECT_FLOAT_EQ(alphas[0], 0.25f);
    EXPECT_FLOAT_EQ(alphas[1], 0.5f);
    EXPECT_FLOAT_EQ(alphas[2], 0.75f);
    // Entry n of alphas belongs to frame n + 1. The fourth frame takes alpha past 1, and that is
    // the frame in which scene 4 becomes active; the eighth takes it below 0.
    EXPECT_GT(alphas[3], 1.0f);
    EXPECT_LT(alphas[7], 0.0f);
}

TEST_F(SceneFlowTest, LoadingScreenStaysAtLeastTwoSecondsAfterItWasUncovered) {
    Templates::Register("Prefabs/Screen/CanvasLoadingScreen",
                        [](GameObject* parent) { return GameObject::Create("CanvasLoadingScreen(Clone)", parent); });
    Initiate::Fade(4, FaderProperties::slow, 0, true, "TUTORIAL");
    // The value -1 means "not seen yet", so each moment is stored once. It also makes the checks
    // after the loop fail if the load or the removal never happens.
    double uncovered = -1, loaded = -1, removed = -1;
    for (int frame = 0; frame < 400 && removed < 0; ++frame) {
        engine.RunFrame();
        GameObject* fader = GameObject::Find("Fader");
        GameObject* screen = GameObject::Find("CanvasLoadingScreen");
        // An alpha below 0 while the loading screen exists marks the moment the player first sees
        // that screen in full.
        if (fader && screen && uncovered < 0 && fader->GetComponent<Fader>()->alpha < 0)
            uncovered = Time::RealtimeSinceStartup();
        if (loaded < 0 && SceneQueue::IsScene(4)) {
            loaded = Time::RealtimeSinceStartup();
            EXPECT_TRUE(screen);
        }
        // The fader and the loading screen have to be gone in the same frame.
        if (loaded >= 0 && !fader) {
            removed = Time::RealtimeSinceStartup();
            EXPECT_FALSE(screen);
        }
    }
    ASSERT_GE(uncovered, 0);
    // The load may not show before the loading screen has been uncovered.
    EXPECT_GE(loaded, uncovered);
    EXPECT_GE(removed - uncovered, 2.0);
    EXPECT_LT(removed - uncovered, 2.1);
}

TEST_F(SceneFlowTest, BlinkCoversAtOnceAndUncoversSlowlyWithoutAChange) {
    SceneManager::LoadScene(7);
    engine.RunFrames(2);
    Initiate::FadeBlinkOnly();
    std::vector<FaderOverlay> drawn;
    Fader::SetOverlayDrawer([&](Fader&, const FaderOverlay& o) { drawn.push_back(o); });
    int frames = RunUntilNoFader();
    // The drawer refers to the local vector, so it has to be taken out before the test returns.
    Fader::SetOverlayDrawer(nullptr);
    EXPECT_TRUE(SceneQueue::IsScene(7));
    EXPECT_GT(frames, 30);
    EXPECT_LT(frames, 50);
    ASSERT_FALSE(drawn.empty());
    // The first overlay drawn already covers fully, so there is no fade towards black; the frames
    // counted above are spent uncovering.
    EXPECT_GT(drawn.front().color.a, 1.0f);
    EXPECT_EQ(drawn.front().color.r, 0.0f);
    EXPECT_EQ(drawn.front().depth, 25);
}

TEST_F(SceneFlowTest, OverlayCoversByTransition) {
    // No frame is run in this test, so alpha stays at the value set by hand and the overlay can be
    // compared exactly.
    Fader* fader = GameObject::Create("Fader")->AddComponent<Fader>();
    fader->alpha = 0.5f;
    // Rectangles are x, y, width and height. Transition 2 starts at 242 and is 2318 high, which
    // reaches the screen height of 2560 and leaves a strip free. Transition 4 adds a block 324
    // wide and 292 high in that strip, overlapping the large one by 50. Transitions 1 and 3 draw
    // nothing.
    struct Case {
        int transition;
        std::vector<glm::vec4> rectangles;
    } cases[] = {{0, {{0, 0, 1080, 2560}}},
                 {2, {{0, 242, 1080, 2318}}},
                 {4, {{0, 0, 324, 292}, {0, 242, 1080, 2318}}},
                 {1, {}},
                 {3, {}}};
    for (const Case& c : cases) {
        fader->TypeOfTransition = c.transition;
        FaderOverlay overlay = fader->Overlay();
        EXPECT_EQ(overlay.rectangles, c.rectangles) << c.transition;
        EXPECT_EQ(overlay.color, glm::vec4(0, 0, 0, 0.5f));
    }

    // In the light theme the fader covers in the light background.
    store->SetInt("DARKMODE_ON", 0);
    // A second fader is created after the setting changes, so its colour comes from the light
    // theme: 0xDD is 221, and 221 / 255 is about 0.867 for each channel.
    Fader* light = GameObject::Create("Fader")->AddComponent<Fader>();
    light->alpha = 0.5f;
    EXPECT_EQ(light->Overlay().color, glm::vec4(glm::vec3(0xDD / 255.0f), 0.5f));
}

TEST_F(SceneFlowTest, ALaterSceneQueueDestroysItself) {
    GameObject* copy = GameObject::Create("SceneQueueHolder");
    copy->AddComponent<SceneQueue>();
    // The surplus instance is gone after one frame.
    engine.RunFrame();
    EXPECT_EQ(GameObject::FindObjectsOfType<SceneQueue>().size(), 1u);
    Change(5);
    // Fourteen is the 12 of a later load plus "tiledata" and "invtpl".
    EXPECT_EQ(CallsFor(5).size(), 14u);  // the first load of the one instance restores the tile data
}

TEST_F(SceneFlowTest, FinderCachesTheFixedObjects) {
    LogCapture log;
    GameObject* root = GameObject::Create("Player");
    GameObject::Create(JumperObjectNames::Control, root);
    GameObject::Create(JumperObjectNames::Body, root);
    GameObject* chat = GameObject::Create("CanvasChatGame");
    // The innermost call runs first, so this builds Chat, Scroll View, Viewport and Content
    // downwards under CanvasChatGame. The finder must return that deepest object.
    GameObject* content = GameObject::Create(
        "Content", GameObject::Create("Viewport", GameObject::Create("Scroll View", GameObject::Create("Chat", chat))));
    EXPECT_EQ(Finder::GetGameObject(Finder::Object::SKOCZEK)->Name(), "Skoczek");
    EXPECT_EQ(Finder::GetGameObject(Finder::Object::SJRB_PLAYER)->Name(), "SJRB");
    EXPECT_EQ(Finder::GetGameObject(Finder::Object::MINI_CHAT), content);
    EXPECT_EQ(Finder::GetGameObject(Finder::Object::EXT)->Name(), "ExtensionObject");
    // A missing object yields a fresh, empty one rather than null, so callers get something to
    // hold on to while the error is logged. The single error line also shows that the four lookups
    // above succeeded quietly.
    GameObject* made = Finder::GetGameObject(Finder::Object::THEME_CONTROLLER);
    ASSERT_TRUE(made);
    EXPECT_TRUE(made->Components().empty());
    const std::vector<std::string> errors = log.Lines(LogLevel::ERROR);
    ASSERT_EQ(errors.size(), 1u);
    EXPECT_EQ(errors[0], "ERROR FINDER - OBJECT NOT FOUND: THEME_CONTROLLER");
}

// Stands for the jumper's simulation controller, whose class the jumper subsystem owns.
class StandInSimulationController : public Component {};

TEST_F(SceneFlowTest, FinderGivesTheSimulationControllerOfTheCurrentJumper) {
    auto makeJumper = [] {
        GameObject* root = GameObject::Create("Player");
        GameObject::Create(JumperObjectNames::Control, root);
        return GameObject::Create("SimulationController", root)->AddComponent<StandInSimulationController>();
    };
    using Controller = StandInSimulationController;
    EXPECT_EQ(Finder::Get<Controller>(Finder::Object::SIMULATION_CONTROLLER), nullptr);
    Controller* first = makeJumper();
    // Get reads what the last lookup found: nothing until the cache is refreshed.
    EXPECT_EQ(Finder::Get<Controller>(Finder::Object::SIMULATION_CONTROLLER), nullptr);
    Finder::Find();
    EXPECT_EQ(Finder::Get<Controller>(Finder::Object::SIMULATION_CONTROLLER), first);

    Destroy(GameObject::Find("Player"));
    // The destroyed jumper has to be gone before the next one is built, so that the refresh below
    // can't find the old controller.
    engine.RunFrame();
    Controller* second = makeJumper();
    Finder::Find();
    EXPECT_EQ(Finder::Get<Controller>(Finder::Object::SIMULATION_CONTROLLER), second);

    // Capture starts here, so the earlier null results are not counted. SKOCZEK is asked for a
    // component that the test put on another object, which gives null and one short error line.
    LogCapture log;
    EXPECT_EQ(Finder::Get<Controller>(Finder::Object::SKOCZEK), nullptr);
    EXPECT_EQ(log.Lines(LogLevel::ERROR), (std::vector<std::string>{"ERROR FINDER"}));
}

TEST_F(SceneFlowTest, SharedTemplatesAreNamedAndRemembered) {
    int built = 0;
    Templates::Register("Prefabs/CanvasDialog", [&](GameObject* parent) {
        ++built;
        return GameObject::Create("CanvasDialog(Clone)", parent);
    });
    EXPECT_EQ(ObjectResource::GetPrefabPath(ObjectToLoad::SKI_JUMPER), "Prefabs/Player/SkiJumper 2.0 v1");
    GameObject* dialog = ObjectResource::GetInstance(ObjectToLoad::DIALOG);
    ASSERT_TRUE(dialog);
    // The "(Clone)" ending given by the template is removed from the name.
    EXPECT_EQ(dialog->Name(), "CanvasDialog");
    EXPECT_EQ(ObjectResource::GetInstance(ObjectToLoad::DIALOG), dialog);
    Destroy(dialog);
    engine.RunFrame();
    // The remembered instance was destroyed, so the template runs again. The count goes to 1 at
    // the first request, stays there for the second and reaches 2 here.
    EXPECT_TRUE(ObjectResource::GetInstance(ObjectToLoad::DIALOG));
    EXPECT_EQ(built, 2);
    // The test registers no template for the hill, and the result is then empty.
    EXPECT_FALSE(ObjectResource::Instantiate(ObjectToLoad::HILL));
}
