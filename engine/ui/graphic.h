// Graphic: a UI element that draws (image, text) and, when it is a raycast target, takes pointer
// hits inside its rectangle. Its colour is multiplied by the tint of a button's colour set and by
// the alpha of the canvas groups above it.
#pragma once

#include "engine/core/component.h"

#include "engine/render/depth_comparison.h"
#include "engine/ui/ui_tree.h"

#include <glm/glm.hpp>

#include <array>
#include <memory>
#include <vector>

class Canvas;
class Font;
class Material;
class RectTransform;
class Texture;

// The UI's geometry for one canvas, in the canvas's screen space, before it becomes a draw list.
struct UiQuad {
    std::array<glm::vec2, 4> corners;  // lower-left, upper-left, upper-right, lower-right
    glm::vec2 uvMin{0};
    glm::vec2 uvMax{1};
    glm::vec4 color{1.0f};
    const Texture* texture = nullptr;  // null: plain colour
    Font* font = nullptr;              // set: sample this font's glyph atlas instead
    int clip = -1;                     // index into UiMesh::clips
    // Set for UI in the world: each corner's window depth and how it meets the scene's.
    std::array<float, 4> depth{};
    DepthComparison depthTest = DepthComparison::ALWAYS;
};

struct UiMesh {
    std::vector<UiQuad> quads;
    std::vector<UiClip> clips;
    void Clear() {
        quads.clear();
        clips.clear();
    }
};

// What a graphic needs to turn its rectangle into screen geometry.
struct UiDrawContext {
    UiMesh* mesh = nullptr;
    glm::mat4 toScreen{1.0f};  // the node's local space to the canvas's screen space
    float alpha = 1;           // canvas groups above
    float pixelsPerUnit = 1;   // screen pixels per local unit, for crisp text
    int clip = -1;
};

class Graphic : public Component {
public:
    bool raycastTarget = true;

    glm::vec4 Color() const { return color; }
    void SetColor(glm::vec4 value) { color = value; }
    void SetAlpha(float alpha) { color.a = alpha; }
    // Set by a selectable's colour transition.
    glm::vec4 Tint() const { return tint; }
    void SetTint(glm::vec4 value) { tint = value; }

    // The material it draws with: the one set, else the shared default of its kind (null for a
    // kind without one). The UI draws with the graphic's own colour and texture; the material
    // gives how UI in the world meets the scene's depth.
    std::shared_ptr<const Material> GetMaterial() const { return material ? material : DefaultMaterial(); }
    void SetMaterial(std::shared_ptr<const Material> value) { material = std::move(value); }
    // What this kind of graphic is called in reports ("Image", "Text").
    virtual const char* KindName() const = 0;

    RectTransform& Rect() const;
    Canvas* GetCanvas() const;
    // Adds this graphic's geometry; the canvas calls it in hierarchy order.
    virtual void Populate(const UiDrawContext& context) = 0;

protected:
    virtual std::shared_ptr<const Material> DefaultMaterial() const { return nullptr; }
    glm::vec4 DrawColor(const UiDrawContext& context) const;
    void AddRect(const UiDrawContext& context, glm::vec2 min, glm::vec2 max, glm::vec2 uvMin, glm::vec2 uvMax,
                 glm::vec4 color, const Texture* texture, Font* font = nullptr) const;

private:
    glm::vec4 color{1.0f};
    glm::vec4 tint{1.0f};
    std::shared_ptr<const Material> material;
};
