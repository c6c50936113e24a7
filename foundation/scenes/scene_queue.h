// SceneQueue: the persistent scene history (at most 10 scenes, cleared on the home scene, walked
// by the back key) and the per-scene hooks. After every load it records the scene, runs the
// other subsystems' hooks in a fixed order at the end of the new scene's first frame, and then
// the one-shot actions queued for that load. Subsystems plug their hooks in with SetHook.
#pragma once

#include "engine/core/component.h"
#include "engine/core/object.h"
#include "foundation/scenes/scene_hook.h"

#include <array>
#include <functional>
#include <optional>
#include <vector>

class Scene;

class SceneQueue : public Component {
public:
    using Action = std::function<void()>;
    using ActionList = std::vector<Action>;
    using Hook = std::function<void(int scene)>;

    static constexpr size_t MaximumScenes = 10;

    static inline std::vector<int> scenesQueue;
    static inline std::optional<ActionList> acts;
    // Set by the scene controller while it runs in testing mode.
    static inline bool testingMode = false;
    int scenesAI = 0;

    // Replaces the one-shot actions of the next load.
    static void RunOnSceneFinishedLoading(ActionList _acts);
    // A scene change takes the queued actions out when it is requested and hands them back with
    // its load request, so they run with the load of the scene they were queued for and no other
    // (two changes requested close together keep their own actions; a request that another one
    // replaced drops its actions with it).
    static ActionList TakeQueuedActions();
    static void QueueForLoadOf(int scene, ActionList actions);

    // 0 = the newest entry (normally the current scene), 1 = the one before; past the history the
    // active scene for 0 and 2 for anything else.
    static int GetSceneInQueue(int number);
    static void DeleteLastScene();
    static bool IsScene(int scene);
    static void DebugScenes();
    static void ClearScenes();
    static void Back_EscapePressed() {}

    static void SetHook(SceneHook hook, Hook function);

    // No history, actions, hooks or instance, as at program start; the process-state reset calls it.
    static void Reset();

    static SceneQueue* Instance() { return instance.Get(); }

    void Awake() override;
    void OnDestroy() override;

private:
    static void RunHook(SceneHook hook, int scene);
    void OnSceneLoaded(Scene& scene);
    void OnSceneUnloaded(Scene& scene);
    void CallFunctions();
    static Routine HookRoutine(Ref<SceneQueue> self);
    static void RunActions(const ActionList& actions);
    static void RecordScene(int scene);

    static inline Ref<SceneQueue> instance;
    static inline std::array<Hook, static_cast<size_t>(SceneHook::COUNT)> hooks;
    struct BoundActions {
        int scene;
        ActionList actions;
    };
    static inline std::vector<BoundActions> boundActs;
    ActionList thisLoadActs;
    int loadedListener = 0;
    int unloadedListener = 0;
    bool listening = false;
};
