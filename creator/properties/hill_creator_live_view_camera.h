// HillCreatorLiveViewCamera: the camera poses of the creator's live view that a property's
// definition names, so that a property shown without a registry key gets a fitting view.
#pragma once

class HillCreatorLiveViewCamera {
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
};
