// Timer2: one stand-alone timer of 30 s with the same expire-then-run rule as Timers.
#pragma once

#include "engine/core/component.h"

class Timer2 : public Component {
public:
    float waitTime = 30;
    float timer = 0;
    bool timerActive = false;
    bool Go = false;

    void AcivateTimer();
    void Start() override;
    void Update() override;
};
