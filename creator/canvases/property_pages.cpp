#include "creator/canvases/property_pages.h"

#include "creator/canvases/canvas_look.h"
#include "creator/canvases/canvas_names.h"
#include "creator/canvases/hill_creator_canvas_manager.h"
#include "creator/controls/button_advanced.h"
#include "creator/controls/color_picker_temp.h"
#include "creator/controls/scroll_controller_params.h"
#include "creator/registry/entry_rows.h"
#include "creator/registry/entry_tables.h"
#include "engine/ui/rect_transform.h"
#include "engine/ui/scroll_rect.h"
#include "engine/ui/text.h"

#include <cctype>
#include <map>
#include <set>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

namespace PropertyPages {
namespace {

using namespace CanvasLook;

constexpr float RowGap = 20;
constexpr float InfoWidth = 120;

struct InfoRow {
    const char* info;
    const char* cell;
};
constexpr InfoRow InfoRows[] = {
    {"LiftInfo", "LiftMinValue"},
    {"DragInfo", "DragMinValue"},
    {"WindInfluenceInfo", "WindInfluenceValue"},
    {"BounceInfo", "BounceValue"},
    {"GravityInfo", "GravityMinValue"},
    {"AngleInfo", "AngleValue"},
    {"AirDensityInfo", "AirDensity0Value"},
    {"GateInfo", "GateValue"},
    {"TrackTypeInfo", "InRunTrackValue"},
    {"LinePosZInfo", "SlopelinePosZStartValue"},
};

// A cover spans the rows after its switch, up to the next section's first cell or the page end.
struct BlockerRow {
    const char* name;
    const char* switchCell;
    const char* untilCell;
};
constexpr BlockerRow BlockerRows[] = {
    {"BlockCOMPLEXBACKGROUND", "ComplexBackgroundPresetValue", nullptr},
    {"BlockCOLUMNS1", "Column1QuantityValue", "Column2QuantityValue"},
    {"BlockCOLUMNS2", "Column2QuantityValue", nullptr},
    {"BlockFENCEEnabled", "FenceEnabledValue", nullptr},
    {"BlockSLOPEFENCEEnabled", "SlopeFenceEnabledValue", nullptr},
    {"BlockSideShape", "InRunShapeSideEnabledValue", nullptr},
    {"BlockIndicators", "SlopeIndicatorsEnabledValue", "SlopeDepthMinValue"},
    {"BlockSTAIRSEnabled", "StairsEnabledValue", nullptr},
};

struct SwatchRow {
    std::string label;
    std::vector<std::string> names;
    // Offered by no panel, since the venue has no colour to keep.
    bool hidden = false;
};

struct ButtonPair {
    const char* first;
    const char* firstLabel;
    const char* second;
    const char* secondLabel;
};

struct PageExtras {
    std::vector<ButtonPair> buttons;
    std::vector<SwatchRow> swatches;
};

std::vector<std::string> Numbered(const char* prefix, int count) {
    std::vector<std::string> names;
    for (int i = 0; i < count; ++i) names.push_back(prefix + std::to_string(i));
    return names;
}

// The buttons and swatches of the hill pages, in HillTabs order.
std::vector<PageExtras> HillExtras() {
    return {
        {},
        {{{"Randomizer3", "RANDOM SET-UP", "Randomizer4", "RANDOM LOOK"}},
         {{"IN-RUN", {"ColorPickerNajazd"}}, {"TRACK", {"ColorPickerTrack"}}}},
        {{{"Randomizer5", "RANDOM 1ST", "Randomizer6", "RANDOM 2ND"}},
         {{"COLUMNS 1", {"ColorPickerColumn1"}}, {"COLUMNS 2", {"ColorPickerColumn2"}}}},
        {{{"Randomizer10", "RANDOMIZE", nullptr, nullptr},
          {"InrunSideShapeIndexCopy", "COPY", "InrunSideShapeIndexPaste", "PASTE"}},
         {{"SIDE SHAPE", {"ColorPickerSideShape"}}}},
        {{{"Randomizer11", "RANDOMIZE", nullptr, nullptr},
          {"InrunStairsIndexCopy", "COPY", "InrunStairsIndexPaste", "PASTE"}},
         {{"STAIRS", {"ColorPickerStairs"}}, {"SLOPE STAIRS", {"ColorPickerSlopeStairs"}, true}}},
        {{{"Randomizer7", "RANDOMIZE", nullptr, nullptr}, {"FenceIndexCopy", "COPY", "FenceIndexPaste", "PASTE"}},
         {{"FENCE", {"ColorPickerFence"}}}},
        {{{"Randomizer8", "RANDOMIZE", nullptr, nullptr}},
         {{"INDICATORS", Numbered("CPIndicator", 6)},
          {"INDICATOR TEXT", Numbered("CPIndicatorText", 6)},
          {"LINES", Numbered("CPLine", 6)}}},
        {{{"Randomizer9", "RANDOMIZE", nullptr, nullptr},
          {"SlopeFenceIndexCopy", "COPY", "SlopeFenceIndexPaste", "PASTE"}},
         {{"FENCE", {"ColorPickerSlopeFence"}}}},
    };
}

bool StartsWith(std::string_view text, std::string_view prefix) { return text.substr(0, prefix.size()) == prefix; }

int HillPageOf(const RegistryEntry& entry) {
    const std::string& cell = entry.cell;
    if (StartsWith(cell, "SlopeFence")) return 7;
    if (StartsWith(cell, "Column")) return 2;
    if (StartsWith(cell, "InRunShapeSide")) return 3;
    if (StartsWith(cell, "Stairs")) return 4;
    if (StartsWith(cell, "Fence")) return 5;
    switch (entry.key.parent) {
    case ItemParentType::HILL: return 0;
    case ItemParentType::INRUN: return 1;
    case ItemParentType::SLOPE: return 6;
    default: return -1;
    }
}

// "SlopeIndiStartValue" reads "SLOPE INDI START".
std::string TitleOf(std::string_view cell) {
    if (cell.ends_with("Value")) cell.remove_suffix(5);
    std::string title;
    for (size_t i = 0; i < cell.size(); ++i) {
        const char c = cell[i];
        if (c == '_') {
            if (!title.ends_with(' ')) title += ' ';
            continue;
        }
        const auto upper = [&](size_t at) { return std::isupper(static_cast<unsigned char>(cell[at])) != 0; };
        const auto lower = [&](size_t at) { return std::islower(static_cast<unsigned char>(cell[at])) != 0; };
        const auto digit = [&](size_t at) { return std::isdigit(static_cast<unsigned char>(cell[at])) != 0; };
        // "PositionYStart": a capital starts a word after a small letter, or before one.
        const bool wordStart = i > 0 && ((upper(i) && (!upper(i - 1) || (i + 1 < cell.size() && lower(i + 1)))) ||
                                         (digit(i) && !digit(i - 1)));
        if (wordStart && !title.ends_with(' ')) title += ' ';
        title += static_cast<char>(std::toupper(static_cast<unsigned char>(c)));
    }
    return title;
}

// Every cell the registry can wire, once each, in registration order; the element panels show
// their first element until the registry binds the shown one.
std::vector<RegistryEntry> AllCells() {
    RegistryEntries all = AllHillCreatorEntries();
    Append(all, SideShapeEntries(0));
    Append(all, StairsEntries(ItemParentType::INRUN, 0));
    Append(all, FenceEntries(ItemParentType::INRUN, 0));
    Append(all, FenceEntries(ItemParentType::SLOPE, 0));
    std::vector<RegistryEntry> cells;
    std::set<std::string> seen;
    for (RegistryEntry& entry : all)
        if (!entry.cell.empty() && entry.definition && seen.insert(entry.cell).second)
            cells.push_back(std::move(entry));
    return cells;
}

// A vertical scroll view whose rows are placed by the page rather than by a layout group.
UiNode ManualList(UiNode parent, const char* name) {
    UiNode scroll = parent.ScrollView(name, true, true).Stretch();
    scroll.Get<ScrollRect>()->horizontal = false;
    return scroll;
}

// One page: a scrolling list whose rows are laid top-down by a cursor.
class Page {
public:
    Page(UiNode sections, const char* name, float width, bool controlled) : width(width) {
        UiNode scroll = ManualList(sections, name);
        if (controlled) scroll.Object()->AddComponent<ScrollControllerParams>();
        content = scroll.Find("Viewport/Content");
        content.Anchors({0.5f, 1}, {0.5f, 1}).Pivot({0.5f, 1}).Size(width, 0);
    }

    UiNode Row(const std::string& name, float height) {
        UiNode row = content.Node(name).Anchor({0.5f, 1}).Pivot({0.5f, 1}).Position(0, -y).Size(width, height);
        top[name] = y;
        y += height + RowGap;
        return row;
    }

    void Cell(const RegistryEntry& entry) {
        const bool info = InfoOf(entry.cell) != nullptr;
        UiNode holder = Row(entry.cell + "Row", CellHeight);
        const float cellWidth = info ? width - InfoWidth - RowGap : width;
        UiNode cell = holder.Image(entry.cell, Card()).Anchor({0, 0.5f}).Pivot({0, 0.5f}).Size(cellWidth, CellHeight);
        top[entry.cell] = top[entry.cell + "Row"];
        // The two controls come first: the registry takes a cell whose first child is not a
        // control for a wrapper.
        for (const auto& [child, sign, side] : {std::tuple{"Value-", "-", 0.0f}, std::tuple{"Value+", "+", 1.0f}}) {
            UiNode button = RoundButton(cell, child, sign).Anchor({side, 0.5f}).Pivot({side, 0.5f});
            button.Position(side == 0 ? 16 : -16, 0).Size(130, 130);
            button.Object()->AddComponent<ButtonAdvanced>();
        }
        Text* value = cell.Object()->AddComponent<Text>();
        value->fontSize = 48;
        value->alignment = TextAnchor::LOWER_CENTER;
        value->SetColor(Ink());
        cell.Label("Title", TitleOf(entry.cell), 32)
            .Anchors({0, 1}, {1, 1})
            .Pivot({0.5f, 1})
            .Size(-320, 60)
            .Position(0, -12)
            .Color(Ink());
        if (const char* name = InfoOf(entry.cell))
            RoundButton(holder, name, "i").Anchor({1, 0.5f}).Pivot({1, 0.5f}).Size(InfoWidth, CellHeight);
    }

    void Buttons(const ButtonPair& pair) {
        UiNode row = Row(std::string(pair.first) + "Row", ButtonHeight);
        const float half = (width - RowGap) / 2;
        CardButton(row, pair.first, pair.firstLabel, pair.second ? half : width).Anchor({0, 0.5f}).Pivot({0, 0.5f});
        if (pair.second) CardButton(row, pair.second, pair.secondLabel, half).Anchor({1, 0.5f}).Pivot({1, 0.5f});
    }

    void Swatches(const SwatchRow& swatches) {
        UiNode row = Row(swatches.label + "Swatches", ButtonHeight);
        if (swatches.hidden) row.Active(false);
        row.Label("Label", swatches.label, 36, TextAnchor::MIDDLE_LEFT)
            .Anchors({0, 0}, {0.34f, 1})
            .Pivot({0, 0.5f})
            .Size(0, 0)
            .Color(Ink());
        const float each = (width * 0.66f - RowGap * 5) / 6;
        for (size_t i = 0; i < swatches.names.size(); ++i) {
            const float x = -static_cast<float>(swatches.names.size() - 1 - i) * (each + RowGap);
            // A frame in the card colour keeps a swatch of the background's own colour visible.
            UiNode frame = row.Image(swatches.names[i] + "Frame", Ink()).Anchor({1, 0.5f}).Pivot({1, 0.5f});
            frame.Position(x, 0).Size(each, ButtonHeight);
            UiNode swatch = frame.Button(swatches.names[i], "", glm::vec4(1)).Stretch(6, 6, 6, 6);
            swatch.Object()->AddComponent<ColorPickerTemp>();
        }
    }

    // Drawn after the rows, so it lies over them and takes their touches.
    void Cover(const BlockerRow& blocker) {
        const auto from = top.find(blocker.switchCell);
        if (from == top.end()) return;
        const float start = from->second + CellHeight + RowGap;
        const auto until = blocker.untilCell ? top.find(blocker.untilCell) : top.end();
        const float end = until != top.end() ? until->second - RowGap : y - RowGap;
        if (end <= start) return;
        glm::vec4 veil = CanvasLook::Background();
        veil.a = 0.85f;
        UiNode cover = content.Image(blocker.name, veil).Anchor({0.5f, 1}).Pivot({0.5f, 1}).Position(0, -start);
        cover.Size(width, end - start).Scale(0);
        cover.Label("Text", "SWITCHED OFF", 40).Anchors({0, 1}, {1, 1}).Pivot({0.5f, 1}).Size(0, 140).Color(Ink());
    }

    void Finish() { content.Size(width, y + CanvasLook::Margin); }

private:
    static const char* InfoOf(std::string_view cell) {
        for (const InfoRow& row : InfoRows)
            if (cell == row.cell) return row.info;
        return nullptr;
    }

    UiNode content{nullptr};
    float width;
    float y = RowGap;
    std::map<std::string, float> top;
};

void CoverAll(Page& page) {
    for (const BlockerRow& blocker : BlockerRows) page.Cover(blocker);
}

}  // namespace

void BuildHillPages(UiNode sections, float width) {
    const std::vector<RegistryEntry> cells = AllCells();
    const std::vector<PageExtras> extras = HillExtras();
    for (int p = 0; p < static_cast<int>(HillTabs.size()); ++p) {
        Page page(sections, ("Page" + std::to_string(p)).c_str(), width, true);
        for (const ButtonPair& pair : extras[p].buttons) page.Buttons(pair);
        for (const RegistryEntry& entry : cells)
            if (HillPageOf(entry) == p) page.Cell(entry);
        for (const SwatchRow& row : extras[p].swatches) page.Swatches(row);
        CoverAll(page);
        page.Finish();
    }
}

void BuildVenuePages(UiNode sections, float width) {
    const std::vector<RegistryEntry> cells = AllCells();
    Page venue(sections, "Page0", width, false);
    Page terrain(sections, "Page1", width, false);
    for (const RegistryEntry& entry : cells)
        if (entry.key.parent == ItemParentType::COMPLEX)
            (StartsWith(entry.cell, "Complex") ? venue : terrain).Cell(entry);
    venue.Swatches({"BACKGROUND", Numbered("ComplexColorPickerBackground", 5)});
    CoverAll(venue);
    venue.Finish();
    terrain.Finish();

    Page forest(sections, "Page2", width, false);
    for (int i = 0; i < HillCreatorCanvasManager::ForestSlots; ++i) {
        UiNode row = forest.Row("Forest" + std::to_string(i), ButtonHeight);
        row.Label("Label", "FOREST " + std::to_string(i + 1), 36, TextAnchor::MIDDLE_LEFT)
            .Anchors({0, 0}, {0.3f, 1})
            .Size(0, 0)
            .Color(Ink());
        CardButton(row, "ItemPickerForestPrefab_" + std::to_string(i), "PICK TREES", width * 0.4f)
            .Anchor({0.3f, 0.5f})
            .Pivot({0, 0.5f});
        CardButton(row, "ItemParamsForestPrefab_" + std::to_string(i), "PLACE", width * 0.28f)
            .Anchor({1, 0.5f})
            .Pivot({1, 0.5f});
    }
    forest.Finish();

    UiNode objects = ManualList(sections, "Page3");
    UiNode content = objects.Find("Viewport/Content");
    content.Anchors({0.5f, 1}, {0.5f, 1}).Pivot({0.5f, 1}).Size(width, 0);
    content.Node(CreatorCanvasNames::ObjectSlotList).Anchors({0, 1}, {1, 1}).Pivot({0.5f, 1}).Size(0, 0);
}

GameObject* BuildObjectSlotRow(GameObject* parent) {
    UiNode row = UiNode(parent)
                     .Node("Row")
                     .Anchors({0, 1}, {1, 1})
                     .Pivot({0.5f, 1})
                     .Size(0, HillCreatorCanvasManager::ObjectRowPitch - 8);
    CardButton(row, "Picker", "EMPTY SLOT", 0, 36).Anchors({0, 0}, {0.68f, 1}).Size(0, 0);
    CardButton(row, "Params", "PLACE", 0, 36).Anchors({0.7f, 0}, {1, 1}).Size(0, 0);
    return row.Object();
}

}  // namespace PropertyPages
