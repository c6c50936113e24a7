// The competitors screen drawn by the real renderer on SDL's offscreen driver, in portrait and
// landscape and in both themes: the lists page, the players page of the built-in list, the
// list-name window and the list template picker over the screen. Each picture is written as a PNG
// under "ui-competitors/" in the working directory (the build's tests/ folder under ctest).
#include "competition/lists/competitor_lists.h"
#include "engine/core/resources.h"
#include "engine/core/templates.h"
#include "engine/render/gl_renderer.h"
#include "engine/ui/rect_transform.h"
#include "foundation/player/flags_loader.h"
#include "foundation/settings/global_variables.h"
#include "tests/support/offscreen_screen.h"
#include "tests/support/screen_looks.h"
#include "tests/support/store_fixture.h"
#include "ui/competitors/competitors_screen.h"
#include "ui/competitors/functions_testing.h"
#include "ui/windows/custom_window_template.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <string>

namespace {

class CompetitorsScreenRender : public EngineStoreTest, public ::testing::WithParamInterface<ScreenLook> {
protected:
    void SetUp() override {
        EngineStoreTest::SetUp();
        look = GetParam();
        GlobalVariables::SetSettings(SettingsType::DARK_MODE, look.dark ? 1 : 0);
        renderer = OpenOffscreenScreen(*engine, look, "competitors");
        ASSERT_NE(renderer, nullptr);
        FlagsLoader::Load();
        RegisterWindowTemplates();
        CompetitorsScreen::RegisterTemplates();
        // The built-in list, and two lists of the player's own, the first of them chosen.
        std::optional<SkiJumpersList> builtIn =
            SkiJumpersList::FromJsonText(*Resources::ReadText("ListPlayers/default"));
        ASSERT_TRUE(builtIn);
        CompetitorsListManager::CreateNewCLIST();
        builtIn->StoreMeAs(0);
        for (const char* name : {"NORDIC FRIENDS", "SUMMER GRAND PRIX"}) {
            SkiJumpersList own = *builtIn;
            own.name = name;
            own.SJP_list.resize(6);
            CompetitorsListManager::SetCLISTSelected(own.StoreMe(), std::string(name) == "NORDIC FRIENDS");
        }
        folder = std::filesystem::current_path() / "ui-competitors";
        std::filesystem::create_directories(folder);
    }
    void Picture(const std::string& kind) {
        engine->RunFrames(3);
        ASSERT_TRUE(renderer->Screenshot(folder / (kind + look.FileSuffix())));
    }
    // The part lies on the screen, left and right.
    void ExpectOnScreen(GameObject* part, const char* what) {
        ASSERT_NE(part, nullptr) << what;
        const auto corners = part->GetComponent<RectTransform>()->GetWorldCorners();
        EXPECT_GE(corners[0].x, 0) << what;
        EXPECT_LE(corners[2].x, look.size.x) << what;
        EXPECT_GE(corners[0].y, 0) << what;
        EXPECT_LE(corners[2].y, look.size.y) << what;
    }

    ScreenLook look;
    GlRenderer* renderer = nullptr;
    std::filesystem::path folder;
};

TEST_P(CompetitorsScreenRender, BothPagesTheNameWindowAndThePicker) {
    GameObject* screen = CompetitorsScreen::Build();
    Picture("lists");
    ExpectOnScreen(screen->FindChild("Body/Sections/Lists/AddListButton"), "add list");

    FunctionsTesting::OpenListPass(1, true);
    Picture("players");
    for (const char* part : {"BackToListsButton", "Title", "AddPlayerButton", "LoadListTemplateButton"})
        ExpectOnScreen(screen->FindChild(std::string("Body/Sections/Players/") + part), part);

    FunctionsTesting::EditListName(1);
    Picture("list_name");

    GameObject::Find("CustomWindowEmpty(Clone)")->SetActive(false);
    FunctionsTesting::OpenPickerForLoadTemplate(CompetitorsGridType::PICKER_LIST);
    Picture("picker");
}

INSTANTIATE_TEST_SUITE_P(Looks, CompetitorsScreenRender, AllScreenLooks(), ScreenLookName);

}  // namespace
