// Canvas: the root of a UI tree. Root canvases draw in order of their sorting order (higher on
// top; the game uses values up to 32763) and take pointer events in the reverse order. A screen
// canvas covers the screen; its rectangle is the screen divided by the scaler's factor, so its
// units map to pixels through the canvas's own scale. A camera canvas is laid out the same way and
// drawn with its camera (a 3D preview can sit between its elements); a world canvas is a rectangle
// in the 3D world, hidden behind what stands in front of it unless its graphics' materials give
// another z-test.
#pragma once

#include "engine/core/component.h"

#include <glm/glm.hpp>

#include <optional>
#include <vector>

class Camera;
class GameObject;
class RectTransform;

enum class RenderMode { SCREEN_SPACE_OVERLAY, SCREEN_SPACE_CAMERA, WORLD_SPACE };

class Canvas : public Component {
public:
    RenderMode renderMode = RenderMode::SCREEN_SPACE_OVERLAY;
    int sortingOrder = 0;
    const Camera* worldCamera = nullptr;

    void Awake() override;
    void OnEnable() override;
    void OnDisable() override;
    void OnDestroy() override;

    // No canvas above it.
    bool IsRootCanvas() const;
    const Canvas* RootCanvas() const;
    // Canvas units to screen pixels (1 without a scaler, and for world canvases).
    float ScaleFactor() const;
    RectTransform& Rect() const;
    // Sizes and places the root canvas for a screen, then lays its tree out.
    void UpdateLayout(glm::ivec2 screenSize);
    // UpdateLayout unless the last one, for the same screen, scale and mode, changed nothing and
    // nothing has changed since (LayoutChanges); then only the subtrees `changedParts` of this
    // canvas are laid out again. The UI module calls it twice a frame.
    void UpdateLayoutIfChanged(glm::ivec2 screenSize, const std::vector<GameObject*>& changedParts = {});
    // Order of enabling, so equal sorting orders keep a stable order.
    uint64_t Sequence() const { return sequence; }

    // Lays every enabled root canvas out against the current screen, each that changed since.
    static void ForceUpdateCanvases();

private:
    // What a root canvas is sized by.
    struct Frame {
        glm::ivec2 screenSize{-1};
        float scale = 0;
        RenderMode mode = RenderMode::SCREEN_SPACE_OVERLAY;
        bool root = false;
        bool operator==(const Frame&) const = default;
    };
    Frame FrameFor(glm::ivec2 screenSize) const;

    uint64_t sequence = 0;
    // The change count after a pass that changed nothing, and the frame it was laid out in.
    std::optional<uint64_t> settledAt;
    Frame settledIn;
};
