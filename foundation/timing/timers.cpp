/*
 * Keeps the timers in a static map and steps the running ones from the one live instance. Awake
 * settles which instance that is and fills the map through Create. Queries and starts look types
 * up with at(), which throws std::out_of_range until Create has run.
 */
#include "foundation/timing/timers.h"

#include "engine/core/game_object.h"
#include "engine/core/time.h"

float Timers::GetTime(TimerType _type) {
    switch (_type) {
    case TimerType::SECONDS_30: return 30;
    case TimerType::MINUTES_5: return 300;
    case TimerType::MINUTES_15: return 900;
    case TimerType::SEND_CHAT_MESSAGE: return 5;
    case TimerType::REFRESH_CHAT: return 5;
    case TimerType::CHAT_NOTIFICATION: return 7;
    case TimerType::KVR_CUP_RESULTS: return 2;
    }
    return 900;
}

void Timers::Awake() {
    // An instance already marked for destruction does not count, so a new one can take over from
    // it.
    if (Timers* live = instance.Get(); live && live != this && !live->IsDestroyRequested()) {
        Destroy(&GetGameObject());
        return;
    }
    instance = this;
    DontDestroyOnLoad(&GetGameObject());
    Create();
}

void Timers::Create() {
    timers.clear();
    // Numbers 0 to 6 are cast to the enum, so its values must stay gapless from 0 and match
    // timersCountDefault.
    for (int k = 0; k < timersCountDefault; ++k) {
        auto type = static_cast<TimerType>(k);
        timers[type] = SingleTimer(type, GetTime(type));
    }
    timersCount = timersCountDefault;
}

bool Timers::IsTimerGo(TimerType type) const { return timers.at(type).Go; }

bool Timers::IsTimerGoAndActivate(TimerType type) {
    bool go = IsTimerGo(type);
    if (go) AcivateTimer(type);
    return go;
}

void Timers::AcivateTimer(TimerType type) { timers.at(type).AcivateTimer(); }

float Timers::TimerLeft(TimerType type) const { return timers.at(type).HowMuchLeft(); }

void Timers::Update() {
    // A duplicate must not advance the shared map a second time in the same frame.
    if (instance.Get() != this) return;
    float dt = Time::DeltaTime();
    for (int k = 0; k < timersCount; ++k) {
        SingleTimer& t = timers.at(static_cast<TimerType>(k));
        if (t.timerActive) t.AdvanceTimer(dt);
    }
}

void Timers::Reset() {
    timers.clear();
    timersCount = 0;
    instance = {};
}
