/*
 * Places a sign over the followed body and draws it from the flying angle. The component's own
 * object carries the position and the overall visibility, while its first child carries the glyph,
 * its rotation and its length. The caller sets the body with Follow, shows the sign with TurnOn
 * and feeds it angles through GetFlightAngleTip; IsGood then reports the last angle judged.
 */
#include "ui/tutorial/tip_controller_flight.h"

#include "engine/core/game_object.h"
#include "engine/platform/screen.h"
#include "engine/render/camera.h"
#include "engine/ui/text.h"
#include "presentation/cameras/complete_camera_controller.h"

void TipControllerFlight::Awake() {
    const auto& children = GetGameObject().transform.Children();
    tip = children.empty() ? nullptr : &children.front()->Owner();
}

void TipControllerFlight::Start() { ChangeSprite(-1); }

void TipControllerFlight::LateUpdate() {
    const GameObject* body = followed.Get();
    if (!body) return;
    // Found once: the rig lives as long as the play scene.
    if (!rig) rig = CompleteCameraController::Find();
    const CompleteCameraController* found = rig.Get();
    const Camera* camera = found ? found->GetCamera() : nullptr;
    if (!body || !camera) return;
    const glm::vec3 screen = camera->WorldToScreenPoint(body->transform.Position());
    // A point behind the camera still projects to x and y, so the sign keeps its last place
    // instead.
    if (screen.z <= 0) return;
    // Clear of the jumper's head and skis, by a share of the screen so both orientations agree.
    const float lift = 0.08f * static_cast<float>(Screen::Height());
    GetGameObject().transform.SetPosition({screen.x, screen.y + lift, 0});
}

Text* TipControllerFlight::Sign() const { return tip ? tip->GetComponent<Text>() : nullptr; }

void TipControllerFlight::TurnOn() { GetGameObject().transform.SetLocalScale(glm::vec3(1)); }

// Clearing the glyph makes the next angle draw it afresh; the scale is set as well because
// ChangeSprite returns early when the sprite is already -1.
void TipControllerFlight::TurnOff() {
    ChangeSprite(-1);
    GetGameObject().transform.SetLocalScale(glm::vec3(0));
}

// The good band is open on both sides: exactly -3 or 2 degrees still asks for a correction.
void TipControllerFlight::GetFlightAngleTip(float a, float lowLimit, float highLimit) {
    if (!tip) return;
    if (a > -3 && a < 2) {
        ChangeSprite(0);
        tip->transform.SetLocalEulerAngles(glm::vec3(0));
        SetScaleExact(minScale);
        goodPosition = true;
        return;
    }
    goodPosition = false;
    ChangeSprite(1);
    // The glyph points up, so a positive angle turns it over to point down.
    tip->transform.SetLocalEulerAngles({0, 0, a > 0 ? 180.0f : 0.0f});
    const float limit = a <= 0 ? lowLimit : highLimit;
    // Angle and limit share a sign, so the ratio is positive: with a high limit of 20, an angle of
    // 10 gives 0.5 and a length of 0.25 + 0.25 x 0.5 = 0.375. At the limit the length reaches 0.5,
    // and it is not clamped beyond. The zero check avoids a division by zero.
    const float m = limit != 0 ? a / limit : 0;
    tip->transform.SetLocalScale({defScale, minScale + minScale * m, defScale});
}

void TipControllerFlight::SetScale(float scale) { GetGameObject().transform.SetLocalScale(glm::vec3(scale)); }

void TipControllerFlight::SetScaleExact(float scale) {
    if (tip) tip->transform.SetLocalScale(glm::vec3(scale));
}

void TipControllerFlight::ChangeSprite(int sprite) {
    // The field starts at -2, which matches no sprite, so the first call from Start gets through
    // and hides the sign.
    if (sprite == currentSprite) return;
    currentSprite = sprite;
    if (Text* sign = Sign()) {
        sign->SetText(sprite == 1 ? arrow : sprite == 0 ? ok : "");
        sign->SetColor(sprite == 1 ? red : green);
    }
    // Choosing a tick or arrow later does not undo this scale; TurnOn does.
    if (sprite == -1) GetGameObject().transform.SetLocalScale(glm::vec3(0));
}
