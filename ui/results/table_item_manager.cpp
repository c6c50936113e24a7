/*
 * Builds a row of the results table and fills it from a printed competitor. Create makes the
 * labels for both views and both row sizes; filling then writes, colours, shows or hides them, so
 * the same row can be filled again for another competitor or view. Parts are looked up by path, so
 * the names given in Create and the paths used later must agree. The row's size and its extra line
 * are chosen apart from its data, through SwitchSize and SwitchType.
 */
#include "ui/results/table_item_manager.h"

#include "competition/printing/results_printer.h"
#include "engine/core/game_object.h"
#include "engine/ui/rect_transform.h"
#include "engine/ui/text.h"
#include "engine/ui/ui_image.h"
#include "foundation/helpers/colors_library.h"
#include "foundation/player/flags_loader.h"
#include "presentation/themes/require_theming.h"
#include "ui/results/color_lerp_switcher.h"
#include "ui/results/results_lines.h"
#include "ui/widgets/add_uid_button.h"

#include <climits>
#include <iterator>

namespace {

constexpr float NameFont = 40;
constexpr float LineHeight = 100;
constexpr float ExtraFont = 34;

// The name becomes the label's node name, by which the fill methods find it; left is measured from
// the line's left edge.
struct Column {
    const char* name;
    float left;
    float width;
    TextAnchor alignment;
};

// Place over the stripe, then name, both distances and the points, left to right.
constexpr Column Columns[] = {{"Position", 0, 100, TextAnchor::MIDDLE_CENTER},
                              {"Name", 120, 460, TextAnchor::MIDDLE_LEFT},
                              {"Distance 1", 580, 150, TextAnchor::MIDDLE_RIGHT},
                              {"Distance 2", 740, 150, TextAnchor::MIDDLE_RIGHT},
                              {"Points", 900, 140, TextAnchor::MIDDLE_RIGHT}};
// In the standings the places on the last hills take the distances' room, the latest on the right
// where the points' column begins. Each is centred in a column as wide as the widest place it prints
// ("99." in a field of under a hundred) with some air, which leaves a gap after the name column.
constexpr float PlaceFont = 34;
constexpr const char* WidestPlace = "99.";
constexpr float PlaceAir = 6;
constexpr float PlacesRight = Columns[4].left;

// The expanded line under the results: the nation beside its flag, then a human's figures.
constexpr Column StatsColumns[] = {{"Country", 200, 110, TextAnchor::MIDDLE_LEFT},
                                   {"Level", 320, 120, TextAnchor::MIDDLE_RIGHT},
                                   {"Rating", 460, 260, TextAnchor::MIDDLE_RIGHT},
                                   {"Rank", 740, 120, TextAnchor::MIDDLE_RIGHT},
                                   {"State", 870, 170, TextAnchor::MIDDLE_RIGHT}};

// A missing label is skipped, but one that exists must carry a Text.
void Write(GameObject* label, const std::string& text) {
    if (label) label->GetComponent<Text>()->SetText(text);
}

// Scaling to zero hides a part without deactivating it, so its text can be written before it is
// shown.
void Show(GameObject* part, bool shown) {
    if (part) part->transform.SetLocalScale(glm::vec3(shown ? 1.0f : 0.0f));
}

void AddColumn(UiNode line, const Column& column, float font, glm::vec4 ink) {
    UiNode label = line.Label(column.name, "", font);
    label.Anchor({0, 0.5f}).Pivot({0, 0.5f}).Position(column.left, 0).Size(column.width, LineHeight);
    label.Get<Text>()->alignment = column.alignment;
    label.Color(ink);
}

// Stretches over the row's width but keeps its height and hangs from the top edge, so a row that
// grows does not move its lines; y = -100 puts a line right under the first.
UiNode Line(UiNode row, const char* name, float y) {
    return row.Node(name).Anchors({0, 1}, {1, 1}).Pivot({0.5f, 1}).Size(0, LineHeight).Position(0, y);
}

// The paths are spelled out so that no string is built per label on each fill. The assertion ties
// the list to PlacesShown; k must lie within it.
const char* PlaceLabel(int k) {
    static constexpr const char* Labels[] = {"Results/Pos (0)", "Results/Pos (1)", "Results/Pos (2)", "Results/Pos (3)",
                                             "Results/Pos (4)"};
    static_assert(std::size(Labels) == TableItemManager::PlacesShown);
    return Labels[k];
}

std::string RatingText(const CompetitorMember& cm) {
    // The cast drops the fraction, so 1499.9 reads 1499. A gain needs its plus added, while a loss
    // brings its own minus.
    const std::string rating = std::to_string(static_cast<int>(cm.rating));
    if (cm.ratingChange == 0) return rating + " (-)";
    return rating + " (" + (cm.ratingChange > 0 ? "+" : "") + std::to_string(cm.ratingChange) + ")";
}

}  // namespace

TableItemManager* TableItemManager::Create(UiNode content, int index, float height) {
    UiNode row = content.Node(RowName(index)).Anchor({0.5f, 1}).Pivot({0.5f, 1}).Size(Width, height);
    // Rows hang below the content's top edge: index 3 at height 100 stands at -(100 + 10) * 3 =
    // -330.
    row.Position(0, -(height + ResultsLines::RowGap) * index);
    UiNode background = row.Node("Background").Stretch();
    background.Image("1", ColorsLibrary::TableItem::Background::opponent).Stretch();
    background.Image("2", ColorsLibrary::FromPacked(ColorsLibrary::grayStart))
        .Anchor({0, 1})
        .Pivot({0, 1})
        .Size(100, LineHeight);
    const glm::vec4 ink = ColorsLibrary::TableItem::Text::opponent;
    UiNode results = Line(row, "Results", 0);
    for (const Column& column : Columns)
        AddColumn(results, column, column.name == std::string("Name") ? NameFont : 38, ink);
    // Over the name: a tap opens the info of a row's user who has an account.
    UiNode user = results.Button("User", "", glm::vec4(0)).Anchor({0, 0.5f}).Pivot({0, 0.5f});
    user.Position(Columns[1].left, 0).Size(Columns[1].width, LineHeight);
    user.Find("Text").Active(false);
    user.Object()->AddComponent<IgnoreTheming>();
    user.Object()->AddComponent<AddUIDButton>();
    UiNode limited = results.Label("PointsLimited", "", 26).Anchor({1, 0}).Pivot({1, 0}).Position(-20, 4);
    limited.Size(140, 30).Color(ink);
    limited.Get<Text>()->alignment = TextAnchor::LOWER_RIGHT;
    for (int k = 0; k < PlacesShown; ++k) {
        const std::string name = "Pos (" + std::to_string(k) + ")";
        // The column holds just a pointer into name, which has to live until the label is made.
        // Position and width stay 0 until the text has been measured below.
        AddColumn(results, {name.c_str(), 0, 0, TextAnchor::MIDDLE_CENTER}, PlaceFont, ink);
        results.Find(name).Scale(0);
    }
    // Any of these labels would do for measuring, as they share one font; the sample text is
    // cleared again afterwards.
    Text* widest = results.Find("Pos (0)").Get<Text>();
    widest->SetText(WidestPlace);
    const float placeWidth = widest->PreferredWidth() + PlaceAir;
    widest->SetText("");
    const float placesLeft = PlacesRight - placeWidth * PlacesShown;
    // Index 0 is the latest hill and stands furthest right. If a column measured 60 wide, the five
    // would start at 900 - 300 = 600, with index 0 at 840 and index 4 at 600.
    for (int k = 0; k < PlacesShown; ++k)
        results.Find("Pos (" + std::to_string(k) + ")")
            .Position(placesLeft + placeWidth * static_cast<float>(PlacesShown - 1 - k), 0)
            .Size(placeWidth, LineHeight);
    UiNode stats = Line(row, "ExtraInfo", -LineHeight);
    stats.Image("Flag").Anchor({0, 0.5f}).Pivot({0, 0.5f}).Position(120, 0).Size(66, 44);
    for (const Column& column : StatsColumns) AddColumn(stats, column, ExtraFont, ink);
    UiNode rewards = Line(row, "ExtraInfo2", -LineHeight);
    AddColumn(rewards, {"Desc", 120, 300, TextAnchor::MIDDLE_LEFT}, ExtraFont, ink);
    AddColumn(rewards, {"Rewards", 440, 600, TextAnchor::MIDDLE_RIGHT}, ExtraFont, ink);
    row.Object()->AddComponent<ColorLerpSwitcher>();
    auto* manager = row.Object()->AddComponent<TableItemManager>();
    // Comes last because it resizes and hides parts that must already exist. An expanded row
    // starts on the statistics line.
    manager->SwitchSize(height > LineHeight ? 1 : 0, 0);
    return manager;
}

// Writes every part anew for the given view, since the row may still hold another competitor's
// data. The printed row must have a competitor: the pointer is used unchecked.
void TableItemManager::FillData(const PrintedRow& printed, ResultManager::ResultsViewType view, int hillIndex,
                                int rounding, bool network, NameSizes& nameSizes) {
    CompetitorMember& cm = *printed.competitor;
    glm::vec4 ink = ColorsLibrary::TableItem::Text::opponent;
    glm::vec4 fill = ColorsLibrary::TableItem::Background::opponent;
    if (cm.Is(Participant::PLAYER)) {
        ink = ColorsLibrary::TableItem::Text::player;
        fill = ColorsLibrary::TableItem::Background::player;
    } else if (cm.Is(Participant::ENEMY)) {
        ink = ColorsLibrary::TableItem::Text::enemy;
        fill = ColorsLibrary::TableItem::Background::enemy;
    }
    // Checked after the participant kinds, so a leader's gold replaces the player's or enemy's
    // colours.
    if (cm.isLeader) {
        ink = ColorsLibrary::TableItem::Text::gold;
        fill = ColorsLibrary::TableItem::Background::gold;
    }
    Part("Background/1")->GetComponent<UiImage>()->SetColor(fill);
    Part("Results/Name")->GetComponent<Text>()->SetColor(ink);
    // The places on the last hills read in the name's colour, which the row's background is made for.
    for (int k = 0; k < PlacesShown; ++k) Part(PlaceLabel(k))->GetComponent<Text>()->SetColor(ink);
    Write(Part("Results/Name"), cm.name);
    // A long name keeps to its row's one line.
    Text* name = Part("Results/Name")->GetComponent<Text>();
    // The fitted size is kept by name in a map the caller passes in, so a name is measured once
    // and later fills reuse the result. The key is the name alone, so the sizes hold for this font
    // and column width; changing either calls for an empty map.
    if (auto fitted = nameSizes.find(cm.name); fitted != nameSizes.end()) {
        name->fontSize = fitted->second;
        name->wrap = false;
    } else {
        // Back to the full size first, or a row that last held a long name would start the fit
        // from its shrunken font.
        name->fontSize = NameFont;
        name->FitOnOneLine(Columns[1].width, 26);
        nameSizes.emplace(cm.name, name->fontSize);
    }
    if (view == ResultManager::ResultsViewType::STANDINGS_FINAL)
        FillStandings(printed, hillIndex);
    else
        FillCompetition(cm, hillIndex, rounding);
    Part("Results/User")->GetComponent<AddUIDButton>()->Add(printed.uid);
    Write(Part("ExtraInfo2/Desc"), printed.desc);
    Write(Part("ExtraInfo2/Rewards"), printed.rewards);
    // Has to come before FillData2, which hides the state for anyone but a human and never shows
    // it again.
    Show(Part("ExtraInfo/State"), printed.stateShown);
    FillData2(cm, network);
}

void TableItemManager::FillStandings(const PrintedRow& printed, int hillIndex) {
    const CompetitorMember& cm = *printed.competitor;
    for (int k = 0; k < PlacesShown; ++k) {
        Show(Part(PlaceLabel(k)), true);
        // Counts back from the given hill. With hillIndex 2 the labels take hills 2, 1 and 0; the
        // remaining two fall below zero, get place 0 and read "-".
        const int hill = hillIndex - k;
        Write(Part(PlaceLabel(k)), PlaceOnHillText(hill < 0 ? 0 : cm.GetPosition(hill)));
    }
    // The competition view's texts are emptied rather than hidden, so FillCompetition just has to
    // write them again.
    Write(Part("Results/Distance 1"), "");
    Write(Part("Results/Distance 2"), "");
    Write(Part("Results/Position"), cm.posUnknown ? "?" : printed.place);
    Write(Part("Results/Points"), printed.score);
    Write(Part("Results/PointsLimited"), "");
}

void TableItemManager::FillCompetition(const CompetitorMember& cm, int hillIndex, int rounding) {
    for (int k = 0; k < PlacesShown; ++k) Show(Part(PlaceLabel(k)), false);
    const CompetitorResult result = cm.GetResult(hillIndex);
    Write(Part("Results/Position"), cm.posUnknown ? "?" : std::to_string(cm.GetPosition(hillIndex)));
    Write(Part("Results/Distance 1"), ResultsLines::DistanceText(result.Length1, rounding));
    Write(Part("Results/Distance 2"), ResultsLines::DistanceText(result.Length2, rounding));
    // No jump on this hill yet: the points read "-".
    const float points = result.Length1 < 0 && result.Length2 < 0 ? -1 : result.OverallScore;
    Write(Part("Results/Points"), ResultsLines::PointsText(points));
    Write(Part("Results/PointsLimited"), ResultsLines::PointsLimitedText(points, result.OverallScoreLimited));
}

void TableItemManager::FillData2(const CompetitorMember& cm, bool network) {
    // Just remembered here: SwitchType reads it, so the statistics line follows at the next
    // SwitchSize or SwitchType.
    emptyModel = cm.isEmptyModel;
    if (GameObject* flag = Part("ExtraInfo/Flag"))
        flag->GetComponent<UiImage>()->SetTexture(FlagsLoader::GetFlag(cm.nation));
    Write(Part("ExtraInfo/Country"), FlagsLoader::GetShortcut(cm.nation));
    const bool human = cm.Is(Participant::PLAYER) || cm.Is(Participant::ENEMY);
    for (const char* figure : {"ExtraInfo/Level", "ExtraInfo/Rating", "ExtraInfo/Rank"}) Show(Part(figure), human);
    if (!human) Show(Part("ExtraInfo/State"), false);
    Write(Part("ExtraInfo/Level"), std::to_string(cm.level));
    Write(Part("ExtraInfo/Rating"), RatingText(cm));
    Write(Part("ExtraInfo/Rank"), std::to_string(cm.ranking));
    Write(Part("ExtraInfo/State"), StateToString(cm, network));
}

// Updates the state's text and the stripe's colour alone, for a change of state that needs no full
// refill.
void TableItemManager::SetState(CompetitorMember& cm, bool instant, bool network) {
    Write(Part("ExtraInfo/State"), StateToString(cm, network));
    if (auto* stripe = GetComponent<ColorLerpSwitcher>()) stripe->ChangeColor(cm, instant, network);
}

// Found parts are remembered by path, so repeated fills skip the search through the children. An
// entry whose object no longer resolves is searched for again and replaced; a failed search is not
// remembered, and the caller gets null.
GameObject* TableItemManager::Part(std::string_view path) {
    auto known = parts.find(path);
    if (known != parts.end())
        if (GameObject* part = known->second.Get()) return part;
    GameObject* part = GetGameObject().FindChild(path);
    if (part) parts.insert_or_assign(std::string(path), Ref<GameObject>(part));
    return part;
}

std::string TableItemManager::StateToString(const CompetitorMember& cm, bool network) {
    using PState = PlayerState::State;
    // The order decides: a spectator in a network match reads "SPECTATE" whatever the state, and a
    // ready competitor reads "READY" unless they have left.
    if (network && cm.isSpectator) return "SPECTATE";
    if (cm.isReady) return cm.state() == PState::LEFT ? "LEFT" : "READY";
    return PlayerState::Name(cm.state());
}

std::string TableItemManager::PlaceOnHillText(int place) {
    if (place > 0) return std::to_string(place) + ".";
    // INT_MIN leaves the cell blank, while zero and other negative places read "-"; place 7 reads
    // "7.".
    if (place == INT_MIN) return "";
    return "-";
}

// Resizes this row without moving it, so after a change of size the rows must also be spaced anew
// by their new height.
void TableItemManager::SwitchSize(int option, int viewOption) {
    const bool expanded = option == 1;
    if (auto* rect = GetComponent<RectTransform>()) rect->SetSizeDelta({Width, expanded ? 2 * LineHeight : LineHeight});
    if (GameObject* stripe = Part("Background/2"))
        stripe->GetComponent<RectTransform>()->SetSizeDelta({100, expanded ? 95.0f : LineHeight});
    // In a compact row -1 matches neither line, so both are hidden.
    SwitchType(expanded ? viewOption : -1);
}

// Both extra lines occupy the same place, so at most one may show. An empty model has no
// statistics line, but its rewards can still be shown.
void TableItemManager::SwitchType(int option) {
    Show(Part("ExtraInfo"), option == 0 && !emptyModel);
    Show(Part("ExtraInfo2"), option == 1);
}
