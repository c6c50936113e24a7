// A headless engine with a settings store, an empty venue-builder state and the play scene's
// venue hooks, for the tests that build venues into a scene.
#pragma once

#include "app/scenes/scene_builders.h"
#include "engine/core/engine.h"
#include "engine/core/game_object.h"
#include "engine/core/scene_manager.h"
#include "foundation/scenes/scenes_numeration.h"
#include "foundation/settings/global_variables.h"
#include "hill/venue/hill_complex_manager.h"
#include "hill/venue/hill_opened.h"
#include "hill/venue/venue_hooks.h"
#include "hill/build/hill_properties.h"
#include "tests/hill/hill_fixtures.h"
#include "tests/hill/venue_test_game.h"

#include <memory>

class VenueSceneTest : public StoredHillTest {
protected:
    void SetUp() override {
        StoredHillTest::SetUp();
        engine = std::make_unique<Engine>();
        ResetVenueState();
        InstallVenueHooks();
    }
    void TearDown() override {
        EndTestGame();
        ResetVenueState();
        engine.reset();
        StoredHillTest::TearDown();
    }
    static void ResetVenueState() {
        HillOpened::current_complex.reset();
        HillOpened::ClearNullHill();
        HillOpened::hcm = nullptr;
        HillOpened::currentHPGenerated = nullptr;
        HillComplexManager::HillComplex = nullptr;
        HillComplexManager::HillComplexModels = nullptr;
        HillComplexManager::terrainObject = nullptr;
        HillComplexManager::playerObject = nullptr;
        HillComplexManager::weatherObject = nullptr;
        VenueHooks::Reset();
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
