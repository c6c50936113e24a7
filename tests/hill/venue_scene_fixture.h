// A headless engine with a settings store and an empty venue-builder state, for the tests that
// build venues into a scene.
#pragma once

#include "engine/core/engine.h"
#include "engine/core/game_object.h"
#include "engine/core/scene_manager.h"
#include "foundation/scenes/scenes_numeration.h"
#include "foundation/settings/global_variables.h"
#include "hill/venue/hill_complex_manager.h"
#include "hill/venue/hill_opened.h"
#include "hill/build/hill_properties.h"
#include "tests/hill/hill_fixtures.h"
#include "tests/hill/venue_test_game.h"

#include <memory>

class VenueSceneTest : public StoredHillTest {
protected:
    void SetUp() override {
        StoredHillTest::SetUp();
        engine = std::make_unique<Engine>();
    }
    void TearDown() override {
        engine.reset();
        StoredHillTest::TearDown();
    }
    // Builds the venue as a play or creator scene would, by creating its builder.
    static HillComplexManager* BuildVenue() {
        return GameObject::Create(HillComplexManager::ObjectName)->AddComponent<HillComplexManager>();
    }
    void OpenPlayScene() {
        SceneManager::Register(ScenesNumeration::PlayScene, "Play", nullptr);
        SceneManager::LoadScene(ScenesNumeration::PlayScene);
        engine->RunFrame();
        ASSERT_TRUE(GlobalVariables::IsPlayScene());
    }
    static void SetHillsToLoadIndex(int index) {
        GlobalVariables::SetSettings(SettingsType::MODELS_TO_LOAD_QUANTITY, index);
    }

    std::unique_ptr<Engine> engine;
};
