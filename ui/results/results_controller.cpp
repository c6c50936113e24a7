#include "ui/results/results_controller.h"

#include "competition/control/opponents_data.h"
#include "engine/core/game_object.h"
#include "engine/core/time.h"
#include "engine/platform/screen.h"
#include "engine/ui/button.h"
#include "engine/ui/canvas_scaler.h"
#include "engine/ui/layout_group.h"
#include "engine/ui/text.h"
#include "engine/ui/ui_image.h"
#include "foundation/games/game_loop.h"
#include "foundation/games/game_mode_manager.h"
#include "foundation/helpers/colors_library.h"
#include "foundation/scenes/manage_level.h"
#include "foundation/scenes/scenes_numeration.h"
#include "foundation/settings/global_variables.h"
#include "presentation/themes/require_theming.h"
#include "presentation/themes/theme_controller.h"
#include "ui/navigation/button_listener.h"
#include "ui/results/table_item_manager.h"

#include <algorithm>

namespace {

constexpr float InfoTopHeight = 110;
constexpr float ButtonHeight = 140;
constexpr float Margin = 48;

ResultsLines::Scene ActiveScene() {
    switch (GlobalVariables::GetActiveSceneBuildIndex()) {
    case ScenesNumeration::PlayScene: return ResultsLines::Scene::PLAY;
    case ScenesNumeration::ResultsScene: return ResultsLines::Scene::RESULTS;
    case ScenesNumeration::KVRCup: return ResultsLines::Scene::CUP;
    default: return ResultsLines::Scene::OTHER;
    }
}

GameModel* Game() { return GameModeManager::GameModel.get(); }
MatchModel* Match() { return Game() ? Game()->match.get() : nullptr; }

void Write(UiNode canvas, const char* path, const std::string& text) {
    if (UiNode label = canvas.Find(path); label.Valid()) label.Get<Text>()->SetText(text);
}

UiNode GoButton(UiNode parent, const char* name, const char* label) {
    UiNode button = parent.Button(name, std::string("<b>") + label + "</b>",
                                  ColorsLibrary::FromPacked(ThemeController::GetGreenColor()), 48);
    button.Find("Text").Color(ColorsLibrary::FromPacked(ThemeController::black));
    button.Anchor({0.5f, 0}).Pivot({0.5f, 0}).Size(640, ButtonHeight).Position(0, Margin);
    return button;
}

// The competitors by their place on the hill; those without a place yet follow in starting order.
std::vector<CompetitorMember*> TableOrder(int hill) {
    std::vector<CompetitorMember*> order = OpponentsData::GetStartingOrder(false);
    std::stable_sort(order.begin(), order.end(), [hill](const CompetitorMember* a, const CompetitorMember* b) {
        const int pa = a->GetPosition(hill), pb = b->GetPosition(hill);
        if ((pa > 0) != (pb > 0)) return pa > 0;
        return pa > 0 && pa < pb;
    });
    return order;
}

}  // namespace

GameObject* ResultsController::Build(GameObject* parent) {
    const bool landscape = Screen::Width() > Screen::Height();
    UiNode canvas = UiNode::Canvas(CanvasName, 5, parent);
    canvas.Object()->AddComponent<IgnoreThemingParent>();
    if (landscape) canvas.Get<CanvasScaler>()->referenceResolution = {1920, 1080};
    auto* controller = canvas.Object()->AddComponent<ResultsController>();
    controller->scene = ActiveScene();
    controller->portrait = !landscape;
    controller->canvasHeight = landscape ? 1080 : 1920;
    controller->bottomPanelHeight = controller->scene == ResultsLines::Scene::RESULTS ? 190 : 125;

    const glm::vec4 frame = ColorsLibrary::FromPacked(ThemeController::GetBackgroundColor());
    const glm::vec4 ink = ColorsLibrary::FromPacked(ThemeController::GetTextColor());
    UiNode holder = canvas.Node("Holder").Anchor({0.5f, 1}).Pivot({0.5f, 1}).Size(1080, 0);
    UiNode top = holder.Node("InfoTop").Anchors({0, 1}, {1, 1}).Pivot({0.5f, 0}).Size(0, InfoTopHeight);
    top.Image("Background", frame).Stretch();
    top.Label("MatchState", "", 52).Stretch(32, 0, 32, 0).Color(ink);
    UiNode table = holder.ScrollView("Table").Stretch();
    UiNode content = table.Find("Viewport/Content");
    content.Get<VerticalLayoutGroup>()->spacing = ResultsLines::RowGap;
    content.Get<VerticalLayoutGroup>()->childAlignment = TextAnchor::UPPER_CENTER;
    UiNode bottom = holder.Node("InfoBottom").Anchors({0, 0}, {1, 0}).Pivot({0.5f, 1});
    bottom.Size(0, controller->bottomPanelHeight);
    bottom.Image("Background", frame).Stretch();
    UiNode next = bottom.Label("NextTitle", "", 40).Anchors({0, 1}, {1, 1}).Pivot({0.5f, 1}).Size(-64, 56);
    next.Position(0, -8).Color(ink);
    next.Label("NextDesc", "", 44).Anchors({0, 0}, {1, 0}).Pivot({0.5f, 1}).Size(0, 56).Color(ink);
    bottom.Label("NextCustom", "", 36).Anchors({0, 0}, {1, 0}).Pivot({0.5f, 0}).Size(-64, 48).Color(ink);

    UiNode overlay = canvas.Node("OverlayHolder").Stretch();
    GoButton(overlay, "GONEXT", "GO ON").Get<Button>()->onClick.AddPersistentListener([] {
        if (GameObject* helper = GameObject::Find(GameLoop::ObjectName))
            if (GameLoop* loop = helper->GetComponent<GameLoop>()) loop->GoNext(GameLoop::ActionLoop::NONE);
    });
    Ref<ResultsController> self(controller);
    GoButton(overlay, "LOADNEXTHILL", "NEXT").Get<Button>()->onClick.AddPersistentListener([self] {
        if (ResultsController* results = self.Get()) results->LoadNextHillOverlayPass();
    });
    controller->Open(false, false);
    return canvas.Object();
}

ResultsController* ResultsController::Find() {
    GameObject* canvas = GameObject::Find(CanvasName);
    return canvas ? canvas->GetComponent<ResultsController>() : nullptr;
}

void ResultsController::Open(bool isOn, bool withAnimation) {
    currentState = isOn;
    UiNode canvas = Canvas();
    UiNode goNext = canvas.Find("OverlayHolder/GONEXT");
    UiNode loadNext = canvas.Find("OverlayHolder/LOADNEXTHILL");
    if (scene == ResultsLines::Scene::PLAY) {
        goNext.Active(isOn);
        loadNext.Active(false);
    } else if (scene == ResultsLines::Scene::RESULTS) {
        goNext.Active(false);
        loadNext.Active(true);
        loadNext.Get<Button>()->SetInteractable(true);
    }
    canvas.Find("Holder").Scale(isOn ? 1 : 0);
    canvas.Find("OverlayHolder").Scale(isOn && scene != ResultsLines::Scene::CUP ? 1 : 0);
    slideTime = isOn && withAnimation ? 0 : -1;
    PlaceHolder(isOn && withAnimation ? -SlideFrom : ResultsLines::HolderY(isOn, scene, portrait, false));
    if (isOn) Refresh();
}

void ResultsController::Start() {
    if (scene == ResultsLines::Scene::RESULTS) Show(false);
}

void ResultsController::Update() {
    if (slideTime < 0) return;
    slideTime += Time::DeltaTime();
    const float t = std::min(slideTime / SlideDuration, 1.0f);
    const float shown = ResultsLines::HolderY(true, scene, portrait, Game() && Game()->IsOnlineMode());
    PlaceHolder(-SlideFrom + (shown + SlideFrom) * t);
    if (t >= 1) slideTime = -1;
}

void ResultsController::PlaceHolder(float y) { Canvas().Find("Holder").Position(0, y); }

void ResultsController::Refresh() {
    MatchModel* match = Match();
    // A match without hills has no competition to show: no hill index can be taken from it.
    if (!match || Game()->gameType == GameMode::NONE || match->GetHillsCount() == 0) return;
    const int hill = match->Iterator.HillIterator;
    const std::vector<CompetitorMember*> order = TableOrder(hill);
    PopulateTable(static_cast<int>(order.size()));
    UiNode content = Canvas().Find("Holder/Table/Viewport/Content");
    const int rounding = GlobalVariables::GetSettings(SettingsType::DISTANCE_ROUNDING);
    const bool network = Game()->IsOnlineMode();
    for (size_t i = 0; i < order.size(); ++i)
        content.Find(TableItemManager::RowName(static_cast<int>(i)))
            .Get<TableItemManager>()
            ->FillData(*order[i], hill, rounding, network);
    SetInfo();
    SetCurrentHeight();
}

void ResultsController::SetStateText() {
    const MatchModel* match = Match();
    Write(Canvas(), "Holder/InfoTop/MatchState", match ? ResultsLines::StateTitle(match->GetMatchState()) : "");
}

void ResultsController::SetInfo() {
    const GameObject* helper = GameObject::Find(GameLoop::ObjectName);
    const GameLoop* loop = helper ? helper->GetComponent<GameLoop>() : nullptr;
    const CompetitorMember* athlete = loop ? loop->currentAthlete : nullptr;
    UiNode canvas = Canvas();
    const int all = static_cast<int>(OpponentsData::GetStartingOrder(false).size());
    Write(canvas, "Holder/InfoBottom/NextTitle",
          athlete ? ResultsLines::NextAthleteTitle(athlete->orderNumber, all) : "");
    Write(canvas, "Holder/InfoBottom/NextTitle/NextDesc", athlete ? athlete->name : "");
    Write(canvas, "Holder/InfoBottom/NextCustom", "");
    SetStateText();
}

int ResultsController::RowCount() const {
    UiNode content = Canvas().Find("Holder/Table/Viewport/Content");
    int rows = 0;
    while (content.Find(TableItemManager::RowName(rows)).Valid()) ++rows;
    return rows;
}

void ResultsController::PopulateTable(int count) {
    UiNode content = Canvas().Find("Holder/Table/Viewport/Content");
    const int rows = RowCount();
    for (int i = rows; i < count; ++i) TableItemManager::Create(content, i, ResultsLines::RowHeightCompact);
    // A removed row leaves the table at once; the object itself goes at the end of the frame.
    for (int i = rows - 1; i >= count; --i) {
        GameObject* row = content.Find(TableItemManager::RowName(i)).Object();
        row->SetName("Removed");
        row->SetActive(false);
        Destroy(row);
    }
}

void ResultsController::SetCurrentHeight() {
    const int rows = RowCount();
    if (rows == 0) return;
    currentHeight = ResultsLines::TableHeight(canvasHeight, portrait, scene, rows, ResultsLines::RowHeightCompact);
    Canvas().Find("Holder").Size(1080, currentHeight);
}

void ResultsController::LoadNextHillOverlayPass() {
    GameModel* game = Game();
    if (!game || !game->CanAdvanceMatchState()) return;
    if (ManageLevel* ml = ManageLevel::Find()) ml->LoadNextHill(false);
    Canvas().Find("OverlayHolder/LOADNEXTHILL").Get<Button>()->SetInteractable(false);
}
