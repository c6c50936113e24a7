/*
 * Counts game-clock time while active; Start leaves the timer expired, replacing the field's
 * default of false for Go.
 */
#include "foundation/timing/timer2.h"

#include "engine/core/time.h"

void Timer2::AcivateTimer() {
    if (timerActive) return;
    timerActive = true;
    Go = false;
}

void Timer2::Start() {
    timerActive = false;
    Go = true;
}

void Timer2::Update() {
    if (!timerActive) return;
    timer += Time::DeltaTime();
    if (waitTime < timer) {
        timerActive = false;
        Go = true;
        timer = 0;
    }
}
