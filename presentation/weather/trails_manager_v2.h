// TrailsManagerv2: the ski trails on "HillTrails": after touchdown one trail under each ski, or a
// centre trail after a fall; paused while the jumper is in the air and parked out of sight before
// the landing. The PLAYER_TRAILS setting and the 2D render mode leave the scene without trails.
// Every state change of the player's jumper reaches SwitchTrails.
#pragma once

#include "engine/core/component.h"
#include "engine/core/object.h"
#include "presentation/weather/trails_modes.h"

#include <glm/vec3.hpp>

class TrailRenderer;
class ValuesMeter;

class TrailsManagerv2 : public Component {
public:
    static constexpr const char* ObjectName = "HillTrails";
    // The model's skis, beside its skin under the player's root.
    static constexpr const char* LeftSkiPath = "SkiisHolder/Skiis/SkiLeft";
    static constexpr const char* RightSkiPath = "SkiisHolder/Skiis/SkiRight";
    static inline const glm::vec3 alignOffTo{-15, -999, 0};

    // "HillTrails" with "Left", "Right" and "Center", each holding its trail renderer.
    static TrailsManagerv2* Build();

    void Start() override;
    void Update() override;

    void SwitchTrails(State state, LandingType landing);
    void TurnTrails(Trails mode);
    void AlignThem();
    void AlignOff();
    void TurnSingleTrail(TrailRenderer* trail, bool isOn);
    // SKIIS: the two ski trails; any other mode the centre one.
    std::vector<TrailRenderer*> GetTrails(Trails mode) const;

    Ref<GameObject> SkiL, SkiR, Fall;
    Ref<TrailRenderer> TrailSkiL, TrailSkiR, TrailFall;
    Ref<ValuesMeter> VM;
    bool trailsEnabledInSettings = false;
    bool trailsRenderEnabled = true;
    Trails currentlyEnabled = Trails::SKIIS;
    Trails previouslyEnabled = Trails::SKIIS;
    bool trailsEnabled = false;

private:
    void FindSkis();
    static void Place(TrailRenderer* trail, glm::vec3 position);
};
