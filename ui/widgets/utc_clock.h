// UTCClock: a clock text with the current UTC time, shown while the player has switched it on
// (CLOCK_UTC). The last clock created is the one that shows it; the scene queue re-reads the
// setting after every load.
#pragma once

#include "engine/core/component.h"
#include "engine/core/object.h"

#include <ctime>
#include <string>

class Text;

class UTCClock : public Component {
public:
    static inline Ref<Text> T;
    static inline bool isOn = true;

    void Awake() override;
    void Start() override { SceneChanged(); }
    void Update() override;

    static void SceneChanged();
    // "HH:mm:ss [UTC]".
    static std::string Format(std::time_t now);
    static void Reset() {
        T = {};
        isOn = true;
    }
};
