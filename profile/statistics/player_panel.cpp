/*
 * Lays out the home screen's player panel for a fixed design width and leaves every value label
 * empty. Build places the name, the coins and five equal tiles, in one row or two, then adds
 * PlayerPanelManager, which finds the labels by path and fills them. The node names are therefore
 * a contract between the two: a renamed tile or label stays blank, and a renamed tile also loses
 * its tap.
 */
#include "profile/statistics/player_panel.h"

#include "engine/text/font.h"
#include "engine/ui/button.h"
#include "engine/ui/text.h"
#include "engine/ui/ui_image.h"
#include "engine/ui/ui_node.h"
#include "foundation/helpers/colors_library.h"
#include "presentation/themes/screen_palette.h"
#include "presentation/themes/theme_controller.h"
#include "profile/statistics/player_panel_manager.h"

#include <string>

namespace PlayerPanel {
namespace {

constexpr float Pad = 16;
constexpr float Gap = 16;
constexpr float TileHeight = 150;
constexpr float NameRow = 110;

using Colours = ScreenPalette;

// Anchor and pivot are both the parent's top left corner, so x runs right and y must be negative
// to go down. The tile's own image is the button's target graphic and takes the pressed tint.
UiNode TileButton(UiNode parent, const char* name, const Colours& colours, float x, float y, float width,
                  float height) {
    UiNode tile = parent.Image(name, colours.card).Anchor({0, 1}).Pivot({0, 1}).Position(x, y).Size(width, height);
    auto* button = tile.Object()->AddComponent<Button>();
    button->SetTargetGraphic(tile.Get<UiImage>());
    button->colors.pressedColor = glm::vec4(0.85f, 0.85f, 0.85f, 1);
    return tile;
}

// A tile of one value: its caption on top, the value in the middle, a smaller line under it.
void ValueTile(UiNode row, const char* name, const char* caption, const char* valueName, const char* lineName,
               const Colours& colours, float x, float y, float width) {
    UiNode tile = TileButton(row, name, colours, x, y, width, TileHeight);
    tile.Label("Caption", caption, 32)
        .Anchors({0, 1}, {1, 1})
        .Pivot({0.5f, 1})
        .Size(-8, 40)
        .Position(0, -8)
        .Color(colours.text * glm::vec4(1, 1, 1, 0.75f));
    tile.Label(valueName, "", 42).Anchors({0, 0.5f}, {1, 0.5f}).Size(-8, 52).Position(0, -2).Color(colours.text);
    // A null name makes a tile without the bottom line.
    if (lineName)
        tile.Label(lineName, "", 32)
            .Anchors({0, 0}, {1, 0})
            .Pivot({0.5f, 0})
            .Size(-8, 40)
            .Position(0, 6)
            .Color(colours.text);
}

// The value tiles in a row from (x, y) of the panel; the panel finds them by their names.
void Tiles(UiNode row, const Colours& colours, float x, float y, float width) {
    // Five tiles share the width left by the four gaps between them. In portrait that is (952 -
    // 64) / 5 = 177.6, in landscape (1040 - 64) / 5 = 195.2.
    const float tile = (width - 4 * Gap) / 5;
    const auto at = [&](int i) { return x + float(i) * (tile + Gap); };
    ValueTile(row, "Level", "LEVEL", "Indicator", "LevelDesc", colours, at(0), y, tile);
    // The overall score stands on a badge in the text colour; the panel gives the score its colour.
    UiNode overall = TileButton(row, "Overall", colours, at(1), y, tile, TileHeight);
    overall.Label("Caption", "OVERALL", 32)
        .Anchors({0, 1}, {1, 1})
        .Pivot({0.5f, 1})
        .Size(-8, 40)
        .Position(0, -8)
        .Color(colours.text * glm::vec4(1, 1, 1, 0.75f));
    // Keeps at least 20 free on each side of the badge in a narrow tile: 137.6 wide in portrait,
    // while in landscape the cap of 140 applies. The score label has the same size and position,
    // so it stays centred on the badge.
    const float badge = std::min(tile - 40, 140.0f);
    overall.Image("Badge", colours.text).Anchor({0.5f, 0.5f}).Size(badge, 64).Position(0, -18);
    overall.Label("OverallIndicator", "", 44).Anchor({0.5f, 0.5f}).Size(badge, 64).Position(0, -18);
    ValueTile(row, "Rating", "RATING", "RatingIndicator", "RatingIndicator (1)", colours, at(2), y, tile);
    ValueTile(row, "Ranking", "RANK", "RankingIndicator", "RankingDesc", colours, at(3), y, tile);
    ValueTile(row, "Leaderboard", "TOP", "LeaderboardIndicator", "LeaderboardDesc", colours, at(4), y, tile);
}

void Coins(UiNode panel, const Colours& colours, float x, float y, float width, float height) {
    UiNode coins = TileButton(panel, "Coins", colours, x, y, width, height);
    coins.Label("Quantity", "", 44, TextAnchor::MIDDLE_LEFT).Stretch(24, 0, 150, 0).Color(colours.text);
    coins.Label("CoinDesc", "", 34, TextAnchor::MIDDLE_RIGHT).Stretch(0, 0, 24, 0).Color(colours.text);
}

}  // namespace

// Must agree with the offsets in Build: 150 + 32 = 182 in landscape, 110 + 150 + 32 + 16 = 308 in
// portrait.
float Height(bool landscape) { return landscape ? TileHeight + 2 * Pad : NameRow + TileHeight + 2 * Pad + Gap; }

GameObject* Build(GameObject* parent, bool landscape) {
    const Colours colours;
    UiNode panel = UiNode(parent).Node(PlayerPanelManager::ObjectName).Stretch();
    panel.Image("Background").Stretch();
    // The panel spans the screen between the safe margins.
    const float width = landscape ? 1920 - 96 : 1080 - 96;
    // 1792 in landscape and 952 in portrait, the width inside the padding on both sides.
    const float inner = width - 2 * Pad;
    if (landscape) {
        const float name = 340, coins = 380;
        panel.Label("UserName", "", 44, TextAnchor::MIDDLE_LEFT)
            .Anchor({0, 1})
            .Pivot({0, 1})
            .Position(Pad + 8, -Pad)
            .Size(name - 8, TileHeight)
            .Color(colours.text);
        Coins(panel, colours, Pad + name + Gap, -Pad, coins, TileHeight);
        // The name, the coins and a gap after each take 340 + 380 + 32 = 752, so the tiles start
        // at 768 and end at 1808, the panel's width of 1824 less the padding.
        const float left = name + coins + 2 * Gap;
        Tiles(panel, colours, Pad + left, -Pad, inner - left);
    } else {
        panel.Label("UserName", "", 48, TextAnchor::MIDDLE_LEFT)
            .Anchor({0, 1})
            .Pivot({0, 1})
            .Position(Pad + 8, -Pad)
            .Size(inner - 440, NameRow)
            .Color(colours.text);
        // Measured from the right edge: the tile runs from 548 to 968, and the name, 512 wide from
        // 24, ends before it at 536.
        Coins(panel, colours, width - Pad - 420, -Pad, 420, NameRow);
        Tiles(panel, colours, Pad, -(Pad + NameRow + Gap), inner);
    }
    panel.Find("UserName").Get<Text>()->font = Font::Bold();
    // Added after all the labels exist, because the manager's Awake looks them up once and keeps
    // the pointers.
    panel.Object()->AddComponent<PlayerPanelManager>();
    return panel.Object();
}

}  // namespace PlayerPanel
