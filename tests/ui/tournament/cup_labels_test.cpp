// The small labels fed from the server's data: the cup's time range and prizes, hidden while the
// server has sent no text for them, and the count of world-cup players in the theme's text colour;
// and the results tab bar of the cup scene, whose switch prints the chosen view from its first page.
#include "engine/core/game_object.h"
#include "engine/store/store.h"
#include "engine/ui/text.h"
#include "engine/ui/ui_node.h"
#include "foundation/games/service_hooks.h"
#include "foundation/helpers/colors_library.h"
#include "presentation/themes/theme_controller.h"
#include "tests/ui/ui_fixture.h"
#include "ui/pickers/section_picker_manager.h"
#include "ui/tournament/kvr_cup_section_picker.h"
#include "ui/tournament/set_properties.h"
#include "ui/tournament/tc_info_manager.h"
#include "ui/tournament/world_cup_value_manager.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace {

using CupLabelsTest = UiTest;

// The stored text goes in under key before the label exists. shown then serves as the expected
// text and as the switch for the expected visibility, so a null leaves the text itself uncompared.
struct LabelCase {
    const char* object;
    const char* key;
    const char* stored;
    const char* shown;  // null: hidden
};

TEST_F(CupLabelsTest, TheCupsTextsShowOnlyWhenTheServerSentMoreThanOneCharacter) {
    const LabelCase cases[] = {
        {"KvrCupTimerange", SetProperties::TimerangeKey, "01.01 - 31.03", "01.01 - 31.03"},
        {"KvrCupTimerange", SetProperties::TimerangeKey, "-", nullptr},
        {"KvrCupPrizes", SetProperties::PrizesKey, "5000", "<voffset=-7><size=68><sprite=0></voffset><size=38> 5000"},
        {"KvrCupPrizes", SetProperties::PrizesKey, "5", nullptr},
        {"KvrCupPrizes", SetProperties::PrizesKey, "", nullptr},
    };
    for (const LabelCase& c : cases) {
        SCOPED_TRACE(std::string(c.object) + " \"" + c.stored + "\"");
        // The value is stored before the component is added, because the label gets a single frame
        // to read it.
        Store::Current().SetString(c.key, c.stored);
        UiNode canvas = UiNode::Canvas("Canvas");
        UiNode row = canvas.Node("Row");
        UiNode label = row.Label(c.object, "", 38);
        label.Object()->AddComponent<SetProperties>();
        engine->RunFrame();
        // The time range hides its row, the prizes their own label.
        GameObject* hidden = std::string(c.object) == "KvrCupTimerange" ? row.Object() : label.Object();
        // Hiding here means an x scale of 0, not an inactive object: "5000" expects 1, while the
        // single character "5" and the empty text expect 0.
        EXPECT_EQ(hidden->transform.LocalScale().x, c.shown ? 1 : 0);
        if (c.shown) {
            EXPECT_EQ(label.Get<Text>()->GetText(), c.shown);
        }
        // The old canvas has to be gone before the next pass creates objects under the same names.
        Destroy(canvas.Object());
        engine->RunFrame();
    }
}

TEST_F(CupLabelsTest, TheWorldCupCountIsWrittenAtStartAndOnEveryRefresh) {
    for (const bool dark : {false, true}) {
        Store::Current().SetInt("DARKMODE_ON", dark ? 1 : 0);
        Store::Current().SetInt(WorldCupValueManager::CountKey, 41);
        UiNode canvas = UiNode::Canvas("Canvas");
        UiNode label = canvas.Label("WCPlayers", "", 38);
        // The component sits on a node of its own and is handed no label, yet its text appears in
        // "WCPlayers"; the label therefore has to exist under that name before the frame runs.
        auto* count = canvas.Node("Count").Object()->AddComponent<WorldCupValueManager>();
        engine->RunFrame();
        EXPECT_EQ(label.Get<Text>()->GetText(), "<sprite=3><space=5>41");
        EXPECT_EQ(label.Get<Text>()->Color(), ColorsLibrary::FromPacked(ThemeController::GetTextColor()));
        Store::Current().SetInt(WorldCupValueManager::CountKey, 42);
        // No frame runs between this call and the check, so the refresh must write 42 into the
        // label by itself, at once.
        count->RefreshText();
        EXPECT_EQ(label.Get<Text>()->GetText(), "<sprite=3><space=5>42");
        Destroy(canvas.Object());
        engine->RunFrame();
    }
}

TEST_F(CupLabelsTest, TheResultsTabsStoreTheirTabStartFromTheFirstPageAndFetchOnATap) {
    std::vector<bool> fetches;
    // The lambda holds a reference to the local vector, so the hook has to be reset before the
    // test returns.
    ServiceHooks::Current().getKvrCupLeaderboardScores = [&](bool silent) { fetches.push_back(silent); };
    // Tab 1 is stored before the bar is built, so that opening it cannot be mistaken for a default
    // of 0.
    SectionPickerManager::SetPickerViewOpened(SectionPickerType::TC_RESULTS, 1);
    UiNode canvas = UiNode::Canvas("CanvasX");
    UiNode bar = canvas.Node("SectionPicker");
    for (int i = 0; i < 2; ++i) bar.Button("Tab" + std::to_string(i), "");
    auto* tabs = bar.Object()->AddComponent<SectionPickerManager>();
    bar.Object()->AddComponent<KvrCupSectionPicker>();
    engine->RunFrames(2);
    // Nothing in the test sets picker_type, so this value comes from the components added to the
    // bar.
    EXPECT_EQ(tabs->picker_type, SectionPickerType::TC_RESULTS);
    EXPECT_EQ(tabs->OpenedSection(), 1);
    EXPECT_TRUE(fetches.empty()) << "the stored tab opens without asking";
    // A page other than 0 makes the reset by the tab switch visible.
    TCInfoManager::page = 4;
    tabs->OpenSection(0, true);
    EXPECT_EQ(TCInfoManager::page, 0);
    EXPECT_EQ(ResultManager::view_type, ResultManager::ResultsViewType::COMPETITION);
    EXPECT_EQ(fetches, std::vector<bool>{false});
    EXPECT_EQ(SectionPickerManager::StoredSection(SectionPickerType::TC_RESULTS, 2), 0);
    ServiceHooks::Reset();
}

}  // namespace
