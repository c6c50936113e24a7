// The real creator scene over a light home scene: the game's scenes registered as the game
// registers them, the home scene swapped for one holding only the scene controller, and creator
// venues stored from the built-in ones.
#pragma once

#include "app/scenes/register_scenes.h"
#include "creator/manager/hill_creator_live_view_manager.h"
#include "creator/manager/hill_creator_manager.h"
#include "creator/registry/hill_creator_variables_storage.h"
#include "engine/audio/audio_module.h"
#include "engine/core/game_object.h"
#include "engine/core/scene_manager.h"
#include "engine/input/input.h"
#include "engine/physics2d/physics2d_world.h"
#include "engine/render/camera.h"
#include "engine/render/renderer.h"
#include "engine/ui/ui_module.h"
#include "foundation/games/game_mode_manager.h"
#include "foundation/scenes/manage_level.h"
#include "foundation/scenes/scenes_numeration.h"
#include "hill/store/hill_loader_xml.h"
#include "tests/support/loop_scenes.h"
#include "tests/support/venue_test_game.h"

#include <gtest/gtest.h>

class CreatorSceneTest : public LoopSceneTest {
protected:
    void SetUp() override {
        LoopSceneTest::SetUp();
        engine->AddModule<InputModule>();
        AddRenderer();
        engine->AddModule<Physics2DWorld>();
        engine->AddModule<AudioModule>(AudioOutput::NONE);
        UiModule::Get();
        RegisterScenes();
        RegisterLoopScenes({ScenesNumeration::HomeScene, ScenesNumeration::CreatorAllView});
        CreatePersistentExtensions();
        LoadScene(ScenesNumeration::HomeScene);
    }

    // No picture by default; a test that looks at the screens draws them.
    virtual void AddRenderer() { engine->AddModule<NullRenderer>(); }

    // A creator venue made from the built-in venue `builtIn`; its CID.
    static int StoreCreatorVenue(int builtIn) {
        std::optional<HillComplexData> venue = ReadBuiltInVenue(builtIn);
        EXPECT_TRUE(venue);
        return HillLoaderXml::AddComplex(*venue, DataModel::HillType::CREATOR);
    }
    void OpenInCreator(int cid, int hid) {
        GameModeManager::StartGame(GameMode::CREATOR_MODE, DataModel::HillType::CREATOR, cid, hid);
        ManageLevel::Find()->LoadHillCreator();
        RunUntilCreator();
    }
    void RunUntilCreator() {
        RunUntilScene(ScenesNumeration::CreatorScene);
        // The fader's frames and the delayed camera restore.
        for (int i = 0; i < 5; ++i) engine->RunFrame();
    }
    static HillCreatorManager* Controller() {
        GameObject* creator = GameObject::Find(HillCreatorObjectName);
        return creator ? creator->GetComponent<HillCreatorManager>() : nullptr;
    }
};
