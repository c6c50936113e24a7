#include "presentation/themes/color_lerp.h"

#include "engine/core/game_object.h"
#include "engine/core/time.h"
#include "engine/ui/text.h"
#include "foundation/helpers/common_functions.h"

#include <algorithm>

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
    colourStart = colors[indexStart];
    colourEnd = colors[indexEnd];
    Title = LabelBelow(GetGameObject(), "Title");
    SubTitle = LabelBelow(GetGameObject(), "SubTitle");
}

void ColorLerp::Update() {
    i += Time::DeltaTime() * rate;
    const glm::vec4 now = glm::mix(colourStart, colourEnd, std::clamp(i, 0.0f, 1.0f));
    if (Title) Title->SetColor(now);
    if (SubTitle) SubTitle->SetColor(now);
    if (i < 1) return;
    i = 0;
    colourStart = Title ? Title->Color() : now;
    indexEnd = Draw(static_cast<int>(colors.size()));
    colourEnd = colors[indexEnd];
}
