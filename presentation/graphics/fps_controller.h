// Area presentation/graphics: shadows by the jumper's state and the frame-rate meter that lowers quality.
// FPSController: the frame-rate meter on the gameplay camera: measures four times a second, keeps
// the average of the last 75 measurements, draws the frame-rate line when FPS_SHOW is on, stores
// the average at the end of each of the player's jumps, and once per start lowers the shadow or
// background quality (or warns) when the play scene runs too slowly.
#pragma once

#include "engine/core/component.h"
#include "presentation/graphics/frame_rate_meter.h"

#include <functional>
#include <string>

class FPSController : public Component {
public:
    // Shows a message to the player (the hints' banner); none set: the message is skipped.
    using HintHook = std::function<void(const std::string& text, float animationSpeed, int fontSize)>;
    static inline HintHook ShowHint;
    static void Reset() { ShowHint = nullptr; }

    void Start() override;
    void Update() override;

    void RefreshVariables();
    void SaveFramerate() const;
    void CheckFramerate();
    const FrameRateMeter& Meter() const { return meter; }

    int currentBackgroundQUALITY = 0;
    int currentShadows = 0;
    int currentRenderMode = 0;
    bool Locked30FPS = false;
    bool changed = false;
    bool GRAPHICS_AUTO_ADJUST_ON = false;
    bool startChecking = false;
    bool FPS_SHOW = false;

private:
    void DrawOverlay() const;

    FrameRateMeter meter;
};
