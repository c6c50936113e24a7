// TipControllerFlight: the sign over the jumper in flight that says whether the flying position is
// good: a small green tick inside the good band, otherwise a red arrow pointing the way to steer,
// longer the further the angle is from the band. The tutorial's flight step waits for it.
#pragma once

#include "engine/core/component.h"
#include "engine/core/object.h"

#include <glm/vec4.hpp>

class CompleteCameraController;
class Text;

class TipControllerFlight : public Component {
public:
    static constexpr float defScale = 0.5f;
    static constexpr float minScale = 0.25f;
    static constexpr glm::vec4 red{219 / 255.0f, 0, 2 / 255.0f, 1};
    static constexpr glm::vec4 green{0, 1, 160 / 255.0f, 1};
    // The glyphs standing for the sprites "Tips/ok" and "Tips/arrow".
    static constexpr const char* ok = "\u2714";
    static constexpr const char* arrow = "\u25B2";

    void Awake() override;
    void Start() override;
    // Keeps the sign on screen just above the followed jumper.
    void LateUpdate() override;

    void Follow(GameObject* body) { followed = Ref<GameObject>(body); }

    void TurnOn();
    void TurnOff();
    // `a` in degrees from the jumper's body; `lowLimit` < 0 < `highLimit` are its flying-angle limits.
    void GetFlightAngleTip(float a, float lowLimit, float highLimit);
    bool IsGood() const { return goodPosition; }
    void SetScale(float scale);
    void SetScaleExact(float scale);
    int CurrentSprite() const { return currentSprite; }

private:
    void ChangeSprite(int sprite);
    Text* Sign() const;

    GameObject* tip = nullptr;
    Ref<GameObject> followed;
    Ref<CompleteCameraController> rig;
    int currentSprite = -2;
    bool goodPosition = false;
};
