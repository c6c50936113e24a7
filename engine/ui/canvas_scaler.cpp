/*
 * Computes a canvas scale from the ratios of screen size to reference size.
 */
#include "engine/ui/canvas_scaler.h"

#include "engine/core/assert.h"

#include <algorithm>
#include <cmath>

float CanvasScaler::ScaleFactorFor(glm::vec2 screenSize) const {
    return ScaleFactor(screenSize, referenceResolution, screenMatchMode, matchWidthOrHeight);
}

float CanvasScaler::ScaleFactor(glm::vec2 screenSize, glm::vec2 reference, ScreenMatchMode mode, float match) {
    SKIJUMP_ASSERT(reference.x > 0 && reference.y > 0);
    // Returning 1 keeps the result above zero for Canvas::UpdateLayout, which divides by it.
    if (screenSize.x <= 0 || screenSize.y <= 0 || reference.x <= 0 || reference.y <= 0) return 1;
    const glm::vec2 ratio = screenSize / reference;
    switch (mode) {
    // A 1080 by 2400 screen against 1080 by 1920 has ratios 1 and 1.25: EXPAND takes 1, SHRINK
    // 1.25.
    case ScreenMatchMode::EXPAND: return std::min(ratio.x, ratio.y);
    case ScreenMatchMode::SHRINK: return std::max(ratio.x, ratio.y);
    case ScreenMatchMode::MATCH_WIDTH_OR_HEIGHT: break;
    }
    SKIJUMP_ASSERT(match >= 0 && match <= 1);
    // Blending in log space makes a screen twice as wide and half as tall come out at 1, not 1.25.
    const float t = std::clamp(match, 0.0f, 1.0f);
    return std::exp2(std::log2(ratio.x) * (1 - t) + std::log2(ratio.y) * t);
}
