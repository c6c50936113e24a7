/*
 * Stores each component's index in the component itself, so that Remove needs no search.
 */
#include "engine/core/component_list.h"

#include "engine/core/component.h"

#include <algorithm>

void ComponentList::Add(Component& component) {
    component.listPlaces[place] = items.size();
    items.push_back(&component);
}

void ComponentList::Remove(Component& component) {
    size_t& at = component.listPlaces[place];
    if (at >= items.size() || items[at] != &component) return;
    items[at] = nullptr;
    at = Component::NOT_LISTED;
    holes = true;
}

void ComponentList::CloseHoles() {
    std::erase(items, nullptr);
    // Erasing shifts the later items, so the places are rewritten: in [a, null, b], b goes from 2
    // to 1.
    for (size_t i = 0; i < items.size(); ++i) items[i]->listPlaces[place] = i;
    holes = false;
}

ComponentList::WalkGuard::~WalkGuard() {
    if (--list.walks == 0 && list.holes) list.CloseHoles();
}
