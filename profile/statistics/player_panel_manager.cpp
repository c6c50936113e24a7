/*
 * Fills the home screen's player panel from the stored player properties and makes its tiles lead
 * to other screens. Awake caches the labels and the theme's text colour, Start binds the buttons,
 * colours the background and the overall score, and then calls RefreshPanel, which can be called
 * again whenever the values change. Online values go through SetValue, which gets their rich text
 * from FormatValue; the other labels are written directly. A label missing from the panel is
 * skipped, not treated as an error.
 */
#include "profile/statistics/player_panel_manager.h"

#include "engine/core/game_object.h"
#include "engine/ui/button.h"
#include "engine/ui/text.h"
#include "engine/ui/ui_image.h"
#include "foundation/helpers/colors_library.h"
#include "foundation/player/player_properties.h"
#include "foundation/player/profile_loaded.h"
#include "foundation/scenes/manage_level.h"
#include "foundation/scenes/scenes_numeration.h"
#include "presentation/sound/jukebox.h"
#include "presentation/themes/theme_controller.h"
#include "profile/wallet/coin_text.h"
#include "ui/navigation/navigation.h"

#include <functional>

namespace {

Text* TextAt(GameObject& panel, const char* path) {
    GameObject* child = panel.FindChild(path);
    return child ? child->GetComponent<Text>() : nullptr;
}

// Without a colour the label keeps the one it has, which matters for the overall score and for
// values whose colour is in their rich text.
void Write(Text* label, const std::string& text, std::optional<glm::vec4> colour = std::nullopt) {
    if (!label) return;
    label->SetText(text);
    if (colour) label->SetColor(*colour);
}

}  // namespace

// Null when no object of that name is found, for instance while the home screen is not up, so
// callers must check.
PlayerPanelManager* PlayerPanelManager::Find() {
    GameObject* panel = GameObject::Find(ObjectName);
    return panel ? panel->GetComponent<PlayerPanelManager>() : nullptr;
}

// The paths repeat the node names given by the panel's builder. A path that finds nothing leaves
// its pointer null, which Write accepts.
void PlayerPanelManager::Awake() {
    GameObject& panel = GetGameObject();
    username = TextAt(panel, "UserName");
    coinsQuantityText = TextAt(panel, "Coins/Quantity");
    leaderboardText = TextAt(panel, "Leaderboard/LeaderboardIndicator");
    levelText = TextAt(panel, "Level/Indicator");
    leaderboardDesc = TextAt(panel, "Leaderboard/LeaderboardDesc");
    levelDesc = TextAt(panel, "Level/LevelDesc");
    coinDesc = TextAt(panel, "Coins/CoinDesc");
    overallText = TextAt(panel, "Overall/OverallIndicator");
    ratingText = TextAt(panel, "Rating/RatingIndicator");
    rankText = TextAt(panel, "Ranking/RankingIndicator");
    rankDesc = TextAt(panel, "Ranking/RankingDesc");
    ratingBottom = TextAt(panel, "Rating/RatingIndicator (1)");
    // Read once here; RefreshPanel reuses it and does not ask the theme again.
    txtColor = ColorsLibrary::FromPacked(ThemeController::GetTextColor());
}

// Only adds listeners and removes none, so it belongs in Start and not in RefreshPanel, where each
// refresh would add another set.
void PlayerPanelManager::BindButtons() {
    using Open = std::function<void()>;
    // The type is captured by value because the inner functions run at a tap, long after this call
    // has returned. The rank and rating tiles share type 1; the leaderboard tile uses type 0.
    const auto leaderboards = [](int type) -> Open {
        return [type] {
            Navigation::Open(ScenesNumeration::StatsScene,
                             [type](ManageLevel& level) { level.LoadLeaderboards(type); });
        };
    };
    const std::pair<const char*, Open> buttons[] = {
        {"Leaderboard", leaderboards(0)},
        {"Ranking", leaderboards(1)},
        {"Rating", leaderboards(1)},
        {"Coins", [] { Navigation::Open(ScenesNumeration::ShopScene, [](ManageLevel& level) { level.LoadShop(); }); }},
        {"Level", [] { Navigation::OpenProfile(); }},
    };
    for (const auto& [name, action] : buttons) {
        GameObject* object = GetGameObject().FindChild(name);
        Button* button = object ? object->GetComponent<Button>() : nullptr;
        if (!button) continue;
        button->onClick.AddListener(action);
        button->onClick.AddListener([] { Jukebox::PlaySound(SoundsLibrary::BTN_NEXT); });
    }
}

void PlayerPanelManager::Start() {
    BindButtons();
    if (GameObject* background = GetGameObject().FindChild("Background"))
        if (auto* image = background->GetComponent<UiImage>())
            image->SetColor(ColorsLibrary::FromPacked(ThemeController::GetSecondaryColor()));
    if (overallText) overallText->SetColor(ThemeController::IsDarkModeOn() ? ovrDark : ovrLight);
    RefreshPanel();
}

void PlayerPanelManager::RefreshPanel() {
    using P = PlayerProperties;
    using O = OnlinePropertyType;
    ProfileLoaded::Get();
    Write(username, ProfileLoaded::SJP_default.MSP.name);
    Write(coinsQuantityText, std::string(CoinText::Prefix) + IntTextFormatter(P::GetCoinsQuantity()), txtColor);
    Write(levelText, std::to_string(P::GetPlayerLevel(Level::OVERALL)), txtColor);
    Write(leaderboardDesc, P::GetRankPercentage(O::LEADERBOARD_RANK), txtColor);
    Write(levelDesc, P::GetLevelPercentage(), txtColor);
    // A gain needs its "+" added, while a loss already carries its minus sign: 500 reads "+500"
    // and -500 reads "-500". Zero clears the label, so an old change does not linger after a
    // refresh.
    const int t = P::GetLastTransaction();
    if (t > 0)
        Write(coinDesc, '+' + std::to_string(t), green);
    else if (t < 0)
        Write(coinDesc, std::to_string(t), red);
    else
        Write(coinDesc, "");
    // A lower place is better, so the difference is not reversed: going from 15 to 12 shows 12
    // followed by a green 3.
    SetValue(leaderboardText, P::GetOnlineProperty(O::LEADERBOARD_RANK), P::GetOnlinePropertyLast(O::LEADERBOARD_RANK),
             false, true, false, nullptr);
    if (ratingText) ratingText->SetColor(txtColor);
    if (rankText) rankText->SetColor(txtColor);
    // A higher rating is better, so the difference is reversed, and the change goes to the bottom
    // line: from 1500 to 1510 shows 1510 with a green 10 under it.
    SetValue(ratingText, P::GetOnlineProperty(O::RATING), P::GetOnlinePropertyLast(O::RATING), true, false, true,
             ratingBottom);
    SetValue(rankText, P::GetOnlineProperty(O::RANK), P::GetOnlinePropertyLast(O::RANK), false, true, false, nullptr);
    // No colour is passed, so the score keeps the one Start chose for the dark or light mode.
    Write(overallText, std::to_string(P::GetOverall()));
    Write(rankDesc, P::GetRankPercentage(O::RANK), txtColor);
}

void PlayerPanelManager::SetValue(Text* field, int current, int previous, bool reverseDifference, bool formatShort,
                                  bool hasBottomDesc, Text* descField) {
    const ValueTexts texts = FormatValue(txtColor, current, previous, reverseDifference, formatShort, hasBottomDesc);
    Write(field, texts.field);
    // descField is used only with hasBottomDesc; the other callers may pass null because their
    // change is already part of the field's text.
    if (hasBottomDesc) Write(descField, texts.bottom);
}
