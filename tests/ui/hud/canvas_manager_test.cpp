// The canvas around the jump: the contrast colour against the painted background, the turn in
// and out over a quarter second with the always-shown children left alone, the elements each
// mode shows, the training attempts counter with its buttons, which offline training has not, and
// the online hill's vote and its deletion by its creator.
#include "ui/hud/canvas_manager.h"

#include "engine/core/game_object.h"
#include "engine/core/templates.h"
#include "engine/store/store.h"
#include "engine/ui/button.h"
#include "engine/ui/text.h"
#include "engine/ui/ui_animator.h"
#include "foundation/games/custom_tournament_conditions.h"
#include "foundation/games/game_mode_manager.h"
#include "foundation/games/service_hooks.h"
#include "foundation/helpers/colors_library.h"
#include "foundation/player/player_properties.h"
#include "foundation/scenes/manage_level.h"
#include "foundation/settings/global_variables.h"
#include "hill/store/hill_loader_xml.h"
#include "hill/venue/hill_opened.h"
#include "tests/hill/sample_hills.h"
#include "tests/ui/ui_fixture.h"
#include "ui/dialogs/dialog_manager.h"
#include "ui/dialogs/dialog_template.h"
#include "ui/hud/hud_layout.h"

#include <gtest/gtest.h>

#include <cmath>
#include <string>
#include <vector>

namespace {

glm::vec4 Rgb(int r, int g, int b) { return {r / 255.0f, g / 255.0f, b / 255.0f, 1}; }

// The game is a global and the canvas is built from it on first use, so a test calls Play and sets
// its other state before the first call of Canvas, Scale or Angle, as each of these builds the
// canvas if there is none.
class CanvasTest : public UiTest {
protected:
    void Play(GameMode mode) {
        std::vector<HillData> hills(1);
        GameModeManager::GameModel = GameModel::Create(mode, &hills, std::nullopt);
    }
    // Builds the canvas once and hands out the same one until a test clears the pointer. A later
    // Play does not rebuild it. The single frame gives the new components their first update
    // before a test reads them.
    CanvasManager& Canvas() {
        if (!canvas) {
            UiNode node = UiNode::Canvas(CanvasManager::ObjectName);
            // This child stands beside the real layout and carries the marker component, so that a
            // test can tell what the turn moves from what it leaves alone.
            node.Image("Always").Object()->AddComponent<GameUIAlwaysShow>();
            HudLayout::BuildCanvas(node);
            canvas = node.Get<CanvasManager>();
            engine->RunFrames(1);
        }
        return *canvas;
    }
    // Hidden elements stay in the tree at scale 0, so the scale is the test of visibility. It is
    // the element's own scale: a child under a hidden parent can still read 1. The path must
    // exist, because the found child is used without a check.
    float Scale(std::string_view path) { return Canvas().GetGameObject().FindChild(path)->transform.LocalScale().x; }
    // The remainder brings the angle into the range from -180 to 180, so 270 reads as -90, and
    // 359.995 reads as -0.005, which still passes as near zero.
    float Angle(std::string_view path) {
        return std::remainder(Canvas().GetGameObject().FindChild(path)->transform.LocalEulerAngles().y, 360.0f);
    }

    CanvasManager* canvas = nullptr;
};

TEST(CanvasContrast, TheColourStandsOutFromTheBackground) {
    struct Case {
        glm::vec4 background;
        glm::vec4 colour;
    };
    // White is far from the base grey-brown and keeps it; the base itself first gives black, too
    // close to it, and then grey; black gives grey at once.
    for (const Case& c : {Case{Rgb(255, 255, 255), Rgb(89, 84, 81)}, Case{Rgb(89, 84, 81), Rgb(169, 169, 169)},
                          Case{Rgb(0, 0, 0), Rgb(169, 169, 169)}}) {
        const glm::vec4 got = CanvasManager::ContrastColour(c.background);
        for (int i = 0; i < 4; ++i) EXPECT_NEAR(got[i], c.colour[i], 1e-4f) << c.background.r;
    }
    // These distances bracket the limit for "too close": white, at about 1556 from the base
    // colour, keeps it in the cases above, while black, at about 775, moves on to the grey.
    EXPECT_NEAR(CanvasManager::ColourDistance(Rgb(255, 255, 255), Rgb(89, 84, 81)), 1556, 1);
    EXPECT_NEAR(CanvasManager::ColourDistance(Rgb(0, 0, 0), Rgb(89, 84, 81)), 775, 1);
}

TEST_F(CanvasTest, TheCanvasTurnsOutEdgeOnOverAQuarterSecondAndBackAtOnce) {
    Play(GameMode::TOURNAMENT);
    ASSERT_TRUE(Canvas().isUITurnedOn());
    EXPECT_FLOAT_EQ(Angle("HomeButton"), 0);
    Canvas().HideUI();
    EXPECT_FALSE(Canvas().isUITurnedOn());
    // Thirty frames are half a second at 60 frames a second, twice the length of the turn, so the
    // angles are read at rest.
    engine->RunFrames(30);
    EXPECT_NEAR(Angle("HomeButton"), -90, 0.01f);
    EXPECT_NEAR(Angle("Always"), 0, 0.01f);
    // No frame runs between this call and the check after it, so the elements have to be back when
    // the call returns.
    Canvas().TurnUI(true, true);
    EXPECT_NEAR(Angle("HomeButton"), 0, 0.01f);
}

TEST_F(CanvasTest, EachModeShowsItsButtons) {
    struct Case {
        GameMode mode;
        bool home, back, canBeat, switcher;
    };
    for (const Case& c :
         {Case{GameMode::TRAINING, true, false, true, false}, Case{GameMode::TOURNAMENT, true, false, false, false},
          Case{GameMode::SEASON, true, false, false, false}, Case{GameMode::CHALLENGE, false, true, false, false},
          Case{GameMode::CREATOR_TESTING, false, true, false, true}}) {
        Play(c.mode);
        // Without this the helper would return the canvas of the previous mode, which the end of
        // that pass has destroyed.
        canvas = nullptr;
        Canvas();
        EXPECT_EQ(Scale("HomeButton"), c.home ? 1 : 0) << static_cast<int>(c.mode);
        EXPECT_EQ(Scale("BackButton"), c.back ? 1 : 0) << static_cast<int>(c.mode);
        EXPECT_EQ(Scale("CanBeat"), c.canBeat ? 1 : 0) << static_cast<int>(c.mode);
        EXPECT_EQ(Scale("RestartButton"), 0) << static_cast<int>(c.mode);
        EXPECT_EQ(Scale(CanvasManager::HillSwitcherName), c.switcher ? 1 : 0) << static_cast<int>(c.mode);
        // The canvas goes, and a frame passes, before the next pass builds its own under the same
        // name. The pointer must not be used again until it is cleared.
        Destroy(&Canvas().GetGameObject());
        engine->RunFrames(1);
    }
}

TEST_F(CanvasTest, OfflineTrainingIsUnlimitedAndShowsNoAttemptsRow) {
    Play(GameMode::TRAINING);
    // Online, zero attempts bring up the buttons for more, as the next test shows. Zero here
    // therefore proves that the offline setting is what hides the row and the buttons.
    PlayerProperties::SetTrainingAttempts(0);
    GlobalVariables::SetOffline(true);
    Canvas();
    EXPECT_EQ(Scale("CanBeat"), 0);
    EXPECT_EQ(Scale("HillButtons"), 0);
    EXPECT_EQ(Scale("HomeButton"), 1);
    GlobalVariables::SetOffline(false);
}

TEST_F(CanvasTest, TrainingShowsItsAttemptsAndTheButtonsForMoreWhenNoneAreLeft) {
    Play(GameMode::TRAINING);
    // One canvas serves both passes, so the second one proves that a refresh changes a canvas
    // already showing 4 attempts: the number becomes 0 and the buttons appear.
    for (int attempts : {4, 0}) {
        PlayerProperties::SetTrainingAttempts(attempts);
        Canvas().RefreshTrainingText();
        EXPECT_EQ(Canvas().GetGameObject().FindChild("CanBeat/Att")->GetComponent<Text>()->GetText(),
                  std::to_string(attempts));
        EXPECT_EQ(Scale("HillButtons"), attempts <= 0 ? 1 : 0) << attempts;
        // A bought challenge attempt would grant nothing: that offer is not among them.
        EXPECT_EQ(Scale("HillButtons/BuyChallenge"), 0) << attempts;
    }
}

// The cup jump: restart beside the back button, and the counter of the trial jumps or of the
// attempts used of what the competition allows, written in the hill's first series only.
TEST_F(CanvasTest, ACupJumpShowsItsRestartAndCountsItsTrialJumpsOrAttempts) {
    // The ids 4 and 1 match those passed to UseAttempt below, which ties the uses to this
    // competition. The three limits differ so that the text tells which was read: 3 for trial
    // jumps and 2 for free attempts, with the 5 paid ones left out of the total.
    CurrentCustomTournament::conditions = [] {
        return CustomTournamentConditions{.tid = 4, .cid = 1, .trialJumps = 3, .attemptsFree = 2, .attemptsPaid = 5};
    };
    PlayerProperties::UseAttempt(4, 1, PlayerProperties::attType::TRIAL_USED);
    PlayerProperties::UseAttempt(4, 1, PlayerProperties::attType::FREE_USED);
    struct Case {
        bool trial;
        const char* desc;
        const char* att;
    };
    for (const Case& c : {Case{true, "TRIAL JUMPS USED:", "1 / 3"}, Case{false, "ATTEMPTS USED:", "1 / 2"}}) {
        Play(GameMode::TC);
        // This comes after Play, which makes a new game, and before the canvas is built, as the
        // counter's text depends on it.
        GameModeManager::GameModel->match->isTrial = c.trial;
        canvas = nullptr;
        GameObject& root = Canvas().GetGameObject();
        EXPECT_EQ(Scale("RestartButton"), 1) << c.desc;
        EXPECT_EQ(Scale("BackButton"), 1) << c.desc;
        EXPECT_EQ(Scale("HomeButton"), 0) << c.desc;
        EXPECT_EQ(Scale("CanBeat"), 1) << c.desc;
        EXPECT_EQ(Scale("HillButtons"), 0) << c.desc;
        EXPECT_EQ(root.FindChild("CanBeat/Title")->GetComponent<Text>()->GetText(), "") << c.desc;
        EXPECT_EQ(root.FindChild("CanBeat/Desc")->GetComponent<Text>()->GetText(), c.desc);
        EXPECT_EQ(root.FindChild("CanBeat/Att")->GetComponent<Text>()->GetText(), c.att) << c.desc;
        Destroy(&root);
        engine->RunFrames(1);
    }
    // A second free use brings the count to 2. The game is still the one from the loop's last
    // pass, which is not a trial.
    PlayerProperties::UseAttempt(4, 1, PlayerProperties::attType::FREE_USED);
    GameModeManager::GameModel->match->Iterator.SeriesIterator = 1;
    canvas = nullptr;
    Canvas().RefreshTrainingText();
    EXPECT_EQ(Canvas().GetGameObject().FindChild("CanBeat/Att")->GetComponent<Text>()->GetText(), "")
        << "the second jump writes no count";
    // The series index counts from zero. The same canvas now writes its count, so the empty text
    // before came from the index and not from missing data.
    GameModeManager::GameModel->match->Iterator.SeriesIterator = 0;
    Canvas().RefreshTrainingText();
    EXPECT_EQ(Canvas().GetGameObject().FindChild("CanBeat/Att")->GetComponent<Text>()->GetText(), "2 / 2");
}

// A creator test jump on the last of three hills: the next button wraps to the first, whose game
// starts at once and whose number shows in red until it is loaded; on a venue of one hill the
// buttons leave the game as it is.
TEST_F(CanvasTest, TheHillSwitcherStepsThroughTheVenueAndWraps) {
    HillComplexData venue = SmallVenue(3);
    const int cid = HillLoaderXml::AddComplex(venue, DataModel::HillType::CREATOR);
    HillOpened::current_complex = HillLoaderXml::LoadComplex(cid, DataModel::HillType::CREATOR, true);
    // Hill ids count from zero and the label from one, so id 2 of three hills reads "3 / 3".
    HillOpened::current_complex->HID_to_play = 2;
    GameModeManager::StartGame(GameMode::CREATOR_TESTING, DataModel::HillType::CREATOR, cid, 2);
    GameObject* text = Canvas().GetGameObject().FindChild(std::string(CanvasManager::HillSwitcherName) + "/Text");
    const auto Shown = [text] { return text->GetComponent<Text>()->GetText(); };
    EXPECT_EQ(Shown(), "3 / 3");
    // Invoke runs the click handler directly, so the game and the label are checked without a
    // frame in between. From id 2 the next would be 3, past the end of three hills, so it becomes
    // 0 and reads "1 / 3".
    text->FindChild("Next")->GetComponent<Button>()->onClick.Invoke();
    EXPECT_EQ(GameModeManager::GameModel->GetCurrentHill()->HID, 0);
    EXPECT_EQ(GameModeManager::GameModel->GetCurrentGameMode(), GameMode::CREATOR_TESTING);
    EXPECT_EQ(Shown(), "1 / 3");
    EXPECT_EQ(text->GetComponent<Text>()->Color(), ColorsLibrary::FromPacked(ColorsLibrary::red));

    // The venue is cut down in memory alone, after the label was written. The "1 / 1" below shows
    // that a press counts the hills of current_complex afresh.
    HillOpened::current_complex->hills.resize(1);
    const GameModel* game = GameModeManager::GameModel.get();
    text->FindChild("Previous")->GetComponent<Button>()->onClick.Invoke();
    EXPECT_EQ(GameModeManager::GameModel.get(), game);
    EXPECT_EQ(Shown(), "1 / 1");
    HillOpened::current_complex.reset();
}

TEST_F(CanvasTest, TheOnlineHillAsksForItsVoteSendsVotesAndOffersItsCreatorTheDeletion) {
    Templates::Register("Prefabs/CanvasDialog", BuildDialogTemplate);
    DialogManager* dialogs = GameObject::Create(ManageLevel::ObjectName)->AddComponent<DialogManager>();
    std::vector<std::string> sent;
    // The three hooks write their calls into one list as text, so a single comparison covers the
    // arguments, the order and the absence of further calls.
    ServiceHooks::Current().rateHill = [&](const std::string& id, int vote) {
        sent.push_back("rate " + id + " " + std::to_string(vote));
    };
    ServiceHooks::Current().deleteOnlineHill = [&](const std::string& id, const std::string& creator) {
        sent.push_back("delete " + id + " " + creator);
    };
    ServiceHooks::Current().reportHill = [&](int cid, const std::string& message) {
        sent.push_back("report " + std::to_string(cid) + " " + message);
    };
    GlobalVariables::SetUIDR("me");
    for (const char* creator : {"someone", "me"}) {
        HillComplexData venue = SmallVenue();
        venue.meta_data.true_id = "17";
        venue.meta_data.creator_id = creator;
        // The report goes out under this number, while votes use the true_id "17". Different
        // values show which id each call carries.
        venue.CID = -9;
        HillOpened::current_complex = venue;
        Play(GameMode::ONLINE);
        canvas = nullptr;
        // Cleared before the canvas is built, so that the first entry can only come from the
        // building itself and not from the previous pass.
        sent.clear();
        Canvas();
        EXPECT_EQ(Scale("Rating"), 1);
        EXPECT_EQ(sent, std::vector<std::string>{"rate 17 0"}) << "the vote held, asked for at once";
        EXPECT_EQ(Scale("DeleteHill"), std::string(creator) == "me" ? 1 : 0) << creator;
        GameObject& root = Canvas().GetGameObject();
        root.FindChild("Rating/VoteUp")->GetComponent<Button>()->onClick.Invoke();
        root.FindChild("Rating/VoteDown")->GetComponent<Button>()->onClick.Invoke();
        root.FindChild("ReportHillError")->GetComponent<Button>()->onClick.Invoke();
        EXPECT_EQ(sent, (std::vector<std::string>{"rate 17 0", "rate 17 1", "rate 17 -1",
                                                  "report -9 REPORTED SUCESSFULLY!"}));
    }
    UiAnimator* rating = Canvas().GetGameObject().FindChild("Rating")->GetComponent<UiAnimator>();
    for (const auto& [vote, state] :
         {std::pair{1, "VoteUp"}, std::pair{-1, "VoteDown"}, std::pair{0, "VoteDown"}, std::pair{57, "VoteDown"}}) {
        Canvas().SetHillRate(vote);
        EXPECT_TRUE(rating->IsInState(state)) << vote;
    }
    // The canvas is still that of the last pass, whose creator is "me". The press only brings up
    // the question, for which two frames are run, and the list keeps its four entries from that
    // pass, with no "delete" among them.
    Canvas().GetGameObject().FindChild("DeleteHill")->GetComponent<Button>()->onClick.Invoke();
    engine->RunFrames(2);
    GameObject* question = dialogs->pendingDialog.Get()->FindChild("DialogPanel/ConfirmationDialog/Objects/Desc");
    EXPECT_EQ(question->GetComponent<Text>()->GetText(), CanvasManager::DeleteQuestion);
    EXPECT_EQ(sent.size(), 4u) << "nothing before the player agrees";
    // The online venue is still the current one here, so it is the game's mode that hides the
    // three elements.
    Play(GameMode::TOURNAMENT);
    canvas = nullptr;
    Canvas();
    for (const char* hidden : {"Rating", "ReportHillError", "DeleteHill"}) EXPECT_EQ(Scale(hidden), 0) << hidden;
    // The hooks refer to the local list, so they have to be removed before the test returns and
    // the list is gone.
    ServiceHooks::Reset();
    HillOpened::current_complex.reset();
}

}  // namespace
