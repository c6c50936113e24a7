// Timer: a one-shot timer with a ready flag. The back key reads it to tell a second press within
// the exit window from a first one. On any object but "_Manager" (or a jumper, "Skoczek") it
// starts a 5-second run at once.
#pragma once

#include "engine/core/component.h"

class Timer : public Component {
public:
    float waitTime = 1;
    float timer = 0;
    bool timerActive = false;
    bool Go = true;

    void Awake() override;
    void Update() override;
    // Nothing while a run is on; a run cannot be restarted.
    void AcivateTimer(float time);
};
