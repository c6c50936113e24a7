// The generic tab bar: the stored tab (kept to the bar's pages), the pages shown and hidden, the
// open tab's colour, the event and the swipe fields; and the three screens' own tab bars.
#include "engine/ui/button.h"
#include "engine/ui/ui_module.h"
#include "engine/ui/ui_node.h"
#include "foundation/helpers/colors_library.h"
#include "presentation/themes/theme_controller.h"
#include "tests/support/store_fixture.h"
#include "ui/pickers/hill_creator_all_section_picker.h"
#include "ui/pickers/leaderboard_section_picker.h"
#include "ui/pickers/lists_section_picker.h"
#include "ui/pickers/section_picker_manager.h"
#include "ui/pickers/swipe_fields.h"

#include <gtest/gtest.h>

#include <utility>
#include <vector>

namespace {

// Builds a bar with matching pages, attaches a picker and records what it reports. The tests
// compare whole recorded sequences, so an event raised twice or in the wrong order fails as surely
// as a missing one.
class TabBarTest : public EngineStoreTest {
protected:
    void SetUp() override {
        EngineStoreTest::SetUp();
        UiModule::Get();
        // Each test installs its own recorder here, so the list starts empty and keeps the on and
        // off calls in order.
        SwipeFields::turnAll = [this](bool on) { swipeFields.push_back(on); };
    }
    // A bar of `tabs` buttons beside "Sections" with `tabs` pages.
    UiNode Screen(int tabs) {
        // The names are part of the contract: the tests reach the buttons as "TabBar/Tab1" and the
        // pages as "Sections/Page1", and tab i belongs to page i.
        UiNode canvas = UiNode::Canvas("Canvas");
        UiNode bar = canvas.HorizontalList("TabBar");
        UiNode pages = canvas.Node("Sections");
        for (int i = 0; i < tabs; ++i) {
            bar.Button("Tab" + std::to_string(i), "TAB");
            pages.Node("Page" + std::to_string(i));
        }
        return canvas;
    }
    // The kind, the page count and the listener are all set before any frame runs. A listener
    // added later would miss the events raised when the stored tab opens.
    SectionPickerManager* Bar(UiNode canvas, SectionPickerType type, int tabs) {
        auto* bar = canvas.Find("TabBar").Object()->AddComponent<SectionPickerManager>();
        bar->SetPickerType(type, tabs);
        bar->SubscribeSectionChanged([this](int tab, bool user) { raised.emplace_back(tab, user); });
        return bar;
    }
    // A page counts as shown when its x scale is 1. Hidden pages stay in the tree and can still be
    // found by path, so their scale has to be read.
    static std::vector<bool> Shown(UiNode canvas, int tabs) {
        std::vector<bool> shown;
        for (int i = 0; i < tabs; ++i)
            shown.push_back(canvas.Find("Sections/Page" + std::to_string(i)).Object()->transform.LocalScale().x == 1);
        return shown;
    }

    // Tab index and whether the user chose it, in the order the events arrived.
    std::vector<std::pair<int, bool>> raised;
    std::vector<bool> swipeFields;
};

TEST_F(TabBarTest, TheStoredTabOpensAtTheStartAndAgainOnTheNextFrame) {
    // Stored before the bar exists, so page 2 can only have been opened from the store.
    SectionPickerManager::SetPickerViewOpened(SectionPickerType::INVENTORY, 2);
    UiNode screen = Screen(4);
    Bar(screen, SectionPickerType::INVENTORY, 4);
    engine->RunFrames(3);
    EXPECT_EQ(Shown(screen, 4), (std::vector<bool>{false, false, true, false}));
    // Three frames raise exactly two events, one at the start and one on the next frame. Both
    // carry false because nobody tapped.
    EXPECT_EQ(raised, (std::vector<std::pair<int, bool>>{{2, false}, {2, false}}));
    EXPECT_EQ(swipeFields, (std::vector<bool>{false, false}));
}

TEST_F(TabBarTest, ATabTheScreenOpensInTheFirstFrameStaysOpenOnTheNext) {
    SectionPickerManager::SetPickerViewOpened(SectionPickerType::TC_RESULTS, 0);
    UiNode screen = Screen(2);
    SectionPickerManager* bar = Bar(screen, SectionPickerType::TC_RESULTS, 2);
    engine->RunFrame();
    // This falls between the two automatic openings. The first has already opened the stored tab
    // 0, and the second must repeat tab 1 instead of going back to 0.
    bar->OpenSection(1, true);
    engine->RunFrames(2);
    EXPECT_EQ(Shown(screen, 2), (std::vector<bool>{false, true}));
    EXPECT_EQ(raised, (std::vector<std::pair<int, bool>>{{0, false}, {1, true}, {1, false}}));
}

TEST_F(TabBarTest, AStoredTabTheBarHasNoPageForIsKeptToItsLastPage) {
    // With three pages the valid tabs are 0 to 2, so 7 is kept to 2 and -3 to 0.
    for (const auto& [stored, opened] : {std::pair{7, 2}, std::pair{-3, 0}}) {
        // Written straight to the store under the full key, which puts an out-of-range value there
        // whatever the picker's own setter does.
        store->SetInt("GENERICSECTIONPICKERSTART_VIEW", stored);
        UiNode screen = Screen(3);
        Bar(screen, SectionPickerType::START_VIEW, 3);
        engine->RunFrames(2);
        EXPECT_TRUE(Shown(screen, 3)[opened]) << stored;
        // The corrected tab is also written back, so the bad value does not survive the visit.
        EXPECT_EQ(store->GetInt("GENERICSECTIONPICKERSTART_VIEW"), opened) << stored;
        // The old screen goes, and a frame runs, before the next case builds objects with the same
        // names.
        Destroy(screen.Object());
        engine->RunFrame();
    }
}

TEST_F(TabBarTest, ATapOnTheOpenTabOpensItAgainAsTheUsersChoice) {
    UiNode screen = Screen(3);
    SectionPickerManager* bar = Bar(screen, SectionPickerType::SHOP, 3);
    engine->RunFrames(2);
    // Drops the events of the automatic openings so that only the two taps are compared.
    raised.clear();
    screen.Find("TabBar/Tab1").Get<Button>()->onClick.Invoke();
    // The second tap hits a tab that is already open, and it must still raise its own event.
    screen.Find("TabBar/Tab1").Get<Button>()->onClick.Invoke();
    EXPECT_EQ(raised, (std::vector<std::pair<int, bool>>{{1, true}, {1, true}}));
    EXPECT_EQ(store->GetInt(SectionPickerManager::GetPrefText(SectionPickerType::SHOP)), 1);
    EXPECT_EQ(Shown(screen, 3), (std::vector<bool>{false, true, false}));
    const glm::vec4 green = ColorsLibrary::FromPacked(ColorsLibrary::green);
    // The closed tabs take the theme's text colour, so the expected value is read from the theme
    // and not fixed here.
    const glm::vec4 text = ColorsLibrary::FromPacked(ThemeController::GetTextColor());
    EXPECT_EQ(bar->SECTIONS_BUTTONS[1]->colors.normalColor, green);
    EXPECT_EQ(bar->SECTIONS_BUTTONS[0]->colors.normalColor, text);
    EXPECT_EQ(bar->SECTIONS_BUTTONS[2]->colors.normalColor, text);
    // A tab outside the bar changes nothing and is never stored.
    bar->OpenSection(3, true);
    // The pages are 0 to 2, so 3 is the first index past the end and the stored 1 must remain.
    EXPECT_EQ(store->GetInt(SectionPickerManager::GetPrefText(SectionPickerType::SHOP)), 1);
}

TEST_F(TabBarTest, AKindGivenOnTheComponentIsUsedWithItsCount) {
    UiNode screen = Screen(3);
    GameObject* barObject = screen.Find("TabBar").Object();
    // The object is switched off while the component is added, so the two fields below can be
    // filled in before it wakes. SetPickerType is not called in this test, so those fields are the
    // bar's only source for its kind and count.
    barObject->SetActive(false);
    auto* bar = barObject->AddComponent<SectionPickerManager>();
    bar->setThisAwake = SectionPickerType::SHOP;
    bar->setThisAwakeCount = 3;
    barObject->SetActive(true);
    engine->RunFrames(2);
    EXPECT_EQ(bar->picker_type, SectionPickerType::SHOP);
    EXPECT_EQ(bar->SECTIONS.size(), 3u);
    bar->OpenSection(2, true);
    // The key is the fixed prefix followed by the kind's name. Changing either would lose the tab
    // players have stored.
    EXPECT_EQ(store->GetInt("GENERICSECTIONPICKERSHOP"), 2);
}

TEST_F(TabBarTest, TheCreatorsHillListReopensTheOwnHillsWithTheSwipeFieldsOff) {
    // The first visit starts on page 0 and taps tab 1. The second builds a new screen and taps
    // nothing, so page 1 can open only if the choice was remembered.
    for (int visit = 0; visit < 2; ++visit) {
        UiNode screen = Screen(2);
        auto* picker = screen.Find("TabBar").Object()->AddComponent<HillCreatorAllSectionPicker>();
        engine->RunFrame();
        if (visit == 0) {
            EXPECT_EQ(Shown(screen, 2), (std::vector<bool>{true, false}));
            // The swipe fields are on over page 0, and the tap below must turn them off.
            EXPECT_EQ(swipeFields.back(), true);
            screen.Find("TabBar/Tab1").Get<Button>()->onClick.Invoke();
        } else {
            EXPECT_EQ(Shown(screen, 2), (std::vector<bool>{false, true}));
        }
        // Both visits end on tab 1, one by a tap and one by reopening, so the same checks serve
        // both.
        EXPECT_EQ(swipeFields.back(), false);
        EXPECT_EQ(picker->buttons[1]->colors.normalColor, ColorsLibrary::FromPacked(ColorsLibrary::green));
        Destroy(screen.Object());
        engine->RunFrame();
    }
}

TEST_F(TabBarTest, TheLeaderboardsShowTheSwipeFieldOnlyOverTheirLists) {
    UiNode screen = Screen(3);
    // The picker is given these objects by name directly under the canvas, beside the pages that
    // Screen already made.
    for (const char* holder : {"LeaderboardHolder", "RecordsHolder", "StatsHolder", "GesturesField"})
        screen.Node(holder);
    auto* picker = screen.Find("TabBar").Object()->AddComponent<LeaderboardSectionPicker>();
    engine->RunFrame();
    const auto shown = [&](const char* name) { return screen.Find(name).Object()->transform.LocalScale().x == 1; };
    EXPECT_TRUE(shown("LeaderboardHolder"));
    picker->OpenSection(LeaderboardSectionPicker::LeaderboardSections::RECORDS);
    // Opening a section must also hide the one before it, so the old holder is checked together
    // with the new one.
    EXPECT_TRUE(shown("RecordsHolder") && shown("GesturesField") && !shown("LeaderboardHolder"));
    picker->OpenSection(LeaderboardSectionPicker::LeaderboardSections::MY);
    // The player's own statistics hide the swipe field again, although it was on a moment ago.
    EXPECT_TRUE(shown("StatsHolder") && !shown("GesturesField") && !shown("RecordsHolder"));
    EXPECT_EQ(picker->GetSectionOpened(), LeaderboardSectionPicker::LeaderboardSections::MY);
}

TEST_F(TabBarTest, TheCompetitorListsSwitchFromListsToPlayers) {
    UiNode screen = Screen(2);
    auto* picker = screen.Find("TabBar").Object()->AddComponent<ListsSectionPicker>();
    engine->RunFrame();
    EXPECT_EQ(Shown(screen, 2), (std::vector<bool>{true, false}));
    // Called directly without a tap, and it must still switch the page, colour the button and
    // update the current index.
    picker->OpenSection(1);
    EXPECT_EQ(Shown(screen, 2), (std::vector<bool>{false, true}));
    EXPECT_EQ(picker->GetSectionButton(1)->colors.normalColor, ColorsLibrary::FromPacked(ColorsLibrary::green));
    EXPECT_EQ(picker->currentOpenedSection, 1);
}

}  // namespace
