/*
 * Fills the ten rows of the leaderboard from a text reply and shows the player's own place, score
 * and level beside them. Start looks up the buttons and labels once. UpdateTable then clears the
 * rows, has FillRow write one line into each, and ends with UpdateMyScore, which also refreshes
 * the score through RefreshMyScoreText. Lookups that find nothing leave null pointers, which the
 * label helpers pass over. The type number, 0 to 3, chooses the heading, the score's format and
 * the source of the player's own values.
 */
#include "online/leaderboards/leaderboard_controller.h"

#include "engine/core/game_object.h"
#include "engine/ui/button.h"
#include "engine/ui/text.h"
#include "engine/ui/ui_animator.h"
#include "engine/ui/ui_image.h"
#include "foundation/helpers/invariant_text.h"
#include "foundation/helpers/number_pattern.h"
#include "foundation/player/player_properties.h"
#include "foundation/scenes/scenes_numeration.h"
#include "foundation/settings/global_variables.h"
#include "online/leaderboards/leaderboard_manager.h"
#include "online/sync/synchronization.h"

#include <optional>
#include <vector>

namespace {

bool InStatsScene() { return GlobalVariables::GetActiveSceneBuildIndex() == ScenesNumeration::StatsScene; }

Text* LabelOf(GameObject* object) { return object ? object->GetComponent<Text>() : nullptr; }

// A null parent, a missing child or a child without a Text all give null, which SetLabel ignores,
// so callers can chain the two without checks.
Text* LabelAt(GameObject* parent, std::string_view path) { return LabelOf(parent ? parent->FindChild(path) : nullptr); }

void SetLabel(Text* label, const std::string& text) {
    if (label) label->SetText(text);
}

// Keeps empty parts, so that field positions hold: "a<TAB><TAB>b" gives "a", "" and "b". An empty
// text gives one empty part.
std::vector<std::string> Split(const std::string& text, char separator) {
    std::vector<std::string> parts;
    size_t from = 0;
    for (size_t at = text.find(separator); at != std::string::npos; at = text.find(separator, from)) {
        parts.push_back(text.substr(from, at - from));
        from = at + 1;
    }
    parts.push_back(text.substr(from));
    return parts;
}

// Zero and below mean that no place is known: 0 gives "X", 12 gives "12".
std::string PlaceText(int value) { return value <= 0 ? "X" : IntToText(value); }

}  // namespace

// Until this has run in the statistics scene the four pointers stay null, and the methods that use
// them then skip those widgets.
void LeaderboardController::Start() {
    if (!InStatsScene()) return;
    GameObject* upload = GameObject::Find("ButtonUpload", true);
    SubmitButton = upload ? upload->GetComponent<Button>() : nullptr;
    GameObject* refresh = GameObject::Find("RefreshButton", true);
    RefreshButton = refresh ? refresh->GetComponent<Button>() : nullptr;
    if (RefreshButton)
        RefreshButton->onClick.AddListener([] {
            if (Synchronization* synchronization = Synchronization::Find())
                synchronization->GetLeaderboardWithCache(false);
        });
    GameObject* playerData = GameObject::Find("PlayerData", true);
    YourLevel = LabelAt(playerData, "YourLevel");
    YourScore = LabelAt(playerData, "YourScore");
}

// A width of 400 keeps the name still, 500 gives "ScrollName1", 550 "ScrollName2" and 700
// "ScrollName3". The strings must match the states added to the name label's animator.
const char* LeaderboardController::NameState(float width) {
    if (width > 465 && width < 520) return "ScrollName1";
    if (width > 520 && width < 600) return "ScrollName2";
    if (width > 600) return "ScrollName3";
    return "StayName";
}

void LeaderboardController::ClearTable(int page) {
    if (!InStatsScene()) return;
    for (int i = 1; i <= fieldsQuantity; ++i) {
        GameObject* row = GetGameObject().FindChild("Nr" + std::to_string(i));
        if (!row) continue;
        // Pages count from 0 with ten places each: row 3 of page 2 shows "23.". The 10 has to
        // agree with fieldsQuantity. The number stays on rows that get no player.
        SetLabel(LabelAt(row, "Number"), IntToText(i + page * 10) + ".");
        for (const char* path : {NamePath, "Level", "Score", "UID"}) SetLabel(LabelAt(row, path), "");
    }
}

// An empty message leaves blank numbered rows, the old heading and the refresh button as it was.
// The player's own score is updated in either case.
void LeaderboardController::UpdateTable(const std::string& message, int page, int type) {
    if (!InStatsScene()) return;
    // Every reply and cached page comes through here; the do-nothing listener is added once.
    if (SubmitButton && !submitListened) {
        SubmitButton->onClick.AddListener([this] { TaskOnClick(); });
        submitListened = true;
    }
    ClearTable(page);
    if (!message.empty()) {
        if (RefreshButton) RefreshButton->GetGameObject().SetActive(false);
        // Types out of range are kept from the heading, since GetTitle would answer them with its
        // fallback text.
        if (type >= 0 && type < LeaderboardManager::TypesCount)
            SetLabel(LabelAt(&GetGameObject(), "RECORD"), LeaderboardManager::GetTitle(type));
        // Counts filled rows, not lines: when the second line can't be used, the third goes into
        // row 2 and leaves no gap. The empty part after a closing newline is skipped as well.
        int row = 1;
        for (const std::string& line : Split(message, '\n')) {
            if (row > fieldsQuantity) break;
            if (!line.empty() && FillRow(row, line, type)) ++row;
        }
    }
    UpdateMyScore(type);
}

// The fields are name, level, score and uid. A score of "345.25" shows as 345.25 for type 0 and
// without decimals for the other types. The score is read before anything is written, so a
// rejected line leaves the row blank for the next one.
bool LeaderboardController::FillRow(int row, const std::string& line, int type) {
    const std::vector<std::string> fields = Split(line, '\t');
    // A line short of its four fields, or with a score that is no number, is passed over.
    const std::optional<float> score = fields.size() >= 4 ? TextToFloat(fields[2]) : std::nullopt;
    if (!score) return false;
    GameObject* object = GetGameObject().FindChild("Nr" + std::to_string(row));
    if (!object) return false;
    if (Text* name = LabelAt(object, NamePath)) {
        // The text must be set before PreferredWidth is asked, as the width chooses the animation.
        name->SetText(fields[0]);
        if (auto* animator = name->GetGameObject().GetComponent<UiAnimator>()) {
            // The label may still be sliding for the name of an earlier page, so it is put back to
            // rest before the state for the new width starts.
            animator->Play("StayName");
            animator->Play(NameState(name->PreferredWidth()));
        }
    }
    SetLabel(LabelAt(object, "Level"), fields[1]);
    SetLabel(LabelAt(object, "Score"), NumberPattern::Format(*score, type == 0 ? "0.00" : "0"));
    SetLabel(LabelAt(object, "UID"), fields[3]);
    return true;
}

// Types 0 and 1 have their own stored rank and player count; other types keep the zeros and read
// "GLOBAL RANK: X OUT OF X". The stored properties are read at this moment, so new values must be
// in place before the call.
void LeaderboardController::UpdateMyScore(int type) {
    int place = 0, players = 0;
    if (type == 1) {
        place = PlayerProperties::GetOnlineProperty(OnlinePropertyType::RANK);
        players = PlayerProperties::GetOnlineProperty(OnlinePropertyType::ALL_PLAYERS);
    } else if (type == 0) {
        place = PlayerProperties::GetOnlineProperty(OnlinePropertyType::LEADERBOARD_RANK);
        players = PlayerProperties::GetOnlineProperty(OnlinePropertyType::LEADERBOARD_ALL_PLAYERS);
    }
    SetLabel(LabelOf(GameObject::Find("YourPlace", true)),
             "GLOBAL RANK: " + PlaceText(place) + " OUT OF " + PlaceText(players));
    RefreshMyScoreText(type);
}

// An unknown type leaves the score label as it was, but the level is still refreshed.
void LeaderboardController::RefreshMyScoreText(int type) {
    if (!InStatsScene()) return;
    switch (type) {
    case 0: SetLabel(YourScore, NumberPattern::Format(GlobalVariables::GetPlayerScore(), "0.00")); break;
    case 1: SetLabel(YourScore, IntToText(PlayerProperties::GetOnlineProperty(OnlinePropertyType::RATING))); break;
    case 2: SetLabel(YourScore, IntToText(PlayerProperties::GetCoinsAccumuated())); break;
    case 3: SetLabel(YourScore, IntToText(PlayerProperties::GetAllJumpsQuantity())); break;
    default: break;
    }
    SetLabel(YourLevel, IntToText(PlayerProperties::GetPlayerLevel(Level::OVERALL)));
}

// Makes the upload image fully transparent and keeps its red, green and blue; the object itself is
// not deactivated.
void LeaderboardController::SetButtonActive() {
    GameObject* object = GameObject::Find("ButtonUploadImage", true);
    UiImage* image = object ? object->GetComponent<UiImage>() : nullptr;
    if (!image) return;
    glm::vec4 colour = image->Color();
    colour.a = 0;
    image->SetColor(colour);
}
