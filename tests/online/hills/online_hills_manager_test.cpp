// The online hills browser on the creator overview's online page: stepping the page, the list
// filter and the HS range (their titles, bounds and stored keys), the custom filter's cleaning,
// the reset after a visit home, and the rows filled from a page reply.
#include "online/hills/online_hills_manager.h"

#include "engine/core/game_object.h"
#include "engine/core/scene_manager.h"
#include "engine/ui/button.h"
#include "engine/ui/input_field.h"
#include "engine/ui/text.h"
#include "foundation/scenes/scenes_numeration.h"
#include "online/hills/online_hills_panel.h"
#include "online/hills/set_hill_creator_filter.h"
#include "tests/support/store_fixture.h"
#include "ui/grid/creator_all_view_screen.h"
#include "ui/navigation/gestures_detector.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace {

// Opens the real creator overview with the online hills panel in it and drives the browser through
// its buttons, filter field, swipe handler and UpdateTable, without any server. A test writes the
// stored values first, then calls Open, then acts and compares three places: the browser's own
// values, the titles on the panel and the keys in the store. The helpers find rows and controls by
// their paths under the panel, so they work only after Open.
class OnlineHillsManagerTest : public EngineStoreTest {
protected:
    // The same page can be opened under another scene number, which shows what the browser does
    // outside the overview. Stored values must be set before this call, since the browser reads
    // them as it starts.
    void Open(int scene = ScenesNumeration::CreatorAllView) {
        SceneManager::Register(scene, "Overview", [](Scene&) {
            GameObject* canvas = CreatorAllViewScreen::Build();
            OnlineHillsPanel::Build(*canvas->FindChild(OnlineHillsPanel::PagePath), false);
        });
        SceneManager::LoadScene(scene);
        // The browser has to be running before it is looked up and its titles are read.
        engine->RunFrames(2);
        browser = OnlineHillsManager::Find();
        ASSERT_TRUE(browser);
    }
    GameObject* Panel() const { return &browser->GetGameObject(); }
    GameObject* Row(int number) const {
        return Panel()->FindChild(std::string("OnlineHills/") + OnlineHillsManager::RowName(number));
    }
    static std::string TextOf(GameObject* object) {
        return object && object->GetComponent<Text>() ? object->GetComponent<Text>()->GetText() : "<none>";
    }
    // Without a child it reads the row's own text, which is its number, such as "6.".
    std::string RowText(int number, const char* child = nullptr) const {
        return TextOf(child ? Row(number)->FindChild(child) : Row(number));
    }
    std::string Title(const char* path) const { return TextOf(Panel()->FindChild(std::string("Controls/") + path)); }
    InputField* Filter() const { return Panel()->FindChild("Controls/Filter")->GetComponent<InputField>(); }
    // Invokes the button's listeners directly, so neither pointer input nor layout plays a part.
    void Tap(const std::string& path) const {
        Panel()->FindChild("Controls/" + path)->GetComponent<Button>()->onClick.Invoke();
    }

    OnlineHillsManager* browser = nullptr;
};

struct StepCase {
    const char* name;
    const char* button;  // under "Controls/"
    // The values stored before the browser opens; the line below holds the ones expected after a
    // single tap.
    int startPage, startFilter, startHS;
    int page, filter, hs;
    const char* filterTitle;
    const char* hsTitle;
};

class Stepping : public OnlineHillsManagerTest, public ::testing::WithParamInterface<StepCase> {};

TEST_P(Stepping, MovesOneValueKeepsItInRangeTitlesAndStoresIt) {
    const StepCase c = GetParam();
    // All three values are set even though one button moves only one of them: the other two must
    // come through unchanged.
    store->SetInt(OnlineHillsManager::PageKey, c.startPage);
    store->SetInt(OnlineHillsManager::FilterKey, c.startFilter);
    store->SetInt(OnlineHillsManager::FilterHSKey, c.startHS);
    Open();
    Tap(c.button);
    EXPECT_EQ(browser->GetOnlineHillsPage(), c.page);
    EXPECT_EQ(browser->GetOnlineHillsFilter(), c.filter);
    EXPECT_EQ(browser->iteratorFilterHS, c.hs);
    EXPECT_EQ(Title("Title 2 Card/Title 2"), c.filterTitle);
    EXPECT_EQ(Title("FilterHS Card/FilterHS"), c.hsTitle);
    // The store has to follow at once, within the tap, because no frame runs between the tap and
    // these checks.
    EXPECT_EQ(store->GetInt(OnlineHillsManager::PageKey), c.page);
    EXPECT_EQ(store->GetInt(OnlineHillsManager::FilterKey), c.filter);
    EXPECT_EQ(store->GetInt(OnlineHillsManager::FilterHSKey), c.hs);
}

// The page stops at its ends, 0 and 1000, while the two filters go round: the list filter steps
// from 0 down to 6 and from 6 up to 0, the HS range from 0 down to 7 and from 7 up to 0. "HSUp" is
// the plain case: range 3 becomes 4, titled "150 - 200".
INSTANTIATE_TEST_SUITE_P(
    Buttons, Stepping,
    ::testing::Values(
        StepCase{"PageUp", "Title 1 Card/Title 1/OnlineHillPageValue+", 3, 2, 1, 4, 2, 1, "YOURS", "0 - 50"},
        StepCase{"PageDownAtZero", "Title 1 Card/Title 1/OnlineHillPageValue-", 0, 0, 0, 0, 0, 0, "BEST", "ALL"},
        StepCase{"PageUpAtLast", "Title 1 Card/Title 1/OnlineHillPageValue+", 1000, 0, 0, 1000, 0, 0, "BEST", "ALL"},
        StepCase{"FilterDownFromBest", "Title 2 Card/Title 2/OnlineHillFilterValue-", 4, 0, 0, 4, 6, 0, "M.DOWN.",
                 "ALL"},
        StepCase{"FilterUpFromLast", "Title 2 Card/Title 2/OnlineHillFilterValue+", 4, 6, 0, 4, 0, 0, "BEST", "ALL"},
        StepCase{"HSDownFromAll", "FilterHS Card/FilterHS/Value-", 2, 0, 0, 2, 0, 7, "BEST", "300+"},
        StepCase{"HSUpFromLast", "FilterHS Card/FilterHS/Value+", 2, 0, 7, 2, 0, 0, "BEST", "ALL"},
        StepCase{"HSUp", "FilterHS Card/FilterHS/Value+", 0, 1, 3, 0, 1, 4, "NEW", "150 - 200"}),
    [](const auto& step) { return std::string(step.param.name); });

TEST(OnlineHillsRanges, EachRangeHasItsTitleAndTheBoundsItSends) {
    struct Range {
        const char* title;
        std::pair<int, int> sent;
    };
    // A bound of -1 means no limit on that side, so "ALL" sends -1 twice and "300+" only as its
    // upper bound. Neighbouring ranges share a bound: 50 ends one and starts the next.
    const std::vector<Range> ranges = {{"ALL", {-1, -1}},         {"0 - 50", {0, 50}},       {"50 - 100", {50, 100}},
                                       {"100 - 150", {100, 150}}, {"150 - 200", {150, 200}}, {"200 - 250", {200, 250}},
                                       {"250 - 300", {250, 300}}, {"300+", {300, -1}}};
    // No scene is needed, because the title and the bounds follow from the index alone.
    OnlineHillsManager browser;
    for (int i = 0; i < 8; ++i) {
        browser.iteratorFilterHS = i;
        EXPECT_EQ(OnlineHillsManager::GetFilterHSTitle(i), ranges[i].title);
        EXPECT_EQ(browser.GetHSFilter(), ranges[i].sent) << i;
    }
}

struct TypedCase {
    const char* typed;
    // Null and "" differ: null keeps the old filter, while an empty text is applied and clears it.
    const char* applied;  // null: ignored
};

class TypedFilter : public OnlineHillsManagerTest, public ::testing::WithParamInterface<TypedCase> {};

TEST_P(TypedFilter, IsCleanedAndAppliedUnlessOneOrTwoCharactersRemain) {
    // An older filter is in place, so an ignored text can be told from one that was applied as
    // empty.
    store->SetString(OnlineHillsManager::CustomFilterKey, "OLD");
    Open();
    Filter()->SetText(GetParam().typed);
    // Setting the field's text is not relied on to apply it; the component on the field is called
    // to do that.
    Filter()->GetGameObject().GetComponent<SetHillCreatorFilter>()->SetCustomFilter();
    const std::string expected = GetParam().applied ? GetParam().applied : "OLD";
    EXPECT_EQ(browser->GetFilterCustom(), expected);
    EXPECT_EQ(store->GetString(OnlineHillsManager::CustomFilterKey), expected);
}

// What counts is the length after cleaning. "ab!" loses its mark and "a é b" its spaces and
// accented letter, so both come down to "ab" and are ignored. "K 120 ñ" leaves "K120", which is
// long enough, and the tags in "<b>x</b>" lose only their brackets and slash. A hyphen stays.
INSTANTIATE_TEST_SUITE_P(Texts, TypedFilter,
                         ::testing::Values(TypedCase{"ab!", nullptr}, TypedCase{"abc-", "abc-"}, TypedCase{"", ""},
                                           TypedCase{"a \xC3\xA9 b", nullptr}, TypedCase{"K 120 \xC3\xB1", "K120"},
                                           TypedCase{"<b>x</b>", "bxb"}));

TEST_F(OnlineHillsManagerTest, AVisitHomeResetsTheStoredFiltersAndAnotherSceneKeepsThem) {
    // The second pass opens the scene again with the same stored values, so the flag alone makes
    // the difference.
    for (const int wasHome : {0, 1}) {
        store->SetInt(OnlineHillsManager::WasInHomeSceneKey, wasHome);
        store->SetInt(OnlineHillsManager::PageKey, 7);
        store->SetInt(OnlineHillsManager::FilterKey, 3);
        store->SetInt(OnlineHillsManager::FilterHSKey, 5);
        store->SetString(OnlineHillsManager::CustomFilterKey, "ALPS");
        Open();
        const bool kept = wasHome == 0;
        EXPECT_EQ(browser->GetOnlineHillsPage(), kept ? 7 : 0);
        EXPECT_EQ(browser->GetOnlineHillsFilter(), kept ? 3 : 0);
        // Range 5 is "200 - 250" and list filter 3 is "LIKE", as the titles below confirm; after a
        // reset all three values are 0.
        EXPECT_EQ(browser->iteratorFilterHS, kept ? 5 : 0);
        EXPECT_EQ(Filter()->GetText(), kept ? "ALPS" : "");
        EXPECT_EQ(Title("Title 2 Card/Title 2"), kept ? "LIKE" : "BEST");
        EXPECT_EQ(Title("FilterHS Card/FilterHS"), kept ? "200 - 250" : "ALL");
        EXPECT_EQ(store->GetInt(OnlineHillsManager::PageKey), kept ? 7 : 0);
        EXPECT_EQ(store->GetString(OnlineHillsManager::CustomFilterKey), kept ? "ALPS" : "");
        // Opening the browser uses up the flag. Left at 1, it would reset the filters again at the
        // next opening.
        EXPECT_EQ(store->GetInt(OnlineHillsManager::WasInHomeSceneKey), 0);
    }
}

TEST_F(OnlineHillsManagerTest, AfterAnUploadTheListShowsNewFromPageZeroButStoresBest) {
    store->SetInt(OnlineHillsManager::PageKey, 4);
    store->SetInt(OnlineHillsManager::FilterKey, 2);
    store->SetInt(OnlineHillsManager::FilterHSKey, 3);
    store->SetString(OnlineHillsManager::CustomFilterKey, "ALPS");
    Open();
    // Sets the view for a player who has just uploaded: "NEW" with no page offset, range or custom
    // text, any of which could hide the new hill.
    browser->SetOnlineHillViewAfterUpload();
    EXPECT_EQ(browser->GetOnlineHillsPage(), 0);
    EXPECT_EQ(browser->GetOnlineHillsFilter(), 1);
    EXPECT_EQ(browser->GetHSFilter(), std::make_pair(-1, -1));
    EXPECT_EQ(browser->GetFilterCustom(), "");
    EXPECT_EQ(Filter()->GetText(), "");
    EXPECT_EQ(Title("Title 2 Card/Title 2"), "NEW");
    // The store gets 0 while the browser shows 1, so "NEW" lasts only for this view and the next
    // opening starts from "BEST".
    EXPECT_EQ(store->GetInt(OnlineHillsManager::FilterKey), 0);
    EXPECT_EQ(store->GetInt(OnlineHillsManager::PageKey), 0);
    EXPECT_EQ(store->GetInt(OnlineHillsManager::FilterHSKey), 0);
}

// One record of a page reply: name, id, HS, creator, rating and downloads, parted by tabs. The
// caller adds the NUL that ends it.
std::string Record(const std::string& name, const std::string& id, const std::string& rating) {
    return name + '\t' + id + "\t134\tANNA\t" + rating + "\t12";
}

TEST_F(OnlineHillsManagerTest, APageReplyFillsAtMostFiveRowsNumberedByThePage) {
    store->SetInt(OnlineHillsManager::PageKey, 1);
    Open();
    std::string reply;
    // Seven records for five rows: the last two have to be left out. The NUL is added as a
    // character, because a "\0" literal would append nothing.
    for (int i = 1; i <= 7; ++i) reply += Record("HILL " + std::to_string(i), "id" + std::to_string(i), "0.734") + '\0';
    browser->UpdateTable(reply);
    for (int i = 1; i <= 5; ++i) {
        SCOPED_TRACE(i);
        // A page holds five hills, so on page 1 the rows are numbered from 5 + 1 to 5 + 5, "6." to
        // "10.".
        EXPECT_EQ(RowText(i), std::to_string(5 + i) + ".");
        EXPECT_EQ(RowText(i, "Name"), "HILL " + std::to_string(i));
        EXPECT_EQ(RowText(i, "HillUID"), "id" + std::to_string(i));
        EXPECT_EQ(RowText(i, "HS"), "134");
        // The rating is sent as a share of one and shown as a whole percentage: 0.734 gives "73%".
        EXPECT_EQ(RowText(i, "Rating"), "73%");
        EXPECT_EQ(Row(i)->FindChild("Rating")->GetComponent<Text>()->fontSize, 32);
        EXPECT_EQ(RowText(i, "Creator/Name"), "by ANNA");
        EXPECT_EQ(RowText(i, "Downloads"), "x12");
    }
}

TEST_F(OnlineHillsManagerTest, ShortOrOddRecordsLeaveTheirRowsEmptyButNumbered) {
    Open();
    // Fills two rows first, so that the next reply has old texts to clear.
    browser->UpdateTable(Record("A", "1", "0.5") + '\0' + Record("B", "2", "1") + '\0');
    // The first record has a rating that can't be read as a number, but its other fields still
    // count. The second stops after three of its six fields and gives no row, so B has to
    // disappear from row 2.
    browser->UpdateTable(Record("C", "3", "OK") + '\0' + "NAME\t4\t134" + '\0');
    EXPECT_EQ(RowText(1, "Rating"), "0%") << "a rating that is no number";
    EXPECT_EQ(RowText(1, "Name"), "C");
    for (const char* label : {"Name", "HS", "Rating", "Creator/Name", "HillUID", "Downloads"})
        EXPECT_EQ(RowText(2, label), "") << label;
    for (int i = 1; i <= 5; ++i) EXPECT_EQ(RowText(i), std::to_string(i) + ".");
    // Both a reply with no bytes and one with nothing but a terminator mean a page without hills.
    for (const std::string& empty : {std::string(), std::string(1, '\0')}) {
        browser->UpdateTable(empty);
        for (int i = 1; i <= 5; ++i) {
            EXPECT_EQ(RowText(i), std::to_string(i) + ".");
            EXPECT_EQ(RowText(i, "Name"), "");
            // An empty row hides its download button by scaling it to nothing; the object itself
            // stays and can be found.
            EXPECT_EQ(Row(i)->FindChild("DownloadHill")->transform.LocalScale().x, 0);
        }
    }
}

TEST_F(OnlineHillsManagerTest, ARowsNameKeepsOneListenerThroughRefillsAndClearListenersDropsIt) {
    Open();
    Button* name = Row(1)->FindChild("Name")->GetComponent<Button>();
    browser->UpdateTable(Record("A", "1", "0.5") + '\0');
    browser->UpdateTable(Record("B", "2", "0.5") + '\0');
    // The second fill has to replace the listener of the first. If they added up, one click on the
    // name would act for hill A and hill B.
    EXPECT_EQ(name->onClick.ListenerCount(), 1u);
    browser->ClearListeners();
    EXPECT_EQ(name->onClick.ListenerCount(), 0u);
    // Clearing the listeners empties the row as well, so no name stays on show that does nothing
    // when clicked.
    EXPECT_EQ(RowText(1, "Name"), "");
}

TEST_F(OnlineHillsManagerTest, ASwipeToTheLeftPagesOnAndOneToTheRightPagesBack) {
    store->SetInt(OnlineHillsManager::PageKey, 3);
    Open();
    auto* field = Panel()->FindChild(std::string("OnlineHills/") + OnlineHillsPanel::SwipeFieldName);
    ASSERT_TRUE(field);
    // Held by reference and called directly, with true for a swipe to the left, so no touch
    // movement is simulated.
    auto& swipe = field->GetComponent<GesturesDetector>()->onSwipe;
    swipe(true);
    EXPECT_EQ(browser->GetOnlineHillsPage(), 4);
    swipe(false);
    swipe(false);
    // From 3 the page goes to 4 and then back twice, to 3 and 2.
    EXPECT_EQ(browser->GetOnlineHillsPage(), 2);
    EXPECT_EQ(store->GetInt(OnlineHillsManager::PageKey), 2);
}

TEST_F(OnlineHillsManagerTest, APageReplyFillsNoRowOutsideTheOverviewScene) {
    Open(ScenesNumeration::HomeScene);
    browser->UpdateTable(Record("A", "1", "0.5") + '\0');
    // Not even the number is written here, unlike an empty reply in the overview, which still
    // numbers its rows.
    EXPECT_EQ(RowText(1), "");
    EXPECT_EQ(RowText(1, "Name"), "");
}

}  // namespace
