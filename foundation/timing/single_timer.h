// SingleTimer: one named timer's state. Expired (`Go`) until started, running for `waitTime`
// seconds once started, and expired again once that time has passed.
#pragma once

#include "foundation/timing/timer_type.h"

struct SingleTimer {
    float waitTime = 0;
    float timer = 0;
    bool timerActive = false;
    bool Go = true;
    TimerType type = TimerType::SECONDS_30;

    SingleTimer() = default;
    SingleTimer(TimerType _type, float _waitTime) : waitTime(_waitTime), type(_type) {}

    // Starting a running timer changes nothing.
    void AcivateTimer() {
        if (timerActive) return;
        timerActive = true;
        Go = false;
    }
    void EndTimer() {
        timerActive = false;
        Go = true;
        timer = 0;
    }
    float HowMuchLeft() const { return waitTime - timer; }
    // Expires on the first step whose run time is strictly past the duration.
    void AdvanceTimer(float deltaTime) {
        timer += deltaTime;
        if (waitTime < timer) EndTimer();
    }
};
