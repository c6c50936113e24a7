/*
 * Flips the camera panel between open and closed on a click and swaps the button's colours to
 * match. Start looks up the panel and its backdrop by name, so the canvas has to exist by then;
 * without the panel a click just plays its sound. Opening blocks the jumper's input at once, while
 * closing gives it back through a delayed Later.
 */
#include "presentation/cameras/camera_switch.h"

#include "engine/core/game_object.h"
#include "engine/ui/button.h"
#include "engine/ui/text.h"
#include "engine/ui/ui_image.h"
#include "jumper/control/movement_control.h"
#include "jumper/physics/jumper_object_names.h"
#include "presentation/cameras/camera_panel.h"
#include "presentation/cameras/complete_camera_controller.h"
#include "presentation/cameras/hill_camera_controller_gameplay.h"
#include "presentation/sound/jukebox.h"

#include <string>

namespace {
constexpr glm::vec4 OpenTint{114 / 255.0f, 255 / 255.0f, 203 / 255.0f, 1.0f};
constexpr float GiveBackDelay = 0.25f;

void SetScale(GameObject* object, float scale) {
    if (object) object->transform.SetLocalScale({scale, scale, scale});
}
}  // namespace

void CameraSwitch::Awake() {
    // The listener holds a Ref instead of `this`, so it can tell when the component no longer
    // exists.
    Ref<CameraSwitch> self(this);
    if (Button* button = GetComponent<Button>())
        button->onClick.AddListener([self] {
            if (CameraSwitch* s = self.Get()) s->CameraPanelSwitch();
        });
}

void CameraSwitch::Start() {
    CC = GameObject::Find(HillCameraControllerGameplay::ObjectName);
    CCPanel = CC ? CC->FindChild("All") : nullptr;
    CCBackdrop = CC ? CC->FindChild(CameraPanel::TurnOffName) : nullptr;
}

void CameraSwitch::AllowJumperInput(bool allowed) {
    GameObject* control = GameObject::Find(std::string(JumperObjectNames::Root) + "/" + JumperObjectNames::Control);
    // Without a jumper in the scene the call does nothing.
    if (MovementControl* mvc = control ? control->GetComponent<MovementControl>() : nullptr)
        mvc->SetAllowInput(allowed);
}

void CameraSwitch::CameraPanelSwitch() {
    Jukebox::PlaySound(SoundsLibrary::BTN_DEF);
    GameObject* panel = CCPanel.Get();
    if (!panel) return;
    UiImage* image = GetComponent<UiImage>();
    if (!camPanel) {
        panel->SetActive(true);
        SetScale(panel, 1);
        if (GameObject* backdrop = CCBackdrop.Get()) backdrop->SetActive(true);
        camPanel = true;
        // Drops the pending Later of a close less than 0.25 seconds ago, which would give the
        // jumper its input back under the open panel.
        CancelInvoke("Later");
        AllowJumperInput(false);
        if (image) {
            // Kept for the closing branch, which puts the button's own colour back.
            copy = image->Color();
            image->SetColor(OpenTint);
        }
        // Has to follow camPanel = true: SetLabelColor saves the present colour while the flag is
        // on. The closing branch clears the flag first, so that restoring copyLabel does not
        // overwrite it.
        SetLabelColor(glm::vec4(0, 0, 0, 1));
    } else {
        panel->SetActive(false);
        SetScale(panel, 0);
        if (GameObject* backdrop = CCBackdrop.Get()) backdrop->SetActive(false);
        camPanel = false;
        Invoke("Later", GiveBackDelay, [this] { Later(); });
        if (image) image->SetColor(copy);
        SetLabelColor(copyLabel);
    }
    // Marks the rig's current preset in the grid, which may have changed since the panel was last
    // used.
    CompleteCameraController* rig = CompleteCameraController::Find();
    HillCameraControllerGameplay* presets = CC ? CC->GetComponent<HillCameraControllerGameplay>() : nullptr;
    if (rig && presets) presets->Light(rig->currentPreset.preset_type);
}

void CameraSwitch::Later() { AllowJumperInput(true); }

// Black reads on the open tint; the theme's text colour on the button's own.
void CameraSwitch::SetLabelColor(glm::vec4 color) {
    GameObject* label = GetGameObject().FindChild("Text");
    Text* text = label ? label->GetComponent<Text>() : nullptr;
    if (!text) return;
    if (camPanel) copyLabel = text->Color();
    text->SetColor(color);
}
