// The fade into a training jump from the hill grid, reached by taps, with the loading card coming up
// under it: the cover's own texts (the hill's name, its size and K point) rise with the cover, and
// whenever the card shows through the lifting cover they are gone, so that they never lie over the
// card's own name and size. Each frame of the lift is drawn as
// "loading-card-fade/lift_<frame>_<look>.png" under the build's tests/ folder, in portrait light
// and landscape dark.
#include "engine/core/game_object.h"
#include "engine/core/scene_manager.h"
#include "engine/render/renderer.h"
#include "engine/store/store.h"
#include "foundation/scenes/fader.h"
#include "foundation/scenes/scenes_numeration.h"
#include "foundation/settings/global_variables.h"
#include "hill/records/hill_pick.h"
#include "tests/support/game_run_fixture.h"
#include "tests/support/home_steps.h"
#include "tests/support/levels_steps.h"
#include "tests/support/screen_looks.h"
#include "ui/loading/fader_text.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <deque>
#include <filesystem>
#include <memory>
#include <string>

namespace {

constexpr const char* LoadingCard = "CanvasLoadingScreen";

bool InScene(int scene) { return SceneManager::GetActiveScene().BuildIndex() == scene; }

class LoadingCardFade : public InstalledGameTest, public ::testing::WithParamInterface<ScreenLook> {
protected:
    void SetUp() override {
        InstalledGameTest::SetUp();
        std::unique_ptr<Store> store = Store::Open(folder);
        store->SetInt(GlobalVariables::SettingKey(SettingsType::DARK_MODE), GetParam().dark ? 1 : 0);
        store->SetInt("SCREEN_ORIENTATION", GetParam().Portrait() ? 0 : 1);
        store->Save();
    }
};

TEST_P(LoadingCardFade, TheCoversTextsNeverLieOverTheCard) {
    const ScreenLook look = GetParam();
    const std::filesystem::path pictures = PicturesIn("loading-card-fade", "last" + look.FileSuffix());
    options.frames = 60 * 60;
    float highestText = 0;
    int framesUnderCover = 0, framesCardShows = 0, overlaps = 0, drawn = 0;
    std::deque<TouchStep> steps{TapTrainingCard()};
    for (TouchStep& step : PickHill(HillPick(DataModel::HillType::BUILT_IN, 0, 0))) steps.push_back(std::move(step));
    // Until the fader and its card are gone.
    steps.push_back(WaitFor([] { return InScene(ScenesNumeration::PlayScene) && !GameObject::Find("Fader"); }));
    TouchScript script(std::move(steps));
    int homeFrames = 0;
    RunGame(options, [&] {
        GameObject* faderObject = GameObject::Find("Fader");
        const Fader* fader = faderObject ? faderObject->GetComponent<Fader>() : nullptr;
        const FaderText* text = faderObject ? faderObject->GetComponent<FaderText>() : nullptr;
        if (fader && text) {
            highestText = std::max(highestText, text->alphaText);
            if (!GameObject::Find(LoadingCard)) {
                ++framesUnderCover;
            } else if (fader->alpha < 1) {
                ++framesCardShows;
                if (text->alphaText > 0) ++overlaps;
                if (fader->alpha > 0 && drawn < 6) {
                    const std::string file = "lift_" + std::to_string(drawn++) + look.FileSuffix();
                    EXPECT_TRUE(Renderer::Current()->Screenshot((pictures / file).string()));
                }
            }
        }
        if (homeFrames < 30) {
            if (InScene(ScenesNumeration::HomeScene) && HomeMenuNode().Valid()) ++homeFrames;
            return true;
        }
        return script.Frame();
    });
    EXPECT_EQ(script.Remaining(), 0u);
    EXPECT_GT(framesUnderCover, 0);
    EXPECT_FLOAT_EQ(highestText, 1) << "the texts rise with the cover";
    EXPECT_GT(framesCardShows, 0);
    EXPECT_GT(drawn, 0) << "no frame of the lift was drawn";
    EXPECT_EQ(overlaps, 0) << "of " << framesCardShows << " frames with the card showing";
}

INSTANTIATE_TEST_SUITE_P(Looks, LoadingCardFade,
                         ::testing::Values(ScreenLook{{1080, 1920}, false}, ScreenLook{{1920, 1080}, true}),
                         ScreenLookName);

}  // namespace
