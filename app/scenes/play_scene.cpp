#include "app/scenes/scene_builders.h"

#include "competition/panel/advanced_panel_manager.h"
#include "engine/core/game_object.h"
#include "engine/ui/ui_node.h"
#include "hill/venue/hill_complex_manager.h"
#include "presentation/cameras/camera_panel.h"
#include "presentation/cameras/camera_switch.h"
#include "presentation/cameras/complete_camera_controller.h"
#include "presentation/cameras/hill_camera_controller_gameplay.h"
#include "ui/hud/hud_layout.h"
#include "ui/navigation/button_listener.h"
#include "ui/pickers/light_up.h"
#include "ui/results/results_controller.h"
#include "ui/tutorial/tutorial_layout.h"

// The venue builder builds the current game's venue and then starts the competition on it. The
// heads-up display, the score panel and the canvas around the jump come before the camera panel,
// which looks up its button.
void BuildPlayScene(Scene& scene) {
    BuildManagers(scene);
    HoldHintLine();
    CompleteCameraController::Create();
    HudLayout::BuildHud();
    AdvancedPanelManager::Build();
    UiNode canvas = CameraPanel::BuildHud();
    canvas.Find("CameraButton").Object()->AddComponent<CameraSwitch>();
    HudLayout::BuildCanvas(canvas);
    canvas.Find("QuitButton").Object()->AddComponent<ButtonListener>();
    UiNode panel = CameraPanel::Build();
    panel.Find(CameraPanel::TurnOffName).Object()->AddComponent<ButtonListener>();
    auto* presets = panel.Object()->AddComponent<HillCameraControllerGameplay>();
    auto* highlighter = panel.Find("All/PRESETS").Object()->AddComponent<LightUp>();
    highlighter->FindGoGos();
    presets->lightPreset = [lit = Ref<LightUp>(highlighter)](int preset) {
        if (LightUp* row = lit.Get()) row->LightUpButton(preset);
    };
    ResultsController::Build();
    TutorialLayout::Build();
    GameObject::Create(HillComplexManager::ObjectName)->AddComponent<HillComplexManager>();
}
