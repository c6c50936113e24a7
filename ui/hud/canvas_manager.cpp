/*
 * Sets up the canvas around the jump for the current game mode and keeps it current while the
 * scene runs. Awake collects the children that turn, Start looks up the shared elements, and
 * LayOut then shows, hides and wires them by mode before the texts are filled in. Hiding is done
 * by scale, and RefreshTrainingText reads that scale back to learn whether the counter is in use,
 * so LayOut has to come first. Turning is a small state machine: TurnUI sets the angles and the
 * time, and Update moves them on each frame. Votes, reports and deletions go out through
 * ServiceHooks.
 */
#include "ui/hud/canvas_manager.h"

#include "engine/core/game_object.h"
#include "engine/core/number_text.h"
#include "engine/core/time.h"
#include "engine/ui/button.h"
#include "engine/ui/graphic.h"
#include "engine/ui/text.h"
#include "engine/ui/ui_animator.h"
#include "foundation/games/custom_tournament_conditions.h"
#include "foundation/games/game_mode_manager.h"
#include "foundation/games/service_hooks.h"
#include "foundation/helpers/colors_library.h"
#include "foundation/helpers/invariant_text.h"
#include "foundation/player/player_properties.h"
#include "foundation/scenes/manage_level.h"
#include "foundation/settings/global_variables.h"
#include "hill/venue/hill_opened.h"
#include "presentation/sound/jukebox.h"
#include "presentation/themes/theme_controller.h"
#include "ui/dialogs/dialog_manager.h"
#include "ui/navigation/navigation.h"

#include <algorithm>
#include <cmath>

namespace {

GameObject* Child(GameObject& root, std::string_view path) { return root.FindChild(path); }

// Hides by scaling to zero and leaves the active flag alone. A missing object is ignored, so
// callers pass lookups straight in.
void Show(GameObject* object, bool shown) {
    if (object) object->transform.SetLocalScale(glm::vec3(shown ? 1.0f : 0.0f));
}

void Write(GameObject* object, std::string text) {
    if (auto* label = object ? object->GetComponent<Text>() : nullptr) label->SetText(std::move(text));
}

// Replaces the button's click listeners with `action` and the button sound.
void Wire(GameObject* object, std::function<void()> action) {
    auto* button = object ? object->GetComponent<Button>() : nullptr;
    if (!button) return;
    // Clearing first means that wiring the same button again replaces its action instead of
    // running it twice per press.
    button->onClick.RemoveAllListeners();
    button->onClick.AddListener([action = std::move(action)] {
        Jukebox::PlaySound(SoundsLibrary::BTN_DEF);
        action();
    });
}

void Tint(GameObject* object, glm::vec4 colour) {
    if (!object) return;
    if (auto* graphic = object->GetComponent<Graphic>()) graphic->SetColor(colour);
}

GameMode Mode() {
    const GameModel* game = GameModeManager::GameModel.get();
    return game ? game->GetCurrentGameMode() : GameMode::NONE;
}

// The match belongs to the game model, so the pointer is for use at once and not for keeping past
// the start of another game.
const MatchModel* Match() {
    const GameModel* game = GameModeManager::GameModel.get();
    return game ? game->match.get() : nullptr;
}

bool TrialCupJump() { return Mode() == GameMode::TC && Match() && Match()->isTrial; }

}  // namespace

CanvasManager* CanvasManager::Find() {
    GameObject* canvas = GameObject::Find(ObjectName);
    return canvas ? canvas->GetComponent<CanvasManager>() : nullptr;
}

void CanvasManager::Awake() {
    for (Transform* child : GetGameObject().transform.Children())
        if (!child->Owner().GetComponent<GameUIAlwaysShow>()) childs.emplace_back(&child->Owner());
    // Has to follow the collection above, because the turn acts on childs. Being instant, it
    // leaves them at angle 0 before Awake returns.
    TurnUI(true, true);
}

void CanvasManager::Start() {
    GameObject& root = GetGameObject();
    CanBeat = Ref<GameObject>(GameObject::Find("CanBeat", true));
    Title = Ref<GameObject>(Child(root, "GameModeTitle"));
    HillButtons = Ref<GameObject>(Child(root, "HillButtons"));
    HillSwitcher = Ref<GameObject>(Child(root, HillSwitcherName));
    if (GameObject* prompt = Child(root, "DisablePixelationPrompt")) prompt->SetActive(false);
    if (const HillData* hill = HillOpened::GetCurrentHill())
        Write(Child(root, "HillNameText"), hill->GetHillName(false));
    Wire(Child(root, "HomeButton"), [this] { Home(); });
    // Unwired and hidden for all modes here; LayOut shows and wires it again for the cup, so this
    // has to stay before that call.
    if (auto* restart = Child(root, "RestartButton")) {
        if (auto* button = restart->GetComponent<Button>()) button->onClick.RemoveAllListeners();
        Show(restart, false);
    }
    Show(HillSwitcher.Get(), false);
    // Decides whether the attempts counter is shown, which the next call depends on.
    LayOut();
    RefreshTrainingText();
    RefreshCurrentHillText(false);
}

// Which of the fixed elements the current mode shows.
void CanvasManager::LayOut() {
    GameObject& root = GetGameObject();
    GameObject* home = Child(root, "HomeButton");
    GameObject* back = Child(root, "BackButton");
    const GameMode mode = Mode();
    const bool tutorial = GlobalVariables::isTutorialSession();
    // The server grants training attempts, so offline there are none to count: training is
    // unlimited there and the counter with its buttons for more stays away.
    const bool training = mode == GameMode::TRAINING && !tutorial && !GlobalVariables::IsOffline();
    // The home and back buttons share one corner, so exactly one of them is shown.
    const bool withBack = mode == GameMode::CHALLENGE || mode == GameMode::CREATOR_TESTING ||
                          mode == GameMode::ONLINE || mode == GameMode::TC;
    Show(home, !withBack);
    Show(back, withBack);
    if (withBack) Wire(back, [this] { Back(); });
    const bool switchesHills = mode == GameMode::CREATOR_TESTING || mode == GameMode::ONLINE;
    if (switchesHills) WireHillSwitcher();
    // The switcher's previous button reaches from 416 to 536 units off the right edge and the
    // advert from 492 to 652, so showing both would make them overlap.
    Show(Child(root, "Ads"), !switchesHills);
    Show(CanBeat.Get(), training || mode == GameMode::TC);
    // Hidden to begin with; RefreshTrainingText brings them up once no training attempts are left.
    Show(HillButtons.Get(), false);
    Show(Title.Get(), mode == GameMode::DUEL);
    // Called in every mode, since it also hides the online elements where they don't belong.
    WireOnlineHill(mode == GameMode::ONLINE);
    if (mode == GameMode::TC) WireCupJump();
}

// The cup jump may be started again from the gate while an attempt is left, and counts what
// its tournament's competition allows.
void CanvasManager::WireCupJump() {
    GameObject* restart = Child(GetGameObject(), "RestartButton");
    Show(restart, true);
    Wire(restart, [] {
        if (ManageLevel* level = ManageLevel::Find()) level->ResetKvrCupHill();
    });
    if (GameObject* canBeat = CanBeat.Get()) {
        Write(canBeat->FindChild("Title"), "");
        Write(canBeat->FindChild("Desc"), TrialCupJump() ? "TRIAL JUMPS USED:" : "ATTEMPTS USED:");
    }
}

// The online hill's vote, its report, its removal for the player who made it, and the vote the
// server holds, asked for at once.
void CanvasManager::WireOnlineHill(bool online) {
    GameObject& root = GetGameObject();
    GameObject* remove = Child(root, "DeleteHill");
    GameObject* report = Child(root, "ReportHillError");
    Show(Child(root, "Rating"), online);
    Show(report, online);
    Show(remove, false);
    if (!online) return;
    // The report looks up the open venue when pressed, while the vote and delete actions keep the
    // ids read when they were wired.
    Wire(report, [] {
        if (const std::optional<HillComplexData>& open = HillOpened::current_complex)
            ServiceHooks::Current().reportHill(open->CID, ReportedText);
    });
    const std::optional<HillComplexData>& venue = HillOpened::current_complex;
    const std::string hillId = venue ? venue->meta_data.true_id : "";
    const std::string creator = venue ? venue->meta_data.creator_id : "";
    // These listeners are added without clearing earlier ones, so running this twice on one canvas
    // would send each vote twice. Start reaches it once, through LayOut.
    for (const auto& [path, vote] : {std::pair{"Rating/VoteUp", 1}, std::pair{"Rating/VoteDown", -1}})
        if (auto* button = Child(root, path) ? Child(root, path)->GetComponent<Button>() : nullptr)
            button->onClick.AddListener([hillId, vote] {
                RateHill(hillId, vote);
                Jukebox::PlaySound(SoundsLibrary::BTN_DEF);
            });
    // The empty check comes first so that a venue without a known creator never matches a player
    // whose own id is empty.
    if (!creator.empty() && creator == GlobalVariables::GetUIDR()) {
        Show(remove, true);
        Wire(remove, [hillId, creator] { DeleteHillCall(hillId, creator); });
    }
    RateHill(hillId, 0);
}

void CanvasManager::RateHill(const std::string& hill_uid, int vote) {
    ServiceHooks::Current().rateHill(hill_uid, vote);
}

void CanvasManager::DeleteHillCall(const std::string& hill_uid, const std::string& creator_uid) {
    // The ids are copied into the answer, because the dialog is answered after this call has
    // returned. Without a dialog manager nothing is asked and nothing is deleted.
    if (DialogManager* dialogs = DialogManager::Find())
        dialogs->ShowSimpleConfirmationDialog(DeleteQuestion, true, {[hill_uid, creator_uid] {
                                                  ServiceHooks::Current().deleteOnlineHill(hill_uid, creator_uid);
                                              }});
}

void CanvasManager::TurnUI(bool val, bool instant) {
    UIstatus = val;
    StopAllCoroutines();
    // At -90 degrees the elements stand edge-on and can't be seen. A turn starts from the far end
    // whatever the present angle, so asking for the state already held plays the turn again.
    turnFrom = val ? -90.0f : 0.0f;
    turnTo = val ? 0.0f : -90.0f;
    turnDuration = instant ? 0 : UI_turnTime;
    turnElapsed = 0;
    ApplyAngle(turnFrom);
    turning = true;
    // With a duration of 0 this one step reaches the final angle, so no frame is drawn at the
    // starting one.
    if (instant) Update();
}

void CanvasManager::Update() {
    if (!turning) return;
    turnElapsed += Time::DeltaTime();
    // A zero duration counts as finished, which also avoids dividing by it. Turning in over 0.25
    // s, 0.1 s gives t = 0.4 and an angle of -90 + 0.4 * 90 = -54. The clamp makes a long frame
    // land exactly on turnTo.
    const float t = turnDuration > 0 ? std::clamp(turnElapsed / turnDuration, 0.0f, 1.0f) : 1.0f;
    ApplyAngle(turnFrom + t * (turnTo - turnFrom));
    if (t >= 1) turning = false;
}

void CanvasManager::ApplyAngle(float angle) {
    // The children are held by Ref, and one that no longer resolves is passed over.
    for (const Ref<GameObject>& child : childs)
        if (GameObject* object = child.Get()) object->transform.SetLocalEulerAngles({0, angle, 0});
}

void CanvasManager::RefreshTrainingText() {
    GameObject* canBeat = CanBeat.Get();
    // A scale of 0 means LayOut hid the counter for this mode, so there is nothing to refresh.
    if (!canBeat || canBeat->transform.LocalScale().x == 0) return;
    if (Mode() == GameMode::TC) {
        Show(HillButtons.Get(), false);
        // The second jump of an attempt shows the count its first jump started with.
        if (!Match() || !Match()->Iterator.IsFirstSeries()) return;
        // A trial jump is counted against trialJumps, any other cup jump against the free and paid
        // attempts together.
        const CustomTournamentConditions cup = CurrentCustomTournament::conditions();
        Write(canBeat->FindChild("Att"),
              TrialCupJump() ? PlayerProperties::GetAttStrTrail(cup.tid, cup.cid, cup.trialJumps)
                             : PlayerProperties::GetAttStr(cup.tid, cup.cid, cup.attemptsFree, cup.attemptsPaid));
        return;
    }
    if (Mode() != GameMode::TRAINING) return;
    const int attempts = PlayerProperties::GetTrainingAttempts();
    Write(canBeat->FindChild("Att"), IntToText(attempts));
    // At 0 attempts the offers for more appear; at 1 or more they are hidden again.
    Show(HillButtons.Get(), attempts <= 0);
}

void CanvasManager::ShowWind(float strength, float angleDegrees) {
    Write(Child(GetGameObject(), "WindValue"), FormatFixed(strength, 1) + " m/s");
    if (GameObject* arrow = Child(GetGameObject(), "WindArrow"))
        arrow->transform.SetLocalEulerAngles({0, 0, angleDegrees});
}

void CanvasManager::SetHillRate(int vote) {
    // A 0, meaning no vote, is dropped here as well, so the buttons keep their present look.
    if (vote != 1 && vote != -1) return;
    GameObject* rating = Child(GetGameObject(), "Rating");
    if (UiAnimator* animator = rating ? rating->GetComponent<UiAnimator>() : nullptr)
        animator->Play(vote == 1 ? "VoteUp" : "VoteDown");
}

// Both buttons do what the escape key does; the mode only decides which of them is shown.
void CanvasManager::Home() { Navigation::EscapePressed(); }
void CanvasManager::Back() { Navigation::EscapePressed(); }

// Weighted distance on 0 to 255 channels, alpha ignored: the redder the pair, the more red counts
// and the less blue does. Dividing by 16 sets the scale that the thresholds in ContrastColour rely
// on; black to white comes to about 2336.
float CanvasManager::ColourDistance(glm::vec4 e1, glm::vec4 e2) {
    const glm::vec3 a = glm::vec3(e1) * 255.0f;
    const glm::vec3 b = glm::vec3(e2) * 255.0f;
    const float rmean = (a.r + b.r) / 2;
    const glm::vec3 d = a - b;
    return std::sqrt((512 + rmean) * d.r * d.r / 16 + 4 * d.g * d.g + (767 - rmean) * d.b * d.b / 16);
}

// Tries the dark base first, then a replacement, then a last fallback. White is about 1556 from
// the base, so the base is used. Black is only about 775 away and dark, so it gets grey.
glm::vec4 CanvasManager::ContrastColour(glm::vec4 background) {
    const glm::vec4 base(89 / 255.0f, 84 / 255.0f, 81 / 255.0f, 1);
    const glm::vec4 grey(169 / 255.0f, 169 / 255.0f, 169 / 255.0f, 1);
    const float value = std::max({background.r, background.g, background.b});
    const float d0 = ColourDistance(background, base);
    if (d0 >= 900) return base;
    // The closer the background is to the base, the darker the base is made. For a background of
    // 128, 128, 128 the distance is about 397, the factor 0.33 and the result near 29, 28, 27.
    glm::vec4 colour = value < 0.3f ? grey : glm::vec4(glm::vec3(base) * (d0 / 900) * 0.75f, 1);
    // Catches backgrounds whose replacement is still too close. For 90, 90, 90 the darkened base
    // is only about 786 away, and as 90 / 255 is below 0.5 grey is taken instead.
    if (ColourDistance(background, colour) < 800)
        colour = value < 0.5f ? grey : glm::vec4(10 / 255.0f, 8 / 255.0f, 6 / 255.0f, 1);
    return colour;
}

void CanvasManager::SetCanvasConstrast(glm::vec4 background) {
    const glm::vec4 colour = ContrastColour(background);
    current_saved = colour;
    GameObject& root = GetGameObject();
    // Only the words on the bare background take the colour: the buttons' labels, the hill's name
    // and the wind sit on their own neutral fills, where the theme's text colour reads.
    for (const char* path : {"GameModeTitle/Title", "GameModeTitle/Desc", "HillButtons/Title"})
        Tint(Child(root, path), colour);
    // Taken from the reference that Start fills, so before Start the counter's words are left as
    // they are.
    if (GameObject* canBeat = CanBeat.Get())
        for (const char* path : {"Title", "Desc", "Att"}) Tint(canBeat->FindChild(path), colour);
}
