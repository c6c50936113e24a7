/*
 * Builds a spinner under a cover and later fades that cover out. Build lays out the plate, the
 * turning square and the cover, and attaches this component to the spinner node. Start then finds
 * the cover among the parent's children, recolours it and starts the fade.
 */
#include "ui/dialogs/wait_animation_properties.h"

#include "engine/core/game_object.h"
#include "engine/core/time.h"
#include "engine/ui/ui_animator.h"
#include "engine/ui/ui_image.h"
#include "foundation/helpers/colors_library.h"
#include "presentation/themes/theme_controller.h"

#include <algorithm>

void WaitAnimationProperties::Build(UiNode busy, glm::vec4 plate, float size) {
    busy.Image("Plate", plate).Stretch();
    UiNode spinner = busy.Node("Spinner").Stretch();
    spinner.Image("Anim").Size(size, size);
    UiAnimationState spin{"Spin", 1.2f, true, {}};
    // A full 360 degree turn ends in the pose it began with, so repeating it shows no jump.
    spin.tracks.push_back({"", UiAnimatedProperty::ROTATION, {{0, {0, 0, 0}}, {1.2f, {-360, 0, 0}}}});
    auto* animator = spinner.Object()->AddComponent<UiAnimator>();
    animator->AddState(std::move(spin));
    animator->entryState = "Spin";
    spinner.Object()->AddComponent<WaitAnimationProperties>();
    // Added last so that it draws over the spinner; Start looks it up by this name.
    busy.Image("Hider", plate).Stretch();
}

void WaitAnimationProperties::Start() {
    GameObject* parent = GetGameObject().Parent();
    GameObject* cover = parent ? parent->FindChild("Hider") : nullptr;
    hider = cover ? cover->GetComponent<UiImage>() : nullptr;
    if (UiImage* image = hider.Get()) image->SetColor(ColorsLibrary::FromPacked(ThemeController::GetBackgroundColor()));
    GameObject* anim = GetGameObject().FindChild("Anim");
    if (auto* image = anim ? anim->GetComponent<UiImage>() : nullptr)
        image->SetColor(ColorsLibrary::FromPacked(ThemeController::GetTextColor()));
    ShowAnim();
}

void WaitAnimationProperties::ShowAnim() { StartCoroutine(Fade()); }

Routine WaitAnimationProperties::Fade() {
    co_await WaitForSecondsRealtime(CoverSeconds);
    const glm::vec4 background = ColorsLibrary::FromPacked(ThemeController::GetBackgroundColor());
    UiImage* image = hider.Get();
    if (!image) co_return;
    // The fade starts from the cover's current alpha, so running it again on a cover already faded
    // out does not bring it back.
    const glm::vec4 from(glm::vec3(background), image->Color().a);
    const glm::vec4 to(glm::vec3(background), 0);
    const double start = Time::GameTime();
    for (;;) {
        // The cover may have been destroyed during the last frame's wait, so it is fetched again.
        image = hider.Get();
        if (!image) co_return;
        const float t = std::clamp(static_cast<float>((Time::GameTime() - start) / FadeSeconds), 0.0f, 1.0f);
        if (t >= 1) break;
        image->SetColor(glm::mix(from, to, t));
        co_await NextFrame();
    }
    // The loop ends before drawing t = 1, so the fully transparent colour is set here.
    image->SetColor(to);
}
