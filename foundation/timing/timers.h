// Timers: the named one-shot timers of the online services (coin refresh every 30 s, game data
// every 5 minutes, records every 15, the chat pauses, the cup results), kept by one persistent
// component on "InternetConnectionTimer" and run on the game clock. A caller does its periodic
// work only when its timer has expired and starts it again.
#pragma once

#include "engine/core/component.h"
#include "engine/core/object.h"
#include "foundation/timing/single_timer.h"

#include <map>

class Timers : public Component {
public:
    static constexpr const char* ObjectName = "InternetConnectionTimer";
    static constexpr int timersCountDefault = 7;
    static inline std::map<TimerType, SingleTimer> timers;
    static inline int timersCount = 0;

    static Timers* Instance() { return instance.Get(); }
    static float GetTime(TimerType _type);

    bool IsTimerGo(TimerType type) const;
    // Reads the expired flag and, when it is set, starts the timer.
    bool IsTimerGoAndActivate(TimerType type);
    void AcivateTimer(TimerType type);
    // The full duration while the timer is not running.
    float TimerLeft(TimerType type) const;
    void Create();

    // A later copy destroys its own object; the first instance keeps the timers.
    void Awake() override;
    void Update() override;

    // Back to the values at program start; the process-state reset calls it.
    static void Reset();

private:
    static inline Ref<Timers> instance;
};
