// Area creator/manager: the creator controller, its screens and view types, the live view, and what its companions offer it.
// What the creator's parts ask of each other. The controller (HillCreatorManager), the canvases
// (HillCreatorCanvasManager), the profile points, the arrange tools and the height sheet are each
// found on their scene object at the moment of use ("HillCreator" for the first three,
// "ManagerHelper" for the terrain tools); each finds the others through these faces, so a part
// that is missing from a scene is skipped by the calls that would reach it.
#pragma once

#include "creator/controls/creator_cell_hooks.h"
#include "creator/manager/hc_view.h"
#include "creator/registry/property_key.h"
#include "engine/core/component.h"

#include <glm/glm.hpp>

#include <functional>
#include <string>
#include <string_view>
#include <vector>

class GameObject;
class Transform;

// The scene object that carries the two terrain tools and the creator's mouse input.
inline constexpr const char* CreatorHelperObjectName = "ManagerHelper";

// The controller, as its companions call it. It is also what the property cells ask of it, so one
// component on "HillCreator" answers both.
class CreatorController : public CreatorCellsController {
public:
    // The refresh cycle after an edit: points to the model, rebuild, jumper reset, simulate button.
    virtual void RefreshHillView(bool was_call_from_points = false, bool refreshSimulation = true,
                                 bool skip_complex_refresh = false) = 0;
    virtual void SwitchHillCreatorView(HCView type, bool skip_complex_refresh = false) = 0;
    virtual HCView GetCreatorViewType() const = 0;
    // Keeps the camera on the hill after the edited hill moved or turned.
    virtual void RecalculatecameraPass() = 0;
    // What the canvas buttons call; a controller without one leaves its button doing nothing.
    virtual void SwitchCurrentHill(bool) {}
    // Store the cleaned name and return it; the field keeps what was typed.
    virtual std::string SetHillNamePass(std::string_view) { return {}; }
    virtual std::string SetComplexNamePass(std::string_view) { return {}; }
    virtual void OpenHelp() {}
    virtual void SwitchLive() {}
    virtual void SwitchComplexView(Transform*) {}
    virtual void SwitchModelView(Transform*) {}
    virtual void RandomizeProperties(std::vector<PropertyKey>) {}
};

// The creator's nine canvases and their menus.
class CreatorCanvases : public Component {
public:
    // Wires every canvas button; once per creator set-up.
    virtual void CallItAwake() = 0;
    virtual void SwitchHillCreatorViewAll(bool isOn) = 0;
    // Shows the canvas of `type` alone.
    virtual void SwitchHillCreatorView(HCView type) = 0;
    // Wires the forest and object slot pickers again.
    virtual void RefreshItemPickers() = 0;
    // An element panel now shows element `index`: the colour cell `cell` follows it.
    virtual void RefreshElementColor(std::string_view cell, int index) = 0;
    // Shows or hides the cells a switch property blocks.
    virtual void Block(const PropertyKey& key, float value) = 0;
    virtual void AmITouchingAButton(bool value) = 0;
    virtual void StopScroll() = 0;
    virtual void StartScroll() = 0;
    // The hill's property lists give up `height` at their foot for the live view (0: none).
    virtual void MakeRoomForLiveView(float /*height*/) {}
    // Wires `button` as the item picker of the slot `key`: a choice stores the object in the slot,
    // places its parameters at `initialPosition` (fresh ones when `clearParams`), rebuilds the
    // free objects and then runs `RunOnEnd`. The arrange gizmo's "Add" and "Edit" call it.
    virtual void OpenItemPickerPass(Transform& /*button*/, const PropertyKey& /*key*/, glm::vec3 /*initialPosition*/,
                                    bool /*clearParams*/, std::vector<std::function<void()>> /*RunOnEnd*/) {}
    // Wires `button` to open the parameter panel of the slot `key`, running `runOnStart` first.
    virtual void OpenItemParametersPass(Transform& /*button*/, const PropertyKey& /*key*/,
                                        std::function<void()> /*runOnStart*/) {}
};

// The 25 draggable points of the edited hill's profile.
class CreatorProfilePoints : public Component {
public:
    // Makes the six point groups and their points; once per creator scene.
    virtual void CreatePoints() = 0;
    // Places every point from the edited hill's model.
    virtual void SetPointsPositionsOnStart() = 0;
    // Writes the edited hill's Bezier arrays, in-run base and columns from the points.
    virtual void SetBeziersAndPointsFromHCPoints() = 0;
    virtual void RefreshLinesPositions() = 0;
    virtual void ResetPointsColor() = 0;
    virtual void HidePoints(bool value) = 0;
    virtual void RefreshScale(float value, bool hide) = 0;
    // Applies the last point size again.
    virtual void RefreshScaleForce() = 0;
    // Lays out the slope extensions that were never placed.
    virtual void ExpandExtension() = 0;
    // Shows or hides the points by the hill's lock flag and the venue's advanced-slope flag.
    virtual void SwitchPointsVisibility(bool locked, bool advanced) = 0;
};

// The arrange tools of the free terrain objects, on "ManagerHelper".
class CreatorArrangeTools : public Component {
public:
    virtual void OnStart() = 0;
    // Stores every placed object into its venue slot.
    virtual void SaveAllObjects() = 0;
    virtual void UnspawnArrows() = 0;
    // Attaches the gizmo to the free object that contains `tr`, its window in edit mode.
    virtual void SpawnArrowsBy(GameObject& tr) = 0;
    // Drops the detached gizmo at a world point, in add mode.
    virtual void SpawnArrowsAtPoint(glm::vec3 pt) = 0;
    virtual void HideArrows() = 0;
};

// The arrange gizmo's picking operations, on the gizmo's root object; the creator's mouse input
// finds it above the arrow, plane or cube its ray hit. `axe` is 0, 1, 2 for X, Y, Z.
class CreatorArrangeGizmo : public Component {
public:
    virtual void PickedArrow(int axe) = 0;
    virtual void PickedCube() = 0;
    // Moves along one axis to the point where the drag ray hit that axis's plane.
    virtual void MoveMeNew(int axe, glm::vec3 toReplace) = 0;
    // Moves the cube (and what the gizmo holds) to a terrain point.
    virtual void SetMyPosition(glm::vec3 pos) = 0;
    virtual void MouseUp() = 0;
};

// The terrain height sheet, on "ManagerHelper".
class CreatorTerrainSheet : public Component {
public:
    virtual void CreateSheet() = 0;
    virtual void DeleteSheet() = 0;
};
