// A headless engine with a settings store, an empty venue-builder state and the play scene's
// venue hooks, for the tests that build the current game's venue into a scene as the play and
// creator scenes do.
#pragma once

#include "app/scenes/scene_builders.h"
#include "engine/core/game_object.h"
#include "engine/core/scene_manager.h"
#include "foundation/scenes/scenes_numeration.h"
#include "foundation/settings/global_variables.h"
#include "hill/build/hill_properties.h"
#include "hill/venue/hill_complex_manager.h"
#include "hill/venue/hill_opened.h"
#include "hill/venue/venue_hooks.h"
#include "tests/support/store_fixture.h"
#include "tests/support/venue_test_game.h"

class VenueSceneTest : public EngineStoreTest {
protected:
    void SetUp() override {
        EngineStoreTest::SetUp();
        InstallVenueHooks();
    }
    void TearDown() override {
        EndTestGame();
        EngineStoreTest::TearDown();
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
};
