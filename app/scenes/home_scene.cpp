#include "app/scenes/scene_builders.h"

#include "engine/core/game_object.h"
#include "engine/ui/ui_node.h"
#include "presentation/themes/color_lerp.h"
#include "ui/banners/banner_template.h"

// The home screen's title; its game-mode tiles and menus come with the user interface.
void BuildHomeScene(Scene& scene) {
    BuildManagers(scene);
    UiNode canvas = UiNode::Canvas("CanvasHome", 0);
    canvas.Image("Background", glm::vec4(0.08f, 0.09f, 0.12f, 1)).Stretch();
    canvas.Label("Title", "SKI JUMP", 96).Anchor({0.5f, 0.7f}).Size(1000, 160);
    canvas.Object()->AddComponent<ColorLerp>();
    BuildBanner(canvas);
}
