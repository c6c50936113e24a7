#include "app/scenes/scene_builders.h"

#include "engine/core/game_object.h"
#include "engine/text/font.h"
#include "engine/ui/text.h"
#include "engine/ui/ui_node.h"
#include "presentation/themes/color_lerp.h"
#include "ui/banners/banner_template.h"
#include "ui/widgets/set_title_text.h"

// The home screen's title block and banner; its game-mode tiles and menus come with the user
// interface.
void BuildHomeScene(Scene& scene) {
    BuildManagers(scene);
    UiNode canvas = UiNode::Canvas("CanvasHome", 0);
    canvas.Image("Background", glm::vec4(0.08f, 0.09f, 0.12f, 1)).Stretch();
    UiNode block = canvas.Node("TitleBlock").Anchor({0.5f, 0.7f}).Size(1000, 360);
    block.Label("Title", "", 96).Anchors({0, 1}, {1, 1}).Pivot({0.5f, 1}).Size(0, 160).Get<Text>()->font = Font::Bold();
    block.Label("SubTitle", "", 48).Anchors({0, 1}, {1, 1}).Pivot({0.5f, 1}).Position(0, -170).Size(0, 80);
    block.Label("Version", "", 32).Anchors({0, 0}, {1, 0}).Pivot({0.5f, 0}).Size(0, 60).Color({0.6f, 0.62f, 0.66f, 1});
    block.Object()->AddComponent<SetTitleText>();
    block.Object()->AddComponent<ColorLerp>();
    BuildBanner(canvas);
}
