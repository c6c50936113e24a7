/*
 * Fills the tournament panel from one configuration and runs its buttons. SetData is the entry: it
 * keeps a copy, hides the action buttons and then lets the Show methods bring back what the state
 * calls for, so those methods rely on having been preceded by SetOnStart. OpenHillButton, which
 * offers the jump or more attempts, is not part of that pass and is called on its own. Joining and
 * buying are chains of dialogs and callbacks that end in service or wallet hooks and may outlast
 * the shown data, so they carry their values by copy.
 */
#include "ui/tournament/tc_info_manager.h"

#include "engine/core/game_object.h"
#include "engine/ui/button.h"
#include "engine/ui/scroll_rect.h"
#include "engine/ui/text.h"
#include "engine/ui/ui_image.h"
#include "engine/ui/ui_node.h"
#include "foundation/games/service_hooks.h"
#include "foundation/player/player_properties.h"
#include "foundation/player/wallet_hooks.h"
#include "foundation/scenes/manage_level.h"
#include "foundation/scenes/scenes_numeration.h"
#include "foundation/settings/global_variables.h"
#include "foundation/timing/extensions.h"
#include "presentation/sound/jukebox.h"
#include "presentation/sound/sfx_sounds.h"
#include "profile/inventory/awards_loader.h"
#include "ui/dialogs/dialog_manager.h"
#include "ui/pickers/section_picker_manager.h"
#include "ui/results/results_controller.h"
#include "ui/results/results_items_size_manager.h"
#include "ui/results/results_items_view_type_manager.h"
#include "ui/tournament/tc_info_panel.h"
#include "ui/tournament/tc_info_pop_up_manager.h"
#include "ui/tournament/tc_info_texts.h"
#include "ui/tournament/tc_results_rewards.h"
#include "ui/widgets/clock_tick.h"
#include "ui/widgets/countdown.h"

namespace {

using Attempt = PlayerProperties::attType;

// Finished and Running are compared with the state, Competing with stateInternal; the two fields
// have separate numberings even though Running and Competing are both 1.
constexpr int Finished = 2;
constexpr int Running = 1;
constexpr int Competing = 1;
// The tab numbers are the section indices of the picker under "CanvasX".
constexpr int CompetitionTab = 0;
constexpr int StandingsTab = 1;

// Scale and active flag are separate switches: a part turned off by one is not brought back by the
// other. Like the helpers below, this skips a missing part, so callers pass lookups unchecked.
void Show(GameObject* part, bool shown) {
    if (part) UiNode(part).Scale(shown ? 1 : 0);
}

void Activate(GameObject* part, bool active) {
    if (part) part->SetActive(active);
}

// The part's own label, or its button's "Text".
void Write(GameObject* part, const std::string& text) {
    if (!part) return;
    Text* label = part->GetComponent<Text>();
    if (!label) {
        GameObject* child = part->FindChild("Text");
        label = child ? child->GetComponent<Text>() : nullptr;
    }
    if (label) label->SetText(text);
}

// The button's only action from now on, after the button sound; none when `action` is empty.
void OnClick(GameObject* part, std::function<void()> action) {
    Button* button = part ? part->GetComponent<Button>() : nullptr;
    if (!button) return;
    // Clearing first keeps repeated SetData calls from stacking actions on one button, and lets an
    // empty action disarm it.
    button->onClick.RemoveAllListeners();
    if (!action) return;
    button->onClick.AddListener([action = std::move(action)] {
        Jukebox::PlaySound(SoundsLibrary::BTN_DEF);
        action();
    });
}

// No text switches the whole line off. Fitting comes after writing so that it sees the new text.
void Line(GameObject* part, const TCInfoTexts::Line& text) {
    Activate(part, text.has_value());
    if (!text) return;
    Write(part, *text);
    TCInfoPanel::FitLine(part);
}

// The hook is looked up at the click, not now, so a service set later still answers. The id is
// copied and does not change with the panel's data.
std::function<void()> UserInfo(const std::string& uid) {
    return [uid] {
        if (ServiceHooks::Current().getUserInfo) ServiceHooks::Current().getUserInfo(uid);
    };
}

// Fetches the tournament again; elsewhere than in the cup scene nobody shows it.
void Refresh() {
    if (GlobalVariables::GetActiveSceneBuildIndex() != ScenesNumeration::KVRCup) return;
    if (ServiceHooks::Current().tcRefresh) ServiceHooks::Current().tcRefresh();
}

void FetchResults(bool silent) {
    if (ServiceHooks::Current().getKvrCupLeaderboardScores) ServiceHooks::Current().getKvrCupLeaderboardScores(silent);
}

SectionPickerManager* ResultsTabs() {
    GameObject* canvas = GameObject::Find("CanvasX");
    return canvas ? canvas->GetComponentInChildren<SectionPickerManager>(true) : nullptr;
}

// The standings read best in their short rows with the rewards line, whatever the player chose
// for the competitions.
void StandingsRowOptions() {
    // Every size and view switch is set first, inactive ones included, and the tables apply the
    // row options last, when both choices stand.
    for (auto* size : GameObject::FindObjectsOfType<ResultsItemsSizeManager>(true)) size->SetIter(1, false);
    for (auto* line : GameObject::FindObjectsOfType<ResultsItemsViewTypeManager>(true)) line->SetIter(1, false);
    for (auto* table : GameObject::FindObjectsOfType<ResultsController>(true)) table->ApplyRowOptions();
}

void CloseDialogs() {
    if (DialogManager* dialogs = DialogManager::Find()) dialogs->KillAllDialogs(0);
}

void PlayCoinsTaken() {
    GameObject* sounds = GameObject::Find("UISounds");
    if (SFXSounds* sfx = sounds ? sounds->GetComponent<SFXSounds>() : nullptr) sfx->PlayCoinsTake();
}

}  // namespace

void TCInfoManager::Reset() {
    t = CustomTournamentConfig();
    cid = 0;
    page = 0;
    // The play button calls through this hook, so another way to start the jump can be put in its
    // place; Reset restores the default.
    loadCupHill = StartCupJump;
}

void TCInfoManager::StartCupJump() {
    if (ManageLevel* level = ManageLevel::Find()) level->LoadKVRCupHill();
}

GameObject* TCInfoManager::Part(const std::string& path) const { return GetGameObject().FindChild(path); }

void TCInfoManager::Awake() {
    contentTr = Part(ContentPath);
    // Without the content node the line parts are not looked up, and the helpers that write to
    // them skip null.
    if (!contentTr) return;
    Status = contentTr->FindChild("Status");
    tit = contentTr->FindChild("tit");
    Hill = contentTr->FindChild("Hill");
    Creator = contentTr->FindChild("Creator");
    Duration = contentTr->FindChild("Duration");
    Winner = contentTr->FindChild("Winner");
}

void TCInfoManager::Start() {
    page = 0;
    // Data the services handed over before the first frame stays on screen.
    if (dataShown) return;
    Show(Part("Holder"), false);
    SetOnStart();
}

// Also the first step of each SetData, which is why a later method can leave a button hidden by
// simply returning.
void TCInfoManager::SetOnStart() {
    for (const char* button : {"Holder/PlayTC", "Holder/JoinTC", "Holder/BuyAtt", "Holder/PrevTC", "Holder/NextTC"})
        Show(Part(button), false);
}

void TCInfoManager::SetData(const CustomTournamentConfig& shown) {
    t = shown;
    dataShown = true;
    SetOnStart();
    Activate(Duration, false);
    Show(Part("Holder"), true);
    cid = t.data.cid;
    // Has to precede OpenResultsTab, since a tab switch prints the table with these rewards.
    ResultsPrinter::t = TCResultsRewards(t);
    ShowFounder();
    OpenResultsTab();
    ShowJoinButton();
    ShowNeighbours();
    ShowState();
    StartCompetitionCountdown();
    if (t.data.state == Running) {
        // Ends the repeat of an earlier SetData; otherwise each call would add one more stream of
        // requests. The first refresh comes after a full period, not at once.
        CancelInvoke();
        InvokeRepeating("RefreshResultsRepeat", RepeatSeconds, RepeatSeconds, [this] { RefreshResultsRepeat(); });
    }
    ShowTrophy();
    OnClick(Part("Holder/TCINFO"), [this] { open(t); });
    GameObject* view = Part("Holder/Scroll View");
    ScrollRect* scroll = view ? view->GetComponent<ScrollRect>() : nullptr;
    GameObject* helpers = GameObject::Find(Extensions::ObjectName);
    Extensions* extensions = helpers ? helpers->GetComponent<Extensions>() : nullptr;
    if (scroll && extensions)
        extensions->ForceScroll(*scroll, true);
    else if (scroll)
        scroll->SetVerticalNormalizedPosition(1);
}

void TCInfoManager::ShowFounder() {
    GameObject* founder = contentTr ? contentTr->FindChild("Founder") : nullptr;
    // An id of ten characters or fewer counts as no founder, and the line is then both scaled away
    // and deactivated.
    const bool known = t.data.creatorUID.size() > 10;
    Show(founder, known);
    Activate(founder, known);
    if (!known) return;
    Write(founder, "FOUNDER: " + t.data.creatorName);
    TCInfoPanel::FitLine(founder);
    OnClick(founder, UserInfo(t.data.creatorUID));
}

void TCInfoManager::OpenResultsTab() {
    // Only a ticket holder in a running tournament starts on the competition's results; everyone
    // else gets the standings, with the row options set before the tab opens.
    const bool competing = t.data.hasTicket && t.data.state == Running;
    if (!competing) StandingsRowOptions();
    if (SectionPickerManager* tabs = ResultsTabs()) tabs->OpenSection(competing ? CompetitionTab : StandingsTab, true);
}

void TCInfoManager::ShowJoinButton() {
    const TCx& d = t.data;
    // No offer once the tournament is finished, the player holds a ticket or no tickets are left.
    if (d.state == Finished || d.hasTicket || d.ticketsLeft <= 0) return;
    GameObject* join = Part("Holder/JoinTC");
    Show(join, true);
    Write(Part("Holder/JoinTC/Text"), TCInfoTexts::Money(t.GetJoinFeeTotal()));
    OnClick(join, [this] { Join(); });
}

void TCInfoManager::Join() {
    DialogManager* dialogs = DialogManager::Find();
    if (!dialogs) return;
    const int rating = PlayerProperties::GetOnlineProperty(OnlinePropertyType::RATING);
    // Level and rating are read at the tap, so a change since the panel was filled counts.
    if (!t.DoIFullfillRequirements(PlayerProperties::GetOverall(), rating)) {
        dialogs->ShowSimpleDialog("YOU CANNOT JOIN THE TOURNAMENT. " + TCInfoTexts::RequirementText(t), true, true);
        return;
    }
    // Copied now, so the confirmation joins the tournament that was tapped even if the panel shows
    // another one by then.
    const std::string tid = std::to_string(t.data.tid);
    const int fee = t.GetJoinFeeTotal();
    const std::string question = TCInfoTexts::JoinQuestion(t);
    auto ask = [tid, fee, question](const std::string& typed) {
        DialogManager* open = DialogManager::Find();
        if (!open) return;
        open->ShowSimpleConfirmationDialog(question, true, {[tid, fee, typed] {
                                               if (ServiceHooks::Current().joinTournament)
                                                   ServiceHooks::Current().joinTournament(tid, fee, typed);
                                               if (SectionPickerManager* tabs = ResultsTabs())
                                                   tabs->OpenSection(CompetitionTab, true);
                                           }});
    };
    // Up to two characters count as no password and lead straight to the confirmation. The "***"
    // of a strict server is three long, so it does open an input dialog.
    if (t.password.size() <= 2) {
        ask("");
        return;
    }
    // A strict server hides the password behind "***" and checks the typed text itself.
    if (GlobalVariables::GetServerConfig().strictMode)
        dialogs->ShowTextInputDialog("ENTER PASSWORD:", true, ask);
    else
        dialogs->ShowSimpleInputDialog("ENTER PASSWORD:", true, {[ask, password = t.password] { ask(password); }},
                                       t.password);
}

void TCInfoManager::ShowNeighbours() {
    const auto neighbour = [this](const char* path, int tid) {
        // An id of 0 means there is no neighbour on that side, and its button stays hidden.
        if (tid == 0) return;
        Show(Part(path), true);
        OnClick(Part(path), [tid] {
            if (ServiceHooks::Current().openCustomTournament) ServiceHooks::Current().openCustomTournament(tid);
        });
    };
    neighbour("Holder/PrevTC", t.data.tidPrev);
    neighbour("Holder/NextTC", t.data.tidNext);
}

void TCInfoManager::ShowState() {
    const TCInfoTexts::StateView view = TCInfoTexts::ForState(t);
    Write(Part("Holder/Title 1"), view.title);
    Line(tit, view.tit);
    Line(Status, view.status);
    Line(Hill, view.hill);
    Line(Creator, view.creator);
    Line(Duration, view.duration);
    Line(Winner, view.winner);
    // Line only activates the part; this restores its scale too.
    if (view.winner) Show(Winner, true);
    // The empty action matters: it removes what an earlier state had put on the line.
    OnClick(Creator, view.creatorOpensUser ? UserInfo(t.data.hillCreatorUID) : nullptr);
    OnClick(Winner, view.winnerOpensUser ? UserInfo(t.data.leaderUID) : nullptr);
    GameObject* timer = Part("Holder/Timer");
    Show(timer, view.timerShown);
    if (view.timerShown) Write(Part("Holder/Timer/Desc"), view.timerLabel);
    // Set even while the timer is hidden, so a clock left from earlier data does not run on with
    // its old action.
    if (ClockTick* clock = timer ? timer->GetComponent<ClockTick>() : nullptr)
        clock->SetTimer(view.clockSeconds, view.refreshes ? std::function<void()>(Refresh) : nullptr);
}

void TCInfoManager::StartCompetitionCountdown() {
    // The countdown needs both the tournament running and a competition open within it.
    if (t.data.state != Running || t.data.stateInternal != Competing) return;
    Countdown* countdown = Countdown::Find();
    if (!countdown) return;
    if (t.data.nextAction > LastSeconds) {
        // Ends one second before the next action: with nextAction at 300, and LastSeconds below
        // that, it runs for 299.
        countdown->StartCountdown(static_cast<float>(t.data.nextAction - 1), [] {
            // A cup jump still running when its competition closes ends in the cup scene.
            if (!GlobalVariables::IsPlayScene()) return;
            if (ManageLevel* level = ManageLevel::Find()) level->LoadKVRCupScene();
        });
        countdown->SetCountdownDesc("COMPET.");
    }
    countdown->Show(false);
}

void TCInfoManager::ShowTrophy() {
    GameObject* trophy = Part("Holder/Mask/TrophyImage");
    UiImage* image = trophy ? trophy->GetComponent<UiImage>() : nullptr;
    if (!image) return;
    // A code of two characters or fewer means no trophy. A real one is drawn at a tenth of full
    // opacity; otherwise the texture is cleared, so an earlier trophy cannot linger, and a plain
    // opaque colour fills the image.
    if (t.CTCcode.size() > 2) {
        image->SetTexture(AwardsLoader::LoadSprite(t.CTCcode, 1, 1));
        image->SetColor(glm::vec4(1, 1, 1, 0.1f));
    } else {
        image->SetTexture(nullptr);
        image->SetColor(glm::vec4(20, 68, 50, 255) / 255.0f);
    }
}

void TCInfoManager::ShowStartButton(float) { OpenHillButton(); }

void TCInfoManager::OpenHillButton() {
    GameObject* play = Part("Holder/PlayTC");
    // Play is disarmed and hidden before the checks, so every early return below leaves it off.
    OnClick(play, nullptr);
    Show(play, false);
    const TCx& d = t.data;
    if (!d.hasTicket || d.nextAction <= LastSeconds) return;
    if (PlayerProperties::HasAnyAtt(d.tid, d.cid, t.attemptsFree, t.attemptsPaid)) {
        Show(play, true);
        OnClick(play, [] {
            if (loadCupHill) loadCupHill();
        });
        return;
    }
    // Reached with no attempts left to play. With attemptsPaid at 6, a player who has used 3 paid
    // ones is offered more, one who has used 6 is not.
    if (PlayerProperties::GetAttempts(d.tid, d.cid, Attempt::PAID_USED) >= t.attemptsPaid) return;
    GameObject* buy = Part("Holder/BuyAtt");
    Show(buy, true);
    Write(buy, TCInfoTexts::Money(t.attemptCost));
    const int cost = t.attemptCost;
    const int quant = t.attemptPaidQuant;
    OnClick(buy, [this, cost, quant] {
        DialogManager* dialogs = DialogManager::Find();
        if (!dialogs) return;
        const std::string question = "DO YOU WANT TO BUY " + std::to_string(quant) + " COMPETITION ATTEMPTS FOR " +
                                     std::to_string(cost) + " COINS?";
        // The dialog can outlive the panel, so the panel is asked for again through the Ref
        // instead of being captured directly.
        Ref<TCInfoManager> self(this);
        dialogs->ShowSimpleConfirmationDialog(question, true, {[self, cost, quant] {
                                                  if (TCInfoManager* panel = self.Get()) panel->BuyAttPass(cost, quant);
                                              }});
    });
}

void TCInfoManager::BuyAttPass(int cost, int quant) {
    WalletHooks& wallet = WalletHooks::Current();
    if (wallet.canBeginTransaction && !wallet.canBeginTransaction(cost, true)) return;
    // Fixed before the payment starts, so the attempts go to the competition they were bought for
    // even if the panel has moved on.
    const int tid = t.data.tid;
    const int competition = t.data.cid;
    Ref<TCInfoManager> self(this);
    const auto bought = [self, tid, competition, quant] {
        CloseDialogs();
        // Booked before the panel check, so the attempts count even when the panel is gone, and
        // before OpenHillButton, which reads the new totals.
        PlayerProperties::AddPaidAttempts(tid, competition, quant);
        if (TCInfoManager* panel = self.Get()) {
            panel->RefreshData();
            panel->OpenHillButton();
        }
    };
    const auto paid = [bought] {
        // Coins go first: the service gets the callback only after the wallet reports success, and
        // the attempts are added when it runs that callback.
        if (ServiceHooks::Current().buyTournamentAttempts) ServiceHooks::Current().buyTournamentAttempts(bought);
        PlayCoinsTaken();
    };
    const auto failed = [] {
        CloseDialogs();
        if (DialogManager* dialogs = DialogManager::Find()) dialogs->ShowSimpleDialog("ERROR", true, true);
    };
    wallet.takeCoins(cost, {paid}, {failed});
}

void TCInfoManager::RefreshResultsRepeat() { FetchResults(true); }

void TCInfoManager::open(const CustomTournamentConfig& ct) { TCInfoPopUpManager::Open(ct); }
