// A headless engine with input and a phone-sized screen, and taps and drags fed through the input
// module, for the UI tests.
#pragma once

#include "engine/core/engine.h"
#include "engine/input/input.h"
#include "engine/platform/screen.h"
#include "engine/ui/canvas.h"
#include "engine/ui/ui_module.h"
#include "engine/ui/ui_node.h"

#include <gtest/gtest.h>

class UiTest : public ::testing::Test {
protected:
    UiTest() {
        engine.AddModule<InputModule>();
        UiModule::Get();
        Screen::SetSize(1080, 1920);
    }
    ~UiTest() override { Screen::SetSize(1080, 1920); }

    void Frame(int count = 1) { engine.RunFrames(count); }
    void Tap(glm::vec2 at) {
        Input::InjectTouch(0, TouchPhase::BEGAN, at);
        Frame();
        Input::InjectTouch(0, TouchPhase::ENDED, at);
        Frame(2);
    }
    // Presses at `from`, moves in `steps` frames to `to` and releases there.
    void Drag(glm::vec2 from, glm::vec2 to, int steps = 5) {
        Input::InjectTouch(0, TouchPhase::BEGAN, from);
        Frame();
        for (int i = 1; i <= steps; ++i) {
            Input::InjectTouch(0, TouchPhase::MOVED, glm::mix(from, to, float(i) / float(steps)));
            Frame();
        }
        Input::InjectTouch(0, TouchPhase::ENDED, to);
        Frame(2);
    }

    Engine engine;
};
