// HillCreatorLiveViewManager: the creator's live view on "HillCreator", a window beside the
// property lists that shows the hill in 3D and rebuilds it shortly after each change. Rapid
// changes gather into one delayed rebuild (0.25 s after the first change since the last rebuild,
// 0.5 s after later ones); the reloading sign shows while one is due or running. The property
// cells, the colours and the randomize confirmation point its camera at the part they shape.
#pragma once

#include "creator/controls/creator_cell_hooks.h"
#include "engine/core/object.h"
#include "presentation/cameras/hill_creator_live_view_camera.h"

#include <optional>

class GameObject;
struct LiveViewHill;

class HillCreatorLiveViewManager : public CreatorCellsLiveView {
public:
    using CameraView = HillCreatorLiveViewCamera::CameraView;

    static constexpr const char* CanvasName = "CanvasLiveView";
    static constexpr const char* CanvasTemplate = "SKJProfile/CanvasStandard";
    static constexpr const char* CameraTemplate = "Prefabs/CameraController/HCCamController";
    static constexpr const char* ReloadingSignName = "ReloadingHillHC";
    static constexpr const char* ChangeMadeName = "ChangeMade";
    static constexpr float FirstChangeDelay = 0.25f;
    static constexpr float LaterChangeDelay = 0.5f;

    // Makes the window once, then turns the live view off.
    void CallItAwake();
    void Load();
    void TurnLiveView(bool isOn);
    bool isEnabled() const { return enabled; }
    void SwtichLiveView() { TurnLiveView(!enabled); }

    void CallChangeMade() override;
    void CancelCallChangeMade() override;

    void ChangeCamera(CameraView view);
    void ChangeCamera(const HCMP::HCMProperty& property, const PropertyKey& key) override;
    void ChangeCamera(const HCMP::HCMProperty& property, std::optional<PropertyKey> key);
    // The view a property's change is shown from.
    static CameraView ViewOf(const HCMP::HCMProperty& property, std::optional<PropertyKey> key);
    // What the live camera's views need of the played hill as built; empty without one.
    static LiveViewHill OpenHill();

    void TurnRefreshImage(bool shown);

    // The number of change requests since the last completed rebuild.
    int iter = 0;

private:
    void ChangeMade();
    Routine RebuildRoutine();

    Ref<GameObject> Canvas;
    bool enabled = false;
};
