// Countdown: the counter on the persistent timer canvas ("CanvasTimer", child "Counter") that keeps
// counting across scene loads. A custom tournament's competition starts it with the seconds left,
// so that a cup jump still running when the competition closes is ended by its action at zero.
#pragma once

#include "engine/core/component.h"

#include <functional>
#include <string>

class Countdown : public Component {
public:
    static constexpr const char* CanvasName = "CanvasTimer";
    static constexpr const char* ObjectName = "Counter";
    // Fewer seconds than these leave no time to act on: the countdown switches off instead.
    static constexpr float LeastSeconds = 2;
    // Over the screens, under the dialogs.
    static constexpr int SortingOrder = 900;

    // The counter of the persistent timer canvas, or null while there is none.
    static Countdown* Find();
    // Makes `canvas` the timer canvas with its counter (the "Description" and "Time" labels),
    // hidden until a screen shows it.
    static Countdown* Build(GameObject& canvas);

    // Counts `seconds` down on the game clock and runs `atZero` when it ends.
    void StartCountdown(float seconds, std::function<void()> atZero);
    void SetCountdownDesc(const std::string& text);
    void Show(bool on);

    bool Running() const { return running; }
    float Remaining() const { return remaining; }
    void Update() override;

private:
    void WriteTime();

    float remaining = 0;
    bool running = false;
    std::function<void()> action;
};
