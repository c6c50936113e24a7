// HillProperties: the component of each built hill of a venue. The venue builder creates one
// hill object per hill and calls InitializeHill, which finds the hill's parts, builds its
// colliders, model and decorations, colours its flat 2D look, sets its wind coefficient, draws
// the distance lines and K, HS and record markers, and for the played hill hands its parts and
// wind to the open-venue holder. During play it measures landings and keeps the hill record.
#pragma once

#include "engine/core/component.h"
#include "engine/core/object.h"
#include "hill/build/distance_measurement.h"
#include "hill/build/hill_transforms.h"
#include "hill/mesh/mesh_generator.h"
#include "hill/records/hill_data.h"
#include "jumper/physics/jump_hill.h"

#include <glm/vec2.hpp>
#include <glm/vec4.hpp>

#include <vector>

class CreateCollider;
class GameObject;

class HillProperties : public Component {
public:
    // Colour slots of the slope's line and marker colours.
    enum ColorSlot { BEFORE_K = 0, K_POINT = 1, K_TO_MIDDLE = 2, MIDDLE_TO_HS = 3, HILL_SIZE = 4, BEYOND_HS = 5 };

    // The hill template's object layout: "Holder/Construction" (the hill's model builder with
    // "Najazd", "Zjazd" with "Stok", and "Dodatek") and "Holder/Wind/MainGenerator".
    static GameObject* CreateHillObject(GameObject* parent);

    void InitializeHill(const HillData& _HD, bool is_hid_to_play);
    float GetDistancePass(glm::vec2 hit) const;
    // Places the record and to-beat markers again and puts the measurement objects on the static
    // hill layer.
    void RefreshIndicators();
    void CheckForRecord(float achieved_distance);
    static bool IsHillWithAdvancedProperties();
    // Switches every 2D collider of the hill's construction.
    void SwitchAllColliders(bool isOn);

    void SetHillIndicators();
    void SetLines(int k, int hs, const std::vector<std::vector<int>>& lists);
    void SetIndicators(int k, int hs, const std::vector<std::vector<int>>& lists);
    void SetRecordIndicator();
    // In competitions, the distance that takes the lead: given to the heads-up displays and marked.
    void SetToBeatIndicator();
    void ZerosAllTransforms();
    void SetProper2DRenderesZPositions(int HID, bool is_hid_to_play);
    void SetHillCoefficients();

    DistanceMeasurement* DSTM = nullptr;
    WindManager* WM = nullptr;
    HillData HD;
    HillTransforms tr;
    bool Is_HID_to_play = false;
    TransparencyBudget transparencies;
    std::vector<Ref<GameObject>> recordIndicatorData;
    std::vector<Ref<GameObject>> toBeatIndicatorData;
    // What the jump needs of this hill: gate, edge, finish, physics, measurement line and wind.
    JumpHill jumpHill;
    // The hill's model builder on "Holder/Construction".
    Ref<CreateCollider> CC;

private:
    void FillJumpHill();
    // The wind flag from the shared flag template, under a new "flag_parent" at the in-run's start,
    // placed, dressed in the hill's nation and with its cloth started as RENDER_MODE asks.
    void AddWindFlag(GameObject& inRunStart);
    // The main wind takes the current game's angle, strength and lock in the play scene.
    void SetMainWind();
    glm::vec4 LineColor(int slot) const;
    glm::vec4 IndicatorColor(int slot) const;
    glm::vec4 IndicatorTextColor(int slot) const;
};
