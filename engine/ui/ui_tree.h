// The walk over a root canvas's tree that drawing and hit testing share: what is visible (active,
// not at scale 0), in which order, under which clip rectangle and with which group alpha.
// Internal to the UI module.
#pragma once

#include <glm/glm.hpp>

#include <functional>
#include <optional>

class Canvas;
class Graphic;
class GameObject;

struct UiClip {
    glm::vec2 min{0};
    glm::vec2 max{0};
    bool Contains(glm::vec2 p) const { return p.x >= min.x && p.y >= min.y && p.x <= max.x && p.y <= max.y; }
};

struct UiVisit {
    Graphic* graphic = nullptr;
    float alpha = 1;
    bool blocksRaycasts = true;
    std::optional<UiClip> clip;  // in the canvas's screen space
};

// Calls `visit` for every drawable graphic of a root canvas, back to front.
void WalkCanvas(Canvas& canvas, const std::function<void(const UiVisit&)>& visit);
// Where the ray straight into the screen at `screenPoint` meets the node's plane, in the node's
// local space; nothing when the node is edge-on or collapsed.
std::optional<glm::vec2> ScreenToLocal(const GameObject& node, glm::vec2 screenPoint);
// The same for a ray in the world (a camera's ray at a screen point), hits in front of its origin.
std::optional<glm::vec2> RayToLocal(const GameObject& node, glm::vec3 origin, glm::vec3 direction);
