#include "presentation/themes/color_lerp.h"

#include "engine/core/game_object.h"
#include "engine/core/time.h"
#include "engine/ui/text.h"
#include "foundation/helpers/common_functions.h"

#include <algorithm>
#include <cmath>

namespace {

glm::vec4 Rgb(int r, int g, int b) { return {r / 255.0f, g / 255.0f, b / 255.0f, 1}; }

Text* LabelBelow(GameObject& block, const char* name) {
    GameObject* label = block.FindChild(name);
    return label ? label->GetComponent<Text>() : nullptr;
}

}  // namespace

std::array<glm::vec4, 15> ColorLerp::Palette() {
    return {Rgb(255, 0, 0),    Rgb(0, 255, 0),    Rgb(0, 0, 255),    Rgb(255, 255, 0),  Rgb(255, 0, 255),
            Rgb(0, 255, 255),  Rgb(255, 21, 161), Rgb(30, 255, 170), Rgb(22, 253, 244), Rgb(209, 0, 255),
            Rgb(237, 255, 15), Rgb(135, 250, 20), Rgb(255, 135, 15), Rgb(33, 237, 124), Rgb(32, 251, 245)};
}

namespace {

float Channel(float c) { return c <= 0.04045f ? c / 12.92f : std::pow((c + 0.055f) / 1.055f, 2.4f); }

float Luminance(glm::vec4 c) { return 0.2126f * Channel(c.r) + 0.7152f * Channel(c.g) + 0.0722f * Channel(c.b); }

constexpr float ReadableContrast = 4.5f;

}  // namespace

float ColorLerp::Contrast(glm::vec4 a, glm::vec4 b) {
    const float la = Luminance(a), lb = Luminance(b);
    return (std::max(la, lb) + 0.05f) / (std::min(la, lb) + 0.05f);
}

glm::vec4 ColorLerp::Readable(glm::vec4 colour, glm::vec4 backdrop) {
    if (Contrast(colour, backdrop) >= ReadableContrast) return colour;
    // Toward black on a backdrop lighter than the middle grey, toward white on a darker one; the
    // search keeps the hue and stops at the first step that reads.
    const glm::vec4 target = Luminance(backdrop) > 0.18f ? glm::vec4(0, 0, 0, colour.a) : glm::vec4(1, 1, 1, colour.a);
    float lo = 0, hi = 1;
    for (int step = 0; step < 24; ++step) {
        const float mid = (lo + hi) / 2;
        (Contrast(glm::mix(colour, target, mid), backdrop) >= ReadableContrast ? hi : lo) = mid;
    }
    return glm::mix(colour, target, hi);
}

int ColorLerp::Draw(int n) const {
    const int drawn =
        drawBelow ? drawBelow(n) : static_cast<int>(CommonFunctions::RandomRange(0, static_cast<float>(n)));
    return std::clamp(drawn, 0, n - 1);
}

void ColorLerp::Start() {
    const int n = static_cast<int>(colors.size());
    indexStart = Draw(n);
    // The end differs from the start: one of the other n - 1 colours.
    indexEnd = (indexStart + 1 + Draw(n - 1)) % n;
    if (background)
        for (glm::vec4& colour : colors) colour = Readable(colour, *background);
    colourStart = colors[indexStart];
    colourEnd = colors[indexEnd];
    Title = LabelBelow(GetGameObject(), "Title");
    SubTitle = LabelBelow(GetGameObject(), "SubTitle");
}

void ColorLerp::Update() {
    i += Time::DeltaTime() * rate;
    // A blend of two readable colours can still fall short on a dark backdrop.
    const glm::vec4 now = Shown(glm::mix(colourStart, colourEnd, std::clamp(i, 0.0f, 1.0f)));
    if (Title) Title->SetColor(now);
    if (SubTitle) SubTitle->SetColor(now);
    if (i < 1) return;
    i = 0;
    colourStart = Title ? Title->Color() : now;
    indexEnd = Draw(static_cast<int>(colors.size()));
    colourEnd = colors[indexEnd];
}
