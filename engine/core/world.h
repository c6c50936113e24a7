// World: the engine's store of game objects, components, timed calls, routines and scenes. Game
// code reaches it through GameObject, Component, SceneManager and Destroy; the engine drives it.
#pragma once

#include "engine/core/component.h"
#include "engine/core/component_list.h"
#include "engine/core/routine.h"
#include "engine/core/scene_manager.h"

#include <array>
#include <functional>
#include <map>
#include <memory>
#include <optional>
#include <string>
#include <string_view>
#include <typeindex>
#include <unordered_map>
#include <vector>

class GameObject;

class World {
public:
    World();
    ~World();

    static World& Current();

    // Objects
    GameObject* CreateObject(std::string name, GameObject* parent);
    void RegisterComponent(Component& component);
    void ActivateComponent(Component& component);
    void DeactivateComponent(Component& component);
    void RequestDestroy(Object& object, float delaySeconds);
    std::vector<GameObject*> Roots(bool includeKept) const;
    Scene& ActiveScene() { return *activeScene; }
    Scene& KeptScene() { return keptScene; }
    void MoveRootToScene(GameObject& object, Scene& scene);
    void AddRoot(GameObject& object);
    void RemoveRoot(GameObject& object);
    // Every object of that name, in no order, found and gone ones alike until they are destroyed.
    const std::vector<GameObject*>& Named(std::string_view name) const;
    void Renamed(GameObject& object, const std::string& oldName);
    // Whether a walk from the roots of the active and the kept scenes reaches the object: it and
    // its parents are not on their way out, and (unless `includeInactive`) it is active.
    bool Reaches(const GameObject& object, bool includeInactive) const;
    // The components of the kinds `isKind` accepts (asked once per kind), as a walk from the roots
    // would meet them, when there are at most `limit` of those kinds; false (nothing found) when
    // there are more.
    bool FindOfKind(bool (*isKind)(Component&), bool includeInactive, size_t limit,
                    std::vector<Component*>& found) const;

    // Frame phases
    void RunStarts();
    void RunFixedUpdate();
    void RunUpdate();
    void RunLateUpdate();
    void RunInvokes();
    enum class RoutinePhase { UPDATE, FIXED_UPDATE, END_OF_FRAME };
    void RunRoutines(RoutinePhase phase);
    void RunDestruction();
    void LoadPendingScene();

    // Timed calls
    void AddInvoke(Component& owner, const std::string& name, float delay, float repeat, std::function<void()> action);
    void CancelInvokes(const Component& owner, const std::string* name);
    bool HasInvoke(const Component& owner, const std::string* name) const;

    // Routines
    RoutineHandle AddRoutine(Component& owner, Routine routine);
    void StopRoutine(const Component& owner, RoutineHandle handle);
    void StopRoutines(const Component& owner);
    bool HasRoutine(const Component& owner, RoutineHandle handle) const;

    // Scenes
    struct SceneEntry {
        std::string name;
        SceneManager::Builder builder;
    };
    std::map<int, SceneEntry> sceneTable;
    std::optional<int> pendingScene;
    Event<Scene&> sceneLoaded;
    Event<Scene&> sceneUnloaded;

private:
    struct InvokeEntry {
        Ref<Component> owner;
        const Component* ownerKey;
        std::string name;
        std::function<void()> action;
        double due;
        float repeat;
        uint64_t sequence;
    };
    struct RoutineEntry {
        Ref<Component> owner;
        const Component* ownerKey;
        Routine::Handle handle;
        RoutineHandle id;
    };

    // `goingParent`: the parent whose own destruction takes this object with it, if any.
    void DestroyNow(GameObject& object, const Transform* goingParent = nullptr);
    void DestroyComponentNow(Component& component);
    void ForgetComponent(Component& component);
    std::array<ComponentList*, Component::LIST_PLACES> FrameLists();
    template <typename Call>
    void WalkActive(ComponentList& list, uint8_t plainHook, Call&& call);
    bool StepRoutine(Routine::Handle handle, RoutinePhase phase);
    static void DestroyRoutineHandle(Routine::Handle handle);

    struct NameHash {
        using is_transparent = void;
        size_t operator()(std::string_view name) const { return std::hash<std::string_view>{}(name); }
    };
    void Name(GameObject& object);
    void Unname(GameObject& object, const std::string& name);
    // Where a walk from the roots meets the component: the place of its scene, its root and each
    // object down to its own, then its own place among the components (after a -1, so that an
    // object's components come before its children's).
    std::vector<int> WalkKey(const Component& component) const;

    // Every object, each knowing its place here, so that one goes without a search or a hash.
    std::vector<std::unique_ptr<GameObject>> objects;
    // The objects by name, so that a search by name need not walk the whole world.
    std::unordered_map<std::string, std::vector<GameObject*>, NameHash, std::equal_to<>> byName;
    // The components by their kind, so that a search for a rare kind need not walk the world.
    std::unordered_map<std::type_index, std::vector<Component*>> byKind;
    // Each frame walk visits only the components it may have work for: the ones not started yet,
    // and for each update hook the ones not yet seen to leave it out.
    ComponentList notStarted{Component::NOT_STARTED};
    ComponentList fixedUpdaters{Component::FIXED_UPDATERS};
    ComponentList updaters{Component::UPDATERS};
    ComponentList lateUpdaters{Component::LATE_UPDATERS};
    std::vector<Ref<Object>> destroyNow;
    std::vector<std::pair<Ref<Object>, double>> destroyLater;
    std::vector<InvokeEntry> invokes;
    uint64_t invokeSequence = 0;
    std::vector<RoutineEntry> routines;
    RoutineHandle lastRoutineId = 0;
    std::unique_ptr<Scene> activeScene;
    Scene keptScene{-1, "DontDestroyOnLoad"};
};
