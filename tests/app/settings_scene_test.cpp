// The settings screen in the real game, reached and played by injected touches only (the home
// menu's title drifting through readable colours on the way): the header's settings button opens
// it, its switches turn the music off, the theme over and the frame-rate line on, the back button
// goes home (drawn in the new theme), and a tournament's play scene keeps the music silent and
// shows the frame rate; after a restart the screen shows what was set. The erase button at the end
// of the last section asks for its word and then empties this device's store and closes the game.
#include "app/game_app.h"
#include "engine/audio/audio_source.h"
#include "engine/core/scene_manager.h"
#include "engine/ui/text.h"
#include "engine/ui/ui_image.h"
#include "foundation/helpers/colors_library.h"
#include "foundation/helpers/common_functions.h"
#include "foundation/scenes/scenes_numeration.h"
#include "foundation/settings/global_variables.h"
#include "presentation/graphics/fps_controller.h"
#include "presentation/themes/color_lerp.h"
#include "presentation/themes/theme_controller.h"
#include "tests/support/game_run_fixture.h"
#include "tests/support/touch_steps.h"
#include "ui/dialogs/dialog_manager.h"
#include "ui/home/home_menu.h"
#include "ui/navigation/button_listener.h"
#include "ui/settings/settings_templates.h"

#include <gtest/gtest.h>

#include <optional>
#include <string>
#include <vector>

namespace {

using N = ScenesNumeration;

bool In(int scene, const char* canvas) {
    return SceneManager::GetActiveScene().BuildIndex() == scene && GameObject::Find(canvas);
}

TouchStep TapNamed(std::string path) {
    return TapAt([path] { return CentreOf(GameObject::Find(path)); });
}

// Home and settings both settle for a second before the next tap, past the fader.
TouchStep Settled(int scene, const char* canvas) {
    auto frames = std::make_shared<int>(0);
    return [scene, canvas, frames](int) { return In(scene, canvas) && ++*frames > 60; };
}

float MusicVolume() {
    GameObject* music = GameObject::Find("GameMusic");
    auto* source = music ? music->GetComponentInChildren<AudioSource>(true) : nullptr;
    return source ? source->Volume() : -1;
}

std::string SwitchShows(const std::string& title) {
    GameObject* value = GameObject::Find(title + "_SWITCH");
    value = value ? value->FindChild("Value") : nullptr;
    return value ? value->GetComponent<Text>()->GetText() : "";
}

glm::vec4 LabelColour(const std::string& path) {
    GameObject* label = GameObject::Find(path);
    return label ? label->GetComponent<Text>()->Color() : glm::vec4(-1);
}

glm::vec4 BackgroundOf(const char* canvas) {
    GameObject* background = GameObject::Find(canvas);
    background = background ? background->FindChild("Background") : nullptr;
    return background ? background->GetComponent<UiImage>()->Color() : glm::vec4(-1);
}

class SettingsSceneTest : public InstalledGameTest {
protected:
    void SetUp() override {
        InstalledGameTest::SetUp();
        options.frames = 60 * 60;
    }
    // Plays the script, then one more frame for `check` once it is done.
    void Play(std::deque<TouchStep> steps, const std::function<void()>& afterLastStep = {}) {
        TouchScript script(std::move(steps));
        bool checked = false;
        RunGame(options, [&] {
            if (script.Frame()) return true;
            if (afterLastStep && !checked) afterLastStep();
            checked = true;
            return false;
        });
        EXPECT_TRUE(checked) << "the frames ran out before the script ended";
    }
};

TEST_F(SettingsSceneTest, ChangedSettingsApplyAtOnceReachThePlaySceneAndSurviveARestart) {
    const std::string header = std::string(HomeMenu::CanvasName) + "/Menu/Header/";
    const std::string tournament = std::string(HomeMenu::CanvasName) + "/" + HomeMenu::PlayPagerPath +
                                   "/Viewport/Content/" + HomeMenu::PlayCards[1] + "/StartGame";
    float homeVolume = -1, settingsVolume = -1, playVolume = -1;
    glm::vec4 settingsBackground{-1}, homeBackground{-1};
    bool darkBefore = false;
    std::vector<glm::vec4> titleColours;
    std::optional<bool> frameRateShown;
    Play({
        Settled(N::HomeScene, HomeMenu::CanvasName),
        WaitFor([&] { return (homeVolume = MusicVolume()) > 0; }),
        // The title drifts through its colours, each readable on the menu's backdrop.
        // Two neighbouring colours of the palette can be made alike by the readability rule, so
        // the title is watched over a few blends, drawn from a fixed seed after the first.
        [&](int frame) {
            if (frame == 0) CommonFunctions::SeedRandom(5);
            titleColours.push_back(LabelColour(std::string(HomeMenu::CanvasName) + "/TitleBlock/Title"));
            return frame >= 200;
        },
        TapNamed(header + "Settings"),
        Settled(N::SettingsScene, SettingsTemplates::CanvasName),
        TapNamed("MUSIC_SWITCH"),
        WaitFor([&] {
            darkBefore = GlobalVariables::GetSettings(SettingsType::DARK_MODE) == 1;
            return true;
        }),
        TapNamed("DARK MODE_SWITCH"),
        // The frame-rate line's switch is near the end of the advanced rows: the finger pushes the
        // list up twice to reach it.
        TapNamed(std::string(SettingsTemplates::CanvasName) + "/" + SettingsTemplates::TabBarPath + "/ADVANCED"),
        DragBetween({540, 700}, {540, 1500}),
        DragBetween({540, 700}, {540, 1500}),
        TapNamed("FPS SHOW_SWITCH"),
        WaitFor([&] {
            settingsVolume = MusicVolume();
            settingsBackground = BackgroundOf(SettingsTemplates::CanvasName);
            return true;
        }),
        TapNamed(std::string(SettingsTemplates::CanvasName) + "/" + SettingsTemplates::BackPath),
        Settled(N::HomeScene, HomeMenu::CanvasName),
        WaitFor([&] {
            homeBackground = BackgroundOf(HomeMenu::CanvasName);
            return true;
        }),
        TapNamed(tournament),
        WaitFor([] { return SceneManager::GetActiveScene().BuildIndex() == N::PlayScene; }),
        [&](int frame) {
            playVolume = MusicVolume();
            if (auto* meter = GameObject::FindObjectOfType<FPSController>()) frameRateShown = meter->FPS_SHOW;
            return frame >= 120;
        },
    });
    // The switch turned the theme the other way.
    const glm::vec4 now = ColorsLibrary::FromPacked(darkBefore ? ThemeController::white : ThemeController::black);
    const glm::vec4 before = ColorsLibrary::FromPacked(darkBefore ? ThemeController::black : ThemeController::white);
    ASSERT_FALSE(titleColours.empty());
    EXPECT_NE(titleColours.front(), titleColours.back());
    for (const glm::vec4& colour : titleColours) EXPECT_GE(ColorLerp::Contrast(colour, before), 4.5f);
    EXPECT_GT(homeVolume, 0);
    EXPECT_EQ(settingsVolume, 0);
    EXPECT_EQ(settingsBackground, now);
    EXPECT_EQ(homeBackground, now);
    EXPECT_EQ(playVolume, 0);
    EXPECT_EQ(frameRateShown, std::optional<bool>(true));

    // A second start of the same installation.
    ResetProcessState();
    std::string music, dark;
    Play({Settled(N::HomeScene, HomeMenu::CanvasName), TapNamed(header + "Settings"),
          Settled(N::SettingsScene, SettingsTemplates::CanvasName)},
         [&] {
             music = SwitchShows("MUSIC");
             dark = SwitchShows("DARK MODE");
         });
    EXPECT_EQ(music, "OFF");
    EXPECT_EQ(dark, darkBefore ? "OFF" : "ON");
}

TEST_F(SettingsSceneTest, TheEraseButtonAsksForTheWordThenErasesThisDeviceAndCloses) {
    const std::string settings = std::string(SettingsTemplates::CanvasName) + "/";
    std::string question;
    bool confirmed = false;
    int framesAfterConfirm = 0;
    const auto dialogPart = [](const char* part) {
        DialogManager* dialogs = DialogManager::Find();
        GameObject* dialog = dialogs ? dialogs->pendingDialog.Get() : nullptr;
        return dialog ? dialog->FindChild(std::string("DialogPanel/InputDialog/Objects/") + part) : nullptr;
    };
    TouchScript script({
        Settled(N::HomeScene, HomeMenu::CanvasName),
        TapNamed(std::string(HomeMenu::CanvasName) + "/Menu/Header/Settings"),
        Settled(N::SettingsScene, SettingsTemplates::CanvasName),
        TapNamed(settings + SettingsTemplates::TabBarPath + "/MORE"),
        DragBetween({540, 700}, {540, 1500}),
        TapNamed("DeleteAccount"),
        WaitFor([&] {
            GameObject* desc = dialogPart("Desc");
            if (desc) question = desc->GetComponent<Text>()->GetText();
            return desc != nullptr;
        }),
        TapAt([&] { return CentreOf(dialogPart("Input")); }),
        [](int) {
            Input::InjectText(ButtonListener::DeleteAccountWord);
            return true;
        },
        TapAt([&] { return CentreOf(dialogPart("ButtonConfirm")); }, 1),
        WaitFor([&] { return confirmed = true; }),
    });
    RunGame(options, [&] {
        if (confirmed) ++framesAfterConfirm;
        script.Frame();
        return framesAfterConfirm < 120;
    });
    EXPECT_EQ(question, ButtonListener::DeleteAccountText);
    EXPECT_TRUE(confirmed);
    EXPECT_LT(framesAfterConfirm, 120) << "the game did not close";
    ResetProcessState();
    std::unique_ptr<Store> store = Store::Open(folder);
    EXPECT_EQ(store->GetInt("AfterFirstRun"), 0);
}

}  // namespace
