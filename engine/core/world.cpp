/*
 * Owns the game objects of the one running world, indexes them by name and their components by
 * kind, and runs the frame phases over them. Creation links an object into these indexes at once;
 * destruction takes two steps, as RequestDestroy marks and queues, and RunDestruction later calls
 * the hooks, unlinks and frees. The lists by slot (objects, byName, byKind) fill a gap with their
 * last entry, so whatever moves an entry must also update the slot number stored in it. Timed
 * calls and routines are cancelled by emptying their entry, which RunInvokes or RunRoutines erases
 * after its walk.
 */
#include "engine/core/world.h"

#include "engine/core/game_object.h"
#include "engine/core/log.h"
#include "engine/core/time.h"

#include <algorithm>
#include <cstdlib>
#include <utility>

namespace {
// Set by the constructor and cleared at the end of the destructor, so that hooks run during
// teardown can still use Current.
World* currentWorld = nullptr;
}

World::World() {
    if (currentWorld) {
        Log::Error("A SECOND WORLD WAS CREATED WHILE ONE EXISTS");
        std::abort();
    }
    currentWorld = this;
    // A scene must exist before the first load, as CreateObject puts each parentless object into
    // the active one.
    activeScene = std::make_unique<Scene>(-1, "");
}

World::~World() {
    // Objects go in reverse creation order of their roots, each with its full lifecycle.
    for (GameObject* root : Roots(true)) RequestDestroy(*root, 0);
    RunDestruction();
    // Dropping a coroutine handle does not free its frame, so frames still held are destroyed by
    // hand. Entries stopped earlier hold null, which DestroyRoutineHandle accepts.
    for (auto& entry : routines) DestroyRoutineHandle(entry.handle);
    routines.clear();
    handles::EndWorld();
    currentWorld = nullptr;
}

// Aborts when there is no world, so callers get a reference they need not check.
World& World::Current() {
    if (!currentWorld) {
        std::fprintf(stderr, "No engine is running: create an Engine first.\n");
        std::abort();
    }
    return *currentWorld;
}

// The world keeps ownership; the returned pointer is good until DestroyNow removes the object. A
// child starts with its parent's active state.
GameObject* World::CreateObject(std::string name, GameObject* parent) {
    auto object = std::unique_ptr<GameObject>(new GameObject(std::move(name)));
    GameObject* raw = object.get();
    // Read before the push, so the number is the index the object is about to get.
    raw->worldSlot = objects.size();
    objects.push_back(std::move(object));
    Name(*raw);
    if (parent) {
        raw->transform.parent = &parent->transform;
        parent->transform.children.push_back(&raw->transform);
        raw->activeInHierarchy = parent->ActiveInHierarchy();
    } else {
        // Only a root carries a scene. Reaches and WalkKey find a child's scene by climbing to its
        // root.
        raw->scene = activeScene.get();
        activeScene->roots.push_back(raw);
    }
    return raw;
}

// Returns a copy, so a caller may change the scenes' root lists while going through the result.
std::vector<GameObject*> World::Roots(bool includeKept) const {
    std::vector<GameObject*> result = activeScene->roots;
    if (includeKept) result.insert(result.end(), keptScene.roots.begin(), keptScene.roots.end());
    return result;
}

// Does not look for an earlier entry: the object must already be out of any other root list,
// because its scene pointer can lead back to one list only.
void World::AddRoot(GameObject& object) {
    object.scene = activeScene.get();
    activeScene->roots.push_back(&object);
}

void World::RemoveRoot(GameObject& object) {
    // Erasing keeps the order of the other roots, which WalkKey turns into search order. A child
    // has no scene and passes through unchanged.
    if (object.scene) std::erase(object.scene->roots, &object);
    object.scene = nullptr;
}

void World::MoveRootToScene(GameObject& object, Scene& scene) {
    // Without this return, a move to the scene it is already in would send the root to the end of
    // the list.
    if (object.scene == &scene) return;
    RemoveRoot(object);
    object.scene = &scene;
    scene.roots.push_back(&object);
}

// The reference leads into the live index. Creating, renaming or destroying an object of this name
// can change or erase the list, so copy it before doing that in a loop.
const std::vector<GameObject*>& World::Named(std::string_view name) const {
    static const std::vector<GameObject*> none;
    auto it = byName.find(name);
    return it == byName.end() ? none : it->second;
}

void World::Name(GameObject& object) {
    auto& named = byName[object.Name()];
    object.nameSlot = named.size();
    named.push_back(&object);
}

// Takes the name as an argument because, on a rename, the object already carries its new one. With
// a list of A, B, C and A in slot 0, C moves to slot 0, its nameSlot becomes 0, and C, B remain.
void World::Unname(GameObject& object, const std::string& name) {
    auto it = byName.find(name);
    if (it == byName.end()) return;
    // The list keeps no order, so the last one takes the place of the one that goes.
    auto& named = it->second;
    const size_t slot = object.nameSlot;
    SKIJUMP_ASSERT(slot < named.size() && named[slot] == &object);
    if (slot < named.size() && named[slot] == &object) {
        GameObject* last = named.back();
        named[slot] = last;
        last->nameSlot = slot;
        named.pop_back();
    }
    // Empty lists are erased so that names no longer used do not pile up; Named answers for them
    // with its shared empty list.
    if (named.empty()) byName.erase(it);
}

// Call this after the object has taken its new name, since Name files it under whatever
// object.Name() returns.
void World::Renamed(GameObject& object, const std::string& oldName) {
    Unname(object, oldName);
    Name(object);
}

bool World::Reaches(const GameObject& object, bool includeInactive) const {
    if (!includeInactive && !object.ActiveInHierarchy()) return false;
    const GameObject* o = &object;
    // Climbs to the root and gives up at the first ancestor marked for destruction, so o is the
    // root when the loop ends.
    for (;; o = o->Parent()) {
        if (o->IsDestroyRequested()) return false;
        if (!o->Parent()) break;
    }
    return o->scene && (o->scene == activeScene.get() || o->scene == &keptScene);
}

bool World::FindOfKind(bool (*isKind)(Component&), bool includeInactive, size_t limit,
                       std::vector<Component*>& found) const {
    std::vector<Component*> candidates;
    for (const auto& [kind, members] : byKind) {
        // The lists are keyed by exact runtime type, so the first member answers for its whole
        // list. A list stays in the map after its last member has gone, hence the check for empty.
        if (members.empty() || !isKind(*members.front())) continue;
        // Counts candidates before the reach test. With a limit of 10 and 6 already gathered, a
        // kind with 5 members makes 11 and the search ends with found untouched.
        if (candidates.size() + members.size() > limit) return false;
        candidates.insert(candidates.end(), members.begin(), members.end());
    }
    std::vector<std::pair<std::vector<int>, Component*>> reached;
    for (Component* c : candidates)
        if (!c->IsDestroyRequested() && Reaches(*c->owner, includeInactive)) reached.emplace_back(WalkKey(*c), c);
    // Vectors compare element by element from the front, which puts the keys in the order of a
    // walk from the roots.
    std::sort(reached.begin(), reached.end(), [](const auto& a, const auto& b) { return a.first < b.first; });
    for (const auto& entry : reached) found.push_back(entry.second);
    return true;
}

// For the third component of the second child of the first active root, the pieces are gathered as
// 2, -1, 1, 0, 0 and reversed to 0, 0, 1, -1, 2. The -1 sorts before any child's place. The
// object's root must have a scene, which FindOfKind ensures by asking Reaches first.
std::vector<int> World::WalkKey(const Component& component) const {
    auto placeIn = [](const auto& list, auto match) {
        return static_cast<int>(std::find_if(list.begin(), list.end(), match) - list.begin());
    };
    const GameObject* object = component.owner;
    // Built from the component up, then turned round.
    std::vector<int> key{placeIn(object->components, [&](const auto& c) { return c.get() == &component; }), -1};
    for (; object->Parent(); object = object->Parent())
        key.push_back(placeIn(object->Parent()->transform.Children(),
                              [&](const Transform* t) { return t == &object->transform; }));
    key.push_back(placeIn(object->scene->roots, [&](const GameObject* root) { return root == object; }));
    key.push_back(object->scene == activeScene.get() ? 0 : 1);
    std::reverse(key.begin(), key.end());
    return key;
}

// RegisterComponent and ForgetComponent both go through this array, so a new frame list has to be
// added here to be filled and emptied.
std::array<ComponentList*, Component::LIST_PLACES> World::FrameLists() {
    return {&notStarted, &fixedUpdaters, &updaters, &lateUpdaters};
}

// Needs a fully constructed component, as typeid gives the final type only then. The component
// joins all the frame lists at first; WalkActive later drops it from those whose hook its class
// leaves out.
void World::RegisterComponent(Component& component) {
    for (ComponentList* list : FrameLists()) list->Add(component);
    std::vector<Component*>& members = byKind[std::type_index(typeid(component))];
    // This pointer stays good as more kinds are added, because an unordered_map does not move its
    // values when it grows.
    component.kindMembers = &members;
    component.kindSlot = members.size();
    members.push_back(&component);
    // Comes last, since Awake may run right here and can then already find the component in the
    // indexes.
    if (component.owner->ActiveInHierarchy()) ActivateComponent(component);
}

// Awake runs once in a component's life, OnEnable once for each time it becomes active. Both flags
// are set before their hook, so that a nested call does not run the hook again.
void World::ActivateComponent(Component& c) {
    if (c.IsDestroyRequested()) return;
    if (!c.awoken) {
        c.awoken = true;
        c.Awake();
    }
    // The conditions are read after Awake, which may itself have disabled the component,
    // deactivated its object or asked for its destruction.
    if (c.enabled && !c.enabledCalled && c.owner->ActiveInHierarchy() && !c.IsDestroyRequested()) {
        c.enabledCalled = true;
        c.OnEnable();
    }
}

// OnDisable runs only to match an earlier OnEnable. Disabling just the component, with its object
// still active, leaves its routines running.
void World::DeactivateComponent(Component& c) {
    if (c.enabledCalled) {
        c.enabledCalled = false;
        c.OnDisable();
    }
    // A deactivated object's routines end, as a paused object's work should not resume later.
    if (!c.owner->ActiveInHierarchy()) StopRoutines(c);
}

void World::RequestDestroy(Object& object, float delaySeconds) {
    if (object.destroyRequested) return;
    // A delayed request leaves the object unmarked, so it stays in use and can still be destroyed
    // sooner by another request.
    if (delaySeconds > 0) {
        destroyLater.emplace_back(Ref<Object>(&object), Time::GameTime() + delaySeconds);
        return;
    }
    object.destroyRequested = true;
    if (auto* c = dynamic_cast<Component*>(&object)) {
        c->owner->ForgetLookups();
        c->owner->transform.TellWatcher(false);
    }
    if (auto* go = dynamic_cast<GameObject*>(&object)) {
        go->transform.TellWatcher(false);
        // Marks the whole subtree and its components now, so that searches and frame walks pass
        // over them before anything is freed.
        std::vector<GameObject*> stack{go};
        while (!stack.empty()) {
            GameObject* o = stack.back();
            stack.pop_back();
            o->destroyRequested = true;
            for (auto& c : o->components) c->destroyRequested = true;
            o->ForgetLookups();
            for (Transform* child : o->transform.Children()) stack.push_back(&child->Owner());
        }
    }
    // Only the requested object is queued, as DestroyNow takes its children along.
    destroyNow.emplace_back(&object);
}

void World::RunStarts() {
    notStarted.Walk([this](Component& c) {
        // A component that is disabled or inactive stays in the list and is tried again on the
        // next walk.
        if (c.IsDestroyRequested() || !c.enabled || !c.owner->activeInHierarchy) return;
        // Marked and taken off the list before the call, so that Start is not run a second time
        // and code inside it already sees the component as started.
        c.started = true;
        notStarted.Remove(c);
        c.Start();
    });
}

// Calls the hook of each active component of the list; one whose class leaves the hook out
// leaves the list, as calling it again would do nothing.
template <typename Call>
void World::WalkActive(ComponentList& list, uint8_t plainHook, Call&& call) {
    list.Walk([&](Component& c) {
        if (c.plainHooks & plainHook) {
            list.Remove(c);
            return;
        }
        // The flags are read straight: for most components these reads are all a walk does.
        if (!c.enabled || !c.owner->activeInHierarchy || c.IsDestroyRequested()) return;
        call(c);
        // Tested again because the bit may have been set during the call itself.
        if (c.plainHooks & plainHook) list.Remove(c);
    });
}

void World::RunFixedUpdate() {
    WalkActive(fixedUpdaters, Component::PLAIN_FIXED_UPDATE, [](Component& c) { c.FixedUpdate(); });
}

void World::RunUpdate() {
    WalkActive(updaters, Component::PLAIN_UPDATE, [](Component& c) {
        // A component activated after this frame's RunStarts waits here until its Start has run.
        if (c.started) c.Update();
    });
}

// Runs in two passes, so that components with lateUpdateLast see the results of the others. If A
// and C are plain and B is last, the order is A, C, B. The second pass is left out when the first
// met no such component.
void World::RunLateUpdate() {
    bool anyLast = false;
    WalkActive(lateUpdaters, Component::PLAIN_LATE_UPDATE, [&anyLast](Component& c) {
        anyLast = anyLast || c.lateUpdateLast;
        if (c.started && !c.lateUpdateLast) c.LateUpdate();
    });
    if (!anyLast) return;
    WalkActive(lateUpdaters, Component::PLAIN_LATE_UPDATE, [](Component& c) {
        if (c.started && c.lateUpdateLast) c.LateUpdate();
    });
}

void World::AddInvoke(Component& owner, const std::string& name, float delay, float repeat,
                      std::function<void()> action) {
    // An empty action would read as a cancelled call and never run.
    SKIJUMP_ASSERT(action);
    // The owner is held twice: the Ref tells whether it still exists, while ownerKey is only
    // compared as an address. A negative delay counts as zero, and a repeat of zero or less means
    // a single call.
    invokes.push_back({Ref<Component>(&owner), &owner, name, std::move(action),
                       Time::GameTime() + std::max(0.0f, delay), repeat, ++invokeSequence});
}

// A null name cancels all the owner's calls. Entries are emptied, not erased, so an action may
// cancel calls while RunInvokes is at work.
void World::CancelInvokes(const Component& owner, const std::string* name) {
    for (auto& entry : invokes)
        if (entry.ownerKey == &owner && (!name || entry.name == *name)) entry.action = nullptr;
}

bool World::HasInvoke(const Component& owner, const std::string* name) const {
    for (auto& entry : invokes)
        if (entry.action && entry.ownerKey == &owner && entry.owner.Get() && (!name || entry.name == *name))
            return true;
    return false;
}

void World::RunInvokes() {
    // Calls registered while this runs wait for the next frame.
    uint64_t lastSequence = invokeSequence;
    double now = Time::GameTime();
    std::vector<size_t> due;
    for (size_t i = 0; i < invokes.size(); ++i)
        if (invokes[i].action && invokes[i].sequence <= lastSequence && invokes[i].due <= now + 1e-9) due.push_back(i);
    // Stable, so calls due at the same moment run in the order they were registered.
    std::stable_sort(due.begin(), due.end(), [this](size_t a, size_t b) { return invokes[a].due < invokes[b].due; });
    // An action may register calls and so move the entries in memory; each due call is therefore
    // looked up again by its sequence number.
    std::vector<uint64_t> dueSequences;
    for (size_t i : due) dueSequences.push_back(invokes[i].sequence);
    for (uint64_t sequence : dueSequences) {
        auto it = std::find_if(invokes.begin(), invokes.end(),
                               [sequence](const InvokeEntry& e) { return e.sequence == sequence; });
        if (it == invokes.end() || !it->action) continue;
        if (!it->owner.Get() || it->owner->IsDestroyRequested()) {
            it->action = nullptr;
            continue;
        }
        // The action runs from a copy, because it may cancel its own entry or make the vector
        // reallocate.
        auto action = it->action;
        if (it->repeat > 0) {
            it->due += it->repeat;
            // Missed repeats are dropped, not made up. With a repeat of 0.5, a call due at 1.0 and
            // run at 2.3 would be due at 1.5, already past, so it moves to 2.8.
            if (it->due <= now) it->due = now + it->repeat;
        } else {
            it->action = nullptr;
        }
        action();
    }
    std::erase_if(invokes, [](const InvokeEntry& e) { return !e.action; });
}

// Runs the routine to its first wait at once. Ids start at 1, so 0 tells the caller that nothing
// is left running, because the routine has ended or failed.
RoutineHandle World::AddRoutine(Component& owner, Routine routine) {
    Routine::Handle handle = routine.Release();
    handle.resume();
    if (handle.promise().failure) {
        Log::Error("ROUTINE FAILED ON ITS FIRST STEP IN " + owner.GetGameObject().Name());
        handle.destroy();
        return 0;
    }
    if (handle.promise().done) {
        handle.destroy();
        return 0;
    }
    routines.push_back({Ref<Component>(&owner), &owner, handle, ++lastRoutineId});
    return lastRoutineId;
}

// Destroys a chain of nested routines from the innermost outwards; the null child of the last one
// ends the recursion.
void World::DestroyRoutineHandle(Routine::Handle handle) {
    if (!handle) return;
    DestroyRoutineHandle(handle.promise().child);
    handle.destroy();
}

void World::StopRoutine(const Component& owner, RoutineHandle id) {
    for (auto& entry : routines)
        if (entry.ownerKey == &owner && entry.id == id && entry.handle) {
            DestroyRoutineHandle(entry.handle);
            entry.handle = nullptr;
        }
}

// The entries stay with a null handle until RunRoutines erases them, which keeps the indices of a
// walk in progress valid.
void World::StopRoutines(const Component& owner) {
    for (auto& entry : routines)
        if (entry.ownerKey == &owner && entry.handle) {
            DestroyRoutineHandle(entry.handle);
            entry.handle = nullptr;
        }
}

bool World::HasRoutine(const Component& owner, RoutineHandle id) const {
    for (auto& entry : routines)
        if (entry.ownerKey == &owner && entry.id == id && entry.handle) return true;
    return false;
}

// Resumes the routine when its wait is over; returns true once it has ended.
bool World::StepRoutine(Routine::Handle handle, RoutinePhase phase) {
    auto& promise = handle.promise();
    const RoutineWait& wait = promise.wait;
    int64_t frame = Time::FrameCount();
    // True from the frame after the wait began, so a plain wait does not end in the frame that
    // started it.
    bool later = frame > wait.frame;
    bool ready = false;
    switch (wait.kind) {
    case RoutineWait::Kind::CHILD:
        // The innermost routine is stepped first, and its parent goes on in the same call in which
        // it ends.
        if (StepRoutine(promise.child, phase)) {
            // Copied out first, since the child's promise is freed together with its frame.
            std::exception_ptr failure = promise.child.promise().failure;
            promise.child.destroy();
            promise.child = nullptr;
            if (failure) {
                // The parent takes over the failure without being resumed, so it passes up the
                // chain to RunRoutines.
                promise.failure = failure;
                return true;
            }
            ready = true;
        }
        break;
    // This wait and the next depend on the phase alone, so they can end in the same frame they
    // began.
    case RoutineWait::Kind::END_OF_FRAME: ready = phase == RoutinePhase::END_OF_FRAME; break;
    case RoutineWait::Kind::FIXED_UPDATE: ready = phase == RoutinePhase::FIXED_UPDATE; break;
    default:
        if (phase != RoutinePhase::UPDATE || !later) break;
        switch (wait.kind) {
        case RoutineWait::Kind::SECONDS: ready = Time::GameTime() + 1e-9 >= wait.until; break;
        case RoutineWait::Kind::REALTIME_SECONDS: ready = Time::RealtimeSinceStartup() + 1e-9 >= wait.until; break;
        // The condition is asked once per update phase; a missing one counts as met.
        case RoutineWait::Kind::UNTIL: ready = !wait.condition || wait.condition(); break;
        default: ready = true; break;
        }
    }
    if (!ready) return false;
    handle.resume();
    return promise.done || promise.failure;
}

void World::RunRoutines(RoutinePhase phase) {
    // Routines added during the walk lie beyond this count and wait for a later walk. Indices are
    // used because adding may reallocate the vector.
    size_t count = routines.size();
    for (size_t i = 0; i < count; ++i) {
        Routine::Handle handle = routines[i].handle;
        if (!handle) continue;
        Component* owner = routines[i].owner.Get();
        if (!owner || owner->IsDestroyRequested()) {
            DestroyRoutineHandle(handle);
            routines[i].handle = nullptr;
            continue;
        }
        if (!StepRoutine(handle, phase)) continue;
        // The routine may have been stopped from inside itself.
        if (routines[i].handle != handle) continue;
        if (handle.promise().failure) Log::Error("ROUTINE FAILED IN " + owner->GetGameObject().Name());
        DestroyRoutineHandle(handle);
        routines[i].handle = nullptr;
    }
    std::erase_if(routines, [](const RoutineEntry& e) { return !e.handle; });
}

// Removes what the world holds on a component outside its owner: routines, timed calls, frame
// lists and kind index. It must run before the component is freed, as the lists keep raw pointers.
void World::ForgetComponent(Component& component) {
    StopRoutines(component);
    CancelInvokes(component, nullptr);
    for (ComponentList* list : FrameLists()) list->Remove(component);
    if (std::vector<Component*>* members = std::exchange(component.kindMembers, nullptr)) {
        Component* last = members->back();
        (*members)[component.kindSlot] = last;
        last->kindSlot = component.kindSlot;
        members->pop_back();
    }
}

void World::DestroyComponentNow(Component& c) {
    if (c.enabledCalled) {
        c.enabledCalled = false;
        c.OnDisable();
    }
    // A component that never had its Awake gets no OnDestroy either.
    if (c.awoken) c.OnDestroy();
    ForgetComponent(c);
    // Erasing the component frees it: its owner is taken first.
    GameObject* owner = c.owner;
    auto& list = owner->components;
    auto it = std::find_if(list.begin(), list.end(), [&c](auto& p) { return p.get() == &c; });
    if (it != list.end()) list.erase(it);
    owner->ForgetLookups();
    owner->transform.TellWatcher(false);
}

void World::DestroyNow(GameObject& object, const Transform* goingParent) {
    // Children first, from the front, so that a parent's OnDestroy still finds a consistent tree
    // above it. The walk reads the list as it stands, so that a child made while its siblings go
    // goes too rather than outlive its parent.
    Transform& own = object.transform;
    while (Transform* child = own.FrontChild()) DestroyNow(child->Owner(), &own);
    // All components are disabled before the first OnDestroy, and they are freed only with the
    // object, so an OnDestroy can still reach its siblings.
    for (auto& c : object.components) {
        if (c->enabledCalled) {
            c->enabledCalled = false;
            c->OnDisable();
        }
    }
    for (auto& c : object.components) {
        if (c->awoken) c->OnDestroy();
        ForgetComponent(*c);
    }
    // The parent's loop over its front child ends only because each child leaves the parent's list
    // here.
    if (object.Parent())
        own.DetachFromParent(goingParent);
    else
        RemoveRoot(object);
    Unname(object, object.Name());
    // Read only now, because destroying the children may have moved this object to another slot.
    const size_t slot = object.worldSlot;
    if (slot + 1 != objects.size()) {
        std::swap(objects[slot], objects.back());
        objects[slot]->worldSlot = slot;
    }
    // Frees the object and its components; the reference must not be used after this.
    objects.pop_back();
}

void World::RunDestruction() {
    double now = Time::GameTime();
    for (auto& [ref, at] : destroyLater)
        if (ref.Get() && at <= now + 1e-9) RequestDestroy(*ref.Get(), 0);
    std::erase_if(destroyLater, [now](auto& entry) {
        return !entry.first.Get() || entry.first->IsDestroyRequested() || entry.second <= now + 1e-9;
    });

    while (!destroyNow.empty()) {
        // Hooks may request further destruction while the batch runs. Those requests collect in
        // the emptied queue, and the outer loop goes on until none are left.
        auto batch = std::move(destroyNow);
        destroyNow.clear();
        for (auto& ref : batch) {
            Object* o = ref.Get();
            // An earlier entry may already have taken this one along, such as a parent its child.
            if (!o) continue;
            if (auto* go = dynamic_cast<GameObject*>(o))
                DestroyNow(*go);
            else if (auto* c = dynamic_cast<Component*>(o))
                DestroyComponentNow(*c);
        }
    }
}

void World::LoadPendingScene() {
    if (!pendingScene) return;
    int index = *pendingScene;
    // Cleared before any hook or builder runs, so that a load they ask for is kept for the next
    // call.
    pendingScene.reset();
    auto entry = sceneTable.find(index);
    if (entry == sceneTable.end()) {
        Log::Error("SCENE NOT REGISTERED " + std::to_string(index));
        return;
    }
    // Only the active scene's roots go; those in the kept scene live on. Destruction runs at once,
    // so OnDestroy hooks still find the old scene active.
    for (GameObject* root : activeScene->roots) RequestDestroy(*root, 0);
    RunDestruction();
    // Holds the old scene until the end of the function, as the unload event passes a reference to
    // it after the new scene has become active.
    std::unique_ptr<Scene> old = std::move(activeScene);
    activeScene = std::make_unique<Scene>(index, entry->second.name);
    sceneUnloaded.Invoke(*old);
    Log::Info("SCENE LOADED " + std::to_string(index) + " " + entry->second.name);
    auto builder = entry->second.builder;
    if (builder) builder(*activeScene);
    // Fires after the builder, so that listeners find the scene's objects in place.
    sceneLoaded.Invoke(*activeScene);
}
