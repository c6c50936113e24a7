/*
 * Lays out the coins block and fills it from the static figures of ResultManager. Build creates
 * the labels by name, and the other methods find them by path, so names and paths have to change
 * together. Function refreshes the whole block for one view; RefreshBonus, the duel earnings and
 * the next hill line are its separate steps and can also be called alone. Parts that do not apply
 * are scaled to zero and stay in the hierarchy.
 */
#include "ui/results/results_canvas_manager.h"

#include "competition/match/match_model.h"
#include "engine/core/game_object.h"
#include "engine/core/number_text.h"
#include "engine/ui/text.h"
#include "foundation/games/game_mode_manager.h"
#include "foundation/player/player_properties.h"
#include "hill/records/hill_data.h"

namespace {

constexpr float FigureFont = 40;

GameModel* Game() { return GameModeManager::GameModel.get(); }

// A path that is not found is passed over silently, but a node that is found must carry a Text.
void Write(GameObject& block, const char* path, const std::string& text) {
    if (GameObject* label = block.FindChild(path)) label->GetComponent<Text>()->SetText(text);
}

void Show(GameObject& block, const char* path, bool shown) {
    if (GameObject* part = block.FindChild(path)) part->transform.SetLocalScale(glm::vec3(shown ? 1.0f : 0.0f));
}

// Boxes hang from the block's top left corner, 4 below its edge, so `left` and `width` alone
// decide whether they overlap: the one at 400 with width 150 ends at 550, before the next at 570.
UiNode Box(UiNode parent, const char* name, float left, float width) {
    return parent.Node(name).Anchor({0, 1}).Pivot({0, 1}).Position(left, -4).Size(width, 90);
}

void Figure(UiNode box, const char* name, float font, TextAnchor alignment, glm::vec4 ink) {
    box.Label(name, "", font, alignment).Stretch().Color(ink);
}

// Coins as the block writes them: the quantity on the left, what was added on the right.
UiNode CoinsPair(UiNode box, glm::vec4 ink) {
    UiNode coins = box.Node("Coins").Stretch();
    Figure(coins, "Quantity", FigureFont, TextAnchor::MIDDLE_LEFT, ink);
    Figure(coins, "Adding", 34, TextAnchor::MIDDLE_RIGHT, ink);
    return coins;
}

}  // namespace

ResultsCanvasManager* ResultsCanvasManager::Build(UiNode parent, glm::vec4 ink) {
    UiNode block = parent.Node(ObjectName).Stretch();
    // One line of figures: earned and added, the two multipliers, the total; the next hill below.
    UiNode earned = CoinsPair(Box(block, "Earnings", 40, 330), ink);
    // The strike-through is a bar 6 high across the middle of the pair. It is a child of "Coins",
    // so it vanishes together with "Earnings" when that is scaled to zero.
    earned.Image("Cancel", glm::vec4(0.86f, 0.1f, 0.1f, 1)).Anchors({0, 0.5f}, {1, 0.5f}).Size(0, 6);
    Figure(Box(block, "MultiplierDifficulty", 400, 150), "Mult", FigureFont, TextAnchor::MIDDLE_CENTER, ink);
    Figure(Box(block, "MultiplierBonus", 570, 150), "Mult", FigureFont, TextAnchor::MIDDLE_CENTER, ink);
    UiNode total = Box(block, "TotalEarnings", 740, 300).Node("Coins").Stretch();
    Figure(total, "Quantity", 44, TextAnchor::MIDDLE_RIGHT, ink);
    // The duel's pair starts at the same left edge as the ordinary earnings and lies over them, so
    // it stays hidden until SetDuelEarningsText turns it on.
    CoinsPair(Box(block, "DuelEarnings", 40, 660), ink);
    block.Find("DuelEarnings").Scale(0);
    UiNode next = block.Node("NextHillInfo").Anchors({0, 0}, {1, 0}).Pivot({0.5f, 0}).Size(-80, 80).Position(0, 8);
    Figure(next, "Text", 36, TextAnchor::MIDDLE_LEFT, ink);
    return block.Object()->AddComponent<ResultsCanvasManager>();
}

std::string ResultsCanvasManager::MultiplierText(float value) { return 'x' + FormatFixed(value, 1); }

// `currentIndex` counts from 0 and belongs to the hill just jumped, so the next hill's number
// counted from 1 is two higher: index 0 of 4 gives "[2 / 4]".
std::string ResultsCanvasManager::NextHillText(int currentIndex, int count, const std::string& name) {
    return "NEXT HILL: [" + std::to_string(currentIndex + 2) + " / " + std::to_string(count) + "] " + name;
}

void ResultsCanvasManager::Function(ResultManager::ResultsViewType view_type) {
    GameObject& block = GetGameObject();
    GameModel* game = Game();
    const bool network = game && game->IsOnlineMode();
    // In a network game the multiplier is taken afresh from the player's difficulty and stored in
    // ResultManager, before the lines below read it. Offline the stored value is used as it
    // stands.
    if (network)
        ResultManager::diff_multiplier = PlayerProperties::GetCoinMultiplierForDifficulty(
            static_cast<Difficulty>(PlayerProperties::GetDifficulty()));
    // The final standings show what the final place added, every other view what the hill added.
    const int adding = view_type == ResultManager::ResultsViewType::STANDINGS_FINAL
                           ? ResultManager::addingCoinsForResultEarned
                           : ResultManager::addingCoinsEarned;
    Write(block, "Earnings/Coins/Quantity", "<sprite=0> " + std::to_string(ResultManager::overallCoinsEarned));
    Write(block, "Earnings/Coins/Adding", '+' + std::to_string(adding));
    Write(block, "MultiplierDifficulty/Mult", MultiplierText(ResultManager::diff_multiplier));
    RefreshBonus();
    // The earned coins are crossed out where the game pays none: a hill of the player's own or a
    // list other than the default one. Offline they are paid all the same, into the wallet's mirror.
    const MatchModel* match = game ? game->match.get() : nullptr;
    const HillPick* pick = match ? match->GetCurrentHillID() : nullptr;
    // Every condition has to hold: without a game, a match or a current hill the pointer tests
    // fail first, and the coins are shown as crossed out.
    const bool paid =
        game && game->UsingDefaultCompetitorsList() && pick && pick->type == DataModel::HillType::BUILT_IN;
    Show(block, "Earnings/Coins/Cancel", !paid);
    for (const char* part : {"Earnings", "MultiplierDifficulty", "MultiplierBonus", "TotalEarnings"})
        Show(block, part, !network);
    SetDuelEarningsText(game && game->gameType == GameMode::DUEL);
    SetNextHillDesc();
}

void ResultsCanvasManager::RefreshBonus() {
    GameObject& block = GetGameObject();
    // The total is asked for again along with the multiplier, so the two figures on screen agree
    // after either has changed.
    Write(block, "MultiplierBonus/Mult", MultiplierText(static_cast<float>(ResultManager::bonusMultiplierForAd)));
    Write(block, "TotalEarnings/Coins/Quantity", "= <sprite=0> " + std::to_string(ResultManager::CoinsToPay()));
}

void ResultsCanvasManager::SetDuelEarningsText(bool isOn) {
    GameObject& block = GetGameObject();
    Show(block, "DuelEarnings", isOn);
    if (!isOn) return;
    Write(block, "DuelEarnings/Coins/Quantity", "<sprite=0> " + std::to_string(ResultManager::DuelEarnings));
    Write(block, "DuelEarnings/Coins/Adding", '+' + std::to_string(ResultManager::DuelEarnings));
}

void ResultsCanvasManager::SetNextHillDesc() {
    GameObject& block = GetGameObject();
    const GameModel* game = Game();
    const HillData* next = game ? game->GetNextHill() : nullptr;
    const MatchModel* match = game ? game->match.get() : nullptr;
    // Visibility is set before the early return, so that after the last hill the line disappears
    // and does not keep the previous name.
    Show(block, "NextHillInfo", next && match);
    if (!next || !match) return;
    Write(block, "NextHillInfo/Text",
          NextHillText(match->Iterator.GetCurrentHillIterator(), match->GetHillsCount(), next->GetHillName(false)));
}
