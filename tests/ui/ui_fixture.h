// A headless engine with the settings store, the input module and the UI toolkit on a portrait
// 1080x1920 screen: what every test of a screen part starts from.
#pragma once

#include "engine/input/input.h"
#include "engine/platform/screen.h"
#include "engine/ui/ui_module.h"
#include "tests/support/store_fixture.h"

class UiTest : public EngineStoreTest {
protected:
    void SetUp() override {
        EngineStoreTest::SetUp();
        engine->AddModule<InputModule>();
        UiModule::Get();
        Screen::SetSize(1080, 1920);
    }
};
