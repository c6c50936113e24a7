/*
 * Runs the second start-up scene as one coroutine that waits for data, loads the flags and then
 * either advances by itself or leaves the name prompt open. Requests report their end through
 * shared flags that the coroutine polls once per frame. When the prompt is open the coroutine is
 * finished, and a press of the advance button saves the profile and calls Advance instead. Panels
 * are shown and hidden through their scale, which also serves as the record of whether the prompt
 * is open.
 */
#include "foundation/startup/intro2.h"

#include "engine/core/game_object.h"
#include "engine/core/log.h"
#include "engine/core/transform.h"
#include "engine/store/store.h"
#include "engine/ui/button.h"
#include "foundation/games/service_hooks.h"
#include "foundation/player/flags_loader.h"
#include "foundation/player/profile_loaded.h"
#include "foundation/scenes/manage_level.h"
#include "foundation/settings/global_variables.h"
#include "foundation/settings/settings.h"
#include "foundation/startup/canvas_init_manager.h"
#include "hill/store/built_in_hills_refresh.h"

#include <exception>
#include <memory>

namespace {

GameObject* FirstChildOf(const char* name) {
    GameObject* parent = GameObject::Find(name);
    if (!parent || parent->transform.Children().empty()) return nullptr;
    return &parent->transform.Children().front()->Owner();
}

// Changes only the scale and leaves the object active. PromptShown reads the result back. A null
// panel is accepted, so callers can pass a lookup straight in.
void SetShown(GameObject* panel, bool shown) {
    if (panel) panel->transform.SetLocalScale(glm::vec3(shown ? 1.0f : 0.0f));
}

// Both the coroutine and the callback own the flag, so a late report still has a valid target
// after the coroutine has gone. Statuses other than RequestEnded are ignored.
ServiceHooks::RequestStatus SetsWhenEnded(std::shared_ptr<bool> ended) {
    return [ended = std::move(ended)](int status) {
        if (status == ServiceHooks::RequestEnded) *ended = true;
    };
}

}  // namespace

GameObject* Intro2::LoadingPanel() const { return FirstChildOf("CanvasInit"); }
GameObject* Intro2::Prompt() const { return FirstChildOf("CanvasIntro"); }

bool Intro2::PromptShown() const {
    GameObject* prompt = Prompt();
    // The exact comparison works because SetShown writes exactly 1 or 0; a panel at scale 0.5
    // would count as not shown.
    return prompt && prompt->transform.LocalScale().x == 1.0f;
}

void Intro2::Awake() {
    SetShown(LoadingPanel(), false);
    SetShown(Prompt(), false);
    SetShown(GameObject::Find("AdvanceIntroButton"), false);
}

void Intro2::Start() {
    CanvasInitManager::SetMain("LOADING..:");
    StartCoroutine(Sync());
}

Routine Intro2::Sync() {
    Log::Info("Sync() START");
    // A request that cannot start never ends, and the scene stays here, as it would while a server
    // keeps it waiting.
    auto dataEnded = std::make_shared<bool>(false);
    try {
        ServiceHooks::Current().getGameData(SetsWhenEnded(dataEnded));
    } catch (const std::exception& e) {
        Log::Error(std::string("Sync() ERROR ") + e.what());
    }
    // Checked from the next frame on, after this scene's hooks have ended the previous game; going
    // on before them would end the game started from here with it. (No WaitUntil: GCC 12 destroys
    // a lambda made inside a co_await expression twice, and this one holds a shared flag.)
    do {
        co_await NextFrame();
    } while (!*dataEnded);
    Log::Info("Sync() STATUS END");
    int sr = Store::Current().GetInt("SR_ID");
    int dr = Store::Current().GetInt("DR_ID");
    Log::Info("Sync() SRIDIK: " + std::to_string(sr) + " : " + std::to_string(dr));
    // Fetches only when SR_ID is ahead: 7 against 5 downloads, 7 against 7 goes straight on.
    if (sr > dr) {
        Log::Info("Sync() SRIDIK SYNC R START POBIERAM DANE Z SERWERA");
        SetShown(LoadingPanel(), true);
        if (CanvasInitManager* canvas = CanvasInitManager::Find())
            canvas->CallOperation(CanvasInitManager::RunDownloadDots);
        CanvasInitManager::SetDesc("SYNC...");
        auto awardsEnded = std::make_shared<bool>(false);
        try {
            ServiceHooks::Current().getAwardResources(SetsWhenEnded(awardsEnded));
        } catch (const std::exception& e) {
            Log::Error(std::string("Sync() R ERROR ") + e.what());
            CanvasInitManager::SetDesc("SYNC ERROR...");
        }
        while (!*awardsEnded) co_await NextFrame();
        Log::Info("Sync() SUCCEDED? ");
        co_await WaitForSeconds(4);
        Log::Info("Sync() STATUS END");
    }
    // The modes started from here read the built-in venues, so their refresh must be done.
    while (BuiltInHillsRefresh::IsRunning()) co_await NextFrame();
    Log::Info("Sync() SYNC X1");
    // A failure to load the flags is logged and does not stop the start-up.
    try {
        FlagsLoader::Load();
    } catch (const std::exception& e) {
        Log::Error(std::string("FLAGS LOADING ERROR ") + e.what());
    }
    Log::Info("Sync() NAME CHECK NOW");
    // Fills in the preset name before the prompt is considered. The next condition tests
    // SJP_default again, so the prompt is skipped only if the name has arrived there. In a scene
    // without a prompt, a nameless player goes on too.
    if (ProfileLoaded::SJP_default.MSP.name.empty() && !nameWhenAsked.empty()) {
        ProfileLoaded::Get().MSP.name = nameWhenAsked;
        ProfileLoaded::SaveSkiJumper(0, ProfileLoaded::defaultProfileID);
    }
    if (ProfileLoaded::SJP_default.MSP.name.empty() && Prompt()) {
        Log::Warning("Sync() INTRO NAME NULL?");
        SetShown(LoadingPanel(), false);
        SetShown(Prompt(), true);
        // Ends the coroutine here; from now on only the advance button leads to Advance.
        co_return;
    }
    // On this path the prompt still has the scale 0 from Awake, so Advance finds it not shown and
    // leaves the stored difficulty alone.
    if (GameObject* panel = LoadingPanel()) panel->SetActive(false);
    if (GameObject* prompt = Prompt()) prompt->SetActive(false);
    Advance();
}

void Intro2::Reset() { nameWhenAsked.clear(); }

void Intro2::ShowButton() {
    GameObject* object = GameObject::Find("AdvanceIntroButton");
    auto* button = object ? object->GetComponent<Button>() : nullptr;
    if (!button) return;
    SetShown(object, true);
    // Calling this repeatedly must not stack listeners, or one press would save and advance
    // several times.
    button->onClick.RemoveAllListeners();
    button->onClick.AddListener([button] {
        // Switched off first, so a second press cannot start another advance while the next scene
        // is on its way.
        button->SetInteractable(false);
        Save();
        if (Intro2* intro = GameObject::FindObjectOfType<Intro2>()) intro->Advance();
    });
}

void Intro2::HideButton() {
    GameObject* object = GameObject::Find("AdvanceIntroButton");
    SetShown(object, false);
    if (auto* button = object ? object->GetComponent<Button>() : nullptr) button->onClick.RemoveAllListeners();
}

void Intro2::ApplyDifficultyChoice(int choice) {
    // NoChoice is negative and so becomes 2, which stores CPU difficulty 1 with easy mode off.
    // Choices 1 and 2 share that difficulty and differ only in easy mode.
    if (choice < 0) choice = 2;
    SkiJumperProfile& own = ProfileLoaded::Get();
    switch (choice) {
    case 0:
        GlobalVariables::SetSettings(SettingsType::CPU_DIFFICULTY, 0);
        own.MSP.easy_mode = 1;
        break;
    case 1:
        GlobalVariables::SetSettings(SettingsType::CPU_DIFFICULTY, 1);
        own.MSP.easy_mode = 1;
        break;
    case 2:
        GlobalVariables::SetSettings(SettingsType::CPU_DIFFICULTY, 1);
        own.MSP.easy_mode = 0;
        break;
    case 3:
        GlobalVariables::SetSettings(SettingsType::CPU_DIFFICULTY, 2);
        own.MSP.easy_mode = 0;
        break;
    // A choice above 3 changes neither value, though the profile is still saved below.
    default: break;
    }
    ProfileLoaded::SaveSkiJumper(0, ProfileLoaded::defaultProfileID);
}

void Intro2::Save() {
    ProfileLoaded::SaveSkiJumper(0, ProfileLoaded::defaultProfileID);
    // Other nations leave the language setting as it is.
    if (ProfileLoaded::Get().MSP.nation == DataModel::Countries::POLAND)
        GlobalVariables::SetSettings(SettingsType::LANGUAGE, 1);
}

void Intro2::Advance() {
    Log::Info("ADVANCE START");
    // The choice is stored only when the prompt was open, so a player who was not asked keeps the
    // earlier difficulty. An error while storing it is logged and the advance continues.
    if (PromptShown()) {
        try {
            ApplyDifficultyChoice(difficultyChoice);
        } catch (const std::exception& e) {
            Log::Error(std::string("EX: ") + e.what());
        }
    }
    Settings::SetOnStart();
    if (ManageLevel* ml = ManageLevel::Find()) {
        // Intro1 starts a tutorial session on the first run, which leads here to the tutorial
        // jump. If no ManageLevel is found, neither scene is opened.
        if (GlobalVariables::isTutorialSession()) {
            ml->ReplayTutorial();
        } else {
            ml->BackToHome();
        }
    }
    Log::Info("ADVANCE END");
}
