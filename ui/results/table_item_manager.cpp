#include "ui/results/table_item_manager.h"

#include "engine/core/game_object.h"
#include "engine/ui/text.h"
#include "engine/ui/ui_image.h"
#include "foundation/helpers/colors_library.h"
#include "ui/results/results_lines.h"

namespace {

constexpr float NameFont = 40;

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

void Write(GameObject& row, const char* path, const std::string& text) {
    if (GameObject* label = row.FindChild(path)) label->GetComponent<Text>()->SetText(text);
}

}  // namespace

TableItemManager* TableItemManager::Create(UiNode content, int index, float height) {
    UiNode row = content.Node(RowName(index)).Anchor({0.5f, 1}).Pivot({0.5f, 1}).Size(Width, height);
    row.Position(0, -(height + ResultsLines::RowGap) * index);
    UiNode background = row.Node("Background").Stretch();
    background.Image("1", ColorsLibrary::TableItem::Background::opponent).Stretch();
    background.Image("2", ColorsLibrary::FromPacked(ColorsLibrary::grayStart))
        .Anchor({0, 1})
        .Pivot({0, 1})
        .Size(100, height);
    UiNode results = row.Node("Results").Anchors({0, 1}, {1, 1}).Pivot({0.5f, 1}).Size(0, 100);
    for (const Column& column : Columns) {
        UiNode label = results.Label(column.name, "", column.name == std::string("Name") ? NameFont : 38);
        label.Anchor({0, 0.5f}).Pivot({0, 0.5f}).Position(column.left, 0).Size(column.width, 100);
        label.Get<Text>()->alignment = column.alignment;
        label.Color(ColorsLibrary::TableItem::Text::opponent);
    }
    UiNode limited = results.Label("PointsLimited", "", 26).Anchor({1, 0}).Pivot({1, 0}).Position(-20, 4);
    limited.Size(140, 30).Color(ColorsLibrary::TableItem::Text::opponent);
    limited.Get<Text>()->alignment = TextAnchor::LOWER_RIGHT;
    return row.Object()->AddComponent<TableItemManager>();
}

void TableItemManager::FillData(const CompetitorMember& cm, int hillIndex, int rounding, bool network) {
    GameObject& row = GetGameObject();
    glm::vec4 ink = ColorsLibrary::TableItem::Text::opponent;
    glm::vec4 fill = ColorsLibrary::TableItem::Background::opponent;
    if (cm.Is(Participant::PLAYER)) {
        ink = ColorsLibrary::TableItem::Text::player;
        fill = ColorsLibrary::TableItem::Background::player;
    } else if (cm.Is(Participant::ENEMY)) {
        ink = ColorsLibrary::TableItem::Text::enemy;
        fill = ColorsLibrary::TableItem::Background::enemy;
    }
    if (cm.isLeader) {
        ink = ColorsLibrary::TableItem::Text::gold;
        fill = ColorsLibrary::TableItem::Background::gold;
    }
    row.FindChild("Background/1")->GetComponent<UiImage>()->SetColor(fill);
    row.FindChild("Results/Name")->GetComponent<Text>()->SetColor(ink);

    const CompetitorResult result = cm.GetResult(hillIndex);
    const int place = cm.GetPosition(hillIndex);
    Write(row, "Results/Position", cm.posUnknown ? "?" : std::to_string(place));
    Write(row, "Results/Name", cm.name);
    // A long name keeps to its row's one line.
    Text* name = row.FindChild("Results/Name")->GetComponent<Text>();
    name->fontSize = NameFont;
    name->FitOnOneLine(Columns[1].width, 26);
    Write(row, "Results/Distance 1", ResultsLines::DistanceText(result.Length1, rounding));
    Write(row, "Results/Distance 2", ResultsLines::DistanceText(result.Length2, rounding));
    // No jump on this hill yet: the points read "-".
    const float points = result.Length1 < 0 && result.Length2 < 0 ? -1 : result.OverallScore;
    Write(row, "Results/Points", ResultsLines::PointsText(points));
    Write(row, "Results/PointsLimited", ResultsLines::PointsLimitedText(points, result.OverallScoreLimited));
    SetState(cm, network);
}

void TableItemManager::SetState(const CompetitorMember& cm, bool network) {
    GetGameObject().FindChild("Background/2")->GetComponent<UiImage>()->SetColor(StateColor(cm, network));
}

glm::vec4 TableItemManager::StateColor(const CompetitorMember& cm, bool network) {
    using PState = PlayerState::State;
    uint32_t packed = ColorsLibrary::green;
    if (network && cm.isSpectator) {
        packed = ColorsLibrary::grayHiddenPos;
    } else if (cm.isReady) {
        packed = cm.state() == PState::LEFT ? ColorsLibrary::grayDark : ColorsLibrary::green;
    } else {
        switch (cm.state()) {
        case PState::NONE: packed = ColorsLibrary::gray; break;
        case PState::WAITING: packed = ColorsLibrary::white; break;
        case PState::START: packed = ColorsLibrary::red; break;
        case PState::FLYING: packed = ColorsLibrary::salmon; break;
        case PState::LANDED: packed = ColorsLibrary::orange; break;
        case PState::ENDED: packed = ColorsLibrary::yellow; break;
        case PState::LEFT: packed = ColorsLibrary::grayDark; break;
        }
    }
    return ColorsLibrary::FromPacked(packed);
}

std::string TableItemManager::StateToString(const CompetitorMember& cm, bool network) {
    using PState = PlayerState::State;
    if (network && cm.isSpectator) return "SPECTATE";
    if (cm.isReady) return cm.state() == PState::LEFT ? "LEFT" : "READY";
    return PlayerState::Name(cm.state());
}
