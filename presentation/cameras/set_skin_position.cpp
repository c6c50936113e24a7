/*
 * Recomputes the preview's placement every frame, so a change of the stored distance or the
 * screen's shape shows without any notification. Placement is a pure calculation; Apply feeds it
 * and copies the unadjusted mapping into the public fields.
 */
#include "presentation/cameras/set_skin_position.h"

#include "engine/core/game_object.h"
#include "engine/platform/screen.h"
#include "engine/store/store.h"
#include "hill/geometry/linear_function_calculator.h"

#include <algorithm>
#include <vector>

namespace {
// Below this width / height the screen is narrower than the preview was laid out for.
constexpr float NarrowAspect = 0.57f;

// MapDistance fills this by position, so reordering the members would silently swap values.
struct Mapped {
    float scale, y, x;
};

// The three mappings of the stored distance value, through -9, 0 and 9 and straight beyond.
Mapped MapDistance(int d) {
    static const std::vector<float> Distances{-9, 0, 9};
    static const LinearFunctionCalculator CamApproximatorY(Distances, {8.5f, 4.25f, 2.15f});
    static const LinearFunctionCalculator CamApproximatorX(Distances, {0, -1, -2});
    static const LinearFunctionCalculator CamApproximatorScale(Distances, {2.0f, 1.5f, 1.0f});
    const float v = static_cast<float>(d);
    return {CamApproximatorScale.CalculateParameter(v), CamApproximatorY.CalculateParameter(v),
            CamApproximatorX.CalculateParameter(v)};
}
}  // namespace

SkinPlacement SetSkinPosition::Placement(int d, float aspect) {
    const Mapped m = MapDistance(d);
    // At distance 0 and aspect 0.475 the ratio is 1.2: x is -1 - 1.2 = -2.2, y is 4.25 + 3.6 =
    // 7.85 and the scale is 1.5 / 1.2 = 1.25.
    if (aspect < NarrowAspect)
        return {{m.x - NarrowAspect / aspect, m.y + 3 * NarrowAspect / aspect, 0}, aspect / NarrowAspect * m.scale};
    // On wider screens the distance changes only the scale.
    return {{0, 8.5f, 0}, m.scale};
}

void SetSkinPosition::Apply() {
    const int d = Store::Current().GetInt("CAMERA_DISTANCE_VALUE");
    const Mapped m = MapDistance(d);
    scaleCam = m.scale;
    yCam = m.y;
    xCam = m.x;
    InitScale = glm::vec3(scaleCam);
    const float aspect = static_cast<float>(Screen::Width()) / static_cast<float>(std::max(Screen::Height(), 1));
    const SkinPlacement p = Placement(d, aspect);
    // On a narrow screen this keeps the mapped position without the aspect shift that the
    // transform gets.
    InitPos = aspect < NarrowAspect ? glm::vec3(xCam, yCam, 0) : p.position;
    GetTransform().SetLocalScale(glm::vec3(p.scale));
    GetTransform().SetLocalPosition(p.position);
}
