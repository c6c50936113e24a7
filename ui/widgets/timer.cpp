/*
 * Adds up frame time while a run is on; Go is false for that time and true again once the sum
 * exceeds waitTime.
 */
#include "ui/widgets/timer.h"

#include "engine/core/game_object.h"
#include "engine/core/time.h"

void Timer::Awake() {
    timerActive = false;
    Go = true;
    const std::string& name = GetGameObject().Name();
    if (name.find("Skoczek") == std::string::npos && name.find("_Manager") == std::string::npos) AcivateTimer(5);
}

void Timer::AcivateTimer(float time) {
    if (timerActive) return;
    waitTime = time;
    timerActive = true;
    Go = false;
}

void Timer::Update() {
    if (!timerActive) return;
    timer += Time::DeltaTime();
    if (timer <= waitTime) return;
    timerActive = false;
    Go = true;
    // AcivateTimer does not clear the sum, so it is zeroed here for the next run.
    timer = 0;
}
