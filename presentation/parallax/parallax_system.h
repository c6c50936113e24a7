// ParallaxSystem: the play scene's painted background on "Parallax": the normal background beyond
// the venue's last hill and the mirrored one before its first, both following the player's
// jumper. Build makes the objects; the venue set-up initialises the colours, the layers are built
// once the jumper stands measured at the gate and put back on every return to the gate. The
// camera's field of view scales them and its preset chooses the side shown.
#pragma once

#include "engine/core/component.h"
#include "engine/core/object.h"
#include "hill/records/background.h"
#include "presentation/cameras/cam_preset.h"
#include "presentation/parallax/parallax_controller.h"

#include <glm/vec4.hpp>

class ParallaxSystem : public Component {
public:
    static constexpr const char* ObjectName = "Parallax";

    // "Parallax" with "ParallaxBackground" and "ParallaxBackgroundMirrored", each with its
    // controller, follower and the seven layer objects.
    static ParallaxSystem* Build();

    void Awake() override;
    void Update() override;
    void LateUpdate() override;

    void InitParallax(const Background& background, bool isTrainingSession);
    void LoadParallax(const Background& background, float height, bool isTrainingSession);
    void ResetBackground();
    void RefeshParallaxScales();
    void SetParallaxScale(bool isOrtographic, float fieldOfView);
    glm::vec4 GetBackgroundColor() const;
    void EnableParallaxOnSide(ParallaxSide side);
    void TurnParallaxGlobal(bool isOn);
    void SetPositions();

    ParallaxController* Normal() const { return parallax.Get(); }
    ParallaxController* Mirrored() const { return parallaxMirrored.Get(); }
    bool Loaded() const { return loaded; }

    Ref<ParallaxController> parallax;
    Ref<ParallaxController> parallaxMirrored;

private:
    void LoadWhenMeasured();
    void FollowCameraZoom();

    Background background;
    bool isTrainingSession = false;
    bool initialised = false;
    bool loaded = false;
    bool zoomSeen = false;
    bool zoomOrthographic = false;
    float zoomFieldOfView = 0;
};
