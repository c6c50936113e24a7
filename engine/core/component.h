// Component: behaviour attached to a game object. The engine calls the lifecycle hooks in the
// fixed frame order of engine.h; a component also owns its timed calls (Invoke), its routines and
// its named operations (what animation events, messages and Invoke-by-name call).
#pragma once

#include "engine/core/assert.h"
#include "engine/core/object.h"
#include "engine/core/routine.h"

#include <cstdint>
#include <functional>
#include <limits>
#include <map>
#include <string>
#include <string_view>
#include <vector>

class GameObject;
class Transform;
class Collider2D;
struct Collision2D;

using RoutineHandle = uint64_t;

class Component : public Object {
public:
    Component() = default;
    ~Component() override;

    // Only once the component is on an object (not from its constructor).
    GameObject& GetGameObject() const {
        SKIJUMP_ASSERT(owner);
        return *owner;
    }
    Transform& GetTransform() const;

    bool Enabled() const { return enabled; }
    void SetEnabled(bool enabled);
    bool IsActiveAndEnabled() const;

    template <typename T>
    T* GetComponent() const;

    // Lifecycle. Awake once when the object is first active; OnEnable/OnDisable whenever the
    // component becomes active and enabled or stops being so; Start before its first Update.
    // Once its object holds it, before Awake (which waits until the object is active).
    virtual void OnAttached() {}
    virtual void Awake() {}
    virtual void OnEnable() {}
    virtual void Start() {}
    // These three are walked every frame; a component whose class leaves one out is walked past
    // from its first call on (the plain one notes that it was reached).
    virtual void FixedUpdate();
    virtual void Update();
    virtual void LateUpdate();
    virtual void OnDisable() {}
    virtual void OnDestroy() {}

    // Physics notifications (2D); delivered by the physics module after each fixed step.
    virtual void OnCollisionEnter2D(const Collision2D&) {}
    virtual void OnCollisionStay2D(const Collision2D&) {}
    virtual void OnCollisionExit2D(const Collision2D&) {}
    virtual void OnTriggerEnter2D(Collider2D&) {}
    virtual void OnTriggerStay2D(Collider2D&) {}
    virtual void OnTriggerExit2D(Collider2D&) {}

    // Timed calls by name, in scaled time. They run whether or not the component is enabled. A
    // repeating call repeats after a period above 0.
    void Invoke(const std::string& name, float delaySeconds, std::function<void()> action);
    // Runs the operation defined under `name`.
    void Invoke(const std::string& name, float delaySeconds);
    void InvokeRepeating(const std::string& name, float delaySeconds, float repeatSeconds,
                         std::function<void()> action);
    void CancelInvoke();
    void CancelInvoke(const std::string& name);
    bool IsInvoking() const;
    bool IsInvoking(const std::string& name) const;

    // Runs the routine up to its first wait at once, then on later frames. A routine is handed
    // over once: one moved away before is empty.
    RoutineHandle StartCoroutine(Routine routine);
    void StopCoroutine(RoutineHandle handle);
    void StopAllCoroutines();
    bool IsRoutineRunning(RoutineHandle handle) const;

    // A component that films what the frame moved (a camera rig) runs its LateUpdate after every
    // other component's, so it never sees where the objects stood before their own late moves.
    void RunLateUpdateLast() { lateUpdateLast = true; }
    bool RunsLateUpdateLast() const { return lateUpdateLast; }

    // Named operations, called by name from animation events, messages and Invoke(name, delay).
    void DefineOperation(const std::string& name, std::function<void()> operation);
    bool HasOperation(std::string_view name) const;
    bool CallOperation(std::string_view name);

private:
    friend class ComponentList;
    friend class GameObject;
    friend class World;

    // The lists of the world's frame walks that a component can be in.
    enum ListPlace : size_t { NOT_STARTED, FIXED_UPDATERS, UPDATERS, LATE_UPDATERS, LIST_PLACES };
    static constexpr size_t NOT_LISTED = std::numeric_limits<size_t>::max();
    // The frame hooks whose plain, empty version this component reached.
    enum PlainHook : uint8_t { PLAIN_FIXED_UPDATE = 1, PLAIN_UPDATE = 2, PLAIN_LATE_UPDATE = 4 };

    GameObject* owner = nullptr;
    bool enabled = true;
    bool awoken = false;
    bool started = false;
    bool enabledCalled = false;  // OnEnable delivered and OnDisable not yet
    bool lateUpdateLast = false;
    uint8_t plainHooks = 0;
    size_t listPlaces[LIST_PLACES] = {NOT_LISTED, NOT_LISTED, NOT_LISTED, NOT_LISTED};
    // The world's list of the components of its kind, and its place there.
    std::vector<Component*>* kindMembers = nullptr;
    size_t kindSlot = 0;
    std::map<std::string, std::function<void()>, std::less<>> operations;
};
