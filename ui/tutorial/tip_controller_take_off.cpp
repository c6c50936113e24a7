/*
 * Drives the take-off tip from the jumper's state and distance to the edge. Every late frame the
 * state decides whether the tip shows, the distance moves the indicator or hides the tip, and then
 * the tip is placed and pushed back inside the screen. SetBounced writes the result and may freeze
 * the indicator; a delayed TurnOff clears it all for the next attempt. Visibility is the object's
 * scale, which Shown reads back, and TIPS_ON gates the frame work.
 */
#include "ui/tutorial/tip_controller_take_off.h"

#include "engine/core/game_object.h"
#include "engine/core/number_text.h"
#include "engine/platform/screen.h"
#include "engine/render/camera.h"
#include "engine/ui/rect_transform.h"
#include "engine/ui/text.h"
#include "engine/ui/ui_image.h"
#include "jumper/physics/values_meter.h"
#include "jumper/states/state_manager.h"
#include "presentation/cameras/complete_camera_controller.h"

#include <algorithm>
#include <cmath>

namespace {

// The tip hangs this far below the jumper's follow point.
constexpr float BelowJumper = 2;
constexpr float SlideShowAfter = 0.2f;
constexpr float OffAfter = 2;

void SetColour(GameObject& tip, const char* path, glm::vec4 colour) {
    if (GameObject* part = tip.FindChild(path)) {
        if (auto* text = part->GetComponent<Text>()) text->SetColor(colour);
        if (auto* image = part->GetComponent<UiImage>()) image->SetColor(colour);
    }
}

}  // namespace

std::string TipControllerTakeOff::DistanceText(float distance) {
    const std::string digits = FormatFixed(std::fabs(distance), 2);
    // The rounded text is tested rather than the number, so -0.004 reads "0.00 m" and not "-0.00
    // m".
    if (digits == "0.00") return "0.00 m";
    return (distance > 0 ? "+" : "-") + digits + " m";
}

std::optional<float> TipControllerTakeOff::IndicatorX(float distanceToEdge) {
    // The offset shifts the scale so that the edge lies short of the bar's end. At -11.7 m, d is
    // -17.5 and the indicator stands at half, 300; at the edge itself d is -5.8, which gives about
    // 501 of 600. From about -54.2 to -29.2 m it waits at 0, and from 5.8 m past the edge it stays
    // at 600.
    const float d = distanceToEdge + distOffset;
    if (d <= start_dist_to_show) return std::nullopt;
    return std::clamp(1 - d / start_dist_to_run, 0.0f, 1.0f) * tipWidth;
}

void TipControllerTakeOff::LateUpdate() {
    if (!TIPS_ON) return;
    const GameObject* body = followed.Get();
    const auto* states = body ? body->GetComponent<StateManager>() : nullptr;
    const auto* meter = body ? body->GetComponent<ValuesMeter>() : nullptr;
    if (!states || !meter) return;
    const State state = states->GetCurrentState();
    // States not named here leave the scale alone, so the tip stays up after the take-off until
    // TurnOff hides it.
    switch (state) {
    case State::STATE_INAIR:
    case State::STATE_PREBOUNCE: SkalePas(true); break;
    case State::STATE_GATE:
        SetIndicator(0);
        SkalePas(false);
        break;
    case State::STATE_SLIDE:
        if (states->state_time > SlideShowAfter) SkalePas(true);
        break;
    default: break;
    }
    // Runs after the state switch so that distance has the last word: a jumper too far up the
    // in-run hides the tip even in a state that has just shown it.
    if (const std::optional<float> x = IndicatorX(meter->GetDistanceToThreshold())) {
        if (!stopIndicator) SetIndicator(*x);
    } else {
        SkalePas(false);
        SetIndicator(0);
    }
    // The range test relies on the order of the State values, with every state in which the tip
    // follows lying between slide and flying.
    const bool onTheWay = static_cast<int>(state) >= static_cast<int>(State::STATE_SLIDE) &&
                          static_cast<int>(state) <= static_cast<int>(State::STATE_FLYING);
    if (!lockPosition && onTheWay) FollowJumper(*body);
    // Comes after the follow step, since that step sets the position afresh and would undo the
    // correction.
    KeepOnScreen();
    // The flag is set before the message goes out and cleared by ResetTips, so the introduction
    // comes once between resets.
    if (!introduced && !introduction.empty() && Shown()) {
        introduced = true;
        ShowMessage(introduction);
    }
}

void TipControllerTakeOff::FollowJumper(const GameObject& body) {
    const GameObject* parent = body.Parent();
    const GameObject* point = parent ? parent->FindChild("FollowPoint") : nullptr;
    // Without a follow point the body itself serves as the anchor.
    if (!point) point = &body;
    // Found once: the rig lives as long as the play scene.
    if (!rig) rig = CompleteCameraController::Find();
    const CompleteCameraController* found = rig.Get();
    const Camera* camera = found ? found->GetCamera() : nullptr;
    if (!camera) return;
    const glm::vec3 screen = camera->WorldToScreenPoint(point->transform.Position() - glm::vec3(0, BelowJumper, 0));
    if (screen.z <= 0) return;
    GetGameObject().transform.SetPosition({screen.x, screen.y, 0});
}

// Moved back inside the screen by its corners: a little from the sides, further from the bottom
// and top, where the panels stand.
void TipControllerTakeOff::KeepOnScreen() {
    // Corner 0 is taken as bottom left and corner 2 as top right. On a screen 1080 high, a top
    // edge at 1100 gives a shift of -(20 + 100), leaving it at 980. The space is applied just when
    // an edge is crossed: a bottom edge at y = 50 is not moved, though it is nearer than Y_space.
    // If both opposite edges are crossed, the left or bottom one decides.
    auto* rect = GetComponent<RectTransform>();
    if (!rect) return;
    const auto corners = rect->GetWorldCorners();
    const float width = static_cast<float>(Screen::Width());
    const float height = static_cast<float>(Screen::Height());
    glm::vec3 shift{0};
    if (corners[0].x < 0)
        shift.x = std::fabs(corners[0].x) + X_space;
    else if (corners[2].x > width)
        shift.x = -(corners[2].x - width + X_space);
    if (corners[0].y < 0)
        shift.y = std::fabs(corners[0].y) + Y_space;
    else if (corners[2].y > height)
        shift.y = -(corners[2].y - height + Y_space);
    if (shift != glm::vec3(0)) GetGameObject().transform.SetPosition(GetGameObject().transform.Position() + shift);
}

void TipControllerTakeOff::SetIndicator(float x) {
    if (GameObject* indicator = GetGameObject().FindChild("Indicator"))
        if (auto* rect = indicator->GetComponent<RectTransform>())
            rect->SetAnchoredPosition({BarInset + x, rect->AnchoredPosition().y});
}

void TipControllerTakeOff::Paint(glm::vec4 colour) {
    SetColour(GetGameObject(), "Bar", colour);
    SetColour(GetGameObject(), "Value", colour);
}

void TipControllerTakeOff::TurnTips(bool isOn) {
    TIPS_ON = isOn;
    if (!isOn) TurnOff();
}

void TipControllerTakeOff::SetBounced(const BounceForceParameters& parameters, bool turnOffAfter) {
    if (!TIPS_ON) return;
    if (GameObject* value = GetGameObject().FindChild("Value"))
        value->GetComponent<Text>()->SetText(DistanceText(parameters.distance));
    const GameObject* body = followed.Get();
    // Places the indicator at the moment of take-off before stopIndicator is raised, which then
    // keeps LateUpdate from carrying it on towards the end of the bar.
    if (const auto* meter = body ? body->GetComponent<ValuesMeter>() : nullptr)
        SetIndicator(IndicatorX(meter->GetDistanceToThreshold()).value_or(0));
    if (turnOffAfter) {
        Invoke("TurnOff", OffAfter, [this] { TurnOff(); });
        stopIndicator = true;
    }
    Paint(parameters.color);
}

void TipControllerTakeOff::SetFlying() {
    if (TIPS_ON) Invoke("TurnOff", OffAfter, [this] { TurnOff(); });
}

void TipControllerTakeOff::SetLockPos(bool lock) {
    if (!TIPS_ON) return;
    lockPosition = lock;
    if (auto* rect = GetComponent<RectTransform>()) {
        // Position zero means the middle of the parent only with these centred anchors and pivot.
        // They are set for unlocking too; FollowJumper then writes a screen position over it.
        rect->SetAnchors({0.5f, 0.5f}, {0.5f, 0.5f});
        rect->SetPivot({0.5f, 0.5f});
        rect->SetAnchoredPosition({0, 0});
    }
}

void TipControllerTakeOff::ResetTips() {
    // Hides the tip and clears the attempt's text, colour and flags but leaves the message alone;
    // TurnOff hides that as well.
    SkalePas(false);
    introduced = false;
    if (GameObject* value = GetGameObject().FindChild("Value")) value->GetComponent<Text>()->SetText("");
    stopIndicator = false;
    Paint(glm::vec4(1));
}

void TipControllerTakeOff::TurnOff() {
    ResetTips();
    HideMessage();
}

void TipControllerTakeOff::ShowMessage(const std::string& text) {
    GameObject* message = GetGameObject().FindChild("Message");
    if (!message) return;
    message->transform.SetLocalScale(glm::vec3(1));
    if (GameObject* desc = message->FindChild("Desc")) desc->GetComponent<Text>()->SetText(text);
    // The message goes by itself after two seconds, independently of the tip it hangs on.
    Invoke("HideMessage", OffAfter, [this] { HideMessage(); });
}

void TipControllerTakeOff::HideMessage() {
    if (GameObject* message = GetGameObject().FindChild("Message")) message->transform.SetLocalScale(glm::vec3(0));
}

void TipControllerTakeOff::SkalePas(bool show) {
    GetGameObject().transform.SetLocalScale(glm::vec3(show ? 1.0f : 0.0f));
}
