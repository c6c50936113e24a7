#include "app/scenes/play_hud.h"

#include "competition/control/distance_to_beat.h"
#include "engine/core/found_components.h"
#include "engine/core/game_object.h"
#include "foundation/games/competition_hooks.h"
#include "foundation/settings/global_variables.h"
#include "hill/build/hill_properties.h"
#include "hill/venue/venue_hooks.h"
#include "jumper/control/jump_report.h"
#include "jumper/control/movement_control.h"
#include "jumper/physics/jumper_object_names.h"
#include "jumper/states/ski_jumper_properties.h"
#include "jumper/states/state_manager.h"
#include "presentation/cameras/complete_camera_controller.h"
#include "ui/hud/canvas_manager.h"
#include "ui/hud/hud_manager.h"
#include "ui/tutorial/tip_controller_take_off.h"
#include "ui/tutorial/tutorial_manager.h"

#include <memory>

namespace {

template <typename F>
void OnHud(F&& action) {
    if (HUDManager* hud = HUDManager::Find()) action(*hud);
}

template <typename F>
void OnTutorial(F&& action) {
    if (TutorialManager* tutorial = TutorialManager::Find()) action(*tutorial);
}

// The tutorial watches the player's turns: each attempt, the push-off and the jump's states.
void AddTutorial(MovementControl& movement) {
    OnTutorial([&](TutorialManager& tutorial) { tutorial.SetJumper(movement); });
    movement.hud.attemptStarted = [shown = std::move(movement.hud.attemptStarted)] {
        shown();
        OnTutorial([](TutorialManager& tutorial) { tutorial.AttemptStarted(); });
    };
    movement.hud.pushedOff = [hidden = std::move(movement.hud.pushedOff)] {
        hidden();
        OnTutorial([](TutorialManager& tutorial) { tutorial.PushedOff(); });
    };
    if (auto* states = movement.Body() ? movement.Body()->GetComponent<StateManager>() : nullptr)
        states->AddStateListener([](State state, bool changed, bool) {
            if (changed) OnTutorial([state](TutorialManager& tutorial) { tutorial.JumperStateChanged(state); });
        });
}

// Up to this many jumps on the built-in hills the take-off tips show whatever the profile says.
constexpr int TakeOffTipsForcedUpToJumps = 9;

// The tips are asked for at every attempt and bounce; they are made with the tutorial's canvas.
using TakeOffTips = std::shared_ptr<FoundComponents<TipControllerTakeOff>>;

template <typename F>
void OnTakeOffTips(const TakeOffTips& tips, F&& action) {
    for (TipControllerTakeOff* tip : tips->Get(true)) action(*tip);
}

// The take-off tips follow the player's jumper: switched for each attempt (and then told whether
// the camera keeps them in the middle), shown the take-off, gone two seconds into the flight.
void AddTakeOffTips(MovementControl& movement) {
    const TakeOffTips tips = std::make_shared<FoundComponents<TipControllerTakeOff>>();
    // The tutorial's own card says what the bar waits for.
    const std::string introduction = movement.TUTORIAL_ON ? "" : TutorialManager::TakeOffText;
    OnTakeOffTips(tips, [&](TipControllerTakeOff& tip) {
        tip.Follow(movement.Body());
        tip.introduction = introduction;
    });
    movement.hud.takeOffTipsForced = [] { return GlobalVariables::GetHillJumpsAll() <= TakeOffTipsForcedUpToJumps; };
    movement.hud.takeOffTips = [tips](bool on) {
        CompleteCameraController* rig = CompleteCameraController::Find();
        OnTakeOffTips(tips, [on, rig](TipControllerTakeOff& tip) {
            tip.ResetTips();
            tip.TurnTips(on);
            if (rig) tip.SetLockPos(rig->LocksTips());
        });
    };
    movement.hud.bounced = [tips](const BounceForceParameters& parameters) {
        OnTakeOffTips(tips, [&](TipControllerTakeOff& tip) { tip.SetBounced(parameters, true); });
    };
    if (CompleteCameraController* rig = CompleteCameraController::Find())
        rig->lockTips = [tips](bool lock) {
            OnTakeOffTips(tips, [lock](TipControllerTakeOff& tip) { tip.SetLockPos(lock); });
        };
    if (auto* states = movement.Body() ? movement.Body()->GetComponent<StateManager>() : nullptr)
        states->AddStateListener([tips](State state, bool changed, bool) {
            if (changed && state == State::STATE_FLYING)
                OnTakeOffTips(tips, [](TipControllerTakeOff& tip) { tip.SetFlying(); });
        });
}

// The displays and the venue's hills, asked for at every turn; both are made with the scene.
struct ToBeatShowers {
    FoundComponents<HUDManager> huds;
    FoundComponents<HillProperties> hills;
};

// Back at the gate the played hill marks the distance to beat again and hands it to every
// display, for the athlete whose turn it now is; a distance left from the previous turn is dropped
// first, so a turn with nobody to beat shows none.
void RefreshToBeat(ToBeatShowers& showers, State state) {
    if (state != State::STATE_GATE) return;
    for (HUDManager* hud : showers.huds.Get(false)) hud->SetToBeat(0);
    for (HillProperties* hill : showers.hills.Get(false))
        if (hill->Is_HID_to_play) hill->RefreshIndicators();
}

}  // namespace

namespace PlayHud {

void Add(GameObject& jumper) {
    GameObject* control = jumper.FindChild(JumperObjectNames::Control);
    auto* movement = control ? control->GetComponent<MovementControl>() : jumper.GetComponent<MovementControl>();
    if (!movement) return;
    if (auto* states = movement->Body() ? movement->Body()->GetComponent<StateManager>() : nullptr)
        states->AddStateListener(
            [showers = std::make_shared<ToBeatShowers>()](State state, bool, bool) { RefreshToBeat(*showers, state); });
    movement->hud.attemptStarted = [movement] {
        OnHud([](HUDManager& hud) {
            hud.ShowToBeat();
            hud.ShowTime();
        });
        GameObject* body = movement->Body();
        const auto* props = body ? body->GetComponent<SkiJumperProperties>() : nullptr;
        CanvasManager* canvas = CanvasManager::Find();
        // The count of training attempts shows the one the previous jump took.
        if (canvas) canvas->RefreshTrainingText();
        if (!canvas || !props || !props->Hill()) return;
        const WindGenerator& main = props->Hill()->wind.GetWindGenerator(WindIndex::MAIN);
        canvas->ShowWind(main.GetWindStrength(), main.GetWindAngle());
    };
    movement->hud.countdown = [](float seconds) { OnHud([seconds](HUDManager& hud) { hud.SetCountDown(seconds); }); };
    movement->hud.pushedOff = [] {
        OnHud([](HUDManager& hud) {
            hud.HideToBeat(true);
            hud.HideTime(true);
        });
    };
    movement->hud.tookOff = [](float kmh) { OnHud([kmh](HUDManager& hud) { hud.ShowSpeed(kmh); }); };
    movement->SetTutorial(GlobalVariables::isTutorialSession());
    AddTutorial(*movement);
    AddTakeOffTips(*movement);
    movement->RefreshSJP();
}

void Install() {
    VenueHooks& venue = VenueHooks::Current();
    venue.distanceToBeat = DistanceToBeat::ForCurrentAthlete;
    venue.giveDistanceToBeat = [huds = std::make_shared<FoundComponents<HUDManager>>()](float distance) {
        for (HUDManager* hud : huds->Get(false)) hud->SetToBeat(distance);
    };
    CompetitionHooks& hooks = CompetitionHooks::Current();
    // The rating first clears the jump's panels; a disqualified jump keeps its countdown at 0.
    hooks.rateJump = [rate = std::move(hooks.rateJump)](const JumpReport& report) {
        OnHud([&](HUDManager& hud) {
            hud.HideAllShown(true, report.disqualified ? std::optional(HUDPanel::COUNTDOWN) : std::nullopt);
        });
        rate(report);
    };
    // The table over the hill takes the turn's panels with it: a countdown left at 0 by a
    // disqualification would stand over the table's rows.
    hooks.showResults = [show = std::move(hooks.showResults)](bool withAnimation) {
        OnHud([](HUDManager& hud) {
            hud.HideAllShown(false);
            hud.HideToBeat(false);
            hud.HideTime(false);
        });
        show(withAnimation);
    };
}

}  // namespace PlayHud
