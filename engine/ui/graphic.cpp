/*
 * Builds the canvas's quads from a graphic's local rectangles. AddRect moves the corners to screen
 * space and appends the quad to the mesh, so call order is the order in the list; DrawColor gives
 * the colour with tint and group alpha applied.
 */
#include "engine/ui/graphic.h"

#include "engine/core/game_object.h"
#include "engine/ui/canvas.h"
#include "engine/ui/rect_transform.h"

RectTransform& Graphic::Rect() const {
    GameObject& owner = GetGameObject();
    if (auto* rect = owner.GetComponent<RectTransform>()) return *rect;
    // A missing rectangle is added here, so even this const call can change the object.
    return *owner.AddComponent<RectTransform>();
}

Canvas* Graphic::GetCanvas() const { return GetGameObject().GetComponentInParent<Canvas>(); }

glm::vec4 Graphic::DrawColor(const UiDrawContext& context) const {
    glm::vec4 c = color * tint;
    c.a *= context.alpha;
    return c;
}

void Graphic::AddRect(const UiDrawContext& context, glm::vec2 min, glm::vec2 max, glm::vec2 uvMin, glm::vec2 uvMax,
                      glm::vec4 quadColor, const Texture* texture, Font* font) const {
    // A fully transparent quad adds no geometry.
    if (!context.mesh || quadColor.a <= 0.0f) return;
    UiQuad q;
    const glm::vec2 local[4] = {{min.x, min.y}, {min.x, max.y}, {max.x, max.y}, {max.x, min.y}};
    for (int i = 0; i < 4; ++i) q.corners[size_t(i)] = glm::vec2(context.toScreen * glm::vec4(local[i], 0, 1));
    q.uvMin = uvMin;
    q.uvMax = uvMax;
    q.color = quadColor;
    q.texture = texture;
    q.font = font;
    q.clip = context.clip;
    context.mesh->quads.push_back(q);
}
