// Intro0: the splash of scene 0. It shows "LOADING:.." and loads the first start-up scene 20
// frames later, directly (no fade).
#pragma once

#include "engine/core/component.h"

class Intro0 : public Component {
public:
    static constexpr int FramesBeforeNextScene = 20;

    void Start() override;
    void Update() override;

private:
    bool called = false;
};
