// CanvasScaler: turns a root canvas's reference resolution into a scale factor for the current
// screen. The game authors every layout for a reference width of 1080 units; "expand" keeps the
// whole reference area on screen, "match width or height" blends between fitting the width (match
// 0) and the height (match 1).
#pragma once

#include "engine/core/component.h"

#include <glm/glm.hpp>

enum class ScreenMatchMode { MATCH_WIDTH_OR_HEIGHT, EXPAND, SHRINK };

class CanvasScaler : public Component {
public:
    glm::vec2 referenceResolution{1080.0f, 1920.0f};  // both above 0
    ScreenMatchMode screenMatchMode = ScreenMatchMode::EXPAND;
    float matchWidthOrHeight = 0;  // 0..1
    float referencePixelsPerUnit = 100;

    float ScaleFactorFor(glm::vec2 screenSize) const;

    // The pure rule, for code that needs it without a scene.
    static float ScaleFactor(glm::vec2 screenSize, glm::vec2 reference, ScreenMatchMode mode, float match);
};
