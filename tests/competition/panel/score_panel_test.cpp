// The score panel: its texts (distances by the rounding setting, notes, places), what each
// opening shows, the notes row fading in and dimming the two dropped notes, and the judges'
// nations of a hill.
#include "competition/match/match_model.h"
#include "competition/panel/advanced_panel_manager.h"
#include "competition/panel/notes_dimmer.h"
#include "competition/panel/score_panel_texts.h"
#include "engine/core/game_object.h"
#include "engine/ui/rect_transform.h"
#include "engine/ui/text.h"
#include "foundation/games/game_mode_manager.h"
#include "foundation/settings/global_variables.h"
#include "tests/ui/ui_fixture.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <set>

namespace {

// Setting 2 cuts to half metres, 1 to tenths and 0 to hundredths. A distance of 0 is a real one
// and is printed, while -1 means no jump and gives an empty text.
TEST(ScorePanelTexts, DistancesFollowTheRoundingSetting) {
    struct Case {
        float meters;
        int rounding;
        const char* text;
    };
    const Case cases[] = {
        {123.74f, 2, "123.5 m"},  {123.74f, 1, "123.7 m"},
        {123.74f, 0, "123.74 m"}, {123.99f, 2, "123.5 m"},  // cut down, never up
        {0, 1, "0.0 m"},          {-1, 0, ""},
    };
    for (const Case& c : cases) EXPECT_EQ(ScorePanelTexts::Distance(c.meters, c.rounding), c.text) << c.meters;
    // The flag decides what a zero note looks like: with true it is left blank, with false it is
    // printed as 0.0.
    EXPECT_EQ(ScorePanelTexts::Note(18.5f, true), "18.5");
    EXPECT_EQ(ScorePanelTexts::Note(0, true), "");
    EXPECT_EQ(ScorePanelTexts::Note(0, false), "0.0");
    EXPECT_EQ(ScorePanelTexts::Place(3, true), "3");
    // With false the place is withheld and shown as a question mark, as the panel does in a single
    // game.
    EXPECT_EQ(ScorePanelTexts::Place(3, false), "?");
    // Surplus spaces are dropped, and just the last word is made bold and upper case, so a
    // particle such as "van" stays as written.
    EXPECT_EQ(ScorePanelTexts::AthleteName("Next athlete: ", "  Jan   van  Berg "),
              "Next athlete: Jan van <b>BERG</b>");
}

class ScorePanelTest : public UiTest {
protected:
    // The base SetUp comes first, since the panel is built from game objects and needs what it
    // prepares. The dimmer is looked up on the panel's own game object.
    void SetUp() override {
        UiTest::SetUp();
        Play(GameMode::TOURNAMENT);
        UiNode canvas = AdvancedPanelManager::Build();
        panel = canvas.Find(AdvancedPanelManager::ObjectName).Get<AdvancedPanelManager>();
        dimmer = panel->GetGameObject().GetComponent<NotesDimmer>();
    }

    // Replaces the global model and may be called again after the panel is built: the single-game
    // test switches to TRAINING that way, so the panel must not fix the mode when it is built.
    void Play(GameMode mode) {
        GameModeManager::GameModel = std::make_unique<GameModel>();
        GameModeManager::GameModel->gameType = mode;
    }

    // A missing label gives a text that no expectation uses, so the comparison fails with a
    // readable message instead of crashing on a null pointer.
    static std::string TextOf(Text* label) { return label ? label->GetText() : "<missing>"; }
    float Y() const { return panel->GetGameObject().GetComponent<RectTransform>()->AnchoredPosition().y; }

    // The number is the starting number counted from 0; the panel shows it one higher, so 2
    // appears as "3".
    static CompetitorMember Athlete(const std::string& name, int number) {
        return CompetitorMember("u", number, name, DataModel::Countries::FINLAND, Participant::CPU, 1, 1, 0, 1,
                                {1, 1, 1}, {1, 1, 1});
    }

    // The lowest note, 17.5 at index 2, and the highest, 19.5 at index 4, are marked by hand as
    // the dropped ones. The dimming tests depend on these two indexes.
    static Notes Rated() {
        Notes notes({18.5f, 19.0f, 17.5f, 18.5f, 19.5f});
        notes.notes[2].ChangeType(NoteType::MIN);
        notes.notes[4].ChangeType(NoteType::MAX);
        return notes;
    }

    // The overall place and the first-series place are separate arguments, so a test can make them
    // differ and see which one a view shows. A length of -1 stands for a jump not made yet.
    static CompetitorResult Result(float length1, float length2, int place, int place1) {
        CompetitorResult r;
        r.Length1 = length1;
        r.Length2 = length2;
        r.Position = place;
        r.Position1Series = place1;
        r.OverallScore = 251.34f;
        return r;
    }

    // Both pointers lead into the canvas built in SetUp; the fixture does not own or delete them.
    AdvancedPanelManager* panel = nullptr;
    NotesDimmer* dimmer = nullptr;
};

TEST_F(ScorePanelTest, FirstSeriesStartNamesTheAthleteAndTheNextOne) {
    const CompetitorMember next = Athlete("Kai Berg", 4);
    panel->FeedData(Athlete("Anna Nowak", 2), Result(-1, -1, 0, 0), nullptr);
    panel->FeedDataNextAthlete(&next);
    panel->OpenPanel(PanelType::SERIES1);
    EXPECT_TRUE(panel->IsShown());
    EXPECT_EQ(TextOf(panel->nameFieldSingle), "Anna <b>NOWAK</b>");
    EXPECT_EQ(TextOf(panel->numberFieldSingle), "3");
    // The first length is still -1, so the field is blank and not "0.0 m".
    EXPECT_EQ(TextOf(panel->distance1FieldSingle), "");
    EXPECT_EQ(TextOf(panel->nameFieldSingleNextAthlete), "Next athlete: Kai <b>BERG</b>");
    EXPECT_TRUE(panel->IsPanelTurnedOn(PanelPart::NEXT_ATHLETE));
    EXPECT_FALSE(panel->IsPanelTurnedOn(PanelPart::RESULTS));
    EXPECT_FLOAT_EQ(Y(), 160);

    // The last athlete: no next one, the part is dropped and the panel sits 60 units lower.
    panel->FeedDataNextAthlete(nullptr);
    panel->OpenPanel(PanelType::SERIES1);
    EXPECT_FALSE(panel->IsPanelTurnedOn(PanelPart::NEXT_ATHLETE));
    EXPECT_FLOAT_EQ(Y(), 100);
}

TEST_F(ScorePanelTest, SecondSeriesStartShowsTheFirstDistanceAndFirstSeriesPlace) {
    const CompetitorMember next = Athlete("Kai Berg", 4);
    // Place 7 overall and 4 in the first series: the start view must show the 4. The distance
    // appears uncut, as no rounding was set.
    panel->FeedData(Athlete("Anna Nowak", 2), Result(123.74f, -1, 7, 4), nullptr);
    panel->FeedDataNextAthlete(&next);
    panel->OpenPanel(PanelType::SERIES2);
    EXPECT_EQ(TextOf(panel->distance1FieldSingle), "123.74 m");
    EXPECT_EQ(TextOf(panel->distance2FieldSingle), "");
    EXPECT_EQ(TextOf(panel->placeFieldSingle), "4");
    EXPECT_TRUE(panel->IsPanelTurnedOn(PanelPart::RESULTS));
    // With the results part added, the panel stands 100 units higher than the 160 of the
    // first-series start.
    EXPECT_FLOAT_EQ(Y(), 260);
}

TEST_F(ScorePanelTest, ResultAndDisqualificationShowTheirParts) {
    const Notes notes = Rated();
    panel->FeedData(Athlete("Anna Nowak", 2), Result(123.74f, 118, 2, 1), &notes);
    panel->OpenPanel(PanelType::RESULT);
    EXPECT_TRUE(panel->IsPanelTurnedOn(PanelPart::NOTES));
    EXPECT_FALSE(panel->IsPanelTurnedOn(PanelPart::NEXT_ATHLETE));
    // The overall place, 2, is shown here and not the first-series place, 1: the opposite choice
    // to the second-series start view.
    EXPECT_EQ(TextOf(panel->placeFieldSingle), "2");
    // The total 251.34 is printed with one decimal.
    EXPECT_EQ(TextOf(panel->overallScoreFieldSingle), "251.3");
    EXPECT_EQ(TextOf(panel->notesFields[0]), "18.5");
    EXPECT_EQ(TextOf(panel->notesFields[4]), "19.5");
    EXPECT_FLOAT_EQ(Y(), 200);

    // The whole panel is hidden first, so the checks after the next opening cannot pass on parts
    // left over from the result view. The notes fed earlier are still there, but a
    // disqualification must not show them.
    panel->HidePanel(PanelType::WHOLE, true);
    panel->OpenPanel(PanelType::DSQ);
    EXPECT_TRUE(panel->IsShown());
    EXPECT_TRUE(panel->IsPanelTurnedOn(PanelPart::RESULTS));
    EXPECT_FALSE(panel->IsPanelTurnedOn(PanelPart::NOTES));
    EXPECT_FALSE(panel->IsPanelTurnedOn(PanelPart::NEXT_ATHLETE));

    panel->HidePanel(static_cast<PanelType>(7), false);
    EXPECT_TRUE(panel->IsShown()) << "a value outside the panel types hides nothing";
    panel->HidePanel(PanelType::DSQ, false);
    EXPECT_FALSE(panel->IsShown());
}

// A fall or a disqualification heads the rated jump's column with what ended it; the other
// column, and the next turn's start view, keep their series.
TEST_F(ScorePanelTest, AFallOrADisqualificationHeadsTheRatedJumpsColumn) {
    // A second length of -1 makes the first jump the rated one; 0 or more makes it the second. So
    // {98.2, 0} with DSQ heads the second column, although the distance is 0.
    struct Case {
        float length1, length2;
        LandingType landing;
        PanelType view;
        const char* first;
        const char* second;
    };
    const Case cases[] = {
        {42.5f, -1, LandingType::FALL, PanelType::RESULT, "FALL", "2ND"},
        {0, -1, LandingType::DSQ, PanelType::DSQ, "DSQ", "2ND"},
        {0, -1, LandingType::FALL, PanelType::DSQ, "FALL", "2ND"},  // a crash on the track
        {98.2f, 0, LandingType::DSQ, PanelType::DSQ, "1ST", "DSQ"},
        {98.2f, 95, LandingType::TELEMARK, PanelType::RESULT, "1ST", "2ND"},
    };
    const Notes notes = Rated();
    UiNode results(panel->GetPaneL(PanelPart::RESULTS));
    for (const Case& c : cases) {
        panel->FeedData(Athlete("Anna Nowak", 2), Result(c.length1, c.length2, 2, 1), &notes);
        // The heading follows the landing and not the view: the track crash opens the DSQ view but
        // must read FALL. The landing is fed for every case, after the result and before the
        // opening.
        panel->FeedLanding(c.landing);
        panel->OpenPanel(c.view);
        EXPECT_EQ(results.Find("Data/Caption 1ST").Get<Text>()->GetText(), c.first) << c.first << c.second;
        EXPECT_EQ(results.Find("Data/Caption 2ND").Get<Text>()->GetText(), c.second) << c.first << c.second;
    }
    // The lengths are those of the disqualified first jump above, but a start view rates no jump,
    // so the column goes back to its series.
    panel->FeedData(Athlete("Anna Nowak", 2), Result(0, -1, 2, 1), nullptr);
    panel->OpenPanel(PanelType::SERIES2);
    EXPECT_EQ(results.Find("Data/Caption 1ST").Get<Text>()->GetText(), "1ST");
}

// In TRAINING there is no field to rank against: opening the start view leaves the panel hidden,
// and the result shows "?" even though place 1 was fed.
TEST_F(ScorePanelTest, ASingleGameShowsNoStartViewAndNoPlace) {
    Play(GameMode::TRAINING);
    const Notes notes = Rated();
    panel->FeedData(Athlete("Anna Nowak", 0), Result(-1, -1, 0, 0), nullptr);
    panel->OpenPanel(PanelType::SERIES1);
    EXPECT_FALSE(panel->IsShown());
    panel->FeedData(Athlete("Anna Nowak", 0), Result(98.2f, -1, 1, 1), &notes);
    panel->OpenPanel(PanelType::RESULT);
    EXPECT_TRUE(panel->IsShown());
    EXPECT_EQ(TextOf(panel->placeFieldSingle), "?");
}

TEST_F(ScorePanelTest, NotesFadeInOneByOneThenTheDroppedTwoDim) {
    const Notes notes = Rated();
    panel->FeedData(Athlete("Anna Nowak", 0), Result(98.2f, -1, 1, 1), &notes);
    panel->OpenPanel(PanelType::RESULT);
    // Reads the label's colour anew at every call, so the waiting conditions below see the current
    // frame and not a stored value.
    auto colour = [&](int i) { return panel->notesFields[static_cast<size_t>(i)]->Color(); };
    EXPECT_EQ(dimmer->state, NotesDimmer::NotesState::OFF);
    for (int i = 0; i < 5; ++i) EXPECT_FLOAT_EQ(colour(i).a, 0) << i;
    // 1.75 s hidden, then a note every 0.1 s: at 2 s the first note is in, the last not yet.
    engine->RunUntil([&] { return colour(0).a >= 1; }, 60 * 3);
    // The wait ends on the first frame with the first note opaque. The fifth starts 4 x 0.1 = 0.4
    // s after it, so it must still be fading; equal values would mean the notes appear together.
    EXPECT_LT(colour(4).a, 1);
    engine->RunUntil([&] { return dimmer->state == NotesDimmer::NotesState::DIMMED; }, 60 * 3);
    // The state turns to DIMMED when the dimming begins, not when it is done. Twenty frames, a
    // third of a second, leave time for the 0.2 s change before the colours are compared.
    engine->RunFrames(20);
    for (int i : {0, 1, 3}) EXPECT_EQ(colour(i), dimmer->on) << i;
    EXPECT_EQ(colour(2), dimmer->dim);
    EXPECT_EQ(colour(4), dimmer->dim);
}

TEST_F(ScorePanelTest, ATapShowsAllNotesAndDimsWithinAFifthOfASecond) {
    const Notes notes = Rated();
    panel->FeedData(Athlete("Anna Nowak", 0), Result(98.2f, -1, 1, 1), &notes);
    panel->OpenPanel(PanelType::RESULT);
    // Two frames are well inside the 1.75 s in which the notes are hidden, so the tap comes before
    // any has started to appear.
    engine->RunFrames(2);
    panel->SkipResultAnimationToEnd();
    // The state and the counted notes change at once, without a frame in between; the two dropped
    // notes still need their fade.
    EXPECT_EQ(dimmer->state, NotesDimmer::NotesState::DIMMED);
    EXPECT_EQ(panel->notesFields[0]->Color(), dimmer->on);
    engine->RunFrames(13);  // 0.2 s and a frame
    EXPECT_EQ(panel->notesFields[2]->Color(), dimmer->dim);
    EXPECT_EQ(panel->notesFields[4]->Color(), dimmer->dim);
    // Again after dimming: nothing changes, and the cancelled routine does not hide them again.
    panel->SkipResultAnimationToEnd();
    // Three seconds is longer than the hidden time and the five staggered notes together, so a
    // routine left running would have changed the colours by now.
    engine->RunFrames(60 * 3);
    EXPECT_EQ(panel->notesFields[0]->Color(), dimmer->on);
    EXPECT_EQ(panel->notesFields[4]->Color(), dimmer->dim);
}

TEST_F(ScorePanelTest, JudgesNationsNeverRepeatOnAHill) {
    const std::set<DataModel::Countries> listed = {
        DataModel::Countries::AUSTRIA,    DataModel::Countries::FINLAND,        DataModel::Countries::FRANCE,
        DataModel::Countries::GERMANY,    DataModel::Countries::ITALY,          DataModel::Countries::JAPAN,
        DataModel::Countries::NORWAY,     DataModel::Countries::POLAND,         DataModel::Countries::RUSSIA,
        DataModel::Countries::SLOVENIA,   DataModel::Countries::CZECH_REPUBLIC, DataModel::Countries::ESTONIA,
        DataModel::Countries::KAZAKHSTAN, DataModel::Countries::SOUTH_KOREA,    DataModel::Countries::SWITZERLAND,
        DataModel::Countries::ROMANIA,    DataModel::Countries::UNITED_STATES};
    // The nations are drawn at random, so one hill proves little. Five independent draws from 17
    // nations would be distinct about 52 times in 100, so a draw that allows repeats would
    // practically never get through 200 hills.
    for (int hill = 0; hill < 200; ++hill) {
        panel->NewHill();
        const auto& nations = panel->JudgesNations();
        ASSERT_EQ(nations.size(), 5u);
        // A set drops duplicates, so a size of 5 means five different nations.
        EXPECT_EQ(std::set(nations.begin(), nations.end()).size(), 5u);
        for (DataModel::Countries n : nations) EXPECT_TRUE(listed.contains(n));
    }
}

TEST_F(ScorePanelTest, RoundingIsReadAtEachNewHill) {
    GlobalVariables::SetSettings(SettingsType::DISTANCE_ROUNDING, 2);
    // NewHill has to follow the change of the setting, as this is where the panel takes it over.
    // 123.74 m then reads 123.5 m, where the second-series test shows it in full.
    panel->NewHill();
    panel->FeedData(Athlete("Anna Nowak", 0), Result(123.74f, -1, 1, 1), nullptr);
    // The DSQ view is used because it shows the distances and needs no notes, which are null here.
    panel->OpenPanel(PanelType::DSQ);
    EXPECT_EQ(TextOf(panel->distance1FieldSingle), "123.5 m");
}

}  // namespace
