/*
 * Fills the inventory's sections with cards and opens a tapped card in a pop-up. StartInventory
 * binds the content nodes to the shared sections array; Populate then clears them, resets
 * lastIndex and adds the items one by one, each card taking the next place in its section.
 * StartInventory therefore has to run before Populate. A tap leads to OpenTrophy, which stores the
 * opened state the first time and has the list rebuilt from the store when the window closes.
 */
#include "profile/inventory/populate_inventory.h"

#include "engine/core/game_object.h"
#include "engine/core/templates.h"
#include "engine/store/store.h"
#include "engine/ui/button.h"
#include "engine/ui/rect_transform.h"
#include "engine/ui/scroll_rect.h"
#include "engine/ui/text.h"
#include "engine/ui/ui_image.h"
#include "foundation/helpers/colors_library.h"
#include "presentation/sound/jukebox.h"
#include "presentation/themes/require_theming.h"
#include "presentation/themes/theme_controller.h"
#include "profile/inventory/awards_loader.h"
#include "profile/inventory/inventory_card.h"
#include "profile/wallet/wallet_service.h"
#include "ui/pickers/section_picker_manager.h"
#include "ui/windows/custom_window_empty_clean_manager.h"

#include <cmath>
#include <cstdlib>

namespace {

using Kind = KVRInventory::InventoryItemType;

// Searches depth first and returns the first match in hierarchy order; the root itself is not
// compared.
GameObject* FindDescendant(GameObject& root, std::string_view name) {
    for (Transform* child : root.transform.Children()) {
        GameObject& object = child->Owner();
        if (object.Name() == name) return &object;
        if (GameObject* found = FindDescendant(object, name)) return found;
    }
    return nullptr;
}

// Gives null for a null parent or an index past the end, so lookups can be chained without checks
// in between.
GameObject* ChildAt(GameObject* parent, size_t index) {
    if (!parent || index >= parent->transform.Children().size()) return nullptr;
    return &parent->transform.Children()[index]->Owner();
}

// Parts are hidden with scale 0 and shown again with 1. They stay in the tree, so lookups by path
// still find them. A null object is ignored.
void SetScale(GameObject* object, float scale) {
    if (object) object->transform.SetLocalScale(glm::vec3(scale));
}

template <typename T>
T* Part(GameObject& card, std::string_view path) {
    GameObject* object = card.FindChild(path);
    return object ? object->GetComponent<T>() : nullptr;
}

// A path that does not exist is skipped. With ownColour the object also gets IgnoreTheming, at
// most once, for colours that come from the item rather than the theme.
void Ink(GameObject& card, std::string_view path, glm::vec4 colour, bool ownColour = false) {
    if (auto* graphic = Part<Graphic>(card, path)) graphic->SetColor(colour);
    if (GameObject* object = ownColour ? card.FindChild(path) : nullptr)
        if (!object->GetComponent<IgnoreTheming>()) object->AddComponent<IgnoreTheming>();
}

void Write(GameObject& card, std::string_view path, const std::string& text) {
    if (auto* label = Part<Text>(card, path)) label->SetText(text);
}

// The section of an item's kind; a kind outside the four counts as a trophy.
size_t SectionOf(int kind) { return kind >= 0 && kind <= 3 ? static_cast<size_t>(kind) : 0; }

void ClearSection(GameObject* content) {
    if (!content) return;
    for (Transform* child : content->transform.Children()) Destroy(&child->Owner());
}

// CardPosition counts from the top left corner, x to the right and y downwards as negative values,
// which only fits a rect anchored and pivoted there.
void PlaceTopLeft(RectTransform* rect) {
    if (!rect) return;
    rect->SetAnchorMin({0, 1});
    rect->SetAnchorMax({0, 1});
    rect->SetPivot({0, 1});
}

// The callback captures the number by value, so it does not depend on the item still existing when
// it runs. One callback drops the stored record, the other rebuilds the list from what is left.
void RedeemReward(const PopulateInventory::Item& item) {
    WalletService::RedeemReward(
        item.localNumber, item.dbid,
        {[number = item.localNumber] { KVRInventory::RemoveII(number); }, [] { PopulateInventory::RefeshPopulate(); }});
}

}  // namespace

// An index of -1 means that the section has no card yet, so the first card gets place 0.
void PopulateInventory::Reset() {
    viewType = InventoryViewType::MY;
    sections = {};
    lastIndex = {-1, -1, -1, -1};
}

void PopulateInventory::PrefabCheck() { InventoryCard::RegisterTemplates(); }

void PopulateInventory::StartInventory(InventoryViewType form, GameObject* window) {
    PrefabCheck();
    viewType = form;
    // Cleared first, so that a node not found below leaves its section unbound instead of pointing
    // into the view shown before.
    sections = {};
    if (form == InventoryViewType::MY) {
        GameObject* canvas = GameObject::Find(CanvasName);
        if (!canvas) return;
        if (auto* bar = canvas->GetComponentInChildren<SectionPickerManager>(true))
            bar->SetPickerType(SectionPickerType::INVENTORY, 4);
        GameObject* pages = canvas->FindChild("Sections");
        // Page i holds kind i, in the order InventoryScreen builds them.
        for (size_t i = 0; i < sections.size(); ++i)
            if (GameObject* page = ChildAt(pages, i)) sections[i] = Ref<GameObject>(FindDescendant(*page, "Content"));
        Populate(GetPlayerInventory(), nullptr);
        return;
    }
    GameObject* holder = window ? FindDescendant(*window, "UserInfoSections") : nullptr;
    GameObject* pages = holder ? holder->FindChild("Sections") : nullptr;
    // Pages 1 and 2 of the user's window become sections 0 (trophies) and 1 (badges). Rewards and
    // items stay unbound, so no cards are made for them. The list is not filled here: the caller
    // passes the other user's items to Populate.
    for (size_t i : {size_t(1), size_t(2)})
        if (GameObject* page = ChildAt(pages, i)) sections[i - 1] = Ref<GameObject>(FindDescendant(*page, "Content"));
}

std::vector<PopulateInventory::Item> PopulateInventory::GetPlayerInventory() {
    Store& store = Store::Current();
    const int count = store.GetInt(KVRInventory::CountKey);
    std::vector<Item> items;
    // Removed or unreadable records are skipped, so a count of 5 with one record redeemed gives 4
    // items.
    for (int i = 0; i < count; ++i)
        if (std::optional<Item> item = KVRInventory::GetII(i)) items.push_back(std::move(*item));
    // Reading the inventory also changes the store: the current count becomes the last count.
    store.SetInt(KVRInventory::LastCountKey, count);
    return items;
}

void PopulateInventory::Populate(const std::vector<Item>& list, GameObject* window) {
    for (const Ref<GameObject>& section : sections) ClearSection(section.Get());
    lastIndex = {-1, -1, -1, -1};
    for (const Item& item : list) AddInventoryItem(item);
    // A bound section whose index is still -1 received no item of its kind and gets the line for
    // an empty section.
    for (size_t i = 0; i < sections.size(); ++i) {
        GameObject* content = sections[i].Get();
        if (!content || lastIndex[i] != -1) continue;
        GameObject* empty = Templates::Instantiate(InventoryCard::EmptyTemplate, content);
        if (!empty) continue;
        empty->transform.SetLocalPosition({0, -100, 0});
        empty->transform.SetLocalScale(glm::vec3(1));
    }
    // What follows only updates the tab labels in another user's window.
    if (viewType != InventoryViewType::OTHER || !window) return;
    int trophies = 0, badges = 0;
    for (const Item& item : list) {
        trophies += item.type == static_cast<int>(Kind::TROPHY) ? 1 : 0;
        badges += item.type == static_cast<int>(Kind::BADGE) ? 1 : 0;
    }
    GameObject* holder = FindDescendant(*window, "UserInfoSections");
    GameObject* picker = holder ? holder->FindChild("SectionPicker") : nullptr;
    // Tabs 1 and 2 match the pages bound in StartInventory; three trophies give "TROPHIES [3]".
    if (GameObject* tab = ChildAt(picker, 1))
        if (auto* label = tab->GetComponentInChildren<Text>(true))
            label->SetText("TROPHIES [" + std::to_string(trophies) + "]");
    if (GameObject* tab = ChildAt(picker, 2))
        if (auto* label = tab->GetComponentInChildren<Text>(true))
            label->SetText("BADGES [" + std::to_string(badges) + "]");
}

// The store holds only the player's own items, so a rebuild in another user's window would replace
// that user's cards with them.
void PopulateInventory::RefeshPopulate() {
    if (viewType == InventoryViewType::OTHER) return;
    Populate(GetPlayerInventory(), nullptr);
}

// Sizes and gaps are in card units and are multiplied by CardScale to reach content units. Card 4
// of a three-a-row section is in column 1, row 1: x = (50 + 800) * 0.415 = 352.75 and y = -352.75.
// Badge 2 is in row 2: x = 0 and y = -2 * (20 + 150) * 0.415 = -141.1. A full row ends at 2 *
// 352.75 + 332 = 1037.5, just inside ContentWidth.
glm::vec2 PopulateInventory::CardPosition(int kind, int a) {
    const bool badge = kind == static_cast<int>(Kind::BADGE);
    const int perRow = badge ? 1 : CardsPerRow;
    const glm::vec2 size = badge ? glm::vec2(BadgeWidth, BadgeHeight) : InventoryCard::Size;
    const float gap = badge ? BadgeGap : CardGap;
    return {(gap + size.x) * static_cast<float>(a % perRow) * CardScale,
            -static_cast<float>(a / perRow) * (gap + size.y) * CardScale};
}

void PopulateInventory::AddInventoryItem(const Item& item) {
    const bool known = item.type >= 0 && item.type <= 3;
    const size_t section = SectionOf(item.type);
    const int a = lastIndex[section] + 1;
    if (known) lastIndex[section] = a;
    GameObject* content = sections[section].Get();
    // A card whose section this view does not show is not made.
    if (!content) return;
    GameObject* card = Templates::Instantiate(InventoryCard::CardTemplate, content);
    if (!card) return;
    FillData(*card, item);
    // The template shows both the wrap and the details, so each list card hides what it does not
    // need: the wrap once opened, the details in every case.
    if (item.opened) SetScale(card->FindChild("Gift"), 0);
    SetScale(card->FindChild("Details"), 0);
    if (auto* button = Part<Button>(*card, "Button")) {
        button->onClick.RemoveAllListeners();
        // The listener keeps its own copy of the item, because the list given to Populate may be
        // gone by the time of the tap.
        button->onClick.AddListener([item] { OpenTrophy(item); });
    }
    card->transform.SetLocalScale(glm::vec3(CardScale));
    auto* rect = card->GetComponent<RectTransform>();
    PlaceTopLeft(rect);
    // A badge becomes a wide strip with only its title, coloured by the badge. At CardScale its
    // 2500 units come to 1037.5, as wide as a row of three cards.
    if (item.type == static_cast<int>(Kind::BADGE)) {
        rect->SetSizeDelta({BadgeWidth, BadgeHeight});
        for (const char* hidden : {"Data/Image", "Gift", "Data/Subtitle"}) SetScale(card->FindChild(hidden), 0);
        if (GameObject* title = card->FindChild("Data/Title")) {
            auto* titleRect = title->GetComponent<RectTransform>();
            PlaceTopLeft(titleRect);
            titleRect->SetSizeDelta({BadgeWidth - 50, BadgeHeight});
            titleRect->SetAnchoredPosition({0, -39});
            if (auto* label = title->GetComponent<Text>()) label->alignment = TextAnchor::LOWER_LEFT;
            Ink(*card, "Data/Title", item.GetColor(), true);
        }
    }
    const glm::vec2 at = CardPosition(item.type, a);
    rect->SetAnchoredPosition(at);
    // Places in a section only move downwards, so the last card added decides the height. The 500
    // is counted from that card's top edge and covers its scaled height of 332 plus some room: a
    // last card at y = -352.75 gives 852.75.
    if (auto* contentRect = content->GetComponent<RectTransform>())
        contentRect->SetSizeDelta({ContentWidth, std::abs(at.y) + 500});
}

// Serves both the list card and the pop-up card. The theme colours go on first because the badge
// colours at the end have to replace them.
void PopulateInventory::FillData(GameObject& card, const Item& item) {
    Colorize(card);
    if (auto* image = Part<UiImage>(card, "Data/Image")) {
        image->SetTexture(AwardsLoader::LoadSprite(item.ctc, item.forPlace, item.trophy_id));
        // Without a picture the image stays empty rather than a white square.
        image->SetAlpha(image->GetTexture() ? 1.0f : 0.0f);
    }
    Write(card, "Data/Title", item.title);
    Write(card, "Data/Subtitle", item.subtitle);
    Write(card, "Details/Date", item.date);
    Write(card, "Details/Desc", item.desc);
    if (item.type != static_cast<int>(Kind::BADGE)) return;
    Ink(card, "Data/Image", item.GetColor(), true);
    Ink(card, "Data/Title", item.GetColor(), true);
    Ink(card, "Data/Subtitle", ColorsLibrary::FromPacked(ThemeController::GetTextColor()));
}

// The paths repeat the node names set by InventoryCard::Build; a node renamed there would silently
// keep its old colour.
void PopulateInventory::Colorize(GameObject& card) {
    const glm::vec4 secondary = ColorsLibrary::FromPacked(ThemeController::GetSecondaryColor());
    const glm::vec4 text = ColorsLibrary::FromPacked(ThemeController::GetTextColor());
    Ink(card, "Background/1", secondary);
    Ink(card, "Gift/Background (1)/1", secondary);
    for (const char* label : {"Data/Title", "Data/Subtitle", "Gift/Title", "Details/Date", "Details/Desc"})
        Ink(card, label, text);
}

// Takes the item by value, since the opened mark is set on this copy before it is stored.
void PopulateInventory::OpenTrophy(Item item) {
    Jukebox::PlaySound(SoundsLibrary::BTN_DEF);
    PrefabCheck();
    GameObject* card = Templates::Instantiate(InventoryCard::CardTemplate);
    if (!card) return;
    PlaceTopLeft(card->GetComponent<RectTransform>());
    SetScale(card->FindChild("Details"), 1);
    // The pop-up shows the card without its wrap even on the first opening; the wrap belongs to
    // the list card.
    SetScale(card->FindChild("Gift"), 0);
    FillData(*card, item);
    GameObject* actions = card->FindChild("Details/Actions");
    // Only a reward keeps its action area; for other kinds it is scaled away.
    if (item.type == static_cast<int>(Kind::REWARD)) {
        if (auto* button = actions ? actions->GetComponentInChildren<Button>(true) : nullptr) {
            button->onClick.RemoveAllListeners();
            button->onClick.AddListener([] { Jukebox::PlaySound(SoundsLibrary::BTN_DEF); });
            button->onClick.AddListener([item] { RedeemReward(item); });
        }
    } else {
        SetScale(actions, 0);
    }
    // Stays empty for an item already opened, since closing its window changes nothing in the
    // list.
    CustomWindow::Action onClose;
    if (!item.opened) {
        item.opened = true;
        // Both writes are needed: the list reads the opened state from the record, while
        // AddAndCheckII takes it from the flag when a new reply arrives. The mark has to be set
        // before AddII, which stores the item as it stands. Rebuilding on close then removes the
        // wrap and gives the card's listener a copy marked as opened.
        KVRInventory::SetOpened(item, true);
        KVRInventory::AddII(item);
        onClose = [] { RefeshPopulate(); };
        Jukebox::PlaySound(SoundsLibrary::TADA);
    }
    CustomWindowEmptyCleanManager::InstantiateWindowWith(card, {0, 1500}, "", "", onClose, {}, false, {0, 0},
                                                         {115, -115});
}

// Acts on the nearest ScrollRect found from this object through its parents; without one nothing
// happens.
void PopulateInventory::ScrollToBottom() {
    if (auto* scroll = GetGameObject().GetComponentInParent<ScrollRect>()) scroll->SetNormalizedPosition({0, 0});
}

// Uses the item card as a plain text tile. It does not register the templates itself, so
// PrefabCheck must have run before; if the card cannot be made it returns null.
GameObject* PopulateInventory::AddObjectWithText(const std::string& title) {
    GameObject* card = Templates::Instantiate(InventoryCard::CardTemplate, &GetGameObject());
    if (!card) return nullptr;
    // All parts are hidden first, the tap button included, and then only "Additional" is brought
    // back; the reverse order would hide the text as well.
    for (Transform* child : card->transform.Children()) SetScale(&child->Owner(), 0);
    SetScale(card->FindChild("Additional"), 1);
    if (auto* label = Part<Text>(*card, "Additional/AdditionalText")) {
        label->SetText(title);
        label->SetColor(ColorsLibrary::FromPacked(ThemeController::GetTextColor()));
        label->fontSize = 56;
    }
    return card;
}
