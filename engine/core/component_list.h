// ComponentList: the components that one frame phase walks, in registration order. A component
// leaves by a hole, so that a walk in progress keeps its places; the holes close when no walk is on.
#pragma once

#include <cstddef>
#include <vector>

class Component;

class ComponentList {
public:
    // Which of the component's list places this list keeps (one per list a component can be in).
    explicit ComponentList(size_t place) : place(place) {}

    void Add(Component& component);
    void Remove(Component& component);

    // Visits the components that were in the list when the walk began and are still in it;
    // ones added meanwhile wait for the next walk.
    template <typename Visit>
    void Walk(Visit&& visit) {
        WalkGuard guard(*this);
        const size_t count = items.size();
        for (size_t i = 0; i < count; ++i)
            if (Component* c = items[i]) visit(*c);
    }

private:
    struct WalkGuard {
        explicit WalkGuard(ComponentList& list) : list(list) { ++list.walks; }
        ~WalkGuard();
        ComponentList& list;
    };
    void CloseHoles();

    size_t place;
    std::vector<Component*> items;  // null where a component left
    bool holes = false;
    int walks = 0;
};
