// CameraPad: the hill creator's on-screen pad for its camera. "LOOK" turns and zooms, "MOVE"
// moves along the camera's axes; each of their held buttons repeats with a growing step. "RESET"
// steps the camera back (free to the last view set, a set view to the default) and names the
// camera's mode in its colour: "DEFAULT CAM" white, "LOCKED CAM" green, "FREE CAM" red.
#pragma once

#include "engine/core/component.h"
#include "engine/core/object.h"
#include "engine/ui/ui_node.h"
#include "presentation/cameras/universal_camera_control.h"

#include <optional>

class CameraPad : public Component {
public:
    static constexpr const char* ObjectName = "CameraPad";

    // The pad at the lower right of `canvas`.
    static UiNode Build(UiNode canvas);

    void Start() override { OnOpen(); }
    // Keys, the mouse and the live views change the mode too: the label follows it.
    void Update() override;

    void OnOpen();
    void ResetFunction();
    void RefreshCamTypeText();

private:
    Ref<GameObject> ResetTr;
    std::optional<UniversalCameraControl::CamType> shown;
};
