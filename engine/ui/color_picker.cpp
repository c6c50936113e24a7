/*
 * Lets the user pick a colour by pointer and converts between RGB and HSV. The picker's state is
 * hue, saturation, value and alpha, and Color() derives the RGB from it on demand. Pointer input
 * goes through Pick and outside colours through SetColorWithoutNotify; both change that state and
 * then call Refresh, which repaints the field if needed and moves the handles. Pick and SetColor
 * compare Color() before and after, and raise the event only on a difference.
 */
#include "engine/ui/color_picker.h"

#include "engine/core/game_object.h"
#include "engine/render/texture.h"
#include "engine/ui/rect_transform.h"
#include "engine/ui/ui_image.h"
#include "engine/ui/ui_tree.h"

#include <algorithm>
#include <cmath>

namespace {

constexpr int FieldResolution = 32;

// Maps a screen point to the area's rectangle, with 0 and 1 at its edges. Points outside give
// values beyond that range, which Pick uses to tell a hit from a miss.
std::optional<glm::vec2> Normalised(GameObject* area, glm::vec2 screen) {
    if (!area) return std::nullopt;
    auto* rect = area->GetComponent<RectTransform>();
    const auto local = ScreenToLocal(*area, screen);
    if (!rect || !local) return std::nullopt;
    const UiRect r = rect->Rect();
    if (r.size.x <= 0 || r.size.y <= 0) return std::nullopt;
    return (*local - r.min) / r.size;
}

void PlaceHandle(GameObject* area, glm::vec2 normalised) {
    if (!area) return;
    GameObject* handle = area->FindChild("Handle");
    if (!handle) return;
    if (auto* rect = handle->GetComponent<RectTransform>()) {
        // A stored colour past 0..1 (from a file) leaves the handle at the area's edge.
        const glm::vec2 inside = glm::clamp(normalised, glm::vec2(0), glm::vec2(1));
        // Both anchors sit on the same point with no offset, so the handle keeps its relative
        // place when the area is resized.
        rect->SetAnchors(inside, inside);
        rect->SetAnchoredPosition(glm::vec2(0));
    }
}

}  // namespace

glm::vec3 RgbToHsv(glm::vec3 c) {
    const float max = std::max({c.r, c.g, c.b});
    const float min = std::min({c.r, c.g, c.b});
    const float d = max - min;
    float h = 0;
    // The largest channel picks the sector of the colour circle and the other two the place in it.
    // Pure green gives 2 / 6 = 0.333; magenta gives -1 / 6, which wraps to 0.833.
    if (d > 0) {
        if (max == c.r)
            h = std::fmod((c.g - c.b) / d, 6.0f);
        else if (max == c.g)
            h = (c.b - c.r) / d + 2;
        else
            h = (c.r - c.g) / d + 4;
        h /= 6;
        if (h < 0) h += 1;
    }
    // Black has a maximum of 0, so its saturation is set to 0 instead of dividing by it.
    return {h, max > 0 ? d / max : 0, max};
}

glm::vec3 HsvToRgb(glm::vec3 hsv) {
    return HsvToRgbUnclamped({hsv.x, std::clamp(hsv.y, 0.0f, 1.0f), std::clamp(hsv.z, 0.0f, 1.0f)});
}

glm::vec3 HsvToRgbUnclamped(glm::vec3 hsv) {
    // Only the fraction counts, so hue 1.25 equals 0.25. That gives h = 1.5, and at full
    // saturation and value c = 1 and x = 0.5, so the result is (0.5, 1, 0).
    const float h = (hsv.x - std::floor(hsv.x)) * 6;
    const float s = hsv.y, v = hsv.z;
    const float c = v * s;
    const float x = c * (1 - std::abs(std::fmod(h, 2.0f) - 1));
    glm::vec3 rgb;
    // A tiny negative hue can round up to h = 6; the modulo brings it back to the red sector.
    switch (int(h) % 6) {
    case 0: rgb = {c, x, 0}; break;
    case 1: rgb = {x, c, 0}; break;
    case 2: rgb = {0, c, x}; break;
    case 3: rgb = {0, x, c}; break;
    case 4: rgb = {x, 0, c}; break;
    default: rgb = {c, 0, x}; break;
    }
    return rgb + glm::vec3(v - c);
}

glm::vec4 ColorPicker::Color() const { return glm::vec4(HsvToRgb(hsv), alpha); }

void ColorPicker::SetColorWithoutNotify(glm::vec4 color) {
    const glm::vec3 next = RgbToHsv(glm::vec3(color));
    // Grey has no hue of its own: keep the bar where the player left it.
    hsv = {next.y > 0 && next.z > 0 ? next.x : hsv.x, next.y, next.z};
    alpha = color.a;
    Refresh(true);
}

void ColorPicker::SetColor(glm::vec4 color) {
    const glm::vec4 before = Color();
    SetColorWithoutNotify(color);
    if (Color() != before) onColorChanged.Invoke(Color());
}

// The hue bar is painted once, one pixel wide, from hue 0 to hue 1, which are both red.
void ColorPicker::Start() {
    if (GameObject* hue = GetGameObject().FindChild("Hue"))
        if (auto* image = hue->GetComponent<UiImage>()) {
            std::vector<uint8_t> pixels;
            for (int y = 0; y < FieldResolution; ++y) {
                const glm::vec3 c = HsvToRgb({float(y) / float(FieldResolution - 1), 1, 1});
                pixels.insert(pixels.end(), {uint8_t(c.r * 255), uint8_t(c.g * 255), uint8_t(c.b * 255), 255});
            }
            image->SetTexture(Texture::FromPixels(1, FieldResolution, std::move(pixels)));
        }
    Refresh(true);
}

void ColorPicker::Refresh(bool hueChanged) {
    GameObject* field = GetGameObject().FindChild("SaturationValue");
    // The field's picture depends on the hue alone, so it is repainted only when that differs from
    // the last painted one. The initial paintedHue of -1 lies outside the hue range and forces the
    // first painting.
    if (field && hueChanged && paintedHue != hsv.x)
        if (auto* image = field->GetComponent<UiImage>()) {
            std::vector<uint8_t> pixels;
            pixels.reserve(FieldResolution * FieldResolution * 4);
            for (int y = 0; y < FieldResolution; ++y)
                for (int x = 0; x < FieldResolution; ++x) {
                    const glm::vec3 c =
                        HsvToRgb({hsv.x, float(x) / float(FieldResolution - 1), float(y) / float(FieldResolution - 1)});
                    pixels.insert(pixels.end(), {uint8_t(c.r * 255), uint8_t(c.g * 255), uint8_t(c.b * 255), 255});
                }
            image->SetTexture(Texture::FromPixels(FieldResolution, FieldResolution, std::move(pixels)));
            paintedHue = hsv.x;
        }
    PlaceHandle(field, {hsv.y, hsv.z});
    PlaceHandle(GetGameObject().FindChild("Hue"), {0.5f, hsv.x});
}

void ColorPicker::Pick(glm::vec2 screen, bool starting) {
    if (starting) {
        // The press decides which part the whole drag belongs to. A press outside both leaves
        // NONE, so later drags do nothing.
        dragging = Part::NONE;
        auto inside = [](std::optional<glm::vec2> n) { return n && n->x >= 0 && n->y >= 0 && n->x <= 1 && n->y <= 1; };
        if (inside(Normalised(GetGameObject().FindChild("SaturationValue"), screen)))
            dragging = Part::FIELD;
        else if (inside(Normalised(GetGameObject().FindChild("Hue"), screen)))
            dragging = Part::HUE;
    }
    const glm::vec4 before = Color();
    if (dragging == Part::FIELD) {
        if (auto n = Normalised(GetGameObject().FindChild("SaturationValue"), screen)) {
            // A drag that leaves the field stays on its edge: 1.3 across becomes saturation 1.
            hsv.y = std::clamp(n->x, 0.0f, 1.0f);
            hsv.z = std::clamp(n->y, 0.0f, 1.0f);
            Refresh(false);
        }
    } else if (dragging == Part::HUE) {
        if (auto n = Normalised(GetGameObject().FindChild("Hue"), screen)) {
            hsv.x = std::clamp(n->y, 0.0f, 1.0f);
            Refresh(true);
        }
    }
    // On a grey, moving the hue bar changes the stored hue and the field but not the colour, so no
    // event is raised.
    if (Color() != before) onColorChanged.Invoke(Color());
}

void ColorPicker::OnPointerDown(PointerEventData& data) { Pick(data.position, true); }
void ColorPicker::OnDrag(PointerEventData& data) { Pick(data.position, false); }
