// The profile window over the home menu, drawn by the real renderer on SDL's offscreen driver:
// each of its sections for a player's profile and the skill sliders of a computer competitor's,
// in portrait and landscape and in both themes. The pictures go under "profile-screens/" in the
// working directory (the build's tests/ folder under ctest).
#include "engine/core/templates.h"
#include "engine/render/gl_renderer.h"
#include "engine/ui/rect_transform.h"
#include "foundation/player/player_properties.h"
#include "foundation/player/profile_loaded.h"
#include "foundation/settings/global_variables.h"
#include "profile/screen/profile_screen_template.h"
#include "profile/screen/profile_section_picker.h"
#include "profile/wallet/coin_text.h"
#include "tests/support/offscreen_screen.h"
#include "tests/support/screen_looks.h"
#include "tests/support/store_fixture.h"
#include "ui/home/home_menu.h"
#include "ui/windows/custom_window_empty_manager.h"
#include "ui/windows/custom_window_template.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <string>

namespace {

using Sections = ProfileSectionPicker::ProfileSections;

// Opens the profile window over a home menu and takes a picture per section for each screen look.
// SetUp prepares everything the window reads: theme, sprites, window templates, wallet, owned
// levels and a stored player profile, with the home menu built last. The tests then open the
// window in two ways, as the player's own profile or as a view of a given one, and find the
// section picker in the open window. Pictures are named after the section and the look.
class ProfileScreenRender : public EngineStoreTest, public ::testing::WithParamInterface<ScreenLook> {
protected:
    void SetUp() override {
        EngineStoreTest::SetUp();
        look = GetParam();
        GlobalVariables::SetSettings(SettingsType::DARK_MODE, look.dark ? 1 : 0);
        // The coin before the wallet's amount, as the game's scene registration installs it.
        CoinText::InstallSprites();
        renderer = OpenOffscreenScreen(*engine, look, "profile");
        // A failed assertion in SetUp keeps the test body from running, so the tests can use the
        // renderer without checking it again.
        ASSERT_NE(renderer, nullptr);
        RegisterWindowTemplates();
        ProfileScreenTemplate::Register();
        folder = std::filesystem::current_path() / "profile-screens";
        std::filesystem::create_directories(folder);
        PlayerProperties::SetCoins(12480);
        PlayerProperties::SetPlayerLevelPrefs(Level::SKIS, 2);
        PlayerProperties::SetPlayerLevelPrefs(Level::SUIT, 1);
        PlayerProperties::SetPlayerLevelPrefs(Level::STABILITY, 1);
        ProfileLoaded::CheckAndLoadDefaultProfile();
        // This is a reference, so the edits below change the loaded profile itself, and
        // SaveSkiJumperDefault then stores them. The default profile has to be loaded before this
        // line.
        SkiJumperProfile& own = ProfileLoaded::Get();
        own.MSP.name = "ADA NORDSTROM";
        own.MSP.nation = DataModel::Countries::NORWAY;
        // The profile uses skis at level 1 while level 2 is owned, so that row is drawn below its
        // owned level; the suit uses the one level it owns.
        own.playerProps = PlayerSkillsProperties(1, 1, 0, 0);
        own.flightProps->param_handsStability = 2;
        ProfileLoaded::SaveSkiJumperDefault();
        HomeMenu::Build();
    }
    std::filesystem::path File(const std::string& kind) const { return folder / (kind + look.FileSuffix()); }
    // Searches again on each call, because the picker exists only once a window has been opened.
    // The tests check the result for null after opening one.
    ProfileSectionPicker* Picker() const { return GameObject::FindObjectOfType<ProfileSectionPicker>(); }

    ScreenLook look;
    GlRenderer* renderer = nullptr;
    std::filesystem::path folder;
};

TEST_P(ProfileScreenRender, EverySectionOfThePlayersProfile) {
    ASSERT_NE(CustomWindowEmptyManager::OpenOwnProfile(), nullptr);
    engine->RunFrames(3);
    ASSERT_NE(Picker(), nullptr);
    // Pairs a section with the word used in its picture's name, which need not match: SKIN is
    // saved as "profile_outfit" plus the look's suffix.
    const std::pair<Sections, const char*> sections[] = {{Sections::SKILLS, "skills"},
                                                         {Sections::SKIN, "outfit"},
                                                         {Sections::SILHOUETTE, "flight"},
                                                         {Sections::POSTURE, "body"},
                                                         {Sections::ID, "id"}};
    for (const auto& [section, name] : sections) {
        Picker()->OpenSection(section);
        // Past the tabs' colour fade.
        engine->RunFrames(12);
        ASSERT_TRUE(renderer->Screenshot(File(std::string("profile_") + name))) << name;
    }
}

TEST_P(ProfileScreenRender, AComputerCompetitorsSkills) {
    SkiJumperProfile rival(3, 4, true);
    rival.MSP.name = "KAI LEHTO";
    rival.MSP.nation = DataModel::Countries::FINLAND;
    rival.MSP.player_type = MiscSettingsProperties::PlayerTypeEnum::CPU;
    // Two unequal values, 0.82 and 0.35, put their sliders at clearly different positions in the
    // picture.
    rival.cpuProps->form1 = 0.82f;
    rival.cpuProps->stability2 = 0.35f;
    // OpenOwnProfile takes no profile, so the window is created from its template here and handed
    // the rival. This needs the templates registered in SetUp.
    GameObject* root = Templates::Instantiate(CustomWindowEmptyManager::TemplatePath);
    root->GetComponentInChildren<CustomWindowEmptyManager>(true)->OpenProfileView(rival, true);
    engine->RunFrames(3);
    ASSERT_NE(Picker(), nullptr);
    // The test never chooses a section: the CPU player type alone must lead the window to the
    // computer's skills.
    EXPECT_EQ(Picker()->OpenedSection(), Sections::SKILLS_CPU);
    ASSERT_TRUE(renderer->Screenshot(File("profile_cpu_skills")));
}

INSTANTIATE_TEST_SUITE_P(Looks, ProfileScreenRender, AllScreenLooks(), ScreenLookName);

}  // namespace
