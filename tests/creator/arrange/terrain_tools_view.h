// What a player of the creator's terrain tools sees: where an object stands on the screen, a
// screen point over bare terrain, the object picker on top and its tiles, and the venue slot an
// object was put in.
#pragma once

#include "creator/mouse/creator_mouse_world.h"
#include "creator/picker/multi_select_tool_manager.h"
#include "engine/core/game_object.h"
#include "engine/core/layer_mask.h"
#include "engine/physics3d/collider.h"
#include "engine/platform/screen.h"
#include "engine/render/camera.h"
#include "engine/ui/canvas.h"
#include "engine/ui/event_system.h"
#include "engine/ui/rect_transform.h"
#include "engine/ui/text.h"
#include "hill/venue/hill_opened.h"
#include "tests/support/touch_steps.h"

#include <glm/glm.hpp>

#include <optional>
#include <string>

namespace TerrainView {

// Where the player sees `object`: a screen canvas's rect is in pixels, a world canvas's is
// seen through the camera.
inline glm::vec2 OnScreen(const GameObject* object) {
    const glm::vec2 centre = CentreOf(object);
    const Canvas* canvas = object ? object->GetComponentInParent<Canvas>() : nullptr;
    if (!canvas || canvas->renderMode != RenderMode::WORLD_SPACE) return centre;
    auto* rect = object->GetComponent<RectTransform>();
    const auto corners = rect->GetWorldCorners();
    return glm::vec2(Camera::Main()->WorldToScreenPoint((corners[0] + corners[2]) * 0.5f));
}

// A screen point the player sees bare terrain under, away from the interface.
inline std::optional<glm::vec2> TerrainPoint(float fromTop) {
    CreatorMouseWorld world;
    const glm::vec2 screen(Screen::Width(), Screen::Height());
    for (float y = 1 - fromTop; y > 0.1f; y -= 0.04f)
        for (float x = 0.1f; x < 0.9f; x += 0.05f) {
            const glm::vec2 at = screen * glm::vec2(x, y);
            if (!EventSystem::Current().RaycastAll(at).empty()) continue;
            const auto hit = world.Cast(world.PointerRay(at), LayerMask::Everything);
            if (hit && hit->collider->GetGameObject().CompareTag("HC_ARRANGE_TERRAIN")) return at;
        }
    return std::nullopt;
}

inline MultiSelectToolManager* TopPicker() {
    MultiSelectToolManager* top = nullptr;
    for (auto* m : GameObject::FindObjectsOfType<MultiSelectToolManager>(true))
        if (!m->IsDestroyRequested() && (!top || m->baseSortOrder >= top->baseSortOrder)) top = m;
    return top;
}

// The open picker `depth` deep in its stack (1 for a first picker), found anew at each call.
inline MultiSelectToolManager* PickerOfDepth(size_t depth) {
    for (auto* m : GameObject::FindObjectsOfType<MultiSelectToolManager>(true))
        if (!m->IsDestroyRequested() && m->manager_stack.size() == depth) return m;
    return nullptr;
}

inline GameObject* Tile(MultiSelectToolManager* picker, const std::string& title) {
    GameObject* content = picker->GetGameObject().FindChild(MultiSelectToolManager::ContainerPath);
    for (Transform* t : content->transform.Children())
        if (const GameObject* shown = t->Owner().FindChild("Data/Title"))
            if (shown->GetComponent<Text>()->GetText() == title) return &t->Owner();
    return nullptr;
}

inline glm::vec2 Seen(glm::vec3 world) { return glm::vec2(Camera::Main()->WorldToScreenPoint(world)); }
// Where the main camera's ray through `screen` meets the level plane at `height`.
inline glm::vec3 OnLevelPlane(glm::vec2 screen, float height) {
    const Ray ray = Camera::Main()->ScreenPointToRay(screen);
    return ray.origin + ray.direction * ((height - ray.origin.y) / ray.direction.y);
}
// The venue's first object slot whose object's folder path holds `part`.
inline std::optional<int> SlotHolding(const std::string& part) {
    const auto& slots = *HillOpened::current_complex->terrain.objects_prefabs;
    for (size_t i = 0; i < slots.size(); ++i)
        if (!slots[i].empty() && slots[i][0].find(part) != std::string::npos) return static_cast<int>(i);
    return std::nullopt;
}

}  // namespace TerrainView
