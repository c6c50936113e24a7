// TipControllerTakeOff: the take-off tip under the jumper on the in-run: a bar that the indicator
// runs along as the take-off edge comes closer (the edge marked on it), and after the take-off the
// signed distance of the jump from the take-off window ("+0.37 m", in the take-off's quality
// colour). New players have it on; the profile's take-off tip setting switches it for the rest.
// It follows the jumper on screen, or stands in the middle when the camera preset locks it.
#pragma once

#include "engine/core/component.h"
#include "engine/core/game_object.h"
#include "engine/core/object.h"
#include "jumper/physics/bounce_force_parameters.h"

#include <optional>
#include <string>

class CompleteCameraController;

class TipControllerTakeOff : public Component {
public:
    static constexpr const char* ObjectName = "TakeOffTip";
    static constexpr float tipWidth = 600;
    static constexpr float distOffset = -5.8f;
    static constexpr float start_dist_to_run = -35;
    static constexpr float start_dist_to_show = -60;
    static constexpr float X_space = 2;
    static constexpr float Y_space = 100;
    // The bar stands this far inside the tip's plate on each side.
    static constexpr float BarInset = 24;

    bool TIPS_ON = false;
    bool lockPosition = false;
    bool stopIndicator = false;
    // Said on the tip's message once an attempt, as the bar first shows, so that a player who has
    // not met the bar yet reads what it waits for; empty says nothing.
    std::string introduction;

    void LateUpdate() override;

    // The player's body "SJRB"; its sensors and the follow point beside it are read each frame.
    void Follow(GameObject* body) { followed = Ref<GameObject>(body); }
    void TurnTips(bool isOn);
    void SetBounced(const BounceForceParameters& parameters, bool turnOffAfter);
    void SetFlying();
    void SetLockPos(bool lock);
    void TurnOff();
    void ResetTips();
    void ShowMessage(const std::string& text);
    void HideMessage();
    void SkalePas(bool show);

    // "+0.37 m", "-0.37 m", "0.00 m".
    static std::string DistanceText(float distance);
    // Where the indicator stands for a distance to the take-off edge (m, negative before it):
    // none when the tip is too far off to show.
    static std::optional<float> IndicatorX(float distanceToEdge);

private:
    void SetIndicator(float x);
    void FollowJumper(const GameObject& body);
    void KeepOnScreen();
    void Paint(glm::vec4 colour);

    bool Shown() const { return GetGameObject().transform.LocalScale().x > 0; }

    Ref<GameObject> followed;
    bool introduced = false;
    Ref<CompleteCameraController> rig;
};
