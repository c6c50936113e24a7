// FoundComponents: the components of one type that game code reaches for again and again (the
// HUD, the take-off tips), searched for in the whole world once and kept as weak handles; the
// search runs again only when none of them is left. For types whose objects a scene's builder
// makes together, so that none made later is missed.
#pragma once

#include "engine/core/game_object.h"
#include "engine/core/object.h"

#include <vector>

template <typename T>
class FoundComponents {
public:
    // As FindObjectsOfType<T>(includeInactive) would find them.
    std::vector<T*> Get(bool includeInactive) {
        std::erase_if(found, [](const Ref<T>& ref) { return !ref.Get() || ref->IsDestroyRequested(); });
        // Inactive ones too, so that one switched on later is not missed.
        if (found.empty())
            for (T* component : GameObject::FindObjectsOfType<T>(true)) found.emplace_back(component);
        std::vector<T*> result;
        for (const Ref<T>& ref : found)
            if (includeInactive || ref->GetGameObject().ActiveInHierarchy()) result.push_back(ref.Get());
        return result;
    }

private:
    std::vector<Ref<T>> found;
};
