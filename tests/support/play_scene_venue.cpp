/*
 * Builds venues one after another in a single headless engine and tells how each build ended. The
 * constructor prepares the store, the settings and the play scene once. Each build then stores its
 * venue, plays one frame of a training game on it, reads the result and reopens the scene for the
 * next. The current store is process-wide, so two of these objects should not live at once.
 */
#include "tests/support/play_scene_venue.h"

#include "app/process_state.h"
#include "app/scenes/scene_builders.h"
#include "engine/core/engine.h"
#include "engine/core/game_object.h"
#include "engine/core/scene_manager.h"
#include "engine/store/store.h"
#include "foundation/scenes/manage_level.h"
#include "foundation/scenes/scenes_numeration.h"
#include "foundation/settings/global_variables.h"
#include "hill/file/hills_data.h"
#include "hill/venue/hill_complex_manager.h"
#include "hill/venue/hill_opened.h"
#include "tests/support/drawing_renderer.h"
#include "tests/support/log_capture.h"
#include "tests/support/venue_test_game.h"
#include "ui/dialogs/dialog_manager.h"

#include <random>
#include <string>

PlaySceneVenue::PlaySceneVenue()
    : folder(std::filesystem::temp_directory_path() / ("skijump-venue-" + std::to_string(std::random_device{}()))) {
    ResetProcessState();
    store = Store::Open(folder);
    Store::SetCurrent(store.get());
    engine = std::make_unique<Engine>();
    engine->AddModule<DrawingRenderer>();  // the decorations are built only where frames are drawn
    InstallVenueHooks();
    GameObject::Create(ManageLevel::ObjectName)->AddComponent<DialogManager>();
    GlobalVariables::SetSettings(SettingsType::TERRAIN_3D, 1);
    GlobalVariables::SetSettings(SettingsType::FOREST_COUNT_MAX, 6);
    GlobalVariables::SetSettings(SettingsType::RENDER_MODE, 2);
    GlobalVariables::SetSettings(SettingsType::MODELS_TO_LOAD_QUANTITY, 3);
    SceneManager::Register(ScenesNumeration::PlayScene, "Play", nullptr);
    SceneManager::LoadScene(ScenesNumeration::PlayScene);
    engine->RunFrame();
}

PlaySceneVenue::~PlaySceneVenue() {
    // The engine goes while its store still exists, and the folder goes last, once the store is
    // released.
    engine.reset();
    ResetProcessState();
    store.reset();
    std::filesystem::remove_all(folder);
}

PlaySceneVenue::Outcome PlaySceneVenue::Build(const HillComplexData& venue) {
    // Captures from before the venue is stored until the return, so an error logged at any step is
    // found below.
    LogCapture log;
    StoreVenue(venue);
    StartTestGame(GameMode::TRAINING,
                  HillsData::LoadHillProperties(DataModel::HillType::BUILT_IN, venue.CID, venue.HID_to_play, false));
    GameObject::Create(HillComplexManager::ObjectName)->AddComponent<HillComplexManager>();
    engine->RunFrame();
    // Read before the clean-up below takes the venue away.
    const bool played = !HillOpened::IsNull() && HillComplexManager::PlayedHill() != nullptr;
    // Left as the game leaves it: the play scene opened afresh takes everything the build made.
    EndTestGame();
    HillComplexManager::ClearComplex();
    SceneManager::LoadScene(ScenesNumeration::PlayScene);
    engine->RunFrame();
    if (played) return Outcome::PLAYED;
    // Reached only without a played hill: a build that logs the error dialog but still has its
    // hill counts as PLAYED.
    return log.Contains("DIALOG: ERROR") ? Outcome::ERROR_DIALOG : Outcome::NEITHER;
}
