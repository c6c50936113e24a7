/*
 * Runs the first start-up scene as a chain of delayed steps and callbacks: stored settings are
 * brought up to date, then the session values and the profile, then validation, registration and a
 * wait for confirmation. Guard keys in the store keep the defaults and migrations from running
 * twice. The chain leaves for the next scene either through PlayOffline, when no verification hook
 * is installed, or through Registered, when the account is confirmed. Callbacks hold a Ref to the
 * component and do nothing for it once it has gone.
 */
#include "foundation/startup/intro1.h"

#include "engine/core/game_object.h"
#include "engine/core/log.h"
#include "engine/core/scene_manager.h"
#include "engine/platform/application.h"
#include "engine/platform/screen.h"
#include "engine/store/store.h"
#include "foundation/games/service_hooks.h"
#include "foundation/player/accumulated_coins.h"
#include "foundation/player/player_properties.h"
#include "foundation/player/player_properties_backup.h"
#include "foundation/player/profile_loaded.h"
#include "foundation/player/wallet_hooks.h"
#include "foundation/scenes/scenes_numeration.h"
#include "foundation/settings/global_variables.h"
#include "foundation/settings/settings.h"
#include "foundation/startup/canvas_init_manager.h"
#include "foundation/timing/extensions.h"
#include "hill/file/hills_data.h"

#include <random>

namespace {

Store& S() { return Store::Current(); }

// What the screens of a fresh start open with: the first page of the home pager, the first tab
// of the asset store's and the tournaments' tab bars, and an empty asset upload description.
constexpr const char* HomePagerKey = "LAST_SELECTED_POSITIONT0";
constexpr const char* AssetStoreTabKey = "GENERICSECTIONPICKERASSET_STORE_VIEW";
constexpr const char* TournamentsTabKey = "GENERICSECTIONPICKERTOURNAMENTS_VIEW";
constexpr const char* AssetUploadDescriptionKey = "ifdescassetstoreupload";

void Set(SettingsType type, int value) { GlobalVariables::SetSettings(type, value); }

// A guard key read and set directly.
bool FirstTime(const char* key) {
    // The guard counts as unused while it reads 0. It is set before the caller does its work, so
    // work that is interrupted is not repeated at the next start.
    if (S().GetInt(key) != 0) return false;
    S().SetInt(key, 1);
    return true;
}

Extensions* Ext() {
    GameObject* holder = GameObject::Find(Extensions::ObjectName);
    return holder ? holder->GetComponent<Extensions>() : nullptr;
}

std::string NewUserId(bool cleanStart) {
    std::string t = GlobalVariables::GetCurrentTimeUTC();
    std::string d = Application::DeviceUniqueIdentifier();
    std::string uid = d;
    // A clean start gets the device id, a six-digit random number and the time, joined by
    // underscores: id D and number 123456 give "D_123456_" and then the time, with spaces
    // replaced. Otherwise the device id is used unchanged. The registration date and device id are
    // stored here, but storing the returned id is left to the caller.
    if (cleanStart) {
        static std::mt19937 source{std::random_device{}()};
        uid = d + "_" + std::to_string(std::uniform_int_distribution<int>(111111, 999998)(source)) + "_" + t;
        for (char& c : uid)
            if (c == ' ') c = '_';
    }
    GlobalVariables::SetRegistrationDate(t);
    GlobalVariables::SetDeviceUID(d);
    return uid;
}

}  // namespace

// Asking also uses up the answer: "0.9.2-2" sets the key "OnUpdate0.9.2-2", and the next call with
// that text returns false.
bool Intro1::CheckIfIsUpdate(std::string_view ver) { return FirstTime(("OnUpdate" + std::string(ver)).c_str()); }

bool Intro1::IsCleanStart() { return S().GetInt("IS_CLEAN_START") == 1; }

void Intro1::LoadNextScene() { SceneManager::LoadScene(ScenesNumeration::Intro2); }

void Intro1::PlayOffline() {
    // Set before the load, so the flag is in place when the next scene starts.
    GlobalVariables::SetOffline(true);
    LoadNextScene();
}

void Intro1::Awake() {
    if (CheckIfIsUpdate("0.9.2inAwake")) Set(SettingsType::DARK_MODE, 1);
}

void Intro1::Start() {
    CanvasInitManager::SetMain("LOADING.:.");
    Ref<Intro1> self(this);
    auto step = [self] {
        // Static, so the settings are applied even if the component has gone by then; only Step2
        // needs it alive.
        SetInitialProperties();
        if (Intro1* intro = self.Get())
            intro->Invoke("Step2", 0.25f, [self] {
                if (Intro1* i = self.Get()) i->Step2();
            });
    };
    if (Extensions* ext = Ext()) {
        ext->ActionDelayedFrame(step, 2);
    } else {
        // Without the extension object there is nothing to delay the step, so it runs at once and
        // start-up still continues.
        step();
    }
}

void Intro1::SetInitialProperties() {
    using T = SettingsType;
    if (FirstTime("AfterFirstRun")) {
        Set(T::MUSIC_ON, 1);
        Set(T::SFX_ON, 1);
        Set(T::HINTS_ON, 1);
        Set(T::VIBRATIONS_ON, 1);
        S().SetFloat("AVG_FRAMERATE", -1.0f);
        // Must stay ahead of the user id step below, which reads this flag through IsCleanStart in
        // the same run.
        S().SetInt("IS_CLEAN_START", 1);
        GlobalVariables::SetTutorialSession(true);
    }
    if (FirstTime("OnUpdate0.7.6x3")) {
        AccumulatedCoins::SetCoinsAccumulatedOnStart();
        Set(T::SCREEN_ORIENTATION, 2);
        Set(T::DARK_MODE, 1);
        Set(T::CPU_DIFFICULTY, 2);
        S().SetFloat("CREATORTESTcurrentWindValue", 2.5f);
        S().SetFloat("TRAININGcurrentWindValue", 2.5f);
    }
    // The guard is tested first and so is used up even when the stored id is kept. An id of five
    // or more characters stays; a shorter or empty one is replaced.
    if (FirstTime("OnUpdate0.7.8") && GlobalVariables::GetUIDR().size() <= 4)
        GlobalVariables::SetUIDR(NewUserId(IsCleanStart()));
    // The result is not needed; the call only marks this version as seen.
    CheckIfIsUpdate("0.9.2-2");
    if (CheckIfIsUpdate("0.9.8-6"))
        Set(T::FPS_LOCK, Settings::GetFpsIndex(Settings::FindClosestFps(Screen::RefreshRate(), true)));
    if (CheckIfIsUpdate("0.9.9-SET11")) {
        SkiJumperProfile& own = ProfileLoaded::Get();
        if (!own.playerProps) own.playerProps.emplace();
        own.playerProps->skis = PlayerProperties::GetPlayerLevel(Level::SKIS);
        own.playerProps->suit = PlayerProperties::GetPlayerLevel(Level::SUIT);
        own.playerProps->equi = PlayerProperties::GetPlayerLevel(Level::EQUIPMENT);
        own.playerProps->stab = PlayerProperties::GetPlayerLevel(Level::STABILITY);
        ProfileLoaded::SaveSkiJumper(0, 0);
        Set(T::GRAPHICS_AUTO_ADJUST, 0);
        Set(T::CROWD_SOUND, 1);
        // These options are stored as indices, so size minus one picks the last entry: with four
        // entries, 3. The two maximum counts below work the same way.
        Set(T::COMBO_ENV, static_cast<int>(Settings::comboEnv().size()) - 1);
        Set(T::QUALITY_LEVEL, 1);
        Set(T::FOREST_COUNT_MAX, static_cast<int>(Settings::forestCountMax.size()) - 1);
        Set(T::FREEOBJECTS_COUNT_MAX, static_cast<int>(Settings::freeObjectsCountMax.size()) - 1);
        Set(T::MODELS_QUALITY, 4);
        Set(T::MODELS_UNUSED_QUALITY, 2);
        Set(T::SHADOWS_TYPE, 1);
        Set(T::SHADOWS_QUALITY, 4);
        Set(T::V_SYNC, 1);
        // The setting holds an index, not a distance, so 100 is converted first.
        Set(T::RENDER_DISTANCE, Settings::GetRenderDistIndex(100));
        Set(T::FOG_DISTANCE, Settings::GetRenderDistIndex(100));
        Set(T::CLOCK_UTC, 1);
        Set(T::PLAYER_TRAILS, 1);
        Set(T::BACKGROUND_QUALITY, 1);
        Set(T::SHADOWS_CASCADES, 3);
        if (ProfileLoaded::Get().MSP.nation == DataModel::Countries::POLAND) Set(T::LANGUAGE, 1);
        S().SetInt("MiniChatLayout", 1);
        S().SetFloat("MRMToolValue", 1.0f);
        S().SetFloat("MRMToolRadius", 15.0f);
        // Mobile platforms get the fixed index 3, others the last but one: with six entries, 4.
        Set(T::COMBO_GRA, GlobalVariables::isMobilePlatform() ? 3 : static_cast<int>(Settings::comboGra().size()) - 2);
        Settings::RefreshCombos();
    }
    if (CheckIfIsUpdate("0.9.9-SET.1")) GlobalVariables::RecordFix_Clear();
    // Has its own guard, so it also runs on an installation that passed the larger block above in
    // an earlier run.
    if (CheckIfIsUpdate("0.1-SET.1")) Settings::RefreshCombos();
}

void Intro1::Step2() {
    // The refresh runs on the persistent extension object, so it outlives this scene.
    if (Extensions* ext = Ext()) HillsData::VerifyDataIntegration(*ext, progress);
    S().SetInt("PLAY_SESSION_COUNT", S().GetInt("PLAY_SESSION_COUNT") + 1);
    // From here down to the upload description the stored values are written at each start without
    // a guard, overwriting what the last session left.
    GlobalVariables::SetSettings(SettingsType::SKIP_UPDATE_DURING_RUNTIME, 0);
    S().SetInt("SKIP_UPDATES_THIS_RUN", 0);
    S().SetInt(HomePagerKey, 1);
    S().SetInt("WasInHomeScene", 1);
    GlobalVariables::RefreshSettings(SettingsType::SCREEN_ORIENTATION);
    S().SetInt(AssetStoreTabKey, 1);
    S().SetInt(TournamentsTabKey, 1);
    S().SetString(AssetUploadDescriptionKey, "");
    // Loaded after the migrations, which save the profile themselves, and before validation and
    // registration begin.
    ProfileLoaded::LoadSkiJumper(0, ProfileLoaded::defaultProfileID, true);
    Ref<Intro1> self(this);
    Invoke("StartValidation", 0.25f, [self] {
        if (Intro1* intro = self.Get()) intro->StartValidation();
    });
}

void Intro1::StartValidation() {
    const ServiceHooks& hooks = ServiceHooks::Current();
    // This one hook decides between online and offline. The registration hooks further on are
    // called without such a test, so whoever installs this one must install those as well.
    if (!hooks.verifyAtStart) {
        Log::Info("NO ONLINE SERVICES: PLAYING OFFLINE");
        PlayOffline();
        return;
    }
    Ref<Intro1> self(this);
    hooks.verifyAtStart([self] {
        if (Intro1* intro = self.Get()) intro->StartRegistration();
    });
}

void Intro1::StartRegistration() {
    // A retry after a timeout comes through here again. The guard keeps the backup from the first
    // attempt instead of overwriting it with later values, and it is set only after the save has
    // returned.
    if (S().GetInt("OnStartRegistration") == 0) {
        PlayerPropertiesBackup::SaveValuesBeforeRegistration();
        S().SetInt("OnStartRegistration", 1);
    }
    Ref<Intro1> self(this);
    ServiceHooks::Current().registerAccount([self] {
        if (Intro1* intro = self.Get()) intro->StartCoroutine(intro->WaitForRegistration());
    });
}

Routine Intro1::WaitForRegistration() {
    Log::Info("WaitForRegistration start");
    // With a 2 second poll and a 30 second limit, waited takes the values 0, 2 and so on to 28,
    // which makes 15 passes. Each asks the wallet first and then tests the registration, so a
    // reply that arrives during the wait is seen by the next pass.
    for (double waited = 0; waited < RegistrationWaitLimitSeconds; waited += RegistrationPollSeconds) {
        WalletHooks::Current().getCoins();
        if (Registered()) co_return;
        co_await WaitForSeconds(RegistrationPollSeconds);
    }
    // Catches a reply that came during the last wait, after the loop's final test.
    if (Registered()) co_return;
    Log::Warning("WaitForRegistration ran out");
    Ref<Intro1> self(this);
    // The callback given here starts the registration again, and with it a new wait of full
    // length.
    ServiceHooks::Current().registrationWaitEnded([self] {
        if (Intro1* intro = self.Get()) intro->StartRegistration();
    });
}

// More than a query: on success it stores the flag and loads the next scene, so the caller must
// stop as soon as it returns true.
bool Intro1::Registered() {
    const bool registered = ServiceHooks::Current().isRegisteredUser();
    Log::Info(std::string("WaitForRegistration run: ") + (registered ? "True" : "False"));
    if (!registered) return false;
    S().SetInt("IsRegisteredUser", 1);
    Log::Info("RegistrationAccepted ");
    LoadNextScene();
    Log::Info("WaitForRegistration end");
    return true;
}
