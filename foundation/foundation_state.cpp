/*
 * Puts the process-wide state of the foundation back to its starting values by calling the Reset
 * of one holder after another. The hooks go first, then the games, player, scene, settings,
 * startup and timing holders. A holder is reset only if it is listed here, so a new one with
 * static state needs a Reset of its own and a line in this list.
 */
#include "foundation/foundation_state.h"

#include "foundation/games/competition_hooks.h"
#include "foundation/games/custom_tournament_conditions.h"
#include "foundation/games/game_data_manager.h"
#include "foundation/games/game_mode_manager.h"
#include "foundation/games/game_settings.h"
#include "foundation/games/match_hooks.h"
#include "foundation/games/service_hooks.h"
#include "foundation/player/flags_loader.h"
#include "foundation/player/list_loaded.h"
#include "foundation/player/profile_loaded.h"
#include "foundation/player/wallet_hooks.h"
#include "foundation/scenes/dialogs.h"
#include "foundation/scenes/fader.h"
#include "foundation/scenes/finder.h"
#include "foundation/scenes/manage_level.h"
#include "foundation/scenes/object_resource.h"
#include "foundation/scenes/scene_queue.h"
#include "foundation/settings/global_variables.h"
#include "foundation/startup/generic_singleton.h"
#include "foundation/startup/initial_loader.h"
#include "foundation/startup/input_control.h"
#include "foundation/startup/intro1.h"
#include "foundation/startup/intro2.h"
#include "foundation/timing/do_on_main_thread.h"
#include "foundation/timing/timers.h"

void ResetFoundationState() {
    // Installed competition hooks are dropped here, so an owner that replaced them must install
    // its own again after this call.
    CompetitionHooks::Reset();
    MatchHooks::Reset();
    ServiceHooks::Reset();
    WalletHooks::Reset();
    CurrentCustomTournament::Reset();
    GameDataManager::Reset();
    GameModeManager::Reset();
    GameSettings::Reset();
    FlagsLoader::Reset();
    ListLoaded::Reset();
    ProfileLoaded::Reset();
    Dialogs::Reset();
    Fader::Reset();
    Finder::Reset();
    ManageLevel::Reset();
    ObjectResource::Reset();
    SceneQueue::Reset();
    GlobalVariables::Reset();
    DontDestroy::Reset();
    InitialLoader::Reset();
    InputControl::Reset();
    Intro2::Reset();
    DoOnMainThread::Reset();
    Timers::Reset();
}
