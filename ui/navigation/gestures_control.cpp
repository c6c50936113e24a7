/*
 * Turns an Escape press into a single step of going back. Update decides whether the press counts
 * and catches what a step throws, and BackKey routes it: the results scene asks for a second press
 * before the chain, the home scene after it. Both confirmations keep their state between presses
 * in the Timer beside this component, where Go turned off means a first press is still fresh.
 * EscapePressed tries its steps in a fixed order and stops at the first that acts, and StepBack
 * changes the scene when nothing was left to close.
 */
#include "ui/navigation/gestures_control.h"

#include "presentation/cameras/keyboard_manager.h"
#include "presentation/cameras/keyboard_mouse_input_flags.h"

#include "engine/core/game_object.h"
#include "engine/core/log.h"
#include "engine/input/input.h"
#include "engine/platform/application.h"
#include "engine/platform/screen.h"
#include "engine/ui/text.h"
#include "engine/ui/ui_animator.h"
#include "foundation/scenes/manage_level.h"
#include "foundation/scenes/scene_queue.h"
#include "foundation/scenes/scenes_numeration.h"
#include "foundation/settings/global_variables.h"
#include "presentation/sound/jukebox.h"
#include "ui/dialogs/confirmation_dialog.h"
#include "ui/dialogs/dialog_manager.h"
#include "ui/navigation/back_key_steps.h"
#include "ui/navigation/navigation.h"
#include "ui/tutorial/hints_manager.h"
#include "ui/widgets/timer.h"
#include "ui/windows/custom_window_empty_clean_manager.h"
#include "ui/windows/custom_window_empty_manager.h"
#include "ui/windows/custom_window_manager.h"

#include <cmath>
#include <exception>
#include <string>

namespace {

using S = ScenesNumeration;

// Climbs to the outermost parent, or returns the object itself when it has none. Dialogs are
// destroyed and windows compared by layer at this root, not at the object that holds the
// component.
GameObject* Top(GameObject& object) {
    GameObject* root = &object;
    while (root->Parent()) root = root->Parent();
    return root;
}

// Leaves out windows that are already closing or about to be destroyed, so a second back press
// during a closing animation goes on to the next step instead of closing the same window again.
template <typename Window>
std::vector<Window*> OpenWindows() {
    std::vector<Window*> open;
    for (Window* window : GameObject::FindObjectsOfType<Window>())
        if (!window->IsClosing() && !window->IsDestroyRequested()) open.push_back(window);
    return open;
}

void SetText(const char* name, const std::string& text) {
    if (GameObject* object = GameObject::Find(name))
        if (Text* label = object->GetComponentInChildren<Text>()) label->SetText(text);
}

}  // namespace

GesturesControl* GesturesControl::Find() {
    GameObject* manager = GameObject::Find(ManageLevel::ObjectName);
    return manager ? manager->GetComponent<GesturesControl>() : nullptr;
}

void GesturesControl::Update() {
    // back_enabled gates the key alone; a direct call of EscapePressed, as from Navigation, does
    // not look at it.
    if (!back_enabled || !Input::GetKeyDown(KeyCode::ESCAPE)) return;
    // The start-up chain must run to its end: stepping back from it would skip the first-run
    // defaults, the migrations and the player's profile.
    if (GlobalVariables::GetActiveSceneBuildIndex() <= S::Intro2) return;
    try {
        BackKey();
    } catch (const std::exception& e) {
        Log::Error(std::string("ESCAPE ERROR: ") + e.what());
        // The way out after a failed step is an offer to go home. ManageLevel is looked up when
        // the dialog is answered, not when it is shown.
        if (DialogManager* dialogs = GetComponent<DialogManager>())
            dialogs->ShowSimpleConfirmationDialog(EscapeErrorQuestion, true, {[this] {
                                                      if (ManageLevel* level = GetComponent<ManageLevel>())
                                                          level->BackToHome();
                                                  }});
    }
}

void GesturesControl::BackKey() {
    if (GlobalVariables::GetActiveSceneBuildIndex() == S::ResultsScene) {
        OnResults();
        return;
    }
    // EscapePressed has to stay on the left of the test: it does the work for every scene but the
    // results, and the scene check merely decides whether the exit question follows. On the home
    // scene a press that closed something returns false and so does not count towards quitting.
    if (EscapePressed() && GlobalVariables::GetActiveSceneBuildIndex() == S::HomeScene) OnHome();
}

// The first press finds Go set, starts the window and shows the hint; a press while Go is off
// quits. Without a Timer each press counts as a first one, so the game does not quit from here.
void GesturesControl::OnHome() {
    Timer* timer = GetComponent<Timer>();
    if (!timer || timer->Go) {
        if (timer) timer->AcivateTimer(HomeExitWindow);
        Jukebox::PlaySound(SoundsLibrary::BTN_DEF);
        if (HintsManager* hints = HintsManager::Find())
            hints->ShowTxtMessageToUser(ExitHint, 1, 64);
        else
            Log::Info("HM NULL");
        return;
    }
    Jukebox::PlaySound(SoundsLibrary::BTN_BACK);
    Application::Quit();
}

// Go is read the other way round from OnHome: a second press inside the window runs the chain, any
// other press opens the window and shows the hint.
void GesturesControl::OnResults() {
    Timer* timer = GetComponent<Timer>();
    if (timer && !timer->Go) {
        EscapePressed();
        return;
    }
    // The window starts before the lookup of the Rewind object, so a second press still leaves the
    // scene when that object is missing and no hint could be shown.
    if (timer) timer->AcivateTimer(ResultsExitWindow);
    Jukebox::PlaySound(SoundsLibrary::BTN_DEF);
    GameObject* rewind = GameObject::Find("Rewind");
    if (!rewind) return;
    SetText("HintQuality", "");
    SetText("HintEscape", ExitHint);
    if (GameObject* hint = GameObject::Find("HintEscape")) {
        const float w = static_cast<float>(Screen::Width());
        const float h = static_cast<float>(Screen::Height());
        // The height follows the aspect ratio, measured from half the screen down. At 1080 x 2280
        // the ratio is about 0.47368, which gives 200 - 1140 = -940; at 1080 x 1920 it is 0.5625,
        // which gives about 237.5 - 960 = -722.5. The casts to float matter, since whole-number
        // division would make the ratio of a portrait screen 0.
        hint->transform.SetLocalPosition({0, (w / h) / 0.47368f * 200 - std::floor(h / 2), 0});
    }
    if (auto* animator = rewind->GetComponent<UiAnimator>()) animator->Play("Rewind_TurnOn");
}

bool GesturesControl::EscapePressed() {
    Log::Info("ESC PRESSED: 1");
    if (CloseDialogs()) return false;
    if (BackKeySteps::Run(BackKeySteps::closeTool)) {
        Jukebox::PlaySound(SoundsLibrary::BTN_DEF);
        return false;
    }
    // The arrows are unpinned only when no window was closed, so one press never does both.
    if (CloseWindows() || BackKeySteps::Run(BackKeySteps::unpinArrows)) return false;
    // Both scenes are read before StepBack, which takes an entry off the queue.
    const int cur = SceneQueue::GetSceneInQueue(0);
    const int prev = SceneQueue::GetSceneInQueue(1);
    // Home has nothing to step back to. It reports true without the back sound, and the caller
    // decides what follows.
    if (cur == S::HomeScene) return true;
    Jukebox::PlaySound(SoundsLibrary::BTN_BACK);
    Log::Info("SCENE MAN: " + std::to_string(cur) + " : " + std::to_string(prev));
    // In the play scene the back key first brings a flying camera back to the rig.
    if (cur == S::PlayScene && KeyboardMouseInputFlags::CameraFree) {
        KeyboardManager::SwitchCameraFree();
        return false;
    }
    // The hook is tested before the call because calling an empty std::function throws. When it
    // returns true the creator went back inside its own scene, so the scene stays.
    if (cur == S::CreatorScene && Navigation::creatorStepBack && Navigation::creatorStepBack()) return false;
    StepBack(cur, prev);
    Application::SetPointerVisible(true);
    return true;
}

// An open dialog is cancelled; one already answered (or left behind by a failed action) is
// removed at once, so that no dialog can keep the back key from reaching the rest of the chain.
bool GesturesControl::CloseDialogs() {
    bool any = false;
    for (ConfirmationDialog* panel : GameObject::FindObjectsOfType<ConfirmationDialog>()) {
        GameObject& object = panel->GetGameObject();
        GameObject* root = Top(object);
        // A destroyed object can still be found for a while, so one already on its way out is
        // skipped. Counting it would use up the press with nothing left to close.
        if (panel->IsDestroyRequested() || root->IsDestroyRequested()) continue;
        any = true;
        Log::Info("WAAAAT????? :" + object.Name() + " : " + root->Name());
        if (panel->result == ConfirmationDialog::NONE)
            panel->OnCancelBtnPressed(true);
        else
            Destroy(root);
    }
    if (any) Jukebox::PlaySound(SoundsLibrary::BTN_DEF);
    return any;
}

// Tries three kinds of window in turn and touches one kind per press. The first two kinds close
// all their open windows together, the third closes just its topmost one.
bool GesturesControl::CloseWindows() {
    if (auto fixed = OpenWindows<CustomWindowManager>(); !fixed.empty()) {
        for (CustomWindowManager* window : fixed) window->CloseWindow();
        return true;
    }
    if (auto empty = OpenWindows<CustomWindowEmptyManager>(); !empty.empty()) {
        for (CustomWindowEmptyManager* window : empty) window->CloseWindow();
        return true;
    }
    CustomWindowEmptyCleanManager* top = nullptr;
    // Picks the window whose root has the highest layer: of layers 1, 5 and 3 the one on 5 closes.
    // On equal layers the one found first stays chosen.
    for (CustomWindowEmptyCleanManager* window : OpenWindows<CustomWindowEmptyCleanManager>())
        if (!top ||
            CustomWindow::Layer(*Top(window->GetGameObject())) > CustomWindow::Layer(*Top(top->GetGameObject())))
            top = window;
    if (!top) return false;
    top->CloseWindow();
    return true;
}

// Starts the load first and then drops the last entry of the scene queue, in each case alike.
// Without a ManageLevel neither happens, so the history stays as it was.
void GesturesControl::StepBack(int cur, int prev) {
    ManageLevel* level = GetComponent<ManageLevel>();
    if (!level) return;
    switch (cur) {
    case S::CreatorScene:
        level->LoadCreatorAllHillsView();
        SceneQueue::DeleteLastScene();
        break;
    case S::CreatorAllView:
        level->BackToHome();
        SceneQueue::DeleteLastScene();
        break;
    case S::PlayScene:
        // A hill started from the results goes home, since going back to prev would reopen the
        // results of an earlier jump.
        if (prev == S::ResultsScene)
            level->BackToHome();
        else
            level->SceneLoadPass(prev);
        SceneQueue::DeleteLastScene();
        break;
    default:
        level->SceneLoadPass(prev);
        SceneQueue::DeleteLastScene();
        break;
    }
}
