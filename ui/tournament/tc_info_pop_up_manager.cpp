/*
 * Turns a tournament record into the texts of the details pop-up and puts it in a window. Open
 * builds the template without a parent, lets FillPopUp write every group of rows, and only then
 * hands the pop-up to the window; Start fits the row heights afterwards. All writing goes through
 * Filler, which finds a row by the group and child names the template gave it, so the names here
 * and in the template's tables must change together. The player's own attempts come from
 * PlayerProperties, everything else from the record.
 */
#include "ui/tournament/tc_info_pop_up_manager.h"

#include "engine/core/game_object.h"
#include "engine/core/templates.h"
#include "engine/platform/screen.h"
#include "engine/ui/button.h"
#include "engine/ui/canvas_scaler.h"
#include "engine/ui/text.h"
#include "engine/ui/ui_image.h"
#include "engine/ui/ui_node.h"
#include "foundation/games/service_hooks.h"
#include "foundation/player/player_properties.h"
#include "foundation/settings/global_variables.h"
#include "presentation/sound/jukebox.h"
#include "profile/inventory/awards_loader.h"
#include "ui/tournament/tc_info_panel.h"
#include "ui/tournament/tc_info_pop_up_template.h"
#include "ui/tournament/tc_info_texts.h"
#include "ui/widgets/clock_tick.h"
#include "ui/windows/custom_window_empty_clean_manager.h"

#include <algorithm>
#include <cctype>
#include <string>
#include <vector>

namespace {

using Attempt = PlayerProperties::attType;

// A landscape screen keeps the window inside its safe margin.
constexpr float SafeMargin = 48;

// The bytes pass as unsigned char because toupper is undefined for a negative char.
std::string Upper(std::string text) {
    std::transform(text.begin(), text.end(), text.begin(), [](unsigned char c) { return std::toupper(c); });
    return text;
}

// The bounds count only when the setting is required: 5 and 10 give "RATING: 5 - 10", otherwise
// the text is "RATING: ANY" whatever they hold.
std::string Range(const char* what, bool required, int from, int to) {
    return std::string(what) + (required ? std::to_string(from) + " - " + std::to_string(to) : "ANY");
}

// Writes texts into rows that already exist and makes none. It keeps a reference to the root, so
// it must not outlive the pop-up.
class Filler {
public:
    explicit Filler(GameObject& root) : root(root) {}

    // The group "s0" hangs directly under the root, the others in the scroll view's content: "s3"
    // and "S11_attt" give "Scroll View/Viewport/Content/s3/S11_attt". The group is always needed,
    // as "s6" and "s7" both have rows named C10, C50 and C100.
    GameObject* Row(const std::string& group, const std::string& child) const {
        const std::string path = group == "s0" ? group : TCInfoPopUpTemplate::GroupsPath + group;
        return root.FindChild(path + "/" + child);
    }
    void Text(const std::string& group, const std::string& child, const std::string& text) const {
        Write(Row(group, child), "Text", text);
    }
    // Meant for rows the template marks as money; the others have no "Value" label, and there the
    // amount would be dropped without notice.
    void Money(const std::string& group, const std::string& child, const std::string& text, int value) const {
        Text(group, child, text);
        Write(Row(group, child), "Value", TCInfoTexts::Money(value));
    }

private:
    // A row or label that is not found is passed over, so a misspelt name shows as an empty row
    // and not as a crash. The component is written ::Text because Filler's own method Text hides
    // the type inside this class.
    static void Write(GameObject* row, const char* label, const std::string& text) {
        GameObject* part = row ? row->FindChild(label) : nullptr;
        if (auto* shown = part ? part->GetComponent<::Text>() : nullptr) shown->SetText(text);
    }

    GameObject& root;
};

// The three numbers follow the group's heading, used / bought / most, with a dash where nothing
// can be bought: 1 trial jump used of 3 reads "TRIAL: 1 / - / 3". The counts belong to the
// competition the record names as current (tid and cid). A most of 0 reads as DISABLED for trial
// and paid jumps, while free ones still show their numbers.
void FillAttempts(const Filler& f, const CustomTournamentConfig& ct) {
    const int tid = ct.data.tid;
    const int cid = ct.data.cid;
    const auto used = [tid, cid](Attempt type) {
        return std::to_string(PlayerProperties::GetAttempts(tid, cid, type));
    };
    f.Text("s3", "S11_attt",
           ct.trialJumps != 0 ? "TRIAL: " + used(Attempt::TRIAL_USED) + " / - / " + std::to_string(ct.trialJumps)
                              : "TRIAL: DISABLED");
    f.Text("s3", "S11_attf", "FREE: " + used(Attempt::FREE_USED) + " / - / " + std::to_string(ct.attemptsFree));
    f.Text("s3", "S11_attp",
           ct.attemptsPaid != 0 ? "PAID: " + used(Attempt::PAID_USED) + " / " + used(Attempt::PAID_BOUGHT) + " / " +
                                      std::to_string(ct.attemptsPaid) + ", " + TCInfoTexts::Money(ct.attemptCost) +
                                      " FOR " + std::to_string(ct.attemptPaidQuant) + " ATTEMPTS"
                                : "PAID: DISABLED");
}

// least("10%", 5, "COMPETITORS") gives "10% COINS: MIN. 5 COMPETITORS". The rewards and badges row
// has no limit of its own and repeats the one for 100% of the tournament's coins.
void FillRewards(const Filler& f, const TCx& d) {
    const auto least = [](const char* share, int count, const char* who) {
        return std::string(share) + " COINS: MIN. " + std::to_string(count) + " " + who;
    };
    f.Text("s6", "C10", least("10%", d.rMinCompPart_10, "COMPETITORS"));
    f.Text("s6", "C50", least("50%", d.rMinCompPart_50, "COMPETITORS"));
    f.Text("s6", "C100", least("100%", d.rMinCompPart_100, "COMPETITORS"));
    f.Text("s7", "C10", least("10%", d.rMinTourPart_10, "ACTIVE PLAYERS"));
    f.Text("s7", "C50", least("50%", d.rMinTourPart_50, "ACTIVE PLAYERS"));
    f.Text("s7", "C100", least("100%", d.rMinTourPart_100, "ACTIVE PLAYERS"));
    f.Text("s7", "R", "REWARDS / BADGES: MIN. " + std::to_string(d.rMinTourPart_100) + " A. P.");
}

void FillFounder(GameObject& root, const Filler& f, const CustomTournamentConfig& ct) {
    GameObject* founder = f.Row("s0", "S2_Founder");
    // A creator id of 10 characters or fewer counts as no founder: the row is scaled to nothing,
    // its text is not written and its button gets no listener.
    const bool known = ct.data.creatorUID.size() > 10;
    if (founder) {
        UiNode(founder).Scale(known ? 1 : 0);
        if (Button* button = founder->GetComponent<Button>()) {
            // Cleared first, so that filling the same pop-up again does not leave two listeners on
            // one button. The new one holds its own copy of the id, since the record may be gone
            // by the time of the press.
            button->onClick.RemoveAllListeners();
            if (known)
                button->onClick.AddListener([uid = ct.data.creatorUID] {
                    Jukebox::PlaySound(SoundsLibrary::BTN_DEF);
                    if (ServiceHooks::Current().getUserInfo) ServiceHooks::Current().getUserInfo(uid);
                });
        }
    }
    if (known) f.Text("s0", "S2_Founder", "FOUNDER: " + ct.data.creatorName);
    // The empty check matters: without it a tournament without a creator would match a player
    // whose own id is still empty, and the earnings group would show.
    const bool own = !ct.data.creatorUID.empty() && ct.data.creatorUID == GlobalVariables::GetUIDR();
    GameObject* earnings = root.FindChild(std::string(TCInfoPopUpTemplate::GroupsPath) + "s5");
    if (earnings) earnings->SetActive(own);
    if (own) f.Money("s5", "earnings", "TOTAL EARNINGS:", ct.data.a_earings);
}

// A row whose text wraps grows to hold it.
void FitRows(GameObject& root) {
    // "s0" is looked up by itself; the scrolling groups are reached through the parent of "s1", so
    // a group added to the template is fitted without a change here.
    std::vector<GameObject*> groups{root.FindChild("s0")};
    if (GameObject* content = root.FindChild(std::string(TCInfoPopUpTemplate::GroupsPath) + "s1"))
        for (Transform* group : content->Parent()->transform.Children()) groups.push_back(&group->Owner());
    // A group that was not found is skipped. Headings keep their height, because they carry their
    // text themselves and have no "Text" child.
    for (GameObject* group : groups)
        for (Transform* row : group ? group->transform.Children() : std::vector<Transform*>{})
            if (row->Owner().FindChild("Text")) TCInfoPanel::FitLine(&row->Owner(), TCInfoPopUpTemplate::RowHeight);
}

}  // namespace

// The settings are in minutes, and no break follows the last competition: 4 competitions of 60
// with breaks of 15 give (240 + 45) * 60 = 17100 seconds. Hours in which the tournament is closed
// are not added.
int TCInfoPopUpManager::TotalDurationSeconds(const CustomTournamentConfig& ct) {
    return (ct.cCount * ct.scDur + ct.scBreak * (ct.cCount - 1)) * 60;
}

// The pop-up is 150 shorter than its window: 1450 gives 1300 in portrait, and 1080 - 96 = 984
// gives 834 in landscape.
void TCInfoPopUpManager::Open(const CustomTournamentConfig& ct) {
    const bool landscape = Screen::Width() > Screen::Height();
    const float height = landscape ? 1080 - 2 * SafeMargin : WindowHeight;
    GameObject* popUp = TCInfoPopUpTemplate::Build(nullptr, height - 150);
    popUp->AddComponent<TCInfoPopUpManager>()->FillPopUp(ct);
    Transform* window = CustomWindowEmptyCleanManager::InstantiateWindowWith(
        popUp, {TCInfoPopUpTemplate::Width + 80, height}, "", "", {}, {}, false,
        {TCInfoPopUpTemplate::Width, height - 150}, {0, 0});
    // Lying down the window keeps the screen's own units, so that it stands as tall as it may.
    if (auto* scaler = window && landscape ? window->Owner().GetComponentInChildren<CanvasScaler>(true) : nullptr)
        scaler->referenceResolution = {1920, 1080};
}

void TCInfoPopUpManager::FillPopUp(const CustomTournamentConfig& ct) {
    GameObject& root = GetGameObject();
    const Filler f(root);
    const TCx& d = ct.data;
    if (GameObject* trophy = root.FindChild("TrophyImage"))
        if (auto picture = AwardsLoader::LoadSprite(ct.CTCcode, 1, 1)) {
            // The template makes this image fully transparent, so the colour has to turn opaque
            // along with the texture; when no picture loads, the corner simply stays empty.
            trophy->GetComponent<UiImage>()->SetTexture(std::move(picture));
            trophy->GetComponent<UiImage>()->SetColor(glm::vec4(1));
        }
    f.Text("s0", "Title", ct.name);
    // Seasons count from 0 in the record and from 1 on the screen.
    f.Text("s0", "Season", "SEASON: " + std::to_string(ct.season_id + 1));
    FillFounder(root, f, ct);
    f.Text("s0", "S2_starttime", "STARTS: " + ct.startT + " " + ct.startD);
    f.Money("s0", "S2_prizepool", "PRIZE POOL:", ct.prizePool);
    f.Money("s0", "joinfee", "JOIN FEE:", ct.GetJoinFeeTotal());
    f.Text("s0", "participants", "JOINED PLAYERS: " + std::to_string(d.TicketsOccupied()));
    f.Text("s1", "S2_openfromto",
           ct.IsWholeDay() ? "WORKING HOURS: WHOLE DAY" : "WORKING HOURS: " + ct.dayTimeStart + " - " + ct.dayTimeEnd);
    // With an order type other than 0 and 1 the row keeps the empty text it was built with.
    if (ct.orderType == 1) f.Text("s1", "S2_classorder", "GENERAL CLASSIFICATION ORDER: BY SCORE");
    if (ct.orderType == 0) f.Text("s1", "S2_classorder", "GENERAL CLASSIFICATION ORDER: BY POINTS");
    f.Text("s1", "S2_cc", "COMPTETITIONS: " + std::to_string(ct.cCount));
    f.Text("s1", "S2_ap", "ACTIVE PLAYERS: " + std::to_string(ct.activePlayers));
    f.Text("s1", "S2_tt", "APPROX. TOTAL DURATION TIME: " + Upper(ClockTick::Format(TotalDurationSeconds(ct), true)));
    f.Text("s2", "S2_sctime", "COMP. DURATION: " + ClockTick::FormatMinsSimple(ct.scDur));
    f.Text("s2", "S2_breakafter", "BREAK AFTER COMP. DURATION: " + ClockTick::FormatMinsSimple(ct.scBreak));
    f.Text("s2", "S1_CompetitorsCount", "COMPETITORS: " + std::to_string(d.competitorsCount));
    FillAttempts(f, ct);
    f.Text("s4", "S2_rlevel", Range("LEVEL OVERALL: ", ct.LevelIsRequired(), ct.rMinLevel, ct.rMaxLevel));
    f.Text("s4", "S2_rrating", Range("RATING: ", ct.RatingIsRequired(), ct.rMinRating, ct.rMaxRating));
    FillRewards(f, d);
}

// FillPopUp does not fit the rows itself, since Open calls it before the pop-up has a window; code
// that fills the pop-up again later has to fit them again.
void TCInfoPopUpManager::Start() { FitRows(GetGameObject()); }
