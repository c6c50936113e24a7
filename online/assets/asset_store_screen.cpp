#include "online/assets/asset_store_screen.h"

#include "competition/lists/competitor_lists.h"
#include "engine/core/game_object.h"
#include "engine/platform/screen.h"
#include "engine/text/font.h"
#include "engine/ui/button.h"
#include "engine/ui/layout_group.h"
#include "engine/ui/text.h"
#include "engine/ui/ui_node.h"
#include "online/assets/asset_replies.h"
#include "online/assets/asset_store_manager.h"
#include "online/assets/asset_upload_manager.h"
#include "online/sync/synchronization.h"
#include "presentation/sound/jukebox.h"
#include "presentation/themes/screen_palette.h"
#include "ui/dialogs/dialog_manager.h"
#include "ui/widgets/screen_header.h"

#include <algorithm>
#include <string>

namespace AssetStoreScreen {
namespace {

using namespace ScreenHeader;

constexpr float RowWidth = 980;
constexpr float RowHeight = 220;
constexpr float TabHeight = 120;
constexpr const char* TabNames[] = {"MINE", "ALL", "UPLOAD"};

UiNode BoldLabel(UiNode parent, std::string name, std::string text, float size, TextAnchor anchor) {
    UiNode label = parent.Label(std::move(name), std::move(text), size, anchor);
    label.Get<Text>()->font = Font::Bold();
    label.Get<Text>()->wrap = false;
    return label;
}

// The list's column at its full width, scaled down on a narrower screen; its "Content" is what
// the store manager fills.
GameObject* List(UiNode section, float width) {
    const float scale = std::min(1.0f, width / RowWidth);
    UiNode fit = section.Node("Fit").Anchors({0.5f, 0}, {0.5f, 1}).Pivot({0.5f, 1}).Scale(scale);
    fit.Size(RowWidth, 0);
    UiNode scroll = fit.ScrollView("Scroll", true, false).Stretch();
    UiNode content = scroll.Find("Viewport/Content");
    auto* list = content.Get<VerticalLayoutGroup>();
    list->spacing = Gap;
    list->childControlCrossSize = false;
    content.Object()->SetName("Content");
    return content.Object();
}

void AskToUpload(AssetUploadManager* panel, int list, const std::string& name) {
    Jukebox::PlaySound(SoundsLibrary::BTN_DEF);
    panel->SetAssetSelected(AssetType::PLAYERS_LIST, list, name, true);
    DialogManager* dialogs = DialogManager::Find();
    if (!dialogs) return;
    Ref<AssetUploadManager> chosen(panel);
    dialogs->ShowSimpleConfirmationDialog("DO WANT TO UPLOAD ASSET " + name + "?", true, {[chosen] {
                                              if (AssetUploadManager* open = chosen.Get()) open->UploadAssetCall();
                                          }});
}

// The player's own lists (not the player's slot list 0), each a row with its "UPLOAD".
void UploadPanel(UiNode section, float width) {
    GameObject* content = List(section, width);
    auto* panel = section.Object()->AddComponent<AssetUploadManager>();
    const ScreenPalette colours;
    for (int list = 1; list < CompetitorsListManager::GetCLISTNumber(); ++list) {
        if (!CompetitorsListManager::GetCLISTEnabled(list)) continue;
        const std::string name = CompetitorsListManager::GetCLISTName(list);
        UiNode row = UiNode(content).Image("List " + std::to_string(list), colours.card).Size(RowWidth, 140);
        BoldLabel(row, "Title", name, 44, TextAnchor::MIDDLE_LEFT).Stretch(32, 0, 300, 0).Color(colours.text);
        UiNode upload = row.Button("Upload", "<b>UPLOAD</b>", colours.accent, 40).Anchor({1, 0.5f}).Pivot({1, 0.5f});
        upload.Size(240, 100).Position(-20, 0);
        upload.Get<Button>()->onClick.AddListener([panel, list, name] { AskToUpload(panel, list, name); });
    }
}

void ShowSection(UiNode sections, int shown) {
    for (int i = 0; i < 3; ++i) sections.Find(std::to_string(i)).Active(i == shown);
}

void Tabs(UiNode canvas, UiNode sections, AssetStoreManager* store, float top, float width) {
    const ScreenPalette colours;
    UiNode bar = canvas.Node("SectionPicker").Anchors({0.5f, 1}, {0.5f, 1}).Pivot({0.5f, 1});
    bar.Size(width, TabHeight).Position(0, -top);
    const float tabWidth = (width - 2 * Gap) / 3;
    for (int i = 0; i < 3; ++i) {
        UiNode tab = bar.Button(TabNames[i], std::string("<b>") + TabNames[i] + "</b>", colours.card, 44);
        tab.Anchor({0, 0.5f}).Pivot({0, 0.5f}).Size(tabWidth, TabHeight).Position(i * (tabWidth + Gap), 0);
        tab.Find("Text").Color(colours.text);
        tab.Get<Button>()->onClick.AddListener([store, sections, i] {
            Jukebox::PlaySound(SoundsLibrary::BTN_DEF);
            ShowSection(sections, i);
            store->ChangeSection(i);
            if (i == 2) return;
            if (Synchronization* sync = Synchronization::Find()) sync->GetOnlineAssetsFunction();
        });
    }
}

}  // namespace

void AddRow(GameObject* container, const AssetListRow& row) {
    const ScreenPalette colours;
    UiNode item = UiNode(container).Image("Asset " + row.id, colours.card).Size(RowWidth, RowHeight);
    UiNode data = item.Node("Data").Stretch(32, 90, 300, 16);
    BoldLabel(data, "Title", row.name, 44, TextAnchor::UPPER_LEFT).Stretch(0, 50, 0, 0).Color(colours.text);
    data.Label("Desc", row.description, 34, TextAnchor::LOWER_LEFT).Stretch(0, 0, 0, 64).Color(colours.secondary);
    UiNode details = item.Node("Details").Stretch(32, 16, 32, RowHeight - 90);
    details.Label("Type", row.typeLabel, 32, TextAnchor::MIDDLE_LEFT).Stretch(0, 0, 640, 0).Color(colours.text);
    details.Label("Author", "by " + row.author, 32, TextAnchor::MIDDLE_LEFT)
        .Stretch(300, 0, 160, 0)
        .Color(colours.text);
    details.Label("Downloads", row.downloads, 32, TextAnchor::MIDDLE_RIGHT).Stretch(760, 0, 0, 0).Color(colours.text);
    for (const char* label : {"Type", "Author", "Downloads"}) details.Find(label).Get<Text>()->wrap = false;
    if (static_cast<AssetType>(row.type) != AssetType::PLAYERS_LIST) return;
    UiNode buy = item.Button("BUY", "<b>BUY</b>", colours.accent, 40).Anchor({1, 1}).Pivot({1, 1});
    buy.Size(240, 100).Position(-20, -20);
    buy.Get<Button>()->onClick.AddListener([row] { AssetStoreManager::AskToBuy(row); });
}

GameObject* Build() {
    const bool landscape = Screen::Width() > Screen::Height();
    const glm::vec2 screen = landscape ? glm::vec2(1920, 1080) : glm::vec2(1080, 1920);
    UiNode canvas = ScreenHeader::Canvas(AssetStoreManager::CanvasName, landscape);
    ScreenHeader::Build(canvas, "ASSET STORE");
    const float top = Margin + Height + Gap;
    const float width = std::min(screen.x - 2 * Margin, landscape ? 1400.0f : screen.x);
    UiNode sections = canvas.Node("Sections").Anchors({0.5f, 0}, {0.5f, 1}).Pivot({0.5f, 0.5f});
    sections.Size(width, -(top + TabHeight + Gap + Margin)).Position(0, -(top + TabHeight + Gap - Margin) / 2);
    auto* store = canvas.Object()->AddComponent<AssetStoreManager>();
    GameObject* lists[2] = {};
    for (int i = 0; i < 3; ++i) {
        UiNode section = sections.Node(std::to_string(i)).Stretch();
        if (i < 2)
            lists[i] = List(section, width);
        else
            UploadPanel(section, width);
    }
    store->SetContainers(lists[0], lists[1]);
    Tabs(canvas, sections, store, top, width);
    ShowSection(sections, 0);
    return canvas.Object();
}

}  // namespace AssetStoreScreen
