#include "profile/inventory/inventory_card.h"

#include "engine/core/templates.h"
#include "engine/text/font.h"
#include "engine/ui/button.h"
#include "engine/ui/text.h"
#include "engine/ui/ui_image.h"
#include "engine/ui/ui_node.h"
#include "foundation/helpers/colors_library.h"
#include "presentation/themes/theme_controller.h"

namespace InventoryCard {
namespace {

// The details fit under the card inside the pop-up's content area, the redemption button included.
constexpr float DetailsHeight = 340;

glm::vec4 Accent() { return ColorsLibrary::FromPacked(ThemeController::GetGreenColor()); }

void Bold(UiNode label) { label.Get<Text>()->font = Font::Bold(); }

// The wrap of an unopened item: the card's colour with a ribbon across it and the word under it.
void Gift(UiNode card) {
    UiNode gift = card.Node("Gift").Stretch();
    gift.Node("Background (1)").Stretch().Image("1").Stretch();
    // The ribbon ties the upper part; the word stands clear under it.
    gift.Image("RibbonV", Accent()).Anchors({0.5f, 0.32f}, {0.5f, 1}).Size(90, 0);
    gift.Image("RibbonH", Accent()).Anchors({0, 0.66f}, {1, 0.66f}).Size(0, 90);
    gift.Image("Bow", Accent()).Anchors({0.5f, 0.66f}, {0.5f, 0.66f}).Size(180, 180).Rotation(45);
    UiNode title = gift.Label("Title", "TAP TO OPEN", 84).Anchors({0, 0}, {1, 0}).Pivot({0.5f, 0}).Size(-60, 200);
    title.Position(0, 60);
    Bold(title);
}

void Details(UiNode card) {
    UiNode details = card.Node("Details").Anchors({0, 0}, {1, 0}).Pivot({0.5f, 1}).Size(0, DetailsHeight);
    details.Position(0, -16);
    details.Label("Date", "", 44, TextAnchor::UPPER_LEFT).Anchors({0, 1}, {1, 1}).Pivot({0.5f, 1}).Size(-40, 60);
    UiNode desc = details.Label("Desc", "", 44, TextAnchor::UPPER_LEFT).Stretch(20, 160, 20, 70);
    desc.Get<Text>()->wrap = true;
    UiNode actions = details.Node("Actions").Anchors({0, 0}, {1, 0}).Pivot({0.5f, 0}).Size(0, 140);
    UiNode redeem = actions.Button("Redeem", "<b>REDEEM</b>", Accent(), 52).Size(600, 140);
    redeem.Find("Text").Color(ColorsLibrary::FromPacked(ThemeController::black));
}

}  // namespace

GameObject* Build(GameObject* parent) {
    UiNode card = UiNode(parent).Node("InventoryItem").Size(Size.x, Size.y);
    card.Node("Background").Stretch().Image("1").Stretch();
    UiNode data = card.Node("Data").Stretch();
    data.Image("Image").Anchor({0.5f, 1}).Pivot({0.5f, 1}).Size(480, 480).Position(0, -50);
    UiNode title = data.Label("Title", "", 92).Anchors({0, 0}, {1, 0}).Pivot({0.5f, 0}).Size(-40, 130).Position(0, 120);
    Bold(title);
    data.Label("Subtitle", "", 80).Anchors({0, 0}, {1, 0}).Pivot({0.5f, 0}).Size(-40, 100).Position(0, 24);
    Details(card);
    Gift(card);
    UiNode additional = card.Node("Additional").Stretch();
    additional.Label("AdditionalText", "", 56).Stretch();
    additional.Scale(0);
    // Over the card's face, wrap included, so that a tap anywhere on it opens the card.
    UiNode button = card.Image("Button", glm::vec4(1, 1, 1, 0)).Stretch();
    button.Object()->AddComponent<Button>()->SetTargetGraphic(button.Get<UiImage>());
    return card.Object();
}

GameObject* BuildEmpty(GameObject* parent) {
    UiNode empty = UiNode(parent).Label("EmptyTxt", "NOTHING HERE YET", 44).Size(1040, 120);
    empty.Color(ColorsLibrary::FromPacked(ThemeController::GetTextColor()) * glm::vec4(1, 1, 1, 0.7f));
    return empty.Object();
}

void RegisterTemplates() {
    if (!Templates::Has(CardTemplate)) Templates::Register(CardTemplate, Build);
    if (!Templates::Has(EmptyTemplate)) Templates::Register(EmptyTemplate, BuildEmpty);
}

}  // namespace InventoryCard
