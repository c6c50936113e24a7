/*
 * Offers a switch for the camera's pixelation, but only in a game that starts with it on. Start
 * wires and shows the prompt; each press then flips the state for the gameplay camera panels and
 * repaints the button to match.
 */
#include "ui/hud/disable_pixelation_pass.h"

#include "engine/core/game_object.h"
#include "engine/ui/button.h"
#include "engine/ui/graphic.h"
#include "engine/ui/text.h"
#include "foundation/settings/global_variables.h"
#include "presentation/cameras/hill_camera_controller_gameplay.h"

namespace {

bool PixelationOn() { return GlobalVariables::GetSettings(SettingsType::CAMERA_PIXELATION_PORTRAIT) != 0; }

}  // namespace

void DisablePixelationPass::Start() {
    GameObject* prompt = GetGameObject().FindChild(PromptName);
    // With pixelation off at the start the prompt stays hidden and its button is never wired.
    if (!prompt || !PixelationOn()) return;
    // The prompt's face is its button.
    if (GameObject* face = prompt->FindChild("Background/Bottom/2"))
        face->AddComponent<Button>()->onClick.AddListener([this] { DisablePixelation(); });
    // CanvasManager::Start hides this same prompt, so this has to run after it.
    prompt->SetActive(true);
    RefreshButton(true);
}

void DisablePixelationPass::DisablePixelation() {
    // Worked out once before the loop, so that all panels and the button get the same state.
    const bool turnOn = !PixelationOn();
    for (HillCameraControllerGameplay* panel : GameObject::FindObjectsOfType<HillCameraControllerGameplay>())
        panel->SwitchOnOffPixelation(turnOn);
    RefreshButton(turnOn);
}

void DisablePixelationPass::RefreshButton(bool on) {
    GameObject* prompt = GetGameObject().FindChild(PromptName);
    if (!prompt) return;
    if (GameObject* face = prompt->FindChild("Background/Bottom/2"))
        if (auto* image = face->GetComponent<Graphic>()) image->SetColor(on ? red : green);
    if (GameObject* words = prompt->FindChild("Objects/ButtonConfirm"))
        if (auto* label = words->GetComponent<Text>()) {
            label->SetText(on ? "DISABLE PIXELATION" : "ENABLE PIXELATION");
            // Light words on the dark red, dark ones on the bright green.
            label->SetColor(on ? glm::vec4(1) : glm::vec4(0, 0, 0, 1));
        }
}
