/*
 * Recolours the models of the hill being played by writing to their materials. SetHillShade
 * derives two shades from one reference colour, and DarkMode then replaces the slope and addition
 * shade when the dark theme is on. Both look the hill up on each call and do nothing when there is
 * none.
 */
#include "presentation/parallax/parallax_hill_shade.h"

#include "engine/core/game_object.h"
#include "engine/render/mesh_renderer.h"
#include "foundation/helpers/colors_library.h"
#include "hill/build/create_collider.h"
#include "hill/build/create_collider_addition.h"
#include "hill/build/create_collider_inrun.h"
#include "hill/build/create_collider_slope.h"
#include "hill/build/hill_properties.h"
#include "hill/venue/hill_complex_manager.h"
#include "presentation/parallax/parallax_colors.h"
#include "presentation/themes/theme_controller.h"

namespace {

// The colour goes into the material object itself, so another renderer sharing that material
// changes too.
void Tint(GameObject* model, glm::vec4 color) {
    if (!model) return;
    for (MeshRenderer* renderer : model->GetComponentsInChildren<MeshRenderer>(true)) {
        for (const auto& material : renderer->Materials())
            if (material) material->color = color;
    }
}

CreateCollider* PlayedConstruction() {
    HillProperties* played = HillComplexManager::PlayedHill();
    return played ? played->CC.Get() : nullptr;
}

void TintSlopeAndAddition(CreateCollider& cc, glm::vec4 color) {
    if (CreateColliderSlope* slope = cc.Slope()) Tint(slope->GetModel3D(), color);
    if (CreateColliderAddition* addition = cc.Addition()) Tint(addition->GetModel3D(), color);
}

}  // namespace

namespace ParallaxHillShade {

// DarkMode has to come last, otherwise the slope shade would cover the theme's colour. The in-run
// keeps its searched shade in either theme.
void SetHillShade(glm::vec4 reference) {
    CreateCollider* cc = PlayedConstruction();
    if (!cc) return;
    if (CreateColliderInrun* inRun = cc->InRun()) Tint(inRun->GetModel3D(), ParallaxColors::InRunShade(reference));
    TintSlopeAndAddition(*cc, ParallaxColors::SlopeShade(reference));
    DarkMode();
}

void DarkMode() {
    if (!ThemeController::DarkModeOn) return;
    if (CreateCollider* cc = PlayedConstruction())
        TintSlopeAndAddition(*cc, ColorsLibrary::FromPacked(ThemeController::GetBackgroundColor()));
}

}  // namespace ParallaxHillShade
