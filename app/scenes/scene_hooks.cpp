/*
 * Binds the scene queue's hook slots to the systems that act on a scene change, such as game
 * modes, opponents, music, theme, layout, inventory and statistics. Registering runs none of them,
 * and the lambdas that need an object look it up when called, so one made later is still found.
 * Two callbacks outside the queue, the step sound of the game settings and the creator's music,
 * are set here too, which lets the foundation trigger sound through plain function slots.
 */
#include "app/scenes/scene_builders.h"

#include "competition/control/opponents_data.h"
#include "foundation/games/game_data_manager.h"
#include "foundation/games/game_mode_manager.h"
#include "foundation/games/game_settings.h"
#include "foundation/scenes/manage_level.h"
#include "foundation/scenes/scene_queue.h"
#include "foundation/settings/settings.h"
#include "hill/venue/hill_opened.h"
#include "online/gamedata/game_data_symchronized.h"
#include "presentation/sound/background_music.h"
#include "presentation/sound/jukebox.h"
#include "presentation/themes/theme_controller.h"
#include "profile/inventory/populate_inventory.h"
#include "profile/statistics/statistics_analyzer.h"
#include "ui/home/home_tiles.h"
#include "ui/layout/orientation.h"
#include "ui/widgets/notifications_manager.h"
#include "ui/widgets/utc_clock.h"

void RegisterSceneHooks() {
    SceneQueue::SetHook(SceneHook::CALL_ON_INTRO2_AND_HOME, [](int) { GameModeManager::CallOnIntro2AndHome(); });
    SceneQueue::SetHook(SceneHook::CALL_ON_HOME, [](int) {
        GameModeManager::CallOnHome();
        OpponentsData::CheckIfHasAnyListSelected();
    });
    SceneQueue::SetHook(SceneHook::CALL_ON_INTRO, [](int) {
        GameModeManager::CallOnIntro();
        OpponentsData::CreateDefaultList();
    });
    // `gmsds` is read when the hook runs, so the tiles follow the game data as it is then, not as
    // it was at registration.
    SceneQueue::SetHook(SceneHook::HOME_TILES, [](int) { HomeTiles::Rebuild(GameDataSymchronized::gmsds); });
    SceneQueue::SetHook(SceneHook::MUSIC_START, [](int) {
        Settings::SetAndStartMusic();
        // The home tracks are chosen after the settings have acted; without a music object the
        // choice is skipped and the settings call still stands.
        if (BGSoundScript* music = BGSoundScript::Instance()) music->ChangeTracksSet(BGSoundScript::HomeSet);
    });
    GameSettings::stepSound = [](bool up) {
        Jukebox::PlaySound(up ? SoundsLibrary::BTN_NEXT : SoundsLibrary::BTN_BACK);
    };
    ManageLevel::creatorMusic = [] {
        if (BGSoundScript* music = BGSoundScript::Instance()) music->ChangeTracksSet(BGSoundScript::CreatorSet);
    };
    SceneQueue::SetHook(SceneHook::MUSIC_STOP, [](int) { Settings::MuteAndStopMusic(); });
    SceneQueue::SetHook(SceneHook::CLEAR_BUILT_HILL, [](int) { HillOpened::ClearNullHill(); });
    SceneQueue::SetHook(SceneHook::THEME, [](int) { ThemeController::OnChangedScene(); });
    SceneQueue::SetHook(SceneHook::ORIENTATION_LAYOUT, [](int) { Orientation::SetOrientationPublicPass(); });
    SceneQueue::SetHook(SceneHook::CLOCK, [](int) { UTCClock::SceneChanged(); });
    // This hook and the quit hook pass the scene's number on; the others here ignore it.
    SceneQueue::SetHook(SceneHook::NOTIFICATION_DOTS,
                        [](int scene) { NotificationsManager::RefreshPermanentNotifications(scene); });
    SceneQueue::SetHook(SceneHook::INVENTORY_TEMPLATES, [](int) { PopulateInventory::PrefabCheck(); });
    SceneQueue::SetHook(SceneHook::INVENTORY_VIEW, [](int) {
        PopulateInventory::StartInventory(PopulateInventory::InventoryViewType::MY, nullptr);
    });
    SceneQueue::SetHook(SceneHook::STATISTICS_ON_HOME, [](int) {
        // The analyzer is a component of the helper object that `BuildManagers` makes; when none
        // is found the hook does nothing.
        if (StatisticsAnalyzer* analyzer = StatisticsAnalyzer::Find()) analyzer->RunOnHome();
    });
    SceneQueue::SetHook(SceneHook::STATISTICS_REFRESH, [](int) {
        if (StatisticsAnalyzer* analyzer = StatisticsAnalyzer::Find()) analyzer->RefreshStatsCall();
    });
    SceneQueue::SetHook(SceneHook::SCENE_QUIT, [](int scene) { GameDataManager::Instance().CallOnSceneQuit(scene); });
}
