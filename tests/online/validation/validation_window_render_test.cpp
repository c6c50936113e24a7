// The validation window drawn by the real renderer on SDL's offscreen driver for every outcome
// screen and for the connecting dots, in portrait and landscape and in both themes; each picture
// is written as a PNG under "online-validation/" in the working directory (the build's tests/
// folder under ctest). What a player reads or taps stays inside the safe margin, the buttons keep
// clear of each other and of the texts, and each text fits its place.
#include "app/scenes/scene_builders.h"
#include "engine/core/game_object.h"
#include "engine/core/templates.h"
#include "engine/ui/canvas.h"
#include "engine/ui/rect_transform.h"
#include "engine/ui/text.h"
#include "foundation/settings/global_variables.h"
#include "online/validation/validation_manager.h"
#include "tests/support/offscreen_screen.h"
#include "tests/support/screen_looks.h"
#include "tests/support/store_fixture.h"

#include <gtest/gtest.h>

#include <array>
#include <filesystem>
#include <string>
#include <vector>

namespace {

using E = ValidationManager::ERROR;

// An upright rectangle in world coordinates. The comparisons are strict, so boxes that merely
// touch, such as 0 to 10 and 10 to 20 on one axis, do not overlap.
struct Box {
    glm::vec2 low;
    glm::vec2 high;
    bool Overlaps(const Box& other) const {
        return low.x < other.high.x && other.low.x < high.x && low.y < other.high.y && other.low.y < high.y;
    }
};

// Corners 0 and 2 lie opposite each other and serve as the lowest and highest point, which holds
// as long as the part is neither rotated nor mirrored.
Box BoxOf(const GameObject* part) {
    const auto corners = part->GetComponent<RectTransform>()->GetWorldCorners();
    return {glm::vec2(corners[0]), glm::vec2(corners[2])};
}

// Parts are hidden by scaling them to zero, not only by deactivating them, so the horizontal scale
// is what counts. A part that was not found counts as hidden.
bool Shown(const GameObject* part) { return part && part->transform.LocalScale().x > 0; }

std::string Lower(std::string name) {
    // std::tolower is undefined for negative values, hence the cast to unsigned char first.
    for (char& c : name) c = static_cast<char>(std::tolower(static_cast<unsigned char>(c)));
    return name;
}

// The persistent canvas as the start-up's loader makes it, named without its copy's suffix.
GameObject* ValidationCanvas() {
    // The templates must be registered before the canvas can be instantiated from one of them. The
    // same call provides the window's own template, so the tests here need no separate
    // registration before Create.
    RegisterPersistentTemplates();
    GameObject* canvas = Templates::Instantiate("Required/CanvasValidation");
    canvas->SetName(ValidationManager::CanvasName);
    return canvas;
}

using ValidationCanvasTest = EngineStoreTest;

TEST_F(ValidationCanvasTest, IsDrawnAboveTheDialogs) {
    const Canvas* validation = ValidationCanvas()->GetComponent<Canvas>();
    const Canvas* dialogs = Templates::Instantiate("Prefabs/CanvasDialog")->GetComponent<Canvas>();
    ASSERT_TRUE(validation && dialogs);
    // The order must be strictly greater: equal values would not settle which canvas is on top.
    EXPECT_GT(validation->sortingOrder, dialogs->sortingOrder);
    EXPECT_NE(ValidationManager::Create(), nullptr) << "the window's template is registered with it";
}

class ValidationWindowRender : public EngineStoreTest, public ::testing::WithParamInterface<ScreenLook> {
protected:
    // Call this only after some frames have run with the window open, as it reads positions and
    // text heights as they are now. Apart from the parts it looks up, it checks with EXPECT, so
    // one run reports each misplaced part of a screen, with `what` naming the screen.
    void ExpectLaidOut(ValidationManager& window, const std::string& what) {
        GameObject& root = window.GetGameObject();
        std::vector<GameObject*> buttons;
        // Which buttons show depends on the outcome, so hidden ones are left out of all the checks
        // below. There is no Button5 among the names.
        for (const char* name : {"Button1", "Button2", "Button3", "Button4", "Button6"})
            if (GameObject* button = root.FindChild(std::string("Holder/") + name); Shown(button)) {
                ExpectInsideSafeMargin(button, GetParam().size, what + " " + name);
                buttons.push_back(button);
            }
        // Each pair is compared once: with three buttons shown, 0-1, 0-2 and 1-2.
        for (size_t i = 0; i < buttons.size(); ++i)
            for (size_t j = i + 1; j < buttons.size(); ++j)
                EXPECT_FALSE(BoxOf(buttons[i]).Overlaps(BoxOf(buttons[j])))
                    << what << ": " << buttons[i]->Name() << " and " << buttons[j]->Name();
        GameObject* description = root.FindChild("Holder/Visuals/Logo/Description");
        for (const char* text : {"Holder/Visuals/Logo/Text", "Holder/Visuals/Logo/Description"}) {
            GameObject* label = root.FindChild(text);
            ExpectInsideSafeMargin(label, GetParam().size, what + " " + text);
            const Text* written = label->GetComponent<Text>();
            // The height the text needs for its present content must not exceed the height of its
            // rectangle; a longer wording that wraps onto one more line fails here.
            EXPECT_LE(written->PreferredHeight(), label->GetComponent<RectTransform>()->SizeDelta().y)
                << what << " " << text;
        }
        ExpectInsideSafeMargin(root.FindChild("Holder/Visuals/Logo"), GetParam().size, what + " logo");
        for (GameObject* button : buttons)
            EXPECT_FALSE(BoxOf(button).Overlaps(BoxOf(description))) << what << ": " << button->Name();
    }
};

TEST_P(ValidationWindowRender, DrawsEveryOutcomeInsideTheScreenAndWritesItAsPng) {
    const ScreenLook look = GetParam();
    // The theme is set before the canvas and the windows are made, so that they are built under
    // it.
    GlobalVariables::SetSettings(SettingsType::DARK_MODE, look.dark ? 1 : 0);
    GlRenderer* renderer = OpenOffscreenScreen(*engine, look, "validation");
    ASSERT_NE(renderer, nullptr);
    ValidationCanvas();
    const std::filesystem::path folder = std::filesystem::current_path() / "online-validation";
    std::filesystem::create_directories(folder);

    std::vector<int> outcomes;
    // The loop runs over the numbers 1 to 14 and leaves out PASSED, which has no error screen. An
    // outcome added after VERIFICATION_ERROR_INIT_KEY would not be drawn until this upper end is
    // moved.
    for (int er = E::NO_CONNECTION; er <= E::VERIFICATION_ERROR_INIT_KEY; ++er)
        if (er != E::PASSED) outcomes.push_back(er);
    for (int er : outcomes) {
        ValidationManager* window = ValidationManager::Create();
        ASSERT_NE(window, nullptr);
        window->OpenAtError(er);
        // A few frames let the opened screen settle before it is captured and measured.
        engine->RunFrames(3);
        const std::string name = Lower(ValidationManager::ErrorName(er));
        ASSERT_TRUE(renderer->Screenshot(folder / (name + look.FileSuffix()))) << name;
        ExpectLaidOut(*window, name);
        if (er == E::SERVER_DOES_NOT_RESPOND) {
            // Its retry, with no server to reach: the dots run over the window's background.
            window->Retry();
            // The retry has left the error screen, so only the connecting text is checked from
            // here on, and ExpectLaidOut has to come before it.
            engine->RunFrames(20);
            ASSERT_TRUE(renderer->Screenshot(folder / ("connecting" + look.FileSuffix())));
            ExpectInsideSafeMargin(window->GetGameObject().FindChild("Holder/Animation/Anim/Text"), look.size,
                                   "connecting");
        }
        // The window is destroyed and a frame run before the next outcome's window is made, so
        // that no picture shows two of them.
        Destroy(&window->GetGameObject());
        engine->RunFrame();
    }
}

INSTANTIATE_TEST_SUITE_P(Looks, ValidationWindowRender, AllScreenLooks(), ScreenLookName);

// A 4:3 tablet held upright and a 20:9 phone on its side, with the fullest screen of all.
class ValidationWindowShapes : public ValidationWindowRender {};

// A suite of its own lets these two sizes be instantiated apart from AllScreenLooks. It inherits
// the layout checks, but not the test that draws every outcome, because a TEST_P belongs to the
// suite it names.
TEST_P(ValidationWindowShapes, KeepTheFullestScreenInsideTheirMargins) {
    const ScreenLook look = GetParam();
    GlobalVariables::SetSettings(SettingsType::DARK_MODE, look.dark ? 1 : 0);
    GlRenderer* renderer = OpenOffscreenScreen(*engine, look, "validation");
    ASSERT_NE(renderer, nullptr);
    ValidationCanvas();
    ValidationManager* window = ValidationManager::Create();
    window->OpenAtError(E::SERVER_DOES_NOT_RESPOND);
    engine->RunFrames(3);
    const std::filesystem::path folder = std::filesystem::current_path() / "online-validation";
    std::filesystem::create_directories(folder);
    // The size is part of the file name, as in "server_does_not_respond_1536x2048.png", so the two
    // shapes do not overwrite each other.
    ASSERT_TRUE(renderer->Screenshot(folder / ("server_does_not_respond_" + std::to_string(look.size.x) + "x" +
                                               std::to_string(look.size.y) + ".png")));
    ExpectLaidOut(*window, "server_does_not_respond");
}

INSTANTIATE_TEST_SUITE_P(Shapes, ValidationWindowShapes,
                         ::testing::Values(ScreenLook{{1536, 2048}, false}, ScreenLook{{2400, 1080}, true}),
                         [](const auto& test) {
                             // The size makes a valid test name, "1536x2048" or "2400x1080", as
                             // GoogleTest accepts only letters, digits and underscores there.
                             return std::to_string(test.param.size.x) + "x" + std::to_string(test.param.size.y);
                         });

}  // namespace
