// HintsManager: the short hint line over every screen ("PRESS BACK AGAIN TO EXIT", advice on a
// weak take-off swipe, the frame-rate watcher's notes). It lives on the persistent hints object
// with its own canvas, "CanvasHints", whose "Rewind" part shows the line and fades it out on
// real time, so a frozen game time does not keep it up. A stored "HINTS_ON" of 0 keeps it quiet.
#pragma once

#include "engine/core/component.h"

#include <string_view>

class HintsManager : public Component {
public:
    static constexpr const char* TemplatePath = "Required/Hints";
    static constexpr const char* ObjectName = "Hints";
    static constexpr const char* CanvasName = "CanvasHints";
    static constexpr const char* RewindName = "Rewind";
    static constexpr const char* TurnOnState = "Rewind_TurnOn";
    static constexpr const char* TurnOffState = "Rewind_TurnOff";

    // Builds the canvas and the manager on the persistent hints object.
    static HintsManager& Install(GameObject& hints);
    // The living manager, or null.
    static HintsManager* Find();
    static bool HintsOn();

    void ShowTxtMessageToUser(std::string_view message, float _speed, int _fontSize);
};
