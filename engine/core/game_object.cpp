/*
 * Keeps the tree of game objects in step with the world: changes of name, parent, activity and
 * components are made on the object first and then reported to World, which holds the name index
 * and the root lists. Activity flows down the tree through PropagateActivation, which both
 * SetActive and a change of parent end in. Searches either walk the tree from the roots or, for a
 * bare name, take candidates from the index and put them in the order of that walk.
 */
#include "engine/core/game_object.h"

#include "engine/core/assert.h"
#include "engine/core/layer_mask.h"
#include "engine/core/log.h"
#include "engine/core/scene_manager.h"
#include "engine/core/world.h"

#include <algorithm>
#include <utility>

namespace {

// Where the depth-first walk from the roots (the active scene's, then the kept ones) meets an
// object: its root's place, then its place among its siblings at each level down. Of two objects
// the walk meets the one with the smaller place first, an ancestor before its descendants.
std::vector<size_t> WalkPlace(const GameObject& object) {
    // Collected from the object upwards, then reversed. With 3 roots in the active scene, the
    // child at index 2 of the kept root at index 1 gets {4, 2}. Its parent's {4} is a prefix of
    // that and so compares smaller.
    std::vector<size_t> place;
    const GameObject* o = &object;
    for (; o->Parent(); o = o->Parent()) place.push_back(static_cast<size_t>(o->transform.GetSiblingIndex()));
    World& world = World::Current();
    const size_t keptAfter = o->GetScene() == &world.KeptScene() ? world.ActiveScene().RootObjects().size() : 0;
    place.push_back(keptAfter + static_cast<size_t>(o->transform.GetSiblingIndex()));
    std::reverse(place.begin(), place.end());
    return place;
}

}  // namespace

GameObject::GameObject(std::string name) : name(std::move(name)) {}

GameObject::~GameObject() = default;

GameObject* GameObject::Create(std::string name, GameObject* parent) {
    return World::Current().CreateObject(std::move(name), parent);
}

void GameObject::SetName(std::string newName) {
    if (newName == name) return;
    // The old name is kept for the world, whose index by name is what Find searches.
    const std::string oldName = std::exchange(name, std::move(newName));
    World::Current().Renamed(*this, oldName);
}

void GameObject::SetLayer(int newLayer) {
    // A layer looked up by a name nobody gave it is -1.
    SKIJUMP_ASSERT(newLayer >= 0 && newLayer < LayerMask::LayerCount);
    layer = newLayer;
}

bool GameObject::ActiveInHierarchy() const { return activeInHierarchy; }

void GameObject::SetActive(bool active) {
    if (activeSelf == active) return;
    activeSelf = active;
    transform.TellWatcher(false);
    PropagateActivation();
}

void GameObject::PropagateActivation() {
    GameObject* parent = Parent();
    // An object's own flag is not enough: under an inactive parent it stays inactive, and the flag
    // takes effect when the parent turns active.
    bool nowActive = activeSelf && (!parent || parent->activeInHierarchy);
    if (nowActive != activeInHierarchy) {
        // Set before the components are told, so that their hooks already see the new state.
        activeInHierarchy = nowActive;
        transform.TellWatcher(false);
        World& world = World::Current();
        // Copy: a hook may add components.
        std::vector<Component*> list;
        for (auto& c : components) list.push_back(c.get());
        for (Component* c : list) {
            // A hook run earlier in this loop may have requested the destruction of a later
            // component.
            if (c->IsDestroyRequested()) continue;
            if (nowActive)
                world.ActivateComponent(*c);
            else
                world.DeactivateComponent(*c);
        }
    }
    // The children are visited even when nothing changed here; each compares its own state, so
    // unchanged ones get no hooks. The list is copied because a hook may move or add children.
    std::vector<Transform*> children = transform.Children();
    for (Transform* child : children) child->Owner().PropagateActivation();
}

Scene* GameObject::GetScene() const { return Root().scene; }

GameObject& GameObject::Root() {
    GameObject* root = this;
    while (root->Parent()) root = root->Parent();
    return *root;
}

const GameObject& GameObject::Root() const { return const_cast<GameObject*>(this)->Root(); }

GameObject* GameObject::Parent() const { return transform.Parent() ? &transform.Parent()->Owner() : nullptr; }

void GameObject::SetParent(GameObject* parent, bool worldPositionStays) {
    transform.SetParent(parent ? &parent->transform : nullptr, worldPositionStays);
}

void GameObject::OnParentChanged(bool wasRoot) {
    World& world = World::Current();
    // A move from one parent to another touches neither root list. The lists are settled before
    // activation runs, so that hooks find the object in its new place.
    if (wasRoot && Parent()) world.RemoveRoot(*this);
    if (!wasRoot && !Parent()) world.AddRoot(*this);
    PropagateActivation();
}

int GameObject::RootIndex() const {
    if (!scene) return 0;
    auto it = std::find(scene->roots.begin(), scene->roots.end(), this);
    return static_cast<int>(it - scene->roots.begin());
}

void GameObject::SetRootIndex(int index) {
    if (!scene) return;
    auto& list = scene->roots;
    // Taken out first, so the index counts among the other roots: moving A to 2 in [A, B, C]
    // leaves [B, C] and gives [B, C, A]. An index of 5 is clamped to 2 and gives the same.
    std::erase(list, this);
    index = std::clamp(index, 0, static_cast<int>(list.size()));
    list.insert(list.begin() + index, this);
}

GameObject* GameObject::FindChild(std::string_view path) const {
    Transform* found = transform.Find(path);
    return found ? &found->Owner() : nullptr;
}

void GameObject::Attach(std::unique_ptr<Component> component) {
    // An object on its way out takes no new components.
    SKIJUMP_ASSERT(!IsDestroyRequested());
    // The reference outlives the move below, as only the pointer changes hands. Owner and list
    // entry must be in place before OnAttached, which may call GetGameObject, and registration
    // with the world comes after that hook.
    Component& c = *component;
    c.owner = this;
    components.push_back(std::move(component));
    ForgetLookups();
    c.OnAttached();
    transform.TellWatcher(false);
    World::Current().RegisterComponent(c);
}

bool GameObject::SendMessage(std::string_view operation) {
    bool handled = false;
    std::vector<Component*> list;
    for (auto& c : components) list.push_back(c.get());
    // Every component that defines the operation runs it, not just the first. The loop works on a
    // copy of the list because an operation may attach components.
    for (Component* c : list)
        if (!c->IsDestroyRequested() && c->CallOperation(operation)) handled = true;
    return handled;
}

std::vector<GameObject*> GameObject::AllObjects(bool includeInactive) {
    std::vector<GameObject*> result;
    WalkObjects(includeInactive, [&](GameObject& o) { result.push_back(&o); });
    return result;
}

void GameObject::WalkObjects(bool includeInactive, void (*visit)(GameObject&, void*), void* context) {
    for (GameObject* root : World::Current().Roots(true)) WalkTree(*root, includeInactive, visit, context);
}

bool GameObject::FindFewOfKind(bool (*isKind)(Component&), bool includeInactive, std::vector<Component*>& found) {
    // Ordering a few components by their place in the tree beats visiting thousands of objects.
    constexpr size_t Few = 64;
    return World::Current().FindOfKind(isKind, includeInactive, Few, found);
}

void GameObject::WalkTree(GameObject& object, bool includeInactive, void (*visit)(GameObject&, void*), void* context) {
    // A skipped object hides its whole subtree; for inactive ones nothing is lost, since their
    // descendants are inactive too.
    if (object.IsDestroyRequested() || (!includeInactive && !object.ActiveInHierarchy())) return;
    visit(object, context);
    for (Transform* child : object.transform.Children()) WalkTree(child->Owner(), includeInactive, visit, context);
}

GameObject* GameObject::Find(std::string_view nameOrPath, bool includeInactive) {
    if (nameOrPath.find('/') != std::string_view::npos) {
        std::string_view path = nameOrPath;
        // A path starts at a root: "/A/B/C" looks for "B/C" under a root named A. "/A" finds just
        // a root of that name, while a bare "A" finds an object at any depth.
        if (path.front() == '/') path.remove_prefix(1);
        size_t slash = path.find('/');
        std::string_view rootName = path.substr(0, slash);
        std::string_view rest = slash == std::string_view::npos ? std::string_view() : path.substr(slash + 1);
        for (GameObject* root : World::Current().Roots(true)) {
            if (root->IsDestroyRequested() || root->Name() != rootName) continue;
            GameObject* found = rest.empty() ? root : root->FindChild(rest);
            // Several roots may share the name, so a miss or an unwanted inactive object leads on
            // to the next root.
            if (found && (includeInactive || found->ActiveInHierarchy())) return found;
        }
        return nullptr;
    }
    // The name index narrows the search; when several objects of the name are reached, the one a
    // walk from the roots would meet first is found.
    const World& world = World::Current();
    GameObject* first = nullptr;
    std::vector<size_t> firstPlace;
    for (GameObject* o : world.Named(nameOrPath)) {
        if (!world.Reaches(*o, includeInactive)) continue;
        if (!first) {
            first = o;
            continue;
        }
        // Places are worked out only once a second candidate turns up, so a unique name costs no
        // climb through the tree.
        if (firstPlace.empty()) firstPlace = WalkPlace(*first);
        if (std::vector<size_t> place = WalkPlace(*o); place < firstPlace) {
            first = o;
            firstPlace = std::move(place);
        }
    }
    return first;
}

GameObject* GameObject::FindWithTag(std::string_view tag, bool includeInactive) {
    // The list is in walk order, so the first match is the one nearest the start of the walk.
    // Unlike a bare name in Find, a tag has the whole tree listed for each call.
    for (GameObject* o : AllObjects(includeInactive))
        if (o->Tag() == tag) return o;
    return nullptr;
}

std::vector<GameObject*> GameObject::FindGameObjectsWithTag(std::string_view tag, bool includeInactive) {
    std::vector<GameObject*> result;
    for (GameObject* o : AllObjects(includeInactive))
        if (o->Tag() == tag) result.push_back(o);
    return result;
}

bool DontDestroyOnLoad(GameObject* object) {
    if (!object) return false;
    World& world = World::Current();
    // The whole tree is kept or destroyed, even when the caller passes a child.
    GameObject* root = &object->Root();
    for (GameObject* kept : world.KeptScene().RootObjects()) {
        // The object already kept wins over a newcomer of the same name. Skipping the root itself
        // lets a kept object be passed again, and one about to be destroyed does not block its
        // successor.
        if (kept != root && !kept->IsDestroyRequested() && kept->Name() == root->Name()) {
            Log::Info("KEPT OBJECT ALREADY EXISTS, DESTROYING COPY " + root->Name());
            Destroy(root);
            // False tells the caller that its object is on the way out, so it should not go on
            // setting it up.
            return false;
        }
    }
    world.MoveRootToScene(*root, world.KeptScene());
    return true;
}
