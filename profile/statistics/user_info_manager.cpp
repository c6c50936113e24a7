/*
 * Builds the window for another player's data and later fills it from one server record. Build
 * lays out the upper block, the tabbed sections and a loading label, then attaches the component
 * to the content's root. UpdateData finds the labels again by path from that root, so node names
 * in the layout helpers and paths in UpdateData must change together. The statistics field goes
 * on, split into lines, to the grid component that Statistics attaches.
 */
#include "profile/statistics/user_info_manager.h"

#include "engine/core/game_object.h"
#include "engine/core/templates.h"
#include "engine/text/font.h"
#include "engine/text/rich_text.h"
#include "engine/ui/button.h"
#include "engine/ui/rect_transform.h"
#include "engine/ui/text.h"
#include "engine/ui/ui_image.h"
#include "engine/ui/ui_node.h"
#include "foundation/helpers/colors_library.h"
#include "foundation/player/flags_loader.h"
#include "presentation/themes/theme_controller.h"
#include "profile/statistics/populate_grid_stats.h"
#include "profile/statistics/populate_grid_stats_user.h"
#include "ui/pickers/section_picker_manager.h"

#include <charconv>
#include <optional>
#include <sstream>

namespace {

constexpr float Width = 1020;
constexpr float RowHeight = 50;
// Six rows of 50 start here and end at 440, just where the description begins: it is 90 high and
// stands 10 above the bottom of the 540 block. Another row needs a greater TopHeight.
constexpr float RowsTop = 140;
constexpr float TopHeight = 540;
constexpr float TabHeight = 110;
// The whole content fits the window under its title.
constexpr float SectionsHeight = 500;
constexpr float StatsHeadingHeight = 60;
constexpr const char* TabNames[] = {"STATS", "TROPHIES [0]", "BADGES [0]"};

// Accepts the text only if all of it is one integer that fits an int: "12" and "-3" pass, while
// "12a", " 12", an empty text and an overflowing number give no value.
std::optional<int> WholeNumber(const std::string& text) {
    int value = 0;
    const auto [end, error] = std::from_chars(text.data(), text.data() + text.size(), value);
    if (error != std::errc() || end != text.data() + text.size() || text.empty()) return std::nullopt;
    return value;
}

// Splits at LF and drops it. A trailing LF adds no extra line, but a blank line in the middle
// stays as an empty string, and a CR before the LF stays in its line.
std::vector<std::string> Lines(const std::string& text) {
    std::vector<std::string> lines;
    std::istringstream stream(text);
    for (std::string line; std::getline(stream, line);) lines.push_back(line);
    return lines;
}

// A missing object or one without a label is skipped silently, so a mistyped path shows up only as
// a value that never changes.
void Write(GameObject& root, std::string_view path, const std::string& text) {
    GameObject* object = root.FindChild(path);
    if (Text* label = object ? object->GetComponent<Text>() : nullptr) label->SetText(text);
}

glm::vec4 TextColour() { return ColorsLibrary::FromPacked(ThemeController::GetTextColor()); }
glm::vec4 CardColour() { return ColorsLibrary::FromPacked(ThemeController::GetSecondaryColor()); }

// One line of the upper block: its caption on the left, the value on the right.
void Row(UiNode parent, const char* name, const char* caption, int row) {
    // The node is named after the value with "Row" added, which gives paths such as
    // "Upper/CoinsRow/Coins".
    UiNode line = parent.Node(std::string(name) + "Row").Anchors({0, 1}, {1, 1}).Pivot({0.5f, 1});
    // Row 2 lies 140 + 2 * 50 = 240 below the top of the block.
    line.Size(0, RowHeight).Position(0, -(RowsTop + row * RowHeight));
    line.Label("Caption", Bold(caption), 36, TextAnchor::MIDDLE_LEFT).Stretch(30, 0, 0, 0).Color(TextColour());
    line.Label(name, "-", 36, TextAnchor::MIDDLE_RIGHT).Stretch(340, 0, 30, 0).Color(TextColour());
}

void Upper(UiNode content) {
    UiNode upper = content.Image("Upper", CardColour()).Anchors({0, 1}, {1, 1}).Pivot({0.5f, 1}).Size(0, TopHeight);
    UiNode data = upper.Node("Data").Stretch();
    // The nodes "1" and "2" take the record's fields of the same index.
    UiNode line1 = data.Label("1", "", 52, TextAnchor::MIDDLE_LEFT).Anchors({0, 1}, {1, 1}).Pivot({0.5f, 1});
    line1.Size(-60, 70).Position(0, -10).Color(TextColour());
    line1.Get<Text>()->font = Font::Bold();
    UiNode line2 = data.Label("2", "", 40, TextAnchor::MIDDLE_LEFT).Anchors({0, 1}, {1, 1}).Pivot({0.5f, 1});
    line2.Size(-60, 60).Position(0, -80).Color(TextColour());
    Row(upper, "Coins", "COINS", 0);
    // Row 1 is left out here because the nation line below takes that slot; it needs a flag beside
    // its text.
    Row(upper, "Platform", "PLATFORM", 2);
    Row(upper, "Version", "VERSION", 3);
    Row(upper, "GameplayMode", "MODE", 4);
    Row(upper, "Online", "LAST ONLINE", 5);
    UiNode nation = upper.Node("Nation").Anchors({0, 1}, {1, 1}).Pivot({0.5f, 1}).Size(0, RowHeight);
    nation.Position(0, -(RowsTop + RowHeight));
    nation.Label("Caption", Bold("NATION"), 36, TextAnchor::MIDDLE_LEFT).Stretch(30, 0, 0, 0).Color(TextColour());
    // The flag covers 150 to 222 units from the right edge. The text ends 30 from that edge, which
    // leaves 120 units for the country's shortcut before it would run into the flag.
    nation.Image("Flag").Anchor({1, 0.5f}).Pivot({1, 0.5f}).Size(72, 48).Position(-150, 0);
    nation.Label("Text", "", 36, TextAnchor::MIDDLE_RIGHT).Stretch(340, 0, 30, 0).Color(TextColour());
    UiNode description = upper.Label("Description", "", 36, TextAnchor::UPPER_LEFT).Anchors({0, 0}, {1, 0});
    description.Pivot({0.5f, 0}).Size(-60, 90).Position(0, 10).Color(TextColour());
    description.Get<Text>()->wrap = true;
}

// The user's statistics under headings of their own, scrolling within the page.
void Statistics(UiNode page) {
    // The row comes from the same maker as the rows of the table, so headings and numbers share
    // their column proportions. Both are also inset by 20 on each side: -40 in width here, 20 left
    // and right for the table.
    UiNode headings(StatsRow::Make(page));
    headings.Size(-40, StatsHeadingHeight);
    headings.Object()->SetName("Headings");
    StatsRow::Fill(*headings.Object(), {"HILL", "JUMPS", "BEST", "MY BEST +/-"});
    for (const char* column : StatsRow::Columns) {
        auto* label = headings.Find(column).Get<Text>();
        label->font = Font::Bold();
        label->fontSize = 30;
        label->SetColor(TextColour() * glm::vec4(1, 1, 1, 0.7f));
    }
    UiNode table = page.ScrollView("Table").Stretch(20, 0, 20, StatsHeadingHeight);
    table.Find("Viewport/Content").Object()->AddComponent<PopulateGridStatsUser>();
}

void Sections(UiNode content) {
    UiNode holder = content.Node("UserInfoSections").Anchors({0, 1}, {1, 1}).Pivot({0.5f, 1});
    // The height is the tab bar, a gap of 20 and the pages: 110 + 20 + 500 = 630. The holder
    // starts 24 below the upper block.
    holder.Size(0, TabHeight + SectionsHeight + 20).Position(0, -(TopHeight + 24));
    UiNode bar = holder.HorizontalList("SectionPicker", 16).Anchors({0, 1}, {1, 1}).Pivot({0.5f, 1}).Size(0, TabHeight);
    for (const char* tab : TabNames) {
        // Three tabs and two gaps of 16 fill the width: (1020 - 32) / 3 is about 329.3 each.
        // Another tab changes both the 32 and the 3.
        UiNode button = bar.Image(tab, CardColour()).Size((Width - 32) / 3, TabHeight);
        UiNode line = button.Image("Indicator", glm::vec4(1)).Anchors({0, 0}, {1, 0}).Pivot({0.5f, 0}).Size(0, 8);
        // The button's target graphic is the 8-unit line at the bottom, not the card; the text is
        // stretched to stay above that line.
        button.Object()->AddComponent<Button>()->SetTargetGraphic(line.Get<UiImage>());
        button.Label("Text", Bold(tab), 36).Stretch(0, 8, 0, 0).Color(TextColour());
    }
    bar.Object()->AddComponent<SectionPickerManager>();
    UiNode pages = holder.Node("Sections").Anchors({0, 0}, {1, 1}).Pivot({0.5f, 1}).Stretch(0, 0, 0, TabHeight + 20);
    Statistics(pages.Node("STATS").Stretch());
    for (const char* name : {"TROPHIES", "BADGES"}) {
        UiNode page = pages.Node(name).Stretch();
        UiNode scroll = page.ScrollView("Scroll", true, false).Stretch();
        // The content is 1040 wide and shrunk to the window's 1020, a scale of about 0.98.
        // Anchoring and pivoting at the top left keeps that corner in place while it shrinks.
        UiNode inner = scroll.Find("Viewport/Content").Anchors({0, 1}, {0, 1}).Pivot({0, 1}).Position(0, 0);
        inner.Size(1040, 0).Scale(Width / 1040);
    }
}

}  // namespace

void UserInfoManager::UpdateData(const std::vector<std::string>& record) {
    // A record shorter than expected yields empty strings for its missing fields instead of
    // reading past the end.
    const auto field = [&record](size_t i) { return i < record.size() ? record[i] : std::string(); };
    GameObject& root = GetGameObject();
    if (GameObject* grid = root.FindChild(GridPath))
        grid->GetComponent<PopulateGridStatsUser>()->Populate(Lines(field(4)));
    Write(root, "Upper/Data/1", field(1));
    Write(root, "Upper/Data/2", field(2));
    Write(root, "Upper/CoinsRow/Coins", field(3));
    // A nation that is not a whole number falls back to country 0. The number is cast without a
    // range check, so the flag and shortcut lookups receive whatever integer the record holds.
    const auto country = static_cast<DataModel::Countries>(WholeNumber(field(6)).value_or(0));
    if (GameObject* flag = root.FindChild("Upper/Nation/Flag"))
        if (auto* image = flag->GetComponent<UiImage>()) image->SetTexture(FlagsLoader::GetFlag(country));
    Write(root, "Upper/Nation/Text", FlagsLoader::GetShortcut(country));
    Write(root, "Upper/Description", field(7));
    Write(root, "Upper/OnlineRow/Online", field(8));
    Write(root, "Upper/PlatformRow/Platform", field(5));
    Write(root, "Upper/VersionRow/Version", field(9));
    // An unreadable mode leaves the "-" that Row put there, whereas the other values are
    // overwritten even when their field is empty.
    if (const std::optional<int> mode = WholeNumber(field(10)))
        Write(root, "Upper/GameplayModeRow/GameplayMode", ModeName(*mode));
    // Removed only after the values are in place. A second update finds no loading label and
    // simply rewrites the values.
    if (GameObject* loading = root.FindChild(LoadingPath)) Destroy(loading);
}

const char* UserInfoManager::ModeName(int mode) {
    if (mode == 0) return "PRO";
    if (mode == 1) return "EASY";
    return "UNKNOWN";
}

void UserInfoManager::RegisterTemplate() {
    // The check makes repeated calls harmless, so each opener of the window may call this first.
    if (!Templates::Has(TemplatePath)) Templates::Register(TemplatePath, Build);
}

GameObject* UserInfoManager::Build(GameObject* parent) {
    // Hung from the top of the window's content area, where its anchored position places it.
    UiNode content = UiNode(parent).Node("UserInfo").Anchor({0.5f, 1}).Pivot({0.5f, 1}).Size(Width, 100);
    Upper(content);
    Sections(content);
    // LoadingPath serves as the node's name, and the node is a direct child of the root, which is
    // how UpdateData finds it.
    UiNode loading = content.Label(LoadingPath, Bold("LOADING..."), 44).Anchors({0, 1}, {1, 1}).Pivot({0.5f, 1});
    loading.Size(0, 80).Position(0, -60).Color(TextColour());
    content.Object()->AddComponent<UserInfoManager>();
    return content.Object();
}
