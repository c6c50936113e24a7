/*
 * Builds the full-screen loading canvas shared by the start-up scenes, with its background and
 * three initially empty status labels, and returns its object so that a scene can add components.
 */
#include "app/scenes/intro_canvas.h"

#include "engine/core/game_object.h"
#include "engine/ui/text.h"
#include "engine/ui/ui_node.h"
#include "foundation/startup/canvas_init_manager.h"
#include "ui/dialogs/dot_animation.h"

GameObject* BuildCanvasInit() {
    UiNode canvas = UiNode::Canvas("CanvasInit", 100);
    UiNode panel = canvas.Node("LoadingPanel").Stretch();
    panel.Image("Background", glm::vec4(0.08f, 0.09f, 0.12f, 1)).Stretch();
    panel.Label("text", "", 64).Anchor({0.5f, 0.5f}).Size(900, 120).Position(0, 0);
    panel.Label("desc", "", 40).Anchor({0.5f, 0.5f}).Size(900, 80).Position(0, -120);
    panel.Label("desc1", "", 40).Anchor({0.5f, 0.5f}).Size(900, 80).Position(0, -200);
    CanvasInitManager* manager = canvas.Object()->AddComponent<CanvasInitManager>();
    // Only defined here: the dots start when the operation is run, and nothing happens if desc1 is
    // unset then.
    manager->DefineOperation(CanvasInitManager::RunDownloadDots, [manager] {
        if (Text* dots = manager->desc1.Get()) dots->GetGameObject().AddComponent<DotAnimation>();
    });
    return canvas.Object();
}
