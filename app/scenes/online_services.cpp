#include "app/scenes/scene_builders.h"

#include "foundation/games/service_hooks.h"
#include "foundation/scenes/scene_queue.h"
#include "online/gamedata/game_data_symchronized.h"
#include "online/sync/synchronization.h"

#include <utility>

namespace {

// Runs the request on "ServerCOM", so that it outlives the scene that asked; without the object
// nothing can be sent, and the request is over at once.
template <typename Request>
void StartOnServerCom(ServiceHooks::RequestStatus status, Request request) {
    Synchronization* synchronization = Synchronization::Find();
    if (!synchronization) {
        status(ServiceHooks::RequestEnded);
        return;
    }
    synchronization->StartCoroutine((synchronization->*request)(std::move(status)));
}

}  // namespace

void InstallOnlineServices() {
    ServiceHooks& hooks = ServiceHooks::Current();
    hooks.getGameData = [](ServiceHooks::RequestStatus status) {
        StartOnServerCom(std::move(status), &Synchronization::GetGameDataIE);
    };
    hooks.getAwardResources = [](ServiceHooks::RequestStatus status) {
        StartOnServerCom(std::move(status), &Synchronization::GetGameDataSIE);
    };
    // The tiles of the last game data, shown before this start's reply comes.
    SceneQueue::SetHook(SceneHook::RESTORE_TILE_DATA, [](int) { GameDataSymchronized::LoadExistingData(); });
    SceneQueue::SetHook(SceneHook::SERVER_REQUESTS, [](int) {
        if (Synchronization* synchronization = Synchronization::Find()) synchronization->StartRun();
    });
}
