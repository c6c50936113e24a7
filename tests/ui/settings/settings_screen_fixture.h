// The settings scene built the way the game builds it (the canvas, the row templates and the
// screen's component), loaded as scene 9 in a headless engine, with helpers that press its rows.
#pragma once

#include "engine/core/game_object.h"
#include "engine/core/scene_manager.h"
#include "engine/core/templates.h"
#include "engine/ui/button.h"
#include "engine/ui/text.h"
#include "foundation/scenes/scenes_numeration.h"
#include "tests/ui/ui_fixture.h"
#include "ui/settings/settings_screen.h"
#include "ui/settings/settings_templates.h"

#include <string>
#include <vector>

inline void LoadSettingsScene(Engine& engine) {
    SettingsTemplates::Register();
    SceneManager::Register(ScenesNumeration::SettingsScene, "SettingsScene", [](Scene&) {
        SettingsTemplates::BuildCanvas();
        GameObject::Create("Settings")->AddComponent<SettingsScreen>();
    });
    SceneManager::LoadScene(ScenesNumeration::SettingsScene);
    engine.RunFrames(2);
}

class SettingsScreenTest : public UiTest {
protected:
    void SetUp() override {
        UiTest::SetUp();
        LoadSettingsScene(*engine);
    }
    void TearDown() override {
        Templates::Clear();
        UiTest::TearDown();
    }

    static GameObject* Row(const std::string& title) { return GameObject::Find(title); }
    static std::vector<Button*> Buttons(const std::string& title) {
        GameObject* row = Row(title);
        return row ? row->GetComponentsInChildren<Button>(true) : std::vector<Button*>{};
    }
    // The row's value label as the player reads it.
    static std::string Shown(const std::string& title) {
        GameObject* row = Row(title);
        GameObject* value = row ? row->transform.Children().front()->Owner().FindChild("Value") : nullptr;
        return value ? value->GetComponent<Text>()->GetText() : "";
    }
    void Press(const std::string& title, int button = 0) {
        Buttons(title).at(static_cast<size_t>(button))->onClick.Invoke();
        engine->RunFrame();
    }
};
