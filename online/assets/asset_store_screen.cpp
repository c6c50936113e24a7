/*
 * Builds the asset store's canvas and draws the rows that arrive for it. Build lays out three
 * sections, two lists and an upload panel, hands the two list containers to the AssetStoreManager
 * on the canvas, then adds the tabs and opens the one stored for the current view. Rows come
 * later: the manager's Populate calls AddRow with a container and a parsed row. Button listeners
 * pass taps on to the manager, the upload panel, Synchronization or Navigation.
 */
#include "online/assets/asset_store_screen.h"

#include "competition/lists/competitor_lists.h"
#include "engine/core/game_object.h"
#include "engine/platform/screen.h"
#include "engine/text/font.h"
#include "engine/ui/button.h"
#include "engine/ui/input_field.h"
#include "engine/ui/layout_group.h"
#include "engine/ui/text.h"
#include "engine/ui/ui_node.h"
#include "foundation/scenes/manage_level.h"
#include "foundation/scenes/scenes_numeration.h"
#include "online/assets/asset_replies.h"
#include "online/assets/asset_store_manager.h"
#include "online/assets/asset_upload_manager.h"
#include "online/assets/assets_online_view_manager.h"
#include "online/sync/synchronization.h"
#include "presentation/sound/jukebox.h"
#include "presentation/themes/screen_palette.h"
#include "ui/dialogs/dialog_manager.h"
#include "ui/navigation/navigation.h"
#include "ui/pickers/section_picker_manager.h"
#include "ui/widgets/screen_header.h"

#include <algorithm>
#include <string>

namespace AssetStoreScreen {
namespace {

using namespace ScreenHeader;

constexpr float RowWidth = 980;
constexpr float RowHeight = 220;
constexpr float TabHeight = 120;
constexpr float ControlHeight = 120;
constexpr float ViewButtonWidth = 340;
// The order gives the section numbers: 0 and 1 are the manager's two lists and 2 is the upload
// panel. The names also serve as the tab nodes' names, by which ShowSection finds them.
constexpr const char* TabNames[] = {"MINE", "ALL", "UPLOAD"};

// Each view keeps the tab the player left it on.
SectionPickerType TabKind(AssetViewType view) {
    return view == AssetViewType::TOURNAMENTS ? SectionPickerType::TOURNAMENTS_VIEW
                                              : SectionPickerType::ASSET_STORE_VIEW;
}

AssetViewType OtherView(AssetViewType view) {
    return view == AssetViewType::TOURNAMENTS ? AssetViewType::ASSETS : AssetViewType::TOURNAMENTS;
}

const char* ViewName(AssetViewType view) { return view == AssetViewType::TOURNAMENTS ? "TOURNAMENTS" : "ASSETS"; }

UiNode BoldLabel(UiNode parent, std::string name, std::string text, float size, TextAnchor anchor) {
    UiNode label = parent.Label(std::move(name), std::move(text), size, anchor);
    label.Get<Text>()->font = Font::Bold();
    label.Get<Text>()->wrap = false;
    return label;
}

// A field in the cards' colour whose text reads on it.
UiNode Field(UiNode parent, std::string name, std::string placeholder) {
    const ScreenPalette colours;
    UiNode field = parent.InputField(std::move(name), std::move(placeholder), 40).Color(colours.card);
    field.Find("Text Area/Text").Color(colours.text);
    field.Find("Text Area/Placeholder").Color(glm::vec4(glm::vec3(colours.text), 0.6f));
    return field;
}

// The list's column at its full width, scaled down on a narrower screen; its "Content" is what
// the store manager fills.
GameObject* List(UiNode section, float width, float top = 0) {
    // Rows are laid out for RowWidth whatever the screen, and the whole column is scaled: a width
    // of 490 gives 0.5, and anything from 980 up gives 1. The pivot at the top centre keeps the
    // column's top edge in place as it shrinks.
    const float scale = std::min(1.0f, width / RowWidth);
    UiNode body = section.Node("Body").Stretch(0, 0, 0, top);
    UiNode fit = body.Node("Fit").Anchors({0.5f, 0}, {0.5f, 1}).Pivot({0.5f, 1}).Scale(scale);
    fit.Size(RowWidth, 0);
    UiNode scroll = fit.ScrollView("Scroll", true, false).Stretch();
    UiNode content = scroll.Find("Viewport/Content");
    auto* list = content.Get<VerticalLayoutGroup>();
    list->spacing = Gap;
    // Rows set their own width to RowWidth, and the group leaves it alone.
    list->childControlCrossSize = false;
    content.Object()->SetName("Content");
    return content.Object();
}

void AskToUpload(AssetUploadManager* panel, int list, const std::string& name) {
    Jukebox::PlaySound(SoundsLibrary::BTN_DEF);
    // The selection is made before the dialog opens, since UploadAssetCall takes no arguments and
    // works from what the panel has selected. Declining the dialog leaves the selection as it is.
    panel->SetAssetSelected(AssetType::PLAYERS_LIST, list, name, true);
    DialogManager* dialogs = DialogManager::Find();
    if (!dialogs) return;
    // The answer comes later, so the callback holds a Ref and does nothing if the panel has gone
    // by then.
    Ref<AssetUploadManager> chosen(panel);
    dialogs->ShowSimpleConfirmationDialog("DO WANT TO UPLOAD ASSET " + name + "?", true, {[chosen] {
                                              if (AssetUploadManager* open = chosen.Get()) open->UploadAssetCall();
                                          }});
}

// The description every upload carries, kept as it is typed.
void DescriptionRow(UiNode content) {
    const ScreenPalette colours;
    UiNode row = content.Node("Desc").Size(RowWidth, ControlHeight);
    UiNode input = Field(row, "Input", "DESCRIPTION").Stretch();
    auto* field = input.Get<InputField>();
    field->characterLimit = AssetUploadManager::DescriptionLimit;
    // The saved text is put in without notifying, and before the listener is added, so showing it
    // does not save it again. Synchronization::UploadAsset reads the same text when it sends.
    field->SetTextWithoutNotify(AssetUploadManager::GetIFText());
    field->onValueChanged.AddListener([](const std::string& text) { AssetUploadManager::SaveIF(text); });
}

// A tournament is made and shared from its own form.
void SelectionRow(UiNode content) {
    const ScreenPalette colours;
    UiNode row = content.Node("Selection").Size(RowWidth, 140);
    UiNode card = row.Image("Card", colours.card).Stretch();
    // The title stops 340 from the right edge: the button takes 280 and its margin 20, which
    // leaves a gap of 40.
    BoldLabel(card, "Title", "NEW TOURNAMENT", 44, TextAnchor::MIDDLE_LEFT).Stretch(32, 0, 340, 0).Color(colours.text);
    UiNode create = row.Button("Tournament", "<b>CREATE</b>", colours.accent, 40).Anchor({1, 0.5f}).Pivot({1, 0.5f});
    create.Size(280, 100).Position(-20, 0);
    create.Find("Text").Color(colours.onAccent);
    create.Get<Button>()->onClick.AddListener([] {
        Jukebox::PlaySound(SoundsLibrary::BTN_DEF);
        Navigation::Open(ScenesNumeration::TCConfigScene, [](ManageLevel& level) { level.LoadTCConfig(); });
    });
}

// The description, the tournament's form and the player's own lists (not the player's slot list
// 0), each a row with its "UPLOAD".
void UploadPanel(UiNode section, float width) {
    GameObject* content = List(section, width);
    // The upload buttons keep this plain pointer, as the panel sits on the very section that holds
    // them.
    auto* panel = section.Object()->AddComponent<AssetUploadManager>();
    const ScreenPalette colours;
    DescriptionRow(UiNode(content));
    SelectionRow(UiNode(content));
    for (int list = 1; list < CompetitorsListManager::GetCLISTNumber(); ++list) {
        // A disabled list is skipped but numbers are not closed up: with list 2 disabled, the rows
        // are "List 1" and "List 3", and their buttons pass on 1 and 3, the numbers the lists are
        // stored under.
        if (!CompetitorsListManager::GetCLISTEnabled(list)) continue;
        const std::string name = CompetitorsListManager::GetCLISTName(list);
        UiNode row = UiNode(content).Image("List " + std::to_string(list), colours.card).Size(RowWidth, 140);
        BoldLabel(row, "Title", name, 44, TextAnchor::MIDDLE_LEFT).Stretch(32, 0, 300, 0).Color(colours.text);
        UiNode upload = row.Button("Upload", "<b>UPLOAD</b>", colours.accent, 40).Anchor({1, 0.5f}).Pivot({1, 0.5f});
        upload.Size(240, 100).Position(-20, 0);
        upload.Get<Button>()->onClick.AddListener([panel, list, name] { AskToUpload(panel, list, name); });
    }
}

// The section shown and its tab in the accent colour.
void ShowSection(UiNode canvas, int shown) {
    const ScreenPalette colours;
    for (int i = 0; i < 3; ++i) {
        // Sections are switched on and off, not rebuilt, so a hidden list keeps its rows. The
        // paths rely on the node names given in Build and Tabs, which must have run first.
        canvas.Find("Sections/" + std::to_string(i)).Active(i == shown);
        UiNode tab = canvas.Find(std::string("SectionPicker/") + TabNames[i]);
        if (!tab.Valid()) continue;
        tab.Color(i == shown ? colours.accent : colours.card);
        tab.Find("Text").Color(i == shown ? colours.onAccent : colours.text);
    }
}

void Tabs(UiNode canvas, AssetStoreManager* store, float top, float width, SectionPickerType kind) {
    const ScreenPalette colours;
    UiNode bar = canvas.Node("SectionPicker").Anchors({0.5f, 1}, {0.5f, 1}).Pivot({0.5f, 1});
    bar.Size(width, TabHeight).Position(0, -top);
    // Three tabs and the two gaps between them fill the width. With a width of 980 and a Gap of
    // 10, for example, tabs would be 320 wide and start at 0, 330 and 660.
    const float tabWidth = (width - 2 * Gap) / 3;
    for (int i = 0; i < 3; ++i) {
        UiNode tab = bar.Button(TabNames[i], std::string("<b>") + TabNames[i] + "</b>", colours.card, 44);
        tab.Anchor({0, 0.5f}).Pivot({0, 0.5f}).Size(tabWidth, TabHeight).Position(i * (tabWidth + Gap), 0);
        tab.Find("Text").Color(colours.text);
        tab.Get<Button>()->onClick.AddListener([store, canvas, i, kind] {
            Jukebox::PlaySound(SoundsLibrary::BTN_DEF);
            ShowSection(canvas, i);
            // The section must change before the request below, because
            // Synchronization::GetOnlineAssets reads activeSection to choose whose assets to ask
            // for and which list to fill. The tab is stored under the view's kind, where Build
            // looks it up next time. The upload tab has no list to request, so it stops there.
            store->ChangeSection(i);
            SectionPickerManager::SetPickerViewOpened(kind, i);
            if (i == 2) return;
            if (Synchronization* sync = Synchronization::Find()) sync->GetOnlineAssetsFunction();
        });
    }
}

// The section's title with its page buttons, the name filter and the way to the other view: one
// row in landscape, two in portrait. Their height.
float Controls(UiNode section, AssetViewType view, bool landscape) {
    const ScreenPalette colours;
    // In landscape the title takes 660 of the 1380, and the filter gets what is left after the
    // view button and two gaps: 380 less twice Gap. In portrait the title has a row of its own and
    // the filter gets 640 less Gap on the row below.
    const float rowWidth = landscape ? 1380 : RowWidth;
    const float titleWidth = landscape ? 660 : RowWidth;
    // The title starts empty; Synchronization sets it with the page number when it asks for the
    // section's list.
    UiNode title = BoldLabel(section, AssetsOnlineViewManager::TitlePath, "", 44, TextAnchor::MIDDLE_CENTER);
    title.Anchor({0.5f, 1}).Pivot({0, 1}).Size(titleWidth, ControlHeight).Position(-rowWidth / 2, 0);
    title.Color(colours.text);
    for (const char* sign : {"-", "+"}) {
        const bool up = sign[0] == '+';
        UiNode page =
            title.Button(std::string("PageValue") + sign, up ? "<b>\u25B6</b>" : "<b>\u25C0</b>", colours.card, 44);
        page.Anchor({up ? 1.0f : 0.0f, 0.5f}).Pivot({up ? 1.0f : 0.0f, 0.5f}).Size(ControlHeight, ControlHeight);
        page.Find("Text").Color(colours.text);
    }
    const float filterTop = landscape ? 0 : ControlHeight + Gap;
    const float filterLeft = landscape ? titleWidth + Gap : 0;
    UiNode filter = Field(section, AssetsOnlineViewManager::FilterName, "NAME");
    filter.Anchor({0.5f, 1}).Pivot({0, 1}).Position(-rowWidth / 2 + filterLeft, -filterTop);
    filter.Size(rowWidth - filterLeft - ViewButtonWidth - Gap, ControlHeight);
    const AssetViewType other = OtherView(view);
    UiNode swap = section.Button("View", std::string("<b>") + ViewName(other) + "</b>", colours.card, 40);
    swap.Anchor({0.5f, 1}).Pivot({1, 1}).Position(rowWidth / 2, -filterTop).Size(ViewButtonWidth, ControlHeight);
    swap.Find("Text").Color(colours.text);
    swap.Get<Button>()->onClick.AddListener([other] {
        Jukebox::PlaySound(SoundsLibrary::BTN_DEF);
        // The next view is set before the scene opens, since Build goes by
        // AssetsOnlineViewManager::toOpen.
        AssetsOnlineViewManager::OpenNext(other);
        Navigation::Open(ScenesNumeration::AssetStoreScene, [](ManageLevel& level) { level.LoadLastAssetStore(); });
    });
    return filterTop + ControlHeight + Gap;
}

GameObject* ListSection(UiNode section, float width, bool landscape) {
    // Both list sections are built for the same view. The height returned here is the space List
    // leaves free above the rows.
    const float top = Controls(section, AssetsOnlineViewManager::toOpen, landscape);
    GameObject* content = List(section, width, top);
    section.Object()->AddComponent<AssetsOnlineViewManager>();
    return content;
}

void TournamentButton(UiNode item, UiNode details, const AssetListRow& row) {
    const ScreenPalette colours;
    // This is looked up once, when the row is drawn, so a tournament joined later changes its
    // label when the list is filled again, which DownloadAssetConfirm asks for in this scene.
    // Either label leads to OpenTournament.
    const bool joined = AssetStoreManager::FindIfJoinedTournament(row.id);
    const char* label = joined ? "OPEN" : "VIEW";
    UiNode open = item.Button(label, std::string("<b>") + label + "</b>", colours.accent, 40).Anchor({1, 1});
    open.Pivot({1, 1}).Size(240, 100).Position(-20, -20);
    open.Find("Text").Color(colours.onAccent);
    // The listener takes a copy of the row, because Populate moves its own away as soon as AddRow
    // returns.
    open.Get<Button>()->onClick.AddListener([row] { AssetStoreManager::OpenTournament(row); });
    UiNode cost = details.Label("Cost", "<sprite=0> " + std::to_string(row.cost), 32, TextAnchor::MIDDLE_RIGHT);
    cost.Stretch(560, 0, 200, 0).Color(colours.text);
    cost.Get<Text>()->wrap = false;
    // A scale of 0 hides the fee once the tournament is joined, and the node stays in place.
    if (joined) cost.Scale(0);
}

}  // namespace

void AddRow(GameObject* container, const AssetListRow& row) {
    const ScreenPalette colours;
    UiNode item = UiNode(container).Image("Asset " + row.id, colours.card).Size(RowWidth, RowHeight);
    // Of the row's 220, the details take the strip from 16 to 90 above the bottom and Data the 114
    // above it: 64 for the title and 50 for the description. The 300 left free at the right clears
    // the button, which is 240 wide and 20 from the edge.
    UiNode data = item.Node("Data").Stretch(32, 90, 300, 16);
    BoldLabel(data, "Title", row.name, 44, TextAnchor::UPPER_LEFT).Stretch(0, 50, 0, 0).Color(colours.text);
    data.Label("Desc", row.description, 34, TextAnchor::LOWER_LEFT).Stretch(0, 0, 0, 64).Color(colours.text);
    UiNode details = item.Node("Details").Stretch(32, 16, 32, RowHeight - 90);
    const bool tournament = static_cast<AssetType>(row.type) == AssetType::TOURNAMENT_CUSTOM;
    details.Label("Type", row.typeLabel, 32, TextAnchor::MIDDLE_LEFT).Stretch(0, 0, 640, 0).Color(colours.text);
    // Details is 916 wide. The author runs from 300 to 756, just short of the downloads at 760. On
    // a tournament it ends at 556, because TournamentButton puts the fee between 560 and 716.
    details.Label("Author", "by " + row.author, 32, TextAnchor::MIDDLE_LEFT)
        .Stretch(300, 0, tournament ? 360 : 160, 0)
        .Color(colours.text);
    details.Label("Downloads", row.downloads, 32, TextAnchor::MIDDLE_RIGHT).Stretch(760, 0, 0, 0).Color(colours.text);
    for (const char* label : {"Type", "Author", "Downloads"}) details.Find(label).Get<Text>()->wrap = false;
    if (tournament) return TournamentButton(item, details, row);
    // Other kinds of asset are shown without a button.
    if (static_cast<AssetType>(row.type) != AssetType::PLAYERS_LIST) return;
    UiNode buy = item.Button("BUY", "<b>BUY</b>", colours.accent, 40).Anchor({1, 1}).Pivot({1, 1});
    buy.Size(240, 100).Position(-20, -20);
    buy.Get<Button>()->onClick.AddListener([row] { AssetStoreManager::AskToBuy(row); });
}

GameObject* Build() {
    const bool landscape = Screen::Width() > Screen::Height();
    // The real screen decides the orientation alone, and a square one counts as portrait. Widths
    // are worked out from these fixed sizes, not from its pixels.
    const glm::vec2 screen = landscape ? glm::vec2(1920, 1080) : glm::vec2(1080, 1920);
    UiNode canvas = ScreenHeader::Canvas(AssetStoreManager::CanvasName, landscape);
    ScreenHeader::Build(canvas, "ASSET STORE");
    const float top = Margin + Height + Gap;
    const float width = std::min(screen.x - 2 * Margin, landscape ? 1400.0f : screen.x);
    UiNode sections = canvas.Node("Sections").Anchors({0.5f, 0}, {0.5f, 1}).Pivot({0.5f, 0.5f});
    // The sections fill the canvas height less the header and tabs above and Margin below. With
    // 300 taken above and 40 below, a height of 1080 becomes 740 and the centre moves down by 130,
    // so the area spans 40 to 780 from the bottom.
    sections.Size(width, -(top + TabHeight + Gap + Margin)).Position(0, -(top + TabHeight + Gap - Margin) / 2);
    auto* store = canvas.Object()->AddComponent<AssetStoreManager>();
    GameObject* lists[2] = {};
    for (int i = 0; i < 3; ++i) {
        UiNode section = sections.Node(std::to_string(i)).Stretch();
        if (i < 2) {
            lists[i] = ListSection(section, width, landscape);
            // Synchronization finds a section's page and filter by this number. For a section that
            // no view manager claims, it asks for the first page of assets.
            section.Get<AssetsOnlineViewManager>()->sectionNr = i;
        } else {
            UploadPanel(section, width);
        }
    }
    store->SetContainers(lists[0], lists[1]);
    const SectionPickerType kind = TabKind(AssetsOnlineViewManager::toOpen);
    Tabs(canvas, store, top, width, kind);
    // The tabs exist by now, so ShowSection can colour them. The manager is told the same section,
    // which keeps the list requested next in step with the tab on show.
    const int opened = SectionPickerManager::StoredSection(kind, 3);
    ShowSection(canvas, opened);
    store->ChangeSection(opened);
    return canvas.Object();
}

}  // namespace AssetStoreScreen
