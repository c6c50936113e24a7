/*
 * Handles a scene load in two steps. OnSceneLoaded runs inside the load notification, picks out
 * the actions bound to this scene and starts HookRoutine; at the end of the frame that coroutine
 * calls CallFunctions, which records the scene and runs hooks and actions. History, hooks and
 * queued actions are static and do not depend on a live component, while the listeners, the load
 * counter and thisLoadActs belong to the instance. Awake must let a single instance subscribe, or
 * each hook would run twice per load.
 */
#include "foundation/scenes/scene_queue.h"

#include "engine/core/game_object.h"
#include "engine/core/log.h"
#include "engine/core/scene_manager.h"
#include "foundation/scenes/finder.h"
#include "foundation/scenes/scenes_numeration.h"

#include <algorithm>
#include <exception>
#include <string>

void SceneQueue::RunOnSceneFinishedLoading(ActionList _acts) { acts = std::move(_acts); }

SceneQueue::ActionList SceneQueue::TakeQueuedActions() {
    ActionList taken = acts ? std::move(*acts) : ActionList();
    // Moving the list out leaves the optional engaged, so it is reset as well; a second take then
    // returns an empty list.
    acts.reset();
    return taken;
}

void SceneQueue::QueueForLoadOf(int scene, ActionList actions) {
    // Lists are appended, so several for one scene run in the order they were queued. Empty ones
    // are skipped, which also avoids a pointless "dropped" warning in OnSceneLoaded.
    if (!actions.empty()) boundActs.push_back({scene, std::move(actions)});
}

int SceneQueue::GetSceneInQueue(int number) {
    int n = static_cast<int>(scenesQueue.size());
    // The newest scene is at the back, so the index counts from there: with {3, 7, 4}, number 0
    // gives 4, 1 gives 7 and 2 gives 3.
    if (number >= 0 && n - 1 >= number) return scenesQueue[static_cast<size_t>(n - 1 - number)];
    return number == 0 ? SceneManager::GetActiveScene().BuildIndex() : 2;
}

void SceneQueue::DeleteLastScene() {
    if (!scenesQueue.empty()) scenesQueue.pop_back();
}

bool SceneQueue::IsScene(int scene) { return SceneManager::GetActiveScene().BuildIndex() == scene; }

void SceneQueue::DebugScenes() {
    std::string line = "SCENES Q : ";
    for (int scene : scenesQueue) line += std::to_string(scene) + " : ";
    Log::Info(line);
}

void SceneQueue::ClearScenes() { scenesQueue.clear(); }

void SceneQueue::SetHook(SceneHook hook, Hook function) { hooks[static_cast<size_t>(hook)] = std::move(function); }

// Clears the static state only. A live component is not destroyed here and keeps its listeners and
// its scenesAI count.
void SceneQueue::Reset() {
    scenesQueue.clear();
    acts.reset();
    testingMode = false;
    instance = {};
    hooks = {};
    boundActs.clear();
}

void SceneQueue::RunHook(SceneHook hook, int scene) {
    // Hooks that nobody has set are empty functions, and calling one would throw, so they are
    // skipped.
    if (const Hook& function = hooks[static_cast<size_t>(hook)]) function(scene);
}

void SceneQueue::Awake() {
    // A second instance destroys its own object and returns before subscribing. An instance
    // already marked for destruction does not count as live, so its successor can take over.
    if (SceneQueue* live = instance.Get(); live && live != this && !live->IsDestroyRequested()) {
        Destroy(&GetGameObject());
        return;
    }
    instance = this;
    DontDestroyOnLoad(&GetGameObject());
    scenesAI = 0;
    if (SceneManager::GetActiveScene().BuildIndex() == ScenesNumeration::Intro2)
        RunHook(SceneHook::CALL_ON_INTRO2_AND_HOME, ScenesNumeration::Intro2);
    ClearScenes();
    // The listeners hold a Ref instead of a raw this, so a notification that arrives after the
    // component is gone finds null and does nothing.
    Ref<SceneQueue> self(this);
    loadedListener = SceneManager::SceneLoaded().Add([self](Scene& scene) {
        if (SceneQueue* queue = self.Get()) queue->OnSceneLoaded(scene);
    });
    unloadedListener = SceneManager::SceneUnloaded().Add([self](Scene& scene) {
        if (SceneQueue* queue = self.Get()) queue->OnSceneUnloaded(scene);
    });
    listening = true;
}

void SceneQueue::OnDestroy() {
    // A duplicate that Awake turned away never subscribed; its listener ids are still the initial
    // 0 and must not be passed to Remove.
    if (!listening) return;
    SceneManager::SceneLoaded().Remove(loadedListener);
    SceneManager::SceneUnloaded().Remove(unloadedListener);
    listening = false;
}

void SceneQueue::OnSceneUnloaded(Scene& scene) {
    Log::Info("OnSceneUnloaded: " + scene.Name() + " : " + std::to_string(HandleIndex()));
    RunHook(SceneHook::SCENE_QUIT, scene.BuildIndex());
}

void SceneQueue::OnSceneLoaded(Scene& scene) {
    ++scenesAI;
    // Stops a HookRoutine still waiting from the previous load. Without this, two quick loads
    // would run the hooks twice for the second scene.
    StopAllCoroutines();
    // Load requests are handed over in the frame of the load, and the last request of a frame
    // wins: actions bound to another scene belong to a request that this load replaced.
    thisLoadActs.clear();
    for (BoundActions& bound : boundActs) {
        if (bound.scene == scene.BuildIndex()) {
            for (Action& action : bound.actions) thisLoadActs.push_back(std::move(action));
        } else {
            Log::Warning("QUEUED ACTIONS DROPPED, SCENE " + std::to_string(bound.scene) + " WAS NOT LOADED");
        }
    }
    boundActs.clear();
    RunHook(SceneHook::NOTIFICATION_DOTS, scene.BuildIndex());
    if (scene.BuildIndex() == ScenesNumeration::InventoryScene) RunHook(SceneHook::INVENTORY_VIEW, scene.BuildIndex());
    StartCoroutine(HookRoutine(Ref<SceneQueue>(this)));
}

// Static with the Ref as parameter: the coroutine keeps its own copy across the wait and checks it
// before touching the component.
Routine SceneQueue::HookRoutine(Ref<SceneQueue> self) {
    co_await WaitForEndOfFrame();
    if (SceneQueue* queue = self.Get()) queue->CallFunctions();
    co_await NextFrame();
}

// Keeps each scene at most once, newest last: {3, 10, 4} followed by scene 10 becomes {3, 4, 10}.
// Reloading the newest scene changes nothing. One entry is added per call, so dropping one from
// the front is enough to hold the limit.
void SceneQueue::RecordScene(int scene) {
    if (!scenesQueue.empty() && scenesQueue.back() == scene) return;
    if (scene == ScenesNumeration::HomeScene) ClearScenes();
    std::erase(scenesQueue, scene);
    scenesQueue.push_back(scene);
    if (scenesQueue.size() > MaximumScenes) scenesQueue.erase(scenesQueue.begin());
}

void SceneQueue::RunActions(const ActionList& actions) {
    for (const Action& action : actions) {
        // Caught per action, so one that throws is logged and those after it still run.
        try {
            action();
        } catch (const std::exception& e) {
            Log::Error(std::string("EX: ") + e.what());
        }
    }
}

void SceneQueue::CallFunctions() {
    int s = SceneManager::GetActiveScene().BuildIndex();
    // Recorded before the hooks, so a hook that asks GetSceneInQueue(0) already gets the new
    // scene.
    RecordScene(s);
    DebugScenes();
    Finder::Find();

    if (s == ScenesNumeration::HomeScene) {
        for (SceneHook hook :
             {SceneHook::CALL_ON_INTRO2_AND_HOME, SceneHook::CALL_ON_HOME, SceneHook::STATISTICS_ON_HOME,
              SceneHook::HOME_TILES, SceneHook::MUSIC_START, SceneHook::CLEAR_BUILT_HILL})
            RunHook(hook, s);
    } else if (s == ScenesNumeration::Intro2) {
        RunHook(SceneHook::CALL_ON_INTRO2_AND_HOME, s);
        RunHook(SceneHook::MUSIC_STOP, s);
    } else if (s == ScenesNumeration::Intro1) {
        RunHook(SceneHook::CALL_ON_INTRO, s);
        RunHook(SceneHook::MUSIC_STOP, s);
    }
    // scenesAI is raised in OnSceneLoaded, so 1 means the first load since Awake.
    if (scenesAI == 1) {
        RunHook(SceneHook::RESTORE_TILE_DATA, s);
        RunHook(SceneHook::INVENTORY_TEMPLATES, s);
    }
    for (SceneHook hook : {SceneHook::STATISTICS_REFRESH, SceneHook::KEYBOARD, SceneHook::CREATOR_MOUSE,
                           SceneHook::SERVER_REQUESTS, SceneHook::OFFLINE_INDICATOR, SceneHook::RESULTS_CONTROLLERS})
        RunHook(hook, s);
    if (testingMode)
        for (SceneHook hook : {SceneHook::TESTING_FOLLOW, SceneHook::TESTING_DRAWING, SceneHook::TESTING_BUTTONS})
            RunHook(hook, s);
    for (SceneHook hook : {SceneHook::IN_MATCH_CHAT, SceneHook::THEME, SceneHook::CAMERA_LOOKUP,
                           SceneHook::ORIENTATION_LAYOUT, SceneHook::CLOCK})
        RunHook(hook, s);

    // Both lists are taken before any action runs, so an action that queues work for a later
    // change does not see it run now.
    ActionList bound = std::move(thisLoadActs);
    thisLoadActs.clear();
    ActionList queued = TakeQueuedActions();
    // Actions bound to this scene come first, then those still waiting in acts because no scene
    // change took them out.
    RunActions(bound);
    RunActions(queued);
}
