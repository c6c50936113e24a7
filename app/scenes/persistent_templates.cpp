#include "app/scenes/scene_builders.h"

#include "competition/control/opponents_data.h"
#include "competition/control/result_manager.h"
#include "competition/control/scores_generator.h"
#include "engine/audio/audio_source.h"
#include "engine/core/game_object.h"
#include "engine/core/templates.h"
#include "engine/ui/ui_node.h"
#include "foundation/scenes/scene_queue.h"
#include "foundation/startup/generic_singleton.h"
#include "foundation/startup/initial_loader_object.h"
#include "foundation/timing/extensions.h"
#include "foundation/timing/timers.h"
#include "hill/mesh/mesh_generator.h"
#include "online/account/communication_manager.h"
#include "online/account/server_communication.h"
#include "online/account/transaction_manager.h"
#include "online/inventory/requests_php.h"
#include "online/sync/synchronization.h"
#include "online/validation/validation_manager.h"
#include "online/validation/validation_window_template.h"
#include "presentation/sound/background_music.h"
#include "presentation/sound/sfx_sounds.h"
#include "presentation/sound/sound_player.h"
#include "profile/adverts/rewarded_ads.h"
#include "profile/screen/profile_screen_template.h"
#include "ui/dialogs/dialog_template.h"
#include "ui/layout/orientation.h"
#include "ui/loading/loading_screen_template.h"
#include "ui/tutorial/hints_manager.h"
#include "ui/widgets/countdown.h"
#include "ui/windows/custom_window_template.h"

namespace {

using Kind = InitialLoaderObject::Type;

// A service object as the loader makes it: named like a fresh template copy, marked with its
// kind, kept across scene changes by its own single-instance component or by a keeper of its own.
GameObject* Service(GameObject* parent, const char* name, Kind kind) {
    GameObject* object = GameObject::Create(std::string(name) + "(Clone)", parent);
    object->AddComponent<InitialLoaderObject>(kind);
    return object;
}

void Register(const char* path, const char* name, Kind kind, void (*fill)(GameObject&)) {
    Templates::Register(path, [name, kind, fill](GameObject* parent) {
        GameObject* object = Service(parent, name, kind);
        fill(*object);
        return object;
    });
}

template <typename Keeper>
void Keep(GameObject& object) {
    object.AddComponent<Keeper>();
}

}  // namespace

void RegisterPersistentTemplates() {
    // Four interface voices let a click ring under a notification; a fifth sound at once is dropped.
    Register("Required/UISounds", "UISounds", Kind::UI_SOUNDS, [](GameObject& o) {
        Keep<KeepAlive>(o);
        for (int voice = 0; voice < 4; ++voice) o.AddComponent<AudioSource>();
        // The player last: a second one takes its object away at once.
        o.AddComponent<SFXSounds>();
        o.AddComponent<SoundPlayer>();
    });
    Register("Required/GameMusic", "GameMusic", Kind::GAME_MUSIC, [](GameObject& o) {
        Keep<KeepAlive2>(o);
        o.AddComponent<AudioSource>();
        o.AddComponent<BGSoundScript>();
    });
    Register("Required/AdManager", "AdManager", Kind::AD_MANAGER, [](GameObject& o) {
        Keep<KeepAlive3>(o);
        o.AddComponent<RewardedAds>();
    });
    // A full-screen rectangle whose size the layout service watches.
    Register("Required/CanvasOrientationCheck", Orientation::ObjectName, Kind::CV_OR_CH, [](GameObject& o) {
        Keep<KeepAlive4>(o);
        UiNode::Canvas("Rect", -1, &o).Object()->AddComponent<Orientation>();
    });
    Register("Required/ServerCOM", Synchronization::ObjectName, Kind::SERVER_COM, [](GameObject& o) {
        Keep<KeepAlive5>(o);
        o.AddComponent<Synchronization>();
        o.AddComponent<ServerCommunication>();
        o.AddComponent<TransactionManager>();
        o.AddComponent<CommunicationManager>();
        o.AddComponent<RequestsPHP>();
    });
    Register("Required/CanvasValidation", ValidationManager::CanvasName, Kind::CV_VALIDATION, [](GameObject& o) {
        Keep<DoNotDestroyValidation>(o);
        MakeValidationCanvas(o);
    });
    Register("Required/CanvasTimer", Countdown::CanvasName, Kind::CV_TIMER, [](GameObject& o) {
        Keep<KeepAlive6>(o);
        Countdown::Build(o);
    });
    Register("Required/InternetConnectionTimer", Timers::ObjectName, Kind::ICT,
             [](GameObject& o) { o.AddComponent<Timers>(); });
    // The scene controller object holds the scene history and runs the per-scene hooks.
    Register("Required/SceneController", "SceneController", Kind::SCENE_CONTR,
             [](GameObject& o) { o.AddComponent<SceneQueue>(); });
    Register("Required/ExtensionObject", Extensions::ObjectName, Kind::EXT_OBJ, [](GameObject& o) {
        Keep<KeepAlive7>(o);
        o.AddComponent<Extensions>();
        o.AddComponent<MeshGenerator>();
    });
    Register("Required/CameraHolder", "CameraHolder", Kind::CAM_HOLD, Keep<DontDestroy>);
    // This build has no Steam inventory: should its entry ever be switched on, the object removes
    // itself.
    Register("Required/SteamInventoryManagerObject", "SteamInventoryManagerObject", Kind::STEAM,
             [](GameObject& o) { o.AddComponent<DestroySteam>(); });
    Register(HintsManager::TemplatePath, HintsManager::ObjectName, Kind::HINTS, [](GameObject& o) {
        Keep<KeepAlive8>(o);
        HintsManager::Install(o);
    });

    Templates::Register("Prefabs/CanvasDialog", BuildDialogTemplate);
    Templates::Register(ValidationManager::TemplatePath, BuildValidationWindowTemplate);
    RegisterWindowTemplates();
    ProfileScreenTemplate::Register();
    // Shared scene templates: the scores manager holds the competition's results parts, the
    // loading screen covers a change to the play scene.
    Templates::Register("Prefabs/ScoresManager", [](GameObject* parent) {
        GameObject* object = GameObject::Create("ScoresManager(Clone)", parent);
        object->AddComponent<ResultManager>();
        object->AddComponent<OpponentsData>();
        object->AddComponent<ScoresGenerator>();
        return object;
    });
    Templates::Register("Prefabs/Screen/CanvasLoadingScreen", BuildLoadingScreen);
}
