/*
 * Passes a component's timed calls, routines and activation on to the current World, which keeps
 * them; just the named operations live in the component's own map. Invoke by name joins the two:
 * the world holds the delay, and the call then goes back through that map.
 */
#include "engine/core/component.h"

#include "engine/core/assert.h"
#include "engine/core/game_object.h"
#include "engine/core/log.h"
#include "engine/core/world.h"

Component::~Component() = default;

Transform& Component::GetTransform() const { return GetGameObject().transform; }

// An override does not come here, so a set bit tells the frame walks that the class left this hook
// out. An override that called the plain version would be marked as well.
void Component::FixedUpdate() { plainHooks |= PLAIN_FIXED_UPDATE; }
void Component::Update() { plainHooks |= PLAIN_UPDATE; }
void Component::LateUpdate() { plainHooks |= PLAIN_LATE_UPDATE; }

void Component::SetEnabled(bool value) {
    if (enabled == value) return;
    enabled = value;
    if (owner) owner->transform.TellWatcher(false);
    // Off an object, or on an inactive one, just the flag changes; PropagateActivation hands the
    // component to the world once the object turns active.
    if (!owner || !owner->ActiveInHierarchy()) return;
    if (enabled)
        World::Current().ActivateComponent(*this);
    else
        World::Current().DeactivateComponent(*this);
}

bool Component::IsActiveAndEnabled() const { return enabled && owner && owner->ActiveInHierarchy(); }

void Component::Invoke(const std::string& name, float delaySeconds, std::function<void()> action) {
    World::Current().AddInvoke(*this, name, delaySeconds, 0.0f, std::move(action));
}

void Component::Invoke(const std::string& name, float delaySeconds) {
    if (!HasOperation(name)) {
        Log::Warning("INVOKE OF UNKNOWN OPERATION " + name);
        return;
    }
    // The name is looked up when the call runs, so an operation redefined during the delay runs in
    // its new form.
    Invoke(name, delaySeconds, [this, name] { CallOperation(name); });
}

void Component::InvokeRepeating(const std::string& name, float delaySeconds, float repeatSeconds,
                                std::function<void()> action) {
    SKIJUMP_ASSERT(repeatSeconds > 0);
    World::Current().AddInvoke(*this, name, delaySeconds, repeatSeconds, std::move(action));
}

void Component::CancelInvoke() { World::Current().CancelInvokes(*this, nullptr); }
void Component::CancelInvoke(const std::string& name) { World::Current().CancelInvokes(*this, &name); }
bool Component::IsInvoking() const { return World::Current().HasInvoke(*this, nullptr); }
bool Component::IsInvoking(const std::string& name) const { return World::Current().HasInvoke(*this, &name); }

RoutineHandle Component::StartCoroutine(Routine routine) {
    SKIJUMP_ASSERT(owner);
    SKIJUMP_ASSERT(routine.Valid());
    if (!routine.Valid()) return 0;
    // What refuses a routine is an inactive object: a disabled component on an active one may
    // still start it. Handle 0 means that nothing started.
    if (!IsActiveAndEnabled() && !(owner && owner->ActiveInHierarchy())) {
        Log::Warning("ROUTINE NOT STARTED: OBJECT INACTIVE " + owner->Name());
        return 0;
    }
    return World::Current().AddRoutine(*this, std::move(routine));
}

void Component::StopCoroutine(RoutineHandle handle) { World::Current().StopRoutine(*this, handle); }
void Component::StopAllCoroutines() { World::Current().StopRoutines(*this); }
bool Component::IsRoutineRunning(RoutineHandle handle) const { return World::Current().HasRoutine(*this, handle); }

void Component::DefineOperation(const std::string& name, std::function<void()> operation) {
    SKIJUMP_ASSERT(operation);
    operations[name] = std::move(operation);
}

bool Component::HasOperation(std::string_view name) const { return operations.find(name) != operations.end(); }

bool Component::CallOperation(std::string_view name) {
    auto it = operations.find(name);
    if (it == operations.end()) return false;
    // Runs a copy, since an operation may redefine its own name and so replace the stored function
    // while it is running.
    auto operation = it->second;
    operation();
    return true;
}
