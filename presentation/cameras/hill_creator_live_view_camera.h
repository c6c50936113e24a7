// HillCreatorLiveViewCamera: the hill creator's fixed live views of the hill being built (the
// in-run's threshold, top and base, the columns, the landing slope at HS and in the middle, the
// gate looking down). The creator hands a view's properties to UniversalCameraController's
// SetAllProperties; a view that the hill's data cannot give falls back to NONE.
#pragma once

#include "engine/core/component.h"

#include <glm/vec2.hpp>
#include <glm/vec3.hpp>

#include <functional>
#include <vector>

class Camera;

// What the views need of the open hill: its built in-run and landing-slope profiles, the
// landing points along the measurement line and the in-run points along the track.
struct LiveViewHill {
    std::vector<glm::vec3> inRun;
    std::vector<glm::vec3> slopeLong;
    std::function<glm::vec3(float distance)> landingPoint;
    std::function<glm::vec2(float length)> inRunLengthPoint;
    float gateLength = 0;
    float hillSize = 0;
    float kPoint = 0;
};

struct LiveViewProperties {
    glm::vec3 position{0.0f};
    glm::vec3 rotation{0.0f};
    // (0, 0, 0) means none.
    glm::vec3 lookAt{0.0f};
    float fov = 70;
};

class HillCreatorLiveViewCamera : public Component {
public:
    enum class CameraView {
        NONE = 0,
        INRUN_THRESHOLD = 1,
        INRUN_TOP = 2,
        INRUN_BASE = 3,
        SLOPE_HS = 4,
        SLOPE_MID = 5,
        GATE_DOWNWARDS = 6,
        COLUMNS = 7,
        UNDEFINED = 8
    };

    static LiveViewProperties GetViewProperties(CameraView cv, const LiveViewHill& hill);

    void TurnLiveView(bool isOn) { is_enabled = isOn; }
    // Five degrees narrower (isUp) or wider, within 5..120.
    void Zoom(bool isUp);

    CameraView current = CameraView::NONE;
    bool is_enabled = false;
};
