/*
 * Assembles the results table's canvas in code and keeps it in step with the match. Build creates
 * the nodes by name and later methods find them by path, so both have to change together. Open
 * shows or hides the table, has the printer print a view and calls Refresh, which fits the number
 * of rows to the printed table, fills them and recomputes the height last. Two option components
 * on the same canvas hold the size and line kind that the rows follow. Update runs the opening
 * slide and a single late placement of the swipe field.
 */
#include "ui/results/results_controller.h"

#include "competition/control/opponents_data.h"
#include "competition/printing/results_printer.h"
#include "engine/core/game_object.h"
#include "engine/core/time.h"
#include "engine/platform/screen.h"
#include "engine/ui/button.h"
#include "engine/ui/canvas_scaler.h"
#include "engine/ui/layout_group.h"
#include "engine/ui/scroll_rect.h"
#include "engine/ui/text.h"
#include "engine/ui/ui_image.h"
#include "foundation/games/game_loop.h"
#include "foundation/games/game_mode_manager.h"
#include "foundation/games/match_hooks.h"
#include "foundation/helpers/colors_library.h"
#include "foundation/scenes/dialogs.h"
#include "foundation/scenes/manage_level.h"
#include "foundation/scenes/scenes_numeration.h"
#include "foundation/settings/global_variables.h"
#include "jumper/simulation/simulation_range.h"
#include "presentation/sound/jukebox.h"
#include "presentation/themes/require_theming.h"
#include "presentation/themes/screen_palette.h"
#include "presentation/themes/theme_controller.h"
#include "ui/buttons/pass_es.h"
#include "ui/navigation/button_listener.h"
#include "ui/navigation/gestures_detector.h"
#include "ui/results/button_manager_v2.h"
#include "ui/results/cup_table_buttons.h"
#include "ui/results/results_canvas_manager.h"
#include "ui/results/results_items_size_manager.h"
#include "ui/results/results_items_view_type_manager.h"
#include "ui/results/table_item_manager.h"
#include "ui/widgets/button_ad.h"

#include <algorithm>

namespace {

constexpr float InfoTopHeight = 110;
constexpr float ButtonHeight = 140;
constexpr float Margin = 48;
constexpr float SideButtonWidth = 360;
constexpr float WarningWidth = 280;

// Read once, while the canvas is built, and kept in the controller, whose layout and buttons
// branch on it. A build index not listed gives OTHER, which gets neither the coins block, the
// cup's arrows nor a swipe field.
ResultsLines::Scene ActiveScene() {
    switch (GlobalVariables::GetActiveSceneBuildIndex()) {
    case ScenesNumeration::PlayScene: return ResultsLines::Scene::PLAY;
    case ScenesNumeration::ResultsScene: return ResultsLines::Scene::RESULTS;
    case ScenesNumeration::KVRCup: return ResultsLines::Scene::CUP;
    default: return ResultsLines::Scene::OTHER;
    }
}

GameModel* Game() { return GameModeManager::GameModel.get(); }
// Null without a game as well as without a match, so callers need only one test.
MatchModel* Match() { return Game() ? Game()->match.get() : nullptr; }

// A path missing from this canvas is skipped, which lets the same code write to canvases with
// different panels.
void Write(UiNode canvas, const char* path, const std::string& text) {
    if (UiNode label = canvas.Find(path); label.Valid()) label.Get<Text>()->SetText(text);
}

UiNode GoButton(UiNode parent, const char* name, const char* label) {
    UiNode button = parent.Button(name, std::string("<b>") + label + "</b>",
                                  ColorsLibrary::FromPacked(ThemeController::GetGreenColor()), 48);
    button.Find("Text").Color(ColorsLibrary::FromPacked(ThemeController::black));
    return button;
}

// The buttons to go on: in portrait below the table, the advert offer of the results scene on its
// left; in landscape in the bottom right corner beside the table, the offer above, so that the
// table keeps the screen's height.
enum class Slot { GO, OFFER };

void Place(UiNode button, Slot slot, bool portrait, bool withOffer) {
    if (!portrait) {
        // Lying down, the offer stands at 48 + 140 + 24 = 212 from the bottom, leaving 24 between
        // it and the button below.
        const float y = slot == Slot::GO ? Margin : Margin + ButtonHeight + 24;
        button.Anchor({1, 0}).Pivot({1, 0}).Size(SideButtonWidth, ButtonHeight).Position(-Margin, y);
    } else if (!withOffer) {
        button.Anchor({0.5f, 0}).Pivot({0.5f, 0}).Size(640, ButtonHeight).Position(0, Margin);
    } else {
        // Two buttons of 480 with a margin of 48 on each side leave 24 between them on a canvas
        // 1080 wide.
        const float side = slot == Slot::GO ? 1.0f : 0.0f;
        button.Anchor({side, 0})
            .Pivot({side, 0})
            .Size(480, ButtonHeight)
            .Position(slot == Slot::GO ? -Margin : Margin, Margin);
    }
}

// The frame's panels stand off the screen behind them in both themes, as the menus' cards do.
glm::vec4 FrameColour() { return ScreenPalette().card; }

constexpr float SwitchSize = 120;

// A square switch in the title bar with its icon, tinted as the title.
UiNode IconSwitch(UiNode bar, const char* name, float x, glm::vec4 ink) {
    UiNode button = bar.Button(name, "", glm::vec4(1, 1, 1, 0)).Anchor({x, 0.5f}).Pivot({x, 0.5f});
    // `x` is 0 for the left end of the bar and 1 for the right; the offset of 8 points inwards in
    // both cases.
    button.Size(SwitchSize, SwitchSize).Position(x == 0 ? 8 : -8, 0);
    button.Find("Text").Active(false);
    button.Image("Icon", ink, "Icons/left-arrow").Size(64, 64);
    return button;
}

// The row above the table with the switch between the competition and the standings: over the
// table's left side standing up, in the free column left of the table lying down.
void PlaceTopButtons(UiNode row, bool portrait) {
    if (portrait)
        row.Anchor({0, 1}).Pivot({0, 0}).Size(600, ButtonHeight).Position(Margin - 0, InfoTopHeight + 24);
    else
        row.Anchor({0, 1}).Pivot({1, 1}).Size(360, ButtonHeight).Position(-24, InfoTopHeight);
}

ResultManager::ResultsViewType Standings() { return ResultManager::ResultsViewType::STANDINGS_FINAL; }

}  // namespace

// Creates the canvas for the active scene and the screen's present orientation and returns it
// closed. The order of the steps matters: the option components come before the rows that ask for
// their size, and Open runs once the nodes it looks up exist.
GameObject* ResultsController::Build(GameObject* parent) {
    const bool landscape = Screen::Width() > Screen::Height();
    UiNode canvas = UiNode::Canvas(CanvasName, 5, parent);
    canvas.Object()->AddComponent<IgnoreThemingParent>();
    if (landscape) canvas.Get<CanvasScaler>()->referenceResolution = {1920, 1080};
    auto* controller = canvas.Object()->AddComponent<ResultsController>();
    // These fields are set before anything below reads them; the panel's height, for one, goes
    // into both the panel and the place of the last result.
    controller->scene = ActiveScene();
    controller->portrait = !landscape;
    controller->canvasHeight = landscape ? 1080 : 1920;
    controller->bottomPanelHeight = controller->scene == ResultsLines::Scene::RESULTS ? 190 : 125;

    const glm::vec4 frame = FrameColour();
    // The results scene has no world behind its table: the screen takes the theme's background.
    if (controller->scene == ResultsLines::Scene::RESULTS)
        canvas.Image("Backdrop", ColorsLibrary::FromPacked(ThemeController::GetBackgroundColor())).Stretch();
    const glm::vec4 ink = ColorsLibrary::FromPacked(ThemeController::GetTextColor());
    // The holder starts with no height and receives it from SetCurrentHeight once there are rows.
    // Title bar and bottom panel hang outside its top and bottom edges, so they follow the table
    // as it grows or shrinks.
    UiNode holder = canvas.Node("Holder").Anchor({0.5f, 1}).Pivot({0.5f, 1}).Size(1080, 0);
    UiNode top = holder.Node("InfoTop").Anchors({0, 1}, {1, 1}).Pivot({0.5f, 0}).Size(0, InfoTopHeight);
    top.Image("Background", frame).Stretch();
    top.Label("MatchState", "", 52).Stretch(SwitchSize + 16, 0, SwitchSize + 16, 0).Color(ink);
    canvas.Object()->AddComponent<ResultsItemsSizeManager>();
    canvas.Object()->AddComponent<ResultsItemsViewTypeManager>();
    UiNode topBar = top.Find("Background");
    // The listeners hold a reference that is tested at each click, because the button's event
    // could outlive the controller.
    IconSwitch(topBar, "StatsRewards", 0, ink)
        .Get<Button>()
        ->onClick.AddPersistentListener([self = Ref<ResultsController>(controller)] {
            if (ResultsController* results = self.Get())
                results->GetComponent<ResultsItemsViewTypeManager>()->OnClickGesture();
        });
    IconSwitch(topBar, "ExpandStretch", 1, ink)
        .Get<Button>()
        ->onClick.AddPersistentListener([self = Ref<ResultsController>(controller)] {
            if (ResultsController* results = self.Get())
                results->GetComponent<ResultsItemsSizeManager>()->OnClickGesture();
        });
    UiNode buttonsTop = holder.Node("ButtonsTop");
    PlaceTopButtons(buttonsTop, !landscape);
    UiNode switchView = buttonsTop.Button("SwitchView", "", frame, 40).Stretch();
    switchView.Find("Text").Color(ink);
    // The component looks for a Button on its own object and clears that button's listeners, so it
    // belongs on the button itself and no other listener should be added before it.
    switchView.Object()->AddComponent<ButtonManagerv2>();
    UiNode table = holder.ScrollView("Scroll View").Stretch();
    UiNode content = table.Find("Viewport/Content");
    content.Get<VerticalLayoutGroup>()->spacing = ResultsLines::RowGap;
    content.Get<VerticalLayoutGroup>()->childAlignment = TextAnchor::UPPER_CENTER;
    UiNode bottom = holder.Node("InfoBottom").Anchors({0, 0}, {1, 0}).Pivot({0.5f, 1});
    bottom.Size(0, controller->bottomPanelHeight);
    bottom.Image("Background", frame).Stretch();
    UiNode next = bottom.Label("NextTitle", "", 40).Anchors({0, 1}, {1, 1}).Pivot({0.5f, 1}).Size(-64, 56);
    next.Position(0, -8).Color(ink);
    // The athlete's name is a child of the title above it, which is why SetInfo writes it under
    // "NextTitle/NextDesc".
    next.Label("NextDesc", "", 44).Anchors({0, 0}, {1, 0}).Pivot({0.5f, 1}).Size(0, 56).Color(ink);
    bottom.Label("NextCustom", "", 36).Anchors({0, 0}, {1, 0}).Pivot({0.5f, 0}).Size(-64, 48).Color(ink);
    if (controller->scene == ResultsLines::Scene::RESULTS) ResultsCanvasManager::Build(bottom, ink);
    // Has to follow the creation of "NextCustom", which the cup's buttons move to the middle of
    // the panel.
    if (controller->scene == ResultsLines::Scene::CUP) CupTableButtons::Build(bottom, ink);
    // The notice keeps to the panel's right end, clear of the centred next-athlete line.
    UiNode warning = bottom.Image("WarningField", ColorsLibrary::FromPacked(ColorsLibrary::orange));
    warning.Anchor({1, 0.5f}).Pivot({1, 0.5f}).Size(WarningWidth, 100).Position(-12, 0);
    warning.Label("Text", SimulationRange::NoDataWarning, 30)
        .Stretch(16, 0, 16, 0)
        .Color(ColorsLibrary::FromPacked(ThemeController::black));
    warning.Button("Button", "", glm::vec4(1, 1, 1, 0)).Stretch().Find("Text").Active(false);
    // Hidden by scale, not deactivated; SetWarning shows it and gives its button the listener.
    warning.Scale(0);
    // The pinned row is an ordinary table row placed under the bottom panel instead of in the
    // scrolled content, so RowCount does not count it. Its new name is the one its path looks for,
    // and it stays at scale 0 until the printer pins a result.
    UiNode lastResult(&TableItemManager::Create(bottom, 0, ResultsLines::RowHeightCompact)->GetGameObject());
    lastResult.Object()->SetName("LastResult");
    lastResult.Position(0, -(controller->bottomPanelHeight + ResultsLines::RowGap)).Scale(0);

    // The swipe field over the table: drags scroll the table through it, quick taps reach the
    // buttons marked to take them.
    if (controller->scene == ResultsLines::Scene::PLAY || controller->scene == ResultsLines::Scene::RESULTS) {
        // The field is transparent and has no height yet; SetCurrentHeight passes it the table's
        // height and position.
        UiNode field = canvas.Image(FieldName, glm::vec4(1, 1, 1, 0)).Anchor({0.5f, 1}).Pivot({0.5f, 1}).Size(1040, 0);
        auto* swipes = field.Object()->AddComponent<GesturesDetector>();
        field.Object()->AddComponent<PassES>();
        // Both directions switch the results scene's table between its two views.
        if (controller->scene == ResultsLines::Scene::RESULTS)
            swipes->onSwipe = [](bool) {
                // The sound depends on the switch, so a swipe that changes nothing stays silent.
                if (auto* switcher = GameObject::FindObjectOfType<ButtonManagerv2>(); switcher && switcher->Switch())
                    Jukebox::PlaySound(SoundsLibrary::BTN_DEF);
            };
    }
    UiNode overlay = canvas.Node("OverlayHolder").Stretch();
    const bool offer = controller->scene == ResultsLines::Scene::RESULTS;
    if (offer) {
        // The label starts empty and the green of GoButton is replaced by the frame's colour,
        // which leaves the button to go on as the only green one in this scene.
        UiNode doubler = GoButton(overlay, "PlayAdDoubler", "");
        Place(doubler, Slot::OFFER, !landscape, offer);
        doubler.Get<UiImage>()->SetColor(frame);
        doubler.Find("Text").Color(ink);
        doubler.Object()->AddComponent<ButtonAd>();
    }
    UiNode goNext = GoButton(overlay, "GONEXT", "GO ON");
    // Shares its slot with LOADNEXTHILL below. Open activates at most one of the two in the play
    // and results scenes.
    Place(goNext, Slot::GO, !landscape, false);
    goNext.Get<Button>()->onClick.AddPersistentListener([] {
        // The game loop is looked up at each click; without one the button does nothing.
        if (GameObject* helper = GameObject::Find(GameLoop::ObjectName))
            if (GameLoop* loop = helper->GetComponent<GameLoop>()) loop->GoNext(GameLoop::ActionLoop::NONE);
    });
    Ref<ResultsController> self(controller);
    UiNode loadNext = GoButton(overlay, "LOADNEXTHILL", "NEXT");
    Place(loadNext, Slot::GO, !landscape, offer);
    loadNext.Get<Button>()->onClick.AddPersistentListener([self] {
        if (ResultsController* results = self.Get()) results->LoadNextHillOverlayPass();
    });
    // Puts the finished canvas into its closed state: holder and overlay at scale 0, the swipe
    // field off and the top buttons not clickable.
    controller->Open(false, false);
    // The advert offers of the canvas: none in a network game.
    const bool network = Game() && Game()->IsOnlineMode();
    for (ButtonAd* ad : canvas.Object()->GetComponentsInChildren<ButtonAd>(true)) {
        ad->Awake();
        ad->Turn(!network);
        ad->RefreshText();
    }
    return canvas.Object();
}

// Null when there is no results canvas at the moment; callers have to test for it.
ResultsController* ResultsController::Find() {
    GameObject* canvas = GameObject::Find(CanvasName);
    return canvas ? canvas->GetComponent<ResultsController>() : nullptr;
}

// Opens or closes the table. Closing ends early, after hiding, and leaves the rows as they are;
// opening prints the view first, then refreshes the rows and scrolls to the top. `currentState` is
// set first because Refresh and SetCurrentHeight read it.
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
        // Undoes the lock that LoadNextHillOverlayPass puts on the button after a tap.
        loadNext.Get<Button>()->SetInteractable(true);
    }
    canvas.Find("Holder").Scale(isOn ? 1 : 0);
    canvas.Find("OverlayHolder").Scale(isOn && scene != ResultsLines::Scene::CUP ? 1 : 0);
    // Zero starts the slide in Update and a negative value means that none is running, so closing
    // also cancels a slide under way.
    slideTime = isOn && withAnimation ? 0 : -1;
    PlaceHolder(isOn && withAnimation ? -SlideFrom : ResultsLines::HolderY(isOn, scene, portrait, false));
    if (GesturesDetector* field = Field()) field->TurnField(isOn);
    if (!isOn) {
        SwitchButtons(false);
        return;
    }
    // A table opens on the hill's competition; the finished game's results scene on its final
    // standings.
    const GameModel* game = Game();
    // Both tests are needed: the match has to be finished and the competition as a whole too.
    // Otherwise the table opens on the competition view.
    const bool final = game && game->match && game->match->IsFinished() && ResultManager::IsCompetitionFinished();
    // Printing comes before Refresh, which only takes over the table in the view set here. A match
    // without hills is left out, as in Refresh.
    if (Match() && Match()->GetHillsCount() > 0)
        ResultsPrinter::PrintResults(final ? Standings() : ResultManager::ResultsViewType::COMPETITION,
                                     ResultsPrinter::CurrentContext(), nullptr);
    Refresh();
    ScrollToFirstRow();
}

GesturesDetector* ResultsController::Field() const {
    GameObject* field = GetGameObject().FindChild(FieldName);
    return field ? field->GetComponent<GesturesDetector>() : nullptr;
}

// The table opens on its first row, whatever it was scrolled to when it last closed.
void ResultsController::ScrollToFirstRow() {
    UiNode view = Canvas().Find(ScrollViewPath);
    auto* scroll = view.Get<ScrollRect>();
    if (!scroll) return;
    // The layout is brought up to date first, since rows may just have been added or removed and
    // the scroll position is relative to the content's height.
    view.Find("Viewport/Content").Get<VerticalLayoutGroup>()->SetLayout();
    // A table still gliding from an earlier drag would otherwise drift away from the first row
    // again.
    scroll->StopMovement();
    // The normalised position runs from 0 at the bottom to 1 at the top.
    scroll->SetVerticalNormalizedPosition(1);
}

void ResultsController::Start() {
    GetComponent<ResultsItemsSizeManager>()->SceneChangedCall();
    GetComponent<ResultsItemsViewTypeManager>()->SceneChangedCall();
    if (scene == ResultsLines::Scene::RESULTS) Show(false);
}

void ResultsController::Update() {
    // The swipe field places itself for its scene when it starts; the table it lies on decides.
    if (fieldToPlace) {
        // Cleared at once, so this happens a single time. SetCurrentHeight hands the field its
        // size and position; a closed table does so when it is next opened.
        fieldToPlace = false;
        if (currentState) SetCurrentHeight();
    }
    if (slideTime < 0) return;
    slideTime += Time::DeltaTime();
    // Capped at 1, so a long frame cannot carry the holder past its place.
    const float t = std::min(slideTime / SlideDuration, 1.0f);
    const float shown = ResultsLines::HolderY(true, scene, portrait, Game() && Game()->IsOnlineMode());
    // A linear blend: t = 0 gives -SlideFrom, where Open put the holder, and t = 1 gives exactly
    // `shown`.
    PlaceHolder(-SlideFrom + (shown + SlideFrom) * t);
    if (t >= 1) slideTime = -1;
}

void ResultsController::PlaceHolder(float y) {
    // Only the cup's table in landscape stands off the centre; the slide changes y alone, so x is
    // worked out again at each placement.
    const bool beside = scene == ResultsLines::Scene::CUP && !portrait;
    Canvas().Find("Holder").Position(beside ? ResultsLines::CupLandscapeX : 0, y);
}

// Redraws the table from the printer's current view. Returns false and leaves the canvas untouched
// when there is no match, no game mode or no hill. The steps depend on each other: rows are
// created before they are filled, general texts are written before the special ones that replace
// them, and the height comes last.
bool ResultsController::Refresh() {
    MatchModel* match = Match();
    // A match without hills has no competition to show: no hill index can be taken from it.
    if (!match || Game()->gameType == GameMode::NONE || match->GetHillsCount() == 0) return false;
    const int hill = match->Iterator.HillIterator;
    // The printer orders the table and hands out the places; each row shows its competitor.
    // The cup's table is titled and rewarded by the tournament the panel shows.
    const bool cup = scene == ResultsLines::Scene::CUP && ResultsPrinter::t;
    const PrintedTable& table = ResultsPrinter::RefreshResults(cup ? &*ResultsPrinter::t : nullptr);
    // Makes sure that a row exists for every index the loop below looks up by name.
    PopulateTable(static_cast<int>(table.rows.size()));
    UiNode content = Canvas().Find(RowsPath);
    const int rounding = GlobalVariables::GetSettings(SettingsType::DISTANCE_ROUNDING);
    const bool network = Game()->IsOnlineMode();
    for (size_t i = 0; i < table.rows.size(); ++i) {
        CompetitorMember* competitor = table.rows[i].competitor;
        if (!competitor) continue;
        auto* row = content.Find(TableItemManager::RowName(static_cast<int>(i))).Get<TableItemManager>();
        row->FillData(table.rows[i], table.view, hill, rounding, network, nameSizes);
        row->SetState(*competitor, false, network);
    }
    // Also sets `lastResultShown`, which the height at the end takes into account.
    ShowLastResult(table, hill, rounding, network);
    // Blanks "NextCustom" and writes the match state over the table, so the cup's places and a
    // printed title have to be written after it.
    SetInfo();
    if (cup) {
        Write(Canvas(), "Holder/InfoBottom/NextCustom", table.bottomInfo);
        CupTableButtons::Show(Canvas().Find("Holder/InfoBottom"), table.view);
    }
    // A game mode's title (the standings, the results scene's competition) stands over the state.
    if (!table.title.empty()) {
        Write(Canvas(), "Holder/InfoTop/MatchState", table.title);
        // The title replaces the state text, and the notice is taken down with it.
        SetWarning(false);
    }
    // A refresh while the table is closed must not bring the button back, hence the test of
    // `currentState`.
    SwitchButtons(scene == ResultsLines::Scene::RESULTS && currentState && table.topButtonsOn);
    // The switch names the view it leads to.
    const bool standings = table.view == Standings();
    Write(Canvas(), (std::string(SwitchViewPath) + "/Text").c_str(),
          standings ? std::string("COMPETITION RESULTS")
                    : ResultsPrinter::StandingsTitle(Game()->gameType, ResultManager::IsCompetitionFinished()));
    // The coins block exists in the results scene alone; elsewhere the lookup fails and nothing is
    // written.
    if (GameObject* coins =
            GetGameObject().FindChild("Holder/InfoBottom/" + std::string(ResultsCanvasManager::ObjectName)))
        coins->GetComponent<ResultsCanvasManager>()->Function(table.view);
    // Needs the final number of rows and the pinned row's state, both settled above.
    SetCurrentHeight();
    return true;
}

void ResultsController::ShowLastResult(const PrintedTable& table, int hill, int rounding, bool network) {
    UiNode row = Canvas().Find(LastResultPath);
    // A pinned entry counts only if it also has a competitor, because both are dereferenced below.
    lastResultShown = table.pinned && table.pinned->competitor;
    row.Scale(lastResultShown ? 1 : 0);
    if (!lastResultShown) return;
    auto* manager = row.Get<TableItemManager>();
    manager->FillData(*table.pinned, table.view, hill, rounding, network, nameSizes);
    manager->SetState(*table.pinned->competitor, true, network);
}

void ResultsController::SetWarning(bool isOn) {
    UiNode warning = Canvas().Find(WarningPath);
    warning.Scale(isOn ? 1 : 0);
    Button* button = warning.Find("Button").Get<Button>();
    // Cleared on every call, so that repeated warnings do not stack listeners and open the dialog
    // several times for one tap.
    button->onClick.RemoveAllListeners();
    if (!isOn) return;
    button->onClick.AddListener([] {
        Jukebox::PlaySound(SoundsLibrary::BTN_DEF);
        Dialogs::ShowSimpleDialog(WarningAnswer, false);
    });
}

void ResultsController::SwitchButtons(bool isOn) {
    UiNode row = Canvas().Find("Holder/ButtonsTop");
    row.Scale(isOn ? 1 : 0);
    // Scaling hides the row, while the interactable flag keeps its buttons from being pressed in
    // that state.
    for (Button* button : row.Object()->GetComponentsInChildren<Button>(true)) button->SetInteractable(isOn);
}

// Falls back to the compact height when the canvas has no size component.
float ResultsController::RowHeight() const {
    const auto* size = GetComponent<ResultsItemsSizeManager>();
    return size ? size->Size().y : ResultsLines::RowHeightCompact;
}

// Applies the chosen size and line kind to the rows already in the table; rows created later get
// them in PopulateTable. The layout and the table's height follow, since both depend on the row
// height.
void ResultsController::ApplyRowOptions() {
    const int size = GetComponent<ResultsItemsSizeManager>()->iterator;
    const int line = GetComponent<ResultsItemsViewTypeManager>()->iterator;
    UiNode content = Canvas().Find(RowsPath);
    // Rows are named by consecutive indices from 0, so the first name not found marks the end.
    for (int i = 0;; ++i) {
        UiNode row = content.Find(TableItemManager::RowName(i));
        if (!row.Valid()) break;
        row.Get<TableItemManager>()->SwitchSize(size, line);
    }
    if (auto* layout = content.Get<VerticalLayoutGroup>()) layout->SetLayout();
    SetCurrentHeight();
    RefreshValidIcons();
}

void ResultsController::RefreshValidIcons() {
    UiNode canvas = Canvas();
    const int size = GetComponent<ResultsItemsSizeManager>()->iterator;
    const int line = GetComponent<ResultsItemsViewTypeManager>()->iterator;
    if (UiNode expand = canvas.Find(std::string(ExpandPath) + "/Icon"); expand.Valid() && (size == 0 || size == 1))
        expand.Rotation(size == 1 ? 90.0f : -90.0f);
    if (UiNode kind = canvas.Find(std::string(StatsRewardsPath) + "/Icon"); kind.Valid() && (line == 0 || line == 1))
        kind.Get<UiImage>()->SetSprite(line == 1 ? "Icons/diamond" : "Icons/graph");
}

void ResultsController::SetStateText() {
    const MatchModel* match = Match();
    Write(Canvas(), "Holder/InfoTop/MatchState", match ? ResultsLines::StateTitle(match->GetMatchState()) : "");
}

// Fills the bottom panel with the current athlete's number in the starting order and name. Without
// a game loop or an athlete the texts are emptied, so that nobody from an earlier turn stays on
// display.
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

// The count is not stored but read from the names, which therefore must have no gaps: with rows 0
// to 6 present, the search for index 7 fails and the result is 7.
int ResultsController::RowCount() const {
    UiNode content = Canvas().Find(RowsPath);
    int rows = 0;
    while (content.Find(TableItemManager::RowName(rows)).Valid()) ++rows;
    return rows;
}

// Adds or removes rows at the end until there are `count`; the others are kept and filled again.
// From 10 rows to 7, indices 9, 8 and 7 go; from 7 to 10 the same three are created. Only one of
// the two loops ever runs.
void ResultsController::PopulateTable(int count) {
    UiNode content = Canvas().Find(RowsPath);
    const int rows = RowCount();
    const int size = GetComponent<ResultsItemsSizeManager>()->iterator;
    const int line = GetComponent<ResultsItemsViewTypeManager>()->iterator;
    // A new row takes the current options at once, so it matches its neighbours without a call to
    // ApplyRowOptions.
    for (int i = rows; i < count; ++i) TableItemManager::Create(content, i, RowHeight())->SwitchSize(size, line);
    // A removed row leaves the table at once; the object itself goes at the end of the frame.
    for (int i = rows - 1; i >= count; --i) {
        GameObject* row = content.Find(TableItemManager::RowName(i)).Object();
        // Without the new name RowCount would still find the row within this frame, and the height
        // would be worked out for too many rows.
        row->SetName("Removed");
        row->SetActive(false);
        Destroy(row);
    }
}

void ResultsController::SetCurrentHeight() {
    const int rows = RowCount();
    // With no rows the holder and the swipe field keep their last size.
    if (rows == 0) return;
    currentHeight = ResultsLines::TableHeight(canvasHeight, portrait, scene, rows, RowHeight(), lastResultShown);
    Canvas().Find("Holder").Size(1080, currentHeight);
    // The swipe field is a sibling of the holder and does not follow it, so it is given the same
    // height and the table's resting position here.
    if (GesturesDetector* field = Field(); field && currentHeight > 0)
        field->SetSizePass(currentHeight, ResultsLines::HolderY(currentState, scene, portrait, false));
}

// Reports readiness in a network game, then loads the next hill if the game allows the match to
// advance. Without a game nothing happens.
void ResultsController::LoadNextHillOverlayPass() {
    GameModel* game = Game();
    if (!game) return;
    // In a network match the tap only tells the match server that the player is ready.
    if (game->IsOnlineMode()) {
        const CompetitorMember* player = game->match ? game->match->CompetitorsManager.GetPlayer() : nullptr;
        // Sent only while the player is not marked ready, so tapping again afterwards does not
        // repeat the message.
        if (player && !player->isReady) MatchHooks::Current().clientCallIsReadyChange(true);
    }
    if (!game->CanAdvanceMatchState()) return;
    if (ManageLevel* ml = ManageLevel::Find()) ml->LoadNextHill(false);
    // Locked after the request, so that a second tap cannot ask for another hill; Open unlocks it
    // in the results scene.
    Canvas().Find("OverlayHolder/LOADNEXTHILL").Get<Button>()->SetInteractable(false);
}
