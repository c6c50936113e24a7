/*
 * Turns a requested view and the hill's data into a camera pose, without touching a camera itself.
 * The request is first checked against the data it needs, and only then does the switch set a
 * position with either a fixed rotation or a point to look at. Zoom is independent of this and
 * changes the Camera on the same object.
 */
#include "presentation/cameras/hill_creator_live_view_camera.h"

#include "engine/core/game_object.h"
#include "engine/render/camera.h"

#include <algorithm>
#include <cmath>

namespace {
using View = HillCreatorLiveViewCamera::CameraView;

bool NeedsInRun(View cv) {
    return cv == View::INRUN_THRESHOLD || cv == View::INRUN_TOP || cv == View::INRUN_BASE || cv == View::COLUMNS ||
           cv == View::GATE_DOWNWARDS;
}
bool NeedsSlope(View cv) { return cv == View::SLOPE_HS || cv == View::SLOPE_MID; }

// A view the hill's data cannot give is no view at all rather than one computed from nothing.
bool Computable(View cv, const LiveViewHill& hill) {
    // front() and back() are undefined on an empty list, and calling an empty std::function
    // throws, so both are ruled out here.
    if (NeedsInRun(cv)) return !hill.inRun.empty() && (cv != View::GATE_DOWNWARDS || hill.inRunLengthPoint);
    // SLOPE_HS reads the second-last point; with fewer than two, the unsigned size() - 2 would
    // wrap round.
    if (NeedsSlope(cv)) return hill.slopeLong.size() >= 2 && hill.landingPoint;
    return false;
}
}  // namespace

LiveViewProperties HillCreatorLiveViewCamera::GetViewProperties(CameraView cv, const LiveViewHill& hill) {
    LiveViewProperties view;
    if (!Computable(cv, hill)) return view;
    const std::vector<glm::vec3>& in = hill.inRun;
    switch (cv) {
    case View::INRUN_THRESHOLD:
        view.position = in.back() + glm::vec3(7, -1, -6);
        view.rotation = {0, -55, 0};
        break;
    case View::INRUN_TOP:
        view.position = in.front() + glm::vec3(6, 0, -9);
        view.lookAt = in.front() + glm::vec3(0, -3, 0);
        break;
    case View::INRUN_BASE:
    case View::COLUMNS:
        view.position = in.back() + glm::vec3(1, 0.5f, -12);
        // The index stays below the size for any non-empty list: 10 points give index 6, 1 point
        // gives index 0.
        view.lookAt = {in[static_cast<size_t>(std::floor(0.6 * static_cast<double>(in.size())))].x, in.back().y,
                       in.back().z};
        break;
    case View::SLOPE_HS: {
        const glm::vec3 s = hill.slopeLong[hill.slopeLong.size() - 2];
        // Aims midway between K and HS: 125 and 140 give 132.5.
        const glm::vec3 q = hill.landingPoint(std::clamp((hill.hillSize + hill.kPoint) / 2, 0.0f, 1000.0f));
        view.position = {s.x + 2, q.y + 10, -s.z};
        view.lookAt = q;
        break;
    }
    case View::SLOPE_MID: {
        const glm::vec3 h = hill.landingPoint(hill.hillSize);
        view.position = {h.x + 5, h.y + 15, -8};
        view.lookAt = hill.landingPoint(0.85f * hill.kPoint);
        break;
    }
    case View::GATE_DOWNWARDS: {
        const glm::vec2 g = hill.inRunLengthPoint(hill.gateLength);
        view.position = {g.x - 0.25f, g.y + 1.5f, -0.5f};
        const glm::vec2 ahead = hill.inRunLengthPoint(hill.gateLength + 10);
        view.lookAt = {ahead.x, ahead.y, 0};
        break;
    }
    case View::NONE:
    case View::UNDEFINED: break;
    }
    return view;
}

void HillCreatorLiveViewCamera::Zoom(bool isUp) {
    if (Camera* cam = GetComponent<Camera>())
        cam->fieldOfView = std::clamp(cam->fieldOfView + (isUp ? -5.0f : 5.0f), 5.0f, 120.0f);
}
