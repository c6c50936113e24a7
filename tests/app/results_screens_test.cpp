// A tournament played by touch alone, as a player would: the tournament card's button on the home
// menu, the player's jumps by the touch script, every computer's turn by a tap on the results
// overlay's "GONEXT" button, and the next hill by a tap on the results scene's "LOADNEXTHILL". The
// score panel's start view of each of the player's turns is read; the overlay after the first
// series and the results scene are checked row by row (bound to the printed table, opened on row
// 1, six rows lying down, the frame standing off the screen) and drawn to PNG files under
// "results-screens/" in the working directory (the build's tests/ folder under ctest), in portrait
// light and landscape dark. The portrait light run also scrolls the results scene's table through
// its swipe field, taps where the advert offer would stand, and goes on to the second hill. (No
// button of the results scene is marked to take taps through the field; which taps pass is the
// swipe field's own unit test.)
// In both looks the results scene is first switched to the tournament's standings by a swipe and
// back by the top row's button, then its rows are expanded to their statistics and rewards lines by
// the title bar's switches (drawn as results_{standings,expanded,rewards}_*.png), and its coins
// block and state stripes are read. Both tables show the player's own row under the frame.
// A season on a venue of the player's own without test jumps shows the overlay's warning of it.
#include "app/game_app.h"
#include "app/scripted/jump_driver.h"
#include "competition/control/opponents_data.h"
#include "competition/match/match_model.h"
#include "competition/panel/advanced_panel_manager.h"
#include "competition/panel/score_panel_texts.h"
#include "competition/printing/results_printer.h"
#include "engine/core/game_object.h"
#include "engine/core/scene_manager.h"
#include "engine/input/input.h"
#include "engine/platform/screen.h"
#include "engine/render/renderer.h"
#include "engine/store/store.h"
#include "engine/ui/rect_transform.h"
#include "engine/ui/scroll_rect.h"
#include "engine/ui/text.h"
#include "engine/ui/ui_image.h"
#include "engine/ui/ui_node.h"
#include "foundation/games/game_data_manager.h"
#include "foundation/games/game_loop.h"
#include "foundation/games/game_mode_manager.h"
#include "foundation/helpers/colors_library.h"
#include "foundation/scenes/scenes_numeration.h"
#include "foundation/settings/global_variables.h"
#include "hill/build/hill_properties.h"
#include "hill/venue/hill_complex_manager.h"
#include "jumper/physics/jumper_object_names.h"
#include "jumper/states/state_manager.h"
#include "presentation/themes/theme_controller.h"
#include "tests/hill/sample_hills.h"
#include "tests/support/game_run_fixture.h"
#include "tests/support/home_steps.h"
#include "tests/support/played_game.h"
#include "tests/support/screen_looks.h"
#include "tests/support/touch_steps.h"
#include "ui/dialogs/confirmation_dialog.h"
#include "ui/dialogs/dialog_manager.h"
#include "ui/home/home_menu.h"
#include "ui/results/color_lerp_switcher.h"
#include "ui/results/results_controller.h"
#include "ui/results/table_item_manager.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <deque>
#include <filesystem>
#include <optional>
#include <string>
#include <vector>

namespace {

using MState = MatchState::State;

struct Row {
    std::string place, name, distance1, distance2, points;
};

struct TableSeen {
    std::string title;
    std::vector<Row> rows;
    float height = 0;
    // Where the table stands scrolled (1: its first row at the top) and whether every row shows the
    // competitor the printer put at its place.
    float scrolled = 0;
    bool boundToPrinted = true;
    glm::vec4 frame{0};
    glm::vec4 screen{0};
    // The player's own row under the frame: shown, whose, and whether it keeps clear of the buttons
    // to go on and inside the screen's safe margin.
    float pinnedScale = -1;
    std::string pinnedName;
    bool pinnedClear = false;
};

// What the score panel shows at the start of one of the player's turns.
struct StartView {
    bool shown = false;
    PanelType type = PanelType::WHOLE;
    std::string name, distance1;
    bool resultsPart = false;
};

std::string TextOf(UiNode node) { return node.Valid() ? node.Get<Text>()->GetText() : "<missing>"; }

float ScaleOf(UiNode node) { return node.Valid() ? node.Object()->transform.LocalScale().y : -1; }

// What the results scene's views, row switches and coins block showed, step by step.
struct ViewsSeen {
    std::string competitionTitle, standingsTitle, backTitle, switchLabel;
    std::string standingsDistance, standingsPlace0, standingsPoints;
    float placesScaleInCompetition = -1;
    float expandedHeight = 0, compactHeight = 0;
    float statsShown = -1, rewardsShown = -1, statsAfterRewards = -1;
    int storedSize = -1, storedLine = -1, storedSizeAfterRewards = -1;
    std::string coins, difficulty, bonus, total, nextHill;
    glm::vec4 stripe{0}, stripeOfState{0};
    std::string rowName;
    float tableHeightExpanded = 0;
    // A finger across the table leaves its rows where they stand.
    float rowLeftBefore = 0, rowLeftAfterSwipe = -1;
    // On the screen, from the name's rectangle to the nearest place's; and whether every place
    // text fits its rectangle in the name's colour.
    float nameToPlacesGap = -1;
    bool placesFitInNameInk = false;
};

// The gap from the name column to the places on the last hills, by their rectangles on the screen.
float NameToPlacesGap(UiNode row) {
    const float nameRight = row.Find("Results/Name").Rect().GetWorldCorners()[2].x;
    float placesLeft = Screen::Width();
    for (int k = 0; k < TableItemManager::PlacesShown; ++k) {
        const auto place = row.Find("Results/Pos (" + std::to_string(k) + ")").Rect().GetWorldCorners();
        placesLeft = std::min({placesLeft, place[0].x, place[2].x});
    }
    return placesLeft - nameRight;
}

bool PlacesFitInNameInk(UiNode row) {
    const glm::vec4 nameInk = row.Find("Results/Name").Get<Text>()->Color();
    for (int k = 0; k < TableItemManager::PlacesShown; ++k) {
        UiNode place = row.Find("Results/Pos (" + std::to_string(k) + ")");
        const Text* text = place.Get<Text>();
        if (text->GetText().empty() || text->PreferredWidth() > place.Rect().SizeDelta().x) return false;
        if (text->Color() != nameInk) return false;
    }
    return true;
}

// The pinned row lies on the screen, as wide as the table's rows, within the safe margin's height,
// and apart from the buttons to go on.
bool PinnedRowClear(UiNode canvas) {
    const auto row = canvas.Find(ResultsController::LastResultPath).Rect().GetWorldCorners();
    const glm::vec2 screen(Screen::Width(), Screen::Height());
    const float margin = 47.0f * std::min(screen.x, screen.y) / 1080.0f;
    if (row[0].x < 0 || row[0].y < margin || row[2].x > screen.x || row[2].y > screen.y - margin) return false;
    for (const char* button : {"OverlayHolder/GONEXT", "OverlayHolder/LOADNEXTHILL"}) {
        UiNode go = canvas.Find(button);
        if (!go.Object()->ActiveInHierarchy()) continue;
        const auto b = go.Rect().GetWorldCorners();
        const bool apart = row[2].x <= b[0].x || b[2].x <= row[0].x || row[2].y <= b[0].y || b[2].y <= row[0].y;
        if (!apart) return false;
    }
    return true;
}

TableSeen ReadTable() {
    TableSeen seen;
    UiNode canvas(GameObject::Find(ResultsController::CanvasName));
    seen.title = TextOf(canvas.Find("Holder/InfoTop/MatchState"));
    seen.height = canvas.Get<ResultsController>()->TableHeight();
    UiNode content = canvas.Find("Holder/Scroll View/Viewport/Content");
    seen.scrolled = canvas.Find("Holder/Scroll View").Get<ScrollRect>()->VerticalNormalizedPosition();
    seen.frame = canvas.Find("Holder/InfoTop/Background").Get<UiImage>()->Color();
    seen.screen = ColorsLibrary::FromPacked(ThemeController::GetBackgroundColor());
    UiNode pinned = canvas.Find(ResultsController::LastResultPath);
    seen.pinnedScale = ScaleOf(pinned);
    seen.pinnedName = TextOf(pinned.Find("Results/Name"));
    seen.pinnedClear = PinnedRowClear(canvas);
    const std::vector<PrintedRow>& printed = ResultsPrinter::lastTable.rows;
    for (int i = 0;; ++i) {
        UiNode row = content.Find(TableItemManager::RowName(i));
        if (!row.Valid()) break;
        const size_t at = static_cast<size_t>(i);
        seen.boundToPrinted = seen.boundToPrinted && at < printed.size() &&
                              printed[at].competitor->name == TextOf(row.Find("Results/Name"));
        seen.rows.push_back({TextOf(row.Find("Results/Position")), TextOf(row.Find("Results/Name")),
                             TextOf(row.Find("Results/Distance 1")), TextOf(row.Find("Results/Distance 2")),
                             TextOf(row.Find("Results/Points"))});
    }
    return seen;
}

bool IsNumber(const std::string& text) {
    return !text.empty() && text.find_first_not_of("0123456789.") == std::string::npos;
}

// Places rise down the table from 1; equal points share a place, so a row may repeat the one above.
void ExpectPlaceInOrder(const std::vector<Row>& rows, size_t i) {
    const int place = std::stoi(rows[i].place);
    if (i == 0) {
        EXPECT_EQ(place, 1);
        return;
    }
    const int above = std::stoi(rows[i - 1].place);
    EXPECT_TRUE(place == above || place == static_cast<int>(i) + 1) << "row " << i << ": " << place;
}

// A finger down on one frame and up on the next.
class Finger {
public:
    void TapAt(glm::vec2 point) {
        Input::InjectTouch(0, TouchPhase::BEGAN, point);
        pending = point;
    }
    // True while a tap is under way.
    bool Lift() {
        if (!pending) return false;
        Input::InjectTouch(0, TouchPhase::ENDED, *pending);
        pending.reset();
        return true;
    }

private:
    std::optional<glm::vec2> pending;
};

constexpr const char* FirstRow = "Holder/Scroll View/Viewport/Content/TableItem (0)";

// The results scene's own touches: a quick swipe to the standings, the switch back, the row size
// and the expanded line, then the compact rows again; each view read and drawn once it has settled.
std::deque<TouchStep> ViewsScript(UiNode canvas, const std::filesystem::path& pictures, ScreenLook look,
                                  ViewsSeen& seen) {
    const auto picture = [pictures, look](const char* name) {
        EXPECT_TRUE(Renderer::Current()->Screenshot(pictures / (name + look.FileSuffix())));
    };
    const auto read = [canvas](const char* path) { return TextOf(canvas.Find(path)); };
    const glm::vec2 field = CentreOf(canvas.Find(ResultsController::FieldName));
    // A third of the field's width each way, quick: a swipe at any screen size.
    const auto corners = canvas.Find(ResultsController::FieldName).Rect().GetWorldCorners();
    const float reach = (corners[2].x - corners[0].x) / 3;
    const auto at = [canvas](const char* path) { return [canvas, path] { return CentreOf(canvas.Find(path)); }; };
    const auto rowHeight = [canvas] { return canvas.Find(FirstRow).Rect().SizeDelta().y; };
    return {WaitFor([=, &seen] {
                seen.competitionTitle = read("Holder/InfoTop/MatchState");
                seen.switchLabel = read("Holder/ButtonsTop/SwitchView/Text");
                seen.placesScaleInCompetition = ScaleOf(canvas.Find(std::string(FirstRow) + "/Results/Pos (0)"));
                seen.compactHeight = rowHeight();
                seen.rowLeftBefore = canvas.Find(FirstRow).Rect().GetWorldCorners()[0].x;
                seen.coins = read("Holder/InfoBottom/CanvasResults/Earnings/Coins/Quantity");
                seen.difficulty = read("Holder/InfoBottom/CanvasResults/MultiplierDifficulty/Mult");
                seen.bonus = read("Holder/InfoBottom/CanvasResults/MultiplierBonus/Mult");
                seen.total = read("Holder/InfoBottom/CanvasResults/TotalEarnings/Coins/Quantity");
                seen.nextHill = read("Holder/InfoBottom/CanvasResults/NextHillInfo/Text");
                return true;
            }),
            DragBetween(field + glm::vec2(reach, 0), field - glm::vec2(reach, 0), 8, 30),
            WaitFor([=, &seen] {
                seen.standingsTitle = read("Holder/InfoTop/MatchState");
                seen.rowLeftAfterSwipe = canvas.Find(FirstRow).Rect().GetWorldCorners()[0].x;
                const std::string row = FirstRow;
                seen.rowName = read((row + "/Results/Name").c_str());
                seen.standingsDistance = read((row + "/Results/Distance 1").c_str());
                seen.standingsPlace0 = read((row + "/Results/Pos (0)").c_str());
                seen.standingsPoints = read((row + "/Results/Points").c_str());
                seen.nameToPlacesGap = NameToPlacesGap(canvas.Find(row));
                seen.placesFitInNameInk = PlacesFitInNameInk(canvas.Find(row));
                seen.stripe = canvas.Find(row + "/Background/2").Get<UiImage>()->Color();
                seen.stripeOfState = ColorsLibrary::FromPacked(
                    ColorLerpSwitcher::GetColor(*ResultsPrinter::lastTable.rows[0].competitor, false));
                picture("results_standings");
                return true;
            }),
            TapAt(at(ResultsController::SwitchViewPath), 30),
            WaitFor([=, &seen] {
                seen.backTitle = read("Holder/InfoTop/MatchState");
                return true;
            }),
            TapAt(at(ResultsController::ExpandPath), 30),
            WaitFor([=, &seen] {
                seen.expandedHeight = rowHeight();
                seen.tableHeightExpanded = canvas.Get<ResultsController>()->TableHeight();
                seen.statsShown = ScaleOf(canvas.Find(std::string(FirstRow) + "/ExtraInfo"));
                seen.storedSize = Store::Current().GetInt("ResultsViewLastIteratorNORMAL", -1);
                picture("results_expanded");
                return true;
            }),
            TapAt(at(ResultsController::StatsRewardsPath), 30),
            WaitFor([=, &seen] {
                seen.rewardsShown = ScaleOf(canvas.Find(std::string(FirstRow) + "/ExtraInfo2"));
                seen.statsAfterRewards = ScaleOf(canvas.Find(std::string(FirstRow) + "/ExtraInfo"));
                seen.storedLine = Store::Current().GetInt("ResultsViewTypeLastIteratorNORMAL", -1);
                picture("results_rewards");
                return true;
            }),
            TapAt(at(ResultsController::ExpandPath), 30),
            WaitFor([&seen] {
                seen.storedSizeAfterRewards = Store::Current().GetInt("ResultsViewLastIteratorNORMAL", -1);
                return true;
            })};
}

class ResultsScreens : public InstalledGameTest, public ::testing::WithParamInterface<ScreenLook> {};

TEST_P(ResultsScreens, ATournamentHillShowsItsResultsAndGoesOnByTaps) {
    const ScreenLook look = GetParam();
    const bool wholeHill = look.Portrait() && !look.dark;
    StoreLook(look.dark, !look.Portrait());
    const std::filesystem::path pictures = PicturesIn("results-screens", "last" + look.FileSuffix());
    options.frames = 60 * 300;

    // The overlay is read once it has stood still for a while after the first series.
    constexpr int Settle = 20;
    // Taps come a calm third of a second apart, so that two never count as a double press.
    constexpr int TapEvery = 20;
    Finger finger;
    std::optional<JumpDriver> driver;
    bool handedBack = false;
    bool tournamentTapped = false;
    int frame = 0, sceneFrames = 0, lastScene = -1, shownFrames = 0, attempts = 0;
    std::optional<TableSeen> overlay, resultsScene;
    std::string playerName;
    bool playerSeen = false;
    bool secondHill = false, nextHillTapped = false;
    std::vector<StartView> startViews;
    int attemptFrames = 0;
    // The results scene's own checks: a drag of the table through the swipe field, the offer.
    float scrolledAfterDrag = 1;
    std::string offerLabel, offerAnswer;
    float offerScale = 0;
    std::optional<TouchScript> views;
    ViewsSeen seen;
    int viewsDoneAt = -1;

    RunGame(options, [&] {
        ++frame;
        if (finger.Lift()) return true;
        const int scene = SceneManager::GetActiveScene().BuildIndex();
        sceneFrames = scene == lastScene ? sceneFrames + 1 : 0;
        lastScene = scene;
        if (scene == ScenesNumeration::HomeScene) {
            if (!tournamentTapped && sceneFrames == 60) {
                const std::string start =
                    std::string(HomeMenu::PlayPagerPath) + "/Viewport/Content/" + HomeMenu::PlayCards[1] + "/StartGame";
                finger.TapAt(CentreOf(UiNode(GameObject::Find(HomeMenu::CanvasName)).Find(start)));
                tournamentTapped = true;
            }
            return true;
        }
        if (scene == ScenesNumeration::ResultsScene) {
            UiNode canvas(GameObject::Find(ResultsController::CanvasName));
            if (sceneFrames == Settle && !resultsScene) {
                resultsScene = ReadTable();
                EXPECT_TRUE(Renderer::Current()->Screenshot(pictures / ("results_scene" + look.FileSuffix())));
                views.emplace(ViewsScript(canvas, pictures, look, seen));
            }
            if (views && views->Frame()) return true;
            if (views) {
                views.reset();
                viewsDoneAt = sceneFrames;
                if (!wholeHill) return false;
            }
            if (viewsDoneAt < 0) return true;
            const glm::vec2 field = CentreOf(canvas.Find(ResultsController::FieldName));
            const int t = sceneFrames - viewsDoneAt;
            // A slow drag upwards over the field scrolls the table on.
            if (t == 90) Input::InjectTouch(0, TouchPhase::BEGAN, field);
            if (t > 90 && t <= 130) Input::InjectTouch(0, TouchPhase::MOVED, field + glm::vec2(0, 10.0f * (t - 90)));
            if (t == 131) Input::InjectTouch(0, TouchPhase::ENDED, field + glm::vec2(0, 400));
            if (t == 200) {
                scrolledAfterDrag = canvas.Find("Holder/Scroll View").Get<ScrollRect>()->VerticalNormalizedPosition();
                UiNode offer = canvas.Find("OverlayHolder/PlayAdDoubler");
                offerLabel = TextOf(offer.Find("Text"));
                offerScale = offer.Object()->transform.LocalScale().x;
                finger.TapAt(CentreOf(offer));
            }
            if (t == 215)
                if (GameObject* dialog = DialogManager::Find()->pendingDialog.Get())
                    offerAnswer = TextOf(UiNode(dialog).Find("DialogPanel/InformationDialog/Objects/Desc"));
            // The answer closes by itself; then the next hill.
            if (t > 400 && !nextHillTapped) {
                finger.TapAt(CentreOf(canvas.Find("OverlayHolder/LOADNEXTHILL")));
                nextHillTapped = true;
            }
            return true;
        }
        if (scene != ScenesNumeration::PlayScene || !tournamentTapped) return true;
        GameModel* game = GameModeManager::GameModel.get();
        MatchModel* match = game ? game->match.get() : nullptr;
        GameObject* helper = GameObject::Find(GameLoop::ObjectName);
        GameLoop* loop = helper ? helper->GetComponent<GameLoop>() : nullptr;
        GameObject* body = GameObject::Find(JumperObjectNames::PlayerBodyPath);
        if (!match || !loop || !body || !HillComplexManager::PlayedHill()) return true;
        if (match->Iterator.HillIterator == 1) {
            secondHill = true;
            return false;
        }
        if (loop->currentGameView == GameLoop::GameView::PLAYER_ATTEMPT) {
            if (!driver) {
                ++attempts;
                handedBack = false;
                attemptFrames = 0;
                driver.emplace(CompetitionJump(HillComplexManager::PlayedHill()->jumpHill.bounceEnd.x));
            }
            // The turn's start view, read in the first frames of the turn, while it shows.
            if (++attemptFrames <= 10 && static_cast<int>(startViews.size()) < attempts)
                if (AdvancedPanelManager* panel = AdvancedPanelManager::Find()) {
                    const bool start = panel->IsShown() && (panel->panelTypeOpened == PanelType::SERIES1 ||
                                                            panel->panelTypeOpened == PanelType::SERIES2);
                    if (start || attemptFrames == 10)
                        startViews.push_back({start, panel->panelTypeOpened, panel->nameFieldSingle->GetText(),
                                              panel->distance1FieldSingle->GetText(),
                                              panel->IsPanelTurnedOn(PanelPart::RESULTS)});
                }
            driver->Step(*body);
            if (body->GetComponent<StateManager>()->GetCurrentState() == ::State::STATE_ENDED && !handedBack &&
                frame % TapEvery == 0) {
                JumpDriver::HandBack();
                handedBack = true;
            }
            return true;
        }
        driver.reset();
        ResultsController* results = ResultsController::Find();
        UiNode goNext(GameObject::Find(ResultsController::CanvasName));
        goNext = goNext.Find("OverlayHolder/GONEXT");
        if (!results || !results->Shown() || !goNext.Object()->ActiveInHierarchy()) {
            shownFrames = 0;
            return true;
        }
        ++shownFrames;
        if (match->GetMatchState() == MState::AFTERSERIES1 && !overlay) {
            if (shownFrames < Settle) return true;
            overlay = ReadTable();
            if (const CompetitorMember* player = match->CompetitorsManager.GetPlayer()) {
                playerName = player->name;
                playerSeen = true;
            }
            EXPECT_TRUE(Renderer::Current()->Screenshot(pictures / ("results_overlay" + look.FileSuffix())));
        }
        if (frame % TapEvery == 0) finger.TapAt(CentreOf(goNext));
        return true;
    });

    ASSERT_TRUE(overlay) << "the results overlay after the first series was not seen";
    EXPECT_EQ(overlay->title, "SERIES 1 RESULTS");
    ASSERT_EQ(overlay->rows.size(), 51u);
    EXPECT_GT(overlay->height, 0);
    bool playerListed = false;
    for (size_t i = 0; i < overlay->rows.size(); ++i) {
        const Row& row = overlay->rows[i];
        ExpectPlaceInOrder(overlay->rows, i);
        EXPECT_TRUE(IsNumber(row.distance1)) << row.name << ": " << row.distance1;
        EXPECT_EQ(row.distance2, " - ") << row.name;
        EXPECT_TRUE(IsNumber(row.points)) << row.name << ": " << row.points;
        playerListed = playerListed || (playerSeen && row.name == playerName);
    }
    EXPECT_TRUE(playerListed);

    ASSERT_TRUE(resultsScene) << "the results scene was not reached";
    EXPECT_EQ(resultsScene->title, "COMPETITION RESULTS");
    ASSERT_EQ(resultsScene->rows.size(), 51u);
    for (size_t i = 0; i < resultsScene->rows.size(); ++i) {
        const Row& row = resultsScene->rows[i];
        ExpectPlaceInOrder(resultsScene->rows, i);
        EXPECT_TRUE(IsNumber(row.distance1) && IsNumber(row.distance2)) << row.name;
    }
    // Both tables open on their first row, show the printed order, and stand off the screen.
    for (const TableSeen* table : {&*overlay, &*resultsScene}) {
        EXPECT_GT(table->scrolled, 0.99f) << table->title;
        EXPECT_TRUE(table->boundToPrinted) << table->title;
        EXPECT_NE(table->frame, table->screen) << table->title;
        // Six rows of 100 and their gaps lying down (five over the hill, below its name), more
        // standing up.
        // The player's own row under the frame counts among them.
        const int rowsLyingDown = table == &*overlay ? 5 : 6;
        EXPECT_GE(table->height + 110, rowsLyingDown * 110 - 10) << table->title;
        // The player has jumped: the own row stands under the table, clear of the buttons.
        EXPECT_EQ(table->pinnedScale, 1) << table->title;
        EXPECT_EQ(table->pinnedName, playerName) << table->title;
        EXPECT_TRUE(table->pinnedClear) << table->title;
    }

    // The results scene: a swipe turns the table to the tournament's standings (overall points, the
    // places on the hills so far, no distances), the top row's button back to the competition.
    EXPECT_EQ(seen.competitionTitle, "COMPETITION RESULTS");
    EXPECT_EQ(seen.switchLabel, "TOURNAMENT RESULTS");
    EXPECT_EQ(seen.placesScaleInCompetition, 0);
    EXPECT_EQ(seen.standingsTitle, "TOURNAMENT RESULTS");
    EXPECT_EQ(seen.standingsDistance, "");
    EXPECT_EQ(seen.standingsPlace0, "1.") << seen.rowName << " leads the standings after one hill";
    EXPECT_TRUE(IsNumber(seen.standingsPoints)) << seen.standingsPoints;
    // The places stand apart from the names, each text within its column and as clear as the name.
    EXPECT_GT(seen.nameToPlacesGap, 0);
    EXPECT_TRUE(seen.placesFitInNameInk);
    EXPECT_EQ(seen.backTitle, "COMPETITION RESULTS");
    EXPECT_EQ(seen.rowLeftAfterSwipe, seen.rowLeftBefore);
    // The row size is stored and doubles the rows, whole rows still filling the table; choosing the
    // rewards line expands the rows without storing the size; the last tap makes them compact again.
    EXPECT_EQ(seen.compactHeight, 100);
    EXPECT_EQ(seen.expandedHeight, 200);
    EXPECT_EQ(std::fmod(seen.tableHeightExpanded + 10, 210.0f), 0) << seen.tableHeightExpanded;
    EXPECT_EQ(seen.storedSize, 1);
    EXPECT_EQ(seen.statsShown, 1);
    EXPECT_EQ(seen.rewardsShown, 1);
    EXPECT_EQ(seen.statsAfterRewards, 0);
    EXPECT_EQ(seen.storedLine, 1);
    EXPECT_EQ(seen.storedSizeAfterRewards, 0);
    // The coins block of a tournament on the default list and a built-in hill, and the next hill.
    EXPECT_EQ(seen.coins.rfind("<sprite=0> ", 0), 0u) << seen.coins;
    EXPECT_EQ(seen.bonus, "x1.0");
    EXPECT_EQ(seen.difficulty.substr(0, 1), "x");
    EXPECT_EQ(seen.total.rfind("= <sprite=0> ", 0), 0u) << seen.total;
    EXPECT_EQ(seen.nextHill.rfind("NEXT HILL: [2 / ", 0), 0u) << seen.nextHill;
    // The stripes have faded to the colour of each competitor's state.
    EXPECT_EQ(seen.stripe, seen.stripeOfState);
    EXPECT_NE(seen.stripe.a, 0) << "the stripe left transparent";

    // The player's turns start with the panel's start views: the first series names the player
    // without distances, the second adds the first distance.
    ASSERT_GE(startViews.size(), 2u);
    EXPECT_TRUE(startViews[0].shown && startViews[1].shown);
    EXPECT_EQ(startViews[0].type, PanelType::SERIES1);
    EXPECT_EQ(startViews[1].type, PanelType::SERIES2);
    // The panel sets the surname in bold.
    auto plain = [](std::string name) {
        for (const char* tag : {"<b>", "</b>"})
            for (size_t at; (at = name.find(tag)) != std::string::npos;) name.erase(at, std::string(tag).size());
        return name;
    };
    EXPECT_FALSE(playerName.empty());
    EXPECT_EQ(plain(startViews[0].name), playerName);
    EXPECT_EQ(plain(startViews[1].name), playerName);
    EXPECT_FALSE(startViews[0].resultsPart);
    EXPECT_TRUE(startViews[1].resultsPart);
    EXPECT_FALSE(startViews[1].distance1.empty());
    for (const Row& row : resultsScene->rows)
        if (row.name == playerName) {
            EXPECT_EQ(startViews[1].distance1.substr(0, row.distance1.size()), row.distance1);
        }

    if (wholeHill) {
        EXPECT_EQ(attempts, 2);
        EXPECT_TRUE(secondHill) << "LOADNEXTHILL did not open the second hill";
        EXPECT_LT(scrolledAfterDrag, 0.9f);
        // Offline no advert can double the coins: the offer stays hidden, and a tap where it
        // would stand opens no dialog.
        EXPECT_EQ(offerScale, 0);
        EXPECT_NE(offerLabel, "DOUBLE COINS?");
        EXPECT_EQ(offerAnswer, "");
    }
}

// A season the player set on a venue of their own, whose hill has no test jumps of its own: the
// season card from home, the go-on button, the player's jump by the touch script; after it the
// overlay warns under the table that the hill has no valid simulation data, above the player's own
// row, and a tap on the warning says how to make it. Drawn as results_warning{,_answer}_*.png.
TEST_P(ResultsScreens, AHillWithoutItsTestJumpsWarnsAndATapSaysHowToMakeThem) {
    const ScreenLook look = GetParam();
    const int cid = StoreCreatorVenues({SmallVenue(1)}).front();
    StoreLook(look.dark, !look.Portrait());
    // The season the player chose before: the venue's one hill.
    HillMiniData entry;
    entry.SetData(DataModel::HillType::CREATOR, cid, 0, "TEST HILL", "Test Venue", 90, 100,
                  DataModel::Countries::NORWAY, "", "");
    const std::filesystem::path pictures = PicturesIn("results-screens", "warning_last" + look.FileSuffix());
    options.frames = 60 * 60;
    TouchScript home({SwipeHomePagerOn(HomeMenu::PlayPagerPath), TapHomePath(HomePlayCard(2))});
    std::optional<JumpDriver> driver;
    std::optional<TouchScript> overlay;
    bool handedBack = false, jumped = false;
    int homeFrames = 0, shownFrames = 0;
    GameMode mode = GameMode::NONE;
    bool validData = true;
    float warningScale = -1;
    std::string warningText, answer, pinnedName;
    bool warningInside = false, answerClosesByItself = true;
    std::optional<TableSeen> table;

    Finger finger;
    RunGame(options, [&] {
        if (finger.Lift()) return true;
        const int scene = SceneManager::GetActiveScene().BuildIndex();
        if (scene == ScenesNumeration::HomeScene) {
            if (!HomeMenuNode().Valid()) return true;
            if (++homeFrames == 1) GameDataManager::Instance().SaveList(false, {entry});
            if (homeFrames > 30) home.Frame();
            return true;
        }
        if (scene != ScenesNumeration::PlayScene) return true;
        GameObject* helper = GameObject::Find(GameLoop::ObjectName);
        GameLoop* loop = helper ? helper->GetComponent<GameLoop>() : nullptr;
        GameObject* body = GameObject::Find(JumperObjectNames::PlayerBodyPath);
        if (!loop || !body || !HillComplexManager::PlayedHill()) return true;
        if (overlay) return overlay->Frame();
        if (loop->currentGameView == GameLoop::GameView::PLAYER_ATTEMPT) {
            if (!driver) {
                mode = GameModeManager::GameModel->gameType;
                validData = HillComplexManager::PlayedHill()->HD.HasValidSimulationData();
                driver.emplace(CompetitionJump(HillComplexManager::PlayedHill()->jumpHill.bounceEnd.x));
            }
            driver->Step(*body);
            if (body->GetComponent<StateManager>()->GetCurrentState() == ::State::STATE_ENDED && !handedBack) {
                JumpDriver::HandBack();
                handedBack = jumped = true;
                shownFrames = 0;
            }
            return true;
        }
        ResultsController* results = ResultsController::Find();
        if (!results || !results->Shown()) return true;
        UiNode canvas(&results->GetGameObject());
        // The player jumps first: the go-on button opens the turn.
        if (!jumped) {
            if (++shownFrames % 30 == 0) finger.TapAt(CentreOf(canvas.Find("OverlayHolder/GONEXT")));
            return true;
        }
        if (++shownFrames < 30) return true;
        UiNode warning = canvas.Find(ResultsController::WarningPath);
        overlay.emplace(std::deque<TouchStep>{
            WaitFor([&, canvas, warning] {
                table = ReadTable();
                warningScale = ScaleOf(warning);
                warningText = TextOf(warning.Find("Text"));
                const auto corners = warning.Rect().GetWorldCorners();
                const auto panel = canvas.Find("Holder/InfoBottom").Rect().GetWorldCorners();
                warningInside = corners[0].x >= panel[0].x && corners[2].x <= panel[2].x &&
                                corners[0].y >= panel[0].y && corners[2].y <= panel[2].y;
                EXPECT_TRUE(Renderer::Current()->Screenshot(pictures / ("results_warning" + look.FileSuffix())));
                return true;
            }),
            TapAt([warning] { return CentreOf(warning.Find("Button")); }, 40), WaitFor([&] {
                if (GameObject* dialog = DialogManager::Find()->pendingDialog.Get())
                    answer = TextOf(UiNode(dialog).Find("DialogPanel/InformationDialog/Objects/Desc"));
                EXPECT_TRUE(Renderer::Current()->Screenshot(pictures / ("results_warning_answer" + look.FileSuffix())));
                return true;
            }),
            // The answer stays until the player taps it away.
            WaitFor([&, frames = 0]() mutable {
                if (++frames < 300) return false;
                answerClosesByItself = DialogManager::Find()->pendingDialog.Get() == nullptr;
                return true;
            })});
        return true;
    });

    EXPECT_EQ(mode, GameMode::SEASON);
    EXPECT_FALSE(validData) << "the venue was meant to have no test jumps of its own";
    ASSERT_TRUE(table) << "the results overlay after the jump was not seen";
    EXPECT_EQ(warningScale, 1);
    EXPECT_EQ(warningText, "NO VALID SIMULATION DATA");
    EXPECT_TRUE(warningInside) << "the warning leaves the panel under the table";
    EXPECT_EQ(answer, ResultsController::WarningAnswer);
    EXPECT_FALSE(answerClosesByItself);
    EXPECT_EQ(table->pinnedScale, 1);
    EXPECT_EQ(table->pinnedName, "ALEX TESTER");
    EXPECT_TRUE(table->pinnedClear);
}

// A hill of a tournament takes minutes to play headless with the renderer on, so the pictures are
// taken in the two looks that differ most: portrait light and landscape dark.
INSTANTIATE_TEST_SUITE_P(Looks, ResultsScreens,
                         ::testing::Values(ScreenLook{{1080, 1920}, false}, ScreenLook{{1920, 1080}, true}),
                         ScreenLookName);

}  // namespace
