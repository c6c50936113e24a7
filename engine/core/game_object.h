// GameObject: a named node of the scene tree. It has a tag, a layer, an active flag, a Transform
// and a list of components. Lookups by name, slash path ("Holder/Wind"), tag or component type
// find inactive objects too where the caller asks for them.
#pragma once

#include "engine/core/component.h"
#include "engine/core/object.h"
#include "engine/core/transform.h"

#include <array>
#include <cstdint>
#include <memory>
#include <string>
#include <string_view>
#include <type_traits>
#include <typeinfo>
#include <utility>
#include <vector>

class Scene;

class GameObject : public Object {
public:
    // Created in the active scene, under `parent` when one is given.
    static GameObject* Create(std::string name, GameObject* parent = nullptr);
    ~GameObject() override;

    const std::string& Name() const { return name; }
    void SetName(std::string newName);
    const std::string& Tag() const { return tag; }
    void SetTag(std::string newTag) { tag = std::move(newTag); }
    bool CompareTag(std::string_view other) const { return tag == other; }
    int Layer() const { return layer; }
    // One of LayerMask's layers, 0..31.
    void SetLayer(int newLayer);

    bool ActiveSelf() const { return activeSelf; }
    bool ActiveInHierarchy() const;
    void SetActive(bool active);

    Transform transform{*this};

    Scene* GetScene() const;
    GameObject* Parent() const;
    // The top of the tree this object belongs to (itself when it has no parent).
    GameObject& Root();
    const GameObject& Root() const;
    void SetParent(GameObject* parent, bool worldPositionStays = true);
    // A descendant by slash path; inactive ones included.
    GameObject* FindChild(std::string_view path) const;

    template <typename T, typename... Args>
    T* AddComponent(Args&&... args) {
        auto component = std::make_unique<T>(std::forward<Args>(args)...);
        T* result = component.get();
        Attach(std::move(component));
        return result;
    }
    // The answer per type is remembered until a component is added or leaves, so that per-step
    // lookups in the jump's physics cost a short scan instead of a dynamic_cast per component.
    template <typename T>
    T* GetComponent() const {
        const void* type = &LookupKey<T>;
        RememberedLookup& recent = recentLookups[RecentSlot(type)];
        if (recent.type == type) return static_cast<T*>(recent.found);
        recent = {type, nullptr};
        for (const RememberedLookup& lookup : lookups)
            if (lookup.type == type) return static_cast<T*>(recent.found = lookup.found);
        T* found = FindComponent<T>();
        lookups.push_back({type, found});
        recent.found = found;
        return found;
    }
    template <typename T>
    std::vector<T*> GetComponents() const {
        std::vector<T*> result;
        for (auto& c : components)
            if (!c->IsDestroyRequested())
                if (auto* found = dynamic_cast<T*>(c.get())) result.push_back(found);
        return result;
    }
    // This object first, then its descendants depth first.
    template <typename T>
    T* GetComponentInChildren(bool includeInactive = false) const {
        if (!includeInactive && !ActiveInHierarchy()) return nullptr;
        if (T* found = GetComponent<T>()) return found;
        for (Transform* child : transform.Children())
            if (T* found = child->Owner().GetComponentInChildren<T>(includeInactive)) return found;
        return nullptr;
    }
    template <typename T>
    std::vector<T*> GetComponentsInChildren(bool includeInactive = false) const {
        std::vector<T*> result;
        CollectInChildren<T>(result, includeInactive);
        return result;
    }
    // This object first, then its parents.
    template <typename T>
    T* GetComponentInParent() const {
        for (const GameObject* o = this; o; o = o->Parent())
            if (T* found = o->GetComponent<T>()) return found;
        return nullptr;
    }
    const std::vector<std::unique_ptr<Component>>& Components() const { return components; }

    // Calls the named operation on every component that defines it; false when none did.
    bool SendMessage(std::string_view operation);

    // Scene-wide lookups (every loaded scene and the kept objects). A path with "/" is matched
    // from a root object down.
    static GameObject* Find(std::string_view nameOrPath, bool includeInactive = false);
    static GameObject* FindWithTag(std::string_view tag, bool includeInactive = false);
    static std::vector<GameObject*> FindGameObjectsWithTag(std::string_view tag, bool includeInactive = false);
    // The objects a walk from the roots reaches, depth first: the active scene's roots before the
    // kept ones, each object before its children. One on its way out, or inactive unless
    // `includeInactive`, is left out with its descendants.
    static std::vector<GameObject*> AllObjects(bool includeInactive);
    // The same walk without gathering the objects first.
    template <typename Visit>
    static void WalkObjects(bool includeInactive, Visit visit) {
        WalkObjects(
            includeInactive, [](GameObject& o, void* context) { (*static_cast<Visit*>(context))(o); },
            static_cast<void*>(&visit));
    }
    template <typename T>
    static T* FindObjectOfType(bool includeInactive = false) {
        for (GameObject* o : AllObjects(includeInactive))
            if (T* found = o->GetComponent<T>()) return found;
        return nullptr;
    }
    template <typename T>
    static std::vector<T*> FindObjectsOfType(bool includeInactive = false) {
        std::vector<T*> result;
        std::vector<Component*> few;
        auto isKind = [](Component& c) {
            if constexpr (std::is_base_of_v<T, Component>)
                return true;
            else
                return dynamic_cast<T*>(&c) != nullptr;
        };
        if (FindFewOfKind(isKind, includeInactive, few)) {
            for (Component* c : few) result.push_back(dynamic_cast<T*>(c));
            return result;
        }
        KindTest<T> test;
        WalkObjects(includeInactive, [&](GameObject& o) {
            for (auto& c : o.components)
                if (!c->IsDestroyRequested())
                    if (T* found = test.Cast(*c)) result.push_back(found);
        });
        return result;
    }

private:
    friend class Transform;
    friend class World;
    friend class Scene;
    explicit GameObject(std::string name);
    template <typename T>
    static constexpr char LookupKey = 0;
    struct RememberedLookup {
        const void* type;
        void* found;
    };
    // The answers last given, each in a slot picked by its type, so that the few kinds a jump asks
    // for every step are found without scanning all the answers remembered.
    static constexpr int RecentLookupBits = 4;
    static constexpr size_t RecentLookupCount = size_t{1} << RecentLookupBits;
    static size_t RecentSlot(const void* type) {
        return static_cast<size_t>((reinterpret_cast<uintptr_t>(type) * 0x9E3779B97F4A7C15ull) >>
                                   (64 - RecentLookupBits));
    }
    static void WalkObjects(bool includeInactive, void (*visit)(GameObject&, void*), void* context);
    // What a walk would find of the kinds `isKind` accepts, in its order, when the world holds only
    // a few such components; false when a walk finds them cheaper.
    static bool FindFewOfKind(bool (*isKind)(Component&), bool includeInactive, std::vector<Component*>& found);
    static void WalkTree(GameObject& object, bool includeInactive, void (*visit)(GameObject&, void*), void* context);
    // dynamic_cast<T*>, remembering the kinds of component already seen not to be a T: a search
    // through the whole world meets thousands of components of only a few kinds, and a failing
    // cast walks the kind's whole class tree.
    template <typename T>
    class KindTest {
    public:
        T* Cast(Component& component) {
            const std::type_info* kind = &typeid(component);
            for (const std::type_info* other : notT)
                if (other == kind) return nullptr;
            T* found = dynamic_cast<T*>(&component);
            if (!found) notT.push_back(kind);
            return found;
        }

    private:
        std::vector<const std::type_info*> notT;
    };
    template <typename T>
    T* FindComponent() const {
        for (auto& c : components)
            if (!c->IsDestroyRequested())
                if (auto* found = dynamic_cast<T*>(c.get())) return found;
        return nullptr;
    }
    // Called whenever the list of components or one's destroy request changes.
    void ForgetLookups() const {
        lookups.clear();
        recentLookups.fill({});
    }
    void Attach(std::unique_ptr<Component> component);
    void OnParentChanged(bool wasRoot);
    int RootIndex() const;
    void SetRootIndex(int index);
    void PropagateActivation();
    template <typename T>
    void CollectInChildren(std::vector<T*>& out, bool includeInactive) const {
        if (!includeInactive && !ActiveInHierarchy()) return;
        for (T* found : GetComponents<T>()) out.push_back(found);
        for (Transform* child : transform.Children()) child->Owner().CollectInChildren<T>(out, includeInactive);
    }

    std::string name;
    std::string tag = "Untagged";
    int layer = 0;
    bool activeSelf = true;
    bool activeInHierarchy = true;
    Scene* scene = nullptr;  // for root objects; children follow their root
    size_t worldSlot = 0;    // its place in the world's list of objects
    size_t nameSlot = 0;     // its place among the world's objects of its name
    std::vector<std::unique_ptr<Component>> components;
    mutable std::vector<RememberedLookup> lookups;
    mutable std::array<RememberedLookup, RecentLookupCount> recentLookups{};
};

template <typename T>
T* Component::GetComponent() const {
    return owner->GetComponent<T>();
}

// Keeps a root object alive across scene changes. When an object of the same name is already
// kept, this later copy destroys itself and the call returns false.
bool DontDestroyOnLoad(GameObject* object);
