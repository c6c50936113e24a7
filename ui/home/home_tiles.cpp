/*
 * Turns each record of the server's tile list into a card that follows the online modes on the
 * pager. Rebuild walks the live home canvases and hands each to Fill, which stores the list on the
 * canvas's HomeMenuFit, retires the old holder, builds one card per record and then has the pager
 * recount its pages. Each card is laid out first and then given its texts, its tap answer and,
 * where the record asks for them, the closed badge and the hint button. The click handlers keep
 * their own copies of what they need, because the cards outlive the list they were built from.
 */
#include "ui/home/home_tiles.h"

#include "engine/core/game_object.h"
#include "engine/core/object.h"
#include "engine/text/font.h"
#include "engine/text/rich_text.h"
#include "engine/ui/button.h"
#include "engine/ui/rect_mask.h"
#include "engine/ui/rect_transform.h"
#include "engine/ui/text.h"
#include "engine/ui/ui_image.h"
#include "engine/ui/ui_node.h"
#include "foundation/games/service_hooks.h"
#include "foundation/scenes/dialogs.h"
#include "presentation/sound/jukebox.h"
#include "presentation/themes/screen_palette.h"
#include "ui/home/home_card.h"
#include "ui/home/home_menu.h"
#include "ui/home/home_menu_fit.h"
#include "ui/home/home_tile_texts.h"
#include "ui/pickers/scroll_rect_adjust.h"

#include <algorithm>
#include <iterator>

namespace HomeTiles {
namespace {

constexpr float HintSize = 120;
// The online modes take the first pages, so tile 0 gets the card index OnlineModes and the page
// count is this number plus the tiles.
constexpr int OnlineModes = static_cast<int>(std::size(HomeMenu::OnlineCards));

// Server text is shown as written: no markup of ours reads in it.
UiNode Line(UiNode parent, const char* name, const std::string& text, float size, glm::vec4 ink) {
    UiNode line = parent.Label(name, text, size, TextAnchor::UPPER_CENTER).Anchors({0, 1}, {1, 1}).Pivot({0.5f, 1});
    line.Color(ink).Get<Text>()->richText = false;
    return line;
}

// The title, info1 and the counted info2 from the top of the foot down, clipped to it.
void Texts(UiNode card, const GMSD& tile, const ScreenPalette& colors, const HomeCard::Shape& shape) {
    // All heights come out of the foot, the part of the card below its picture. In portrait the
    // title takes 48 * 1.4 = 67.2 and info1 36 * 1.3 = 46.8, so info2 starts 114 down and gets
    // foot - 16 - 114. The width of -48 is relative to the card, which is why the title is fitted
    // to HomeCard::Width - 48.
    const float foot = shape.Foot();
    UiNode texts = card.Node("Texts").Anchors({0, 0}, {1, 0}).Pivot({0.5f, 0}).Size(-48, foot - 16).Position(0, 16);
    texts.Object()->AddComponent<RectMask>();
    const float title = shape.landscape ? 40 : 48, info = shape.landscape ? 32 : 36;
    UiNode heading = Line(texts, "Title", tile.title, title, colors.text).Size(0, title * 1.4f);
    heading.Get<Text>()->font = Font::Bold();
    heading.Get<Text>()->FitOnOneLine(HomeCard::Width - 48, 32);
    Line(texts, "Info1", tile.info1, info, colors.text).Size(0, info * 1.3f).Position(0, -title * 1.4f);
    const float used = title * 1.4f + info * 1.3f;
    Line(texts, "Info2", HomeTileTexts::Info2WithCounts(tile), info, colors.text)
        .Size(0, foot - 16 - used)
        .Position(0, -used);
}

void Badge(UiNode art, const ScreenPalette& colors) {
    UiNode badge = art.Image("Closed", colors.card).Anchor({0.5f, 0.5f}).Size(300, 88);
    badge.Label("Text", Bold(HomeTileTexts::Closed), 40).Stretch().Color(colors.text);
}

// At the picture's top right, or centred infoHintOffset units from the card's left edge; kept on the card.
void HintButton(UiNode card, const GMSD& tile, const ScreenPalette& colors) {
    UiNode hint =
        card.Button("Hint", Bold("?"), colors.card, 64).Anchor({0, 1}).Pivot({0.5f, 1}).Size(HintSize, HintSize);
    hint.Find("Text").Color(colors.text);
    // Half the button plus the inset is the closest its centre may come to either side edge. An
    // offset of 0 means none was given and picks the right end; an offset of 10 is raised to this
    // value.
    const float half = HintSize / 2 + HomeCard::Inset;
    const float x = tile.infoHintOffset != 0 ? static_cast<float>(tile.infoHintOffset) : HomeCard::Width - half;
    hint.Position(std::clamp(x, half, HomeCard::Width - half), -2 * HomeCard::Inset);
    // Copied out of the record, since the press comes long after the list in Fill is gone.
    const std::string text = tile.infoHint;
    hint.Get<Button>()->onClick.AddPersistentListener([text] { Dialogs::ShowSimpleDialog(text, false, true); });
}

void TapAnswer(UiNode card, const GMSD& tile) {
    auto* button = card.Object()->AddComponent<Button>();
    button->SetTargetGraphic(card.Get<UiImage>());
    button->colors.pressedColor = glm::vec4(0.85f, 0.85f, 0.85f, 1);
    // A closed tile gets the dialog as its only answer and leaves here, so it can never reach the
    // tournament call below.
    if (HomeTileTexts::IsClosed(tile)) {
        const std::string answer = HomeTileTexts::ClosedAnswer(tile);
        button->onClick.AddPersistentListener([answer] { Dialogs::ShowSimpleDialog(answer, false, true); });
        return;
    }
    const int tid = tile.tid;
    button->onClick.AddPersistentListener([tid] {
        Jukebox::PlaySound(SoundsLibrary::BTN_DEF);
        ServiceHooks::Current().openCustomTournament(tid);
    });
}

void Card(UiNode tiles, int index, const GMSD& tile, const ScreenPalette& colors, const HomeCard::Shape& shape) {
    UiNode card = HomeCard::Build(tiles, CardName(index), OnlineModes + index, HomeTileTexts::Picture(tile.iconName),
                                  colors.card, shape);
    Texts(card, tile, colors, shape);
    TapAnswer(card, tile);
    // The two checks are independent: a closed tile with a hint gets both the badge and the
    // button.
    if (HomeTileTexts::IsClosed(tile)) Badge(card.Find("Art"), colors);
    if (HomeTileTexts::HasHint(tile)) HintButton(card, tile, colors);
}

}  // namespace

// Named by position in the list, not by tid, so the same tile may have another name after a
// rebuild.
std::string CardName(int index) { return "Tile" + std::to_string(index); }

void Fill(GameObject& canvas, const std::optional<std::vector<GMSD>>& tiles) {
    auto* fit = canvas.GetComponent<HomeMenuFit>();
    GameObject* strip = canvas.FindChild(std::string(HomeMenu::OnlinePagerPath) + "/Viewport/Content");
    GameObject* pager = canvas.FindChild(HomeMenu::OnlinePagerPath);
    // Checked before anything is changed, so a canvas lacking one of these keeps what it has.
    if (!fit || !strip || !pager) return;
    fit->tiles = tiles;
    if (GameObject* old = strip->FindChild("Tiles")) {
        // Gone at the end of the frame; the new cards take the names at once.
        old->SetName("TilesLeaving");
        Destroy(old);
    }
    // No list and an empty list end alike: the old cards go, the holder stays empty and the pager
    // counts the online modes alone.
    const std::vector<GMSD> shown = tiles.value_or(std::vector<GMSD>{});
    UiNode holder = UiNode(strip).Node("Tiles").Size(0, 0);
    const ScreenPalette colors;
    // The first online card gives the height, so the tiles stand as tall as the modes beside them
    // in the current layout.
    const float height =
        UiNode(&canvas)
            .Find(std::string(HomeMenu::OnlinePagerPath) + "/Viewport/Content/" + HomeMenu::OnlineCards[0])
            .Rect()
            .SizeDelta()
            .y;
    const HomeCard::Shape shape{height, fit->builtLandscape};
    for (int i = 0; i < static_cast<int>(shown.size()); ++i) Card(holder, i, shown[i], colors, shape);
    auto* adjust = pager->GetComponent<ScrollRectAdjust>();
    // The count has to be in place before the positions are created, and the positions before the
    // selection is restored.
    adjust->screens = OnlineModes + static_cast<int>(shown.size());
    adjust->CreatePositions();
    // The page the player last left the pager on may be a tile's, which did not exist until now.
    adjust->SetCurSel();
}

void Rebuild(const std::optional<std::vector<GMSD>>& tiles) {
    // Destruction waits for the end of the frame, so a canvas on its way out can still be found
    // here and is skipped.
    for (HomeMenuFit* fit : GameObject::FindObjectsOfType<HomeMenuFit>())
        if (!fit->GetGameObject().IsDestroyRequested()) Fill(fit->GetGameObject(), tiles);
}

}  // namespace HomeTiles
