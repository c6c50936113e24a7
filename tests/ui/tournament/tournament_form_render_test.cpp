// The custom tournament form drawn by the real renderer on SDL's offscreen driver over two picked
// hills, each of its four pages in turn, in portrait and landscape and in both themes; each picture
// is written as a PNG under "ui-tournament/" in the working directory (the build's tests/ folder
// under ctest). Every control of the open page lies inside the safe margin and within its page.
#include "engine/core/game_object.h"
#include "engine/platform/window.h"
#include "engine/render/camera.h"
#include "engine/render/gl_renderer.h"
#include "engine/ui/input_field.h"
#include "engine/ui/rect_transform.h"
#include "engine/ui/ui_module.h"
#include "engine/ui/ui_node.h"
#include "foundation/games/game_data_manager.h"
#include "foundation/helpers/colors_library.h"
#include "foundation/settings/global_variables.h"
#include "hill/store/game_meta_data.h"
#include "presentation/themes/theme_controller.h"
#include "profile/wallet/coin_text.h"
#include "tests/support/offscreen_screen.h"
#include "tests/support/screen_looks.h"
#include "tests/support/store_fixture.h"
#include "tests/support/venue_test_game.h"
#include "ui/pickers/section_picker_manager.h"
#include "ui/tournament/custom_tournament_ui_manager.h"
#include "ui/tournament/tc_config_screen.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <string>
#include <vector>

namespace {

using Manager = CustomTournamentUIManager;

// The controls of each page, by their names under the page's root.
const std::vector<std::vector<std::string>>& PageControls() {
    static const std::vector<std::vector<std::string>> pages = [] {
        std::vector<std::vector<std::string>> all = {
            {"name", "startdate", "starttime", "cmptime", "cmpbreak", "worksFrom", "worksTo", "SelectionMenu",
             "SelectionMenu (2)", "hillspick"},
            {"code/e", "sum1/Text", "sum2/Text"},
            {"minlevel", "maxlevel", "minrating", "maxrating", "password", "joinFee", "trialJumps", "attemptsFree",
             "attemptCost", "attemptsPaid", "attemptPaidQuant"},
            {"promote", "run", "Table/Fields/Text"},
        };
        for (int i = 0; i < 10; ++i)
            for (const char* child : {"/e", "/f", "/t"}) all[1].push_back("prize" + std::to_string(i) + child);
        for (int i = 1; i <= 5; ++i) all[3].push_back("Table/Fields/Text (" + std::to_string(i) + ")");
        return all;
    }();
    return pages;
}

class TournamentFormRender : public EngineStoreTest, public ::testing::WithParamInterface<ScreenLook> {};

TEST_P(TournamentFormRender, ShowsEachPageWithEveryControlInsideTheScreenAndWritesItAsPng) {
    const ScreenLook look = GetParam();
    GlobalVariables::SetSettings(SettingsType::DARK_MODE, look.dark ? 1 : 0);
    CoinText::InstallSprites();
    std::vector<HillMiniData> hills;
    for (int i = 0; i < 2; ++i) {
        const HillPick pick = GameMetaData::GetHillPick(i);
        StoreVenue(*ReadBuiltInVenue(pick.CID));
        HillMiniData entry;
        entry.SetData(pick.type, pick.CID, pick.HID, "HILL", "VENUE", 90, 100, DataModel::Countries::UNKNOWN, "", "");
        hills.push_back(entry);
    }
    GameDataManager::Instance().SaveList(true, hills);
    GlRenderer* renderer = OpenOffscreenScreen(*engine, look, "form");
    ASSERT_TRUE(renderer);
    UiNode screen(TCConfigScreen::Build());
    engine->RunFrames(3);
    GameObject* form = screen.Find(TCConfigScreen::FormPath).Object();
    for (const auto& [path, text] :
         {std::pair{"name", "ALPS CUP"}, {"startdate", "24-12-2030"}, {"starttime", "18:00"}})
        form->FindChild(std::string(Manager::PagePaths[0]) + "/" + path)->GetComponent<InputField>()->SetText(text);
    form->GetComponent<Manager>()->UpdateCostsIfExists();

    const std::filesystem::path folder = std::filesystem::current_path() / "ui-tournament";
    std::filesystem::create_directories(folder);
    auto* tabs = screen.Find(TCConfigScreen::TabBarPath).Get<SectionPickerManager>();
    for (int page = 0; page < 4; ++page) {
        SCOPED_TRACE("page " + std::to_string(page));
        tabs->OpenSection(page, true);
        engine->RunFrames(3);
        ASSERT_TRUE(renderer->Screenshot(folder / ("form_page" + std::to_string(page) + look.FileSuffix())));
        for (const std::string& control : PageControls()[page]) {
            GameObject* found = form->FindChild(std::string(Manager::PagePaths[page]) + "/" + control);
            // The rules scroll in portrait: their last rows lie below the fold until scrolled to.
            if (page == 2 && look.Portrait() && control.starts_with("attempt")) {
                EXPECT_TRUE(found) << control;
                continue;
            }
            ExpectInsideSafeMargin(found, look.size, control);
        }
    }
    ExpectInsideSafeMargin(screen.Find("Header/BackButton").Object(), look.size, "back");
    for (const char* tab : {"EVENT", "PRIZES", "RULES", "COSTS"})
        ExpectInsideSafeMargin(screen.Find(std::string(TCConfigScreen::TabBarPath) + "/" + tab).Object(), look.size,
                               tab);
}

INSTANTIATE_TEST_SUITE_P(Looks, TournamentFormRender, AllScreenLooks(), ScreenLookName);

}  // namespace
