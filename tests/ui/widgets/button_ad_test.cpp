// The rewarded-advert buttons: their offer by name and game, and the offline answer to a press.
#include "ui/widgets/button_ad.h"
#include "competition/control/result_manager.h"
#include "engine/ui/button.h"
#include "foundation/games/game_mode_manager.h"
#include "foundation/player/player_properties.h"
#include "foundation/settings/global_variables.h"
#include "hill/records/hill_data.h"
#include "tests/ui/dialogs/dialog_fixture.h"

#include <gtest/gtest.h>

#include <vector>

namespace {

// Each test builds one button with a ButtonAd under a canvas of its own, runs frames and reads
// what the component did with it. Apart from the button's name, the component is given nothing
// directly: the offline setting, the current game model and the result manager's multiplier are
// global state, so a test sets them before it makes the button. One test reads the offer from the
// button's scale and label; the other presses the button and reads the dialog that answers.
class ButtonAdTest : public DialogTest {
protected:
    UiNode Make(const char* name) {
        UiNode canvas = UiNode::Canvas("CanvasAds");
        UiNode button = canvas.Button(name, "", glm::vec4(1)).Size(400, 160);
        button.Object()->AddComponent<ButtonAd>();
        return button;
    }
    static void Play(GameMode mode) {
        std::vector<HillData> hills{HillData()};
        GameModeManager::GameModel = GameModel::Create(mode, &hills, std::nullopt);
    }
};

TEST_F(ButtonAdTest, TheCoinDoublerOffersByMultiplierAndNeverInAnOnlineMatchOrOffline) {
    struct Case {
        GameMode mode;
        int multiplier;
        bool shown;
        const char* label;
        bool offline = false;
    };
    // Multiplier 1 offers double, 2 offers triple and 3 has no offer left. The last two cases keep
    // multiplier 1, which is offered in a tournament, and change only the mode or the offline
    // flag, so that change alone hides the button.
    for (const Case c : {Case{GameMode::TOURNAMENT, 1, true, "DOUBLE COINS?"},
                         Case{GameMode::SEASON, 2, true, "TRIPLE COINS?"}, Case{GameMode::TOURNAMENT, 3, false, ""},
                         Case{GameMode::DUEL, 1, false, ""}, Case{GameMode::TOURNAMENT, 1, false, "", true}}) {
        GlobalVariables::SetOffline(c.offline);
        Play(c.mode);
        ResultManager::bonusMultiplierForAd = c.multiplier;
        UiNode button = Make("PlayAdDoubler");
        Frame();
        // A withheld offer is a scale of 0; the object itself stays in the scene and can still be
        // read.
        EXPECT_EQ(button.Object()->transform.LocalScale().x, c.shown ? 1 : 0) << c.multiplier;
        if (c.shown) {
            EXPECT_EQ(button.Find("Text").Get<Text>()->GetText(), c.label);
        }
        // The parent is the canvas from Make, so button and canvas go together, and the frame
        // after it completes the removal before the next case builds a canvas of the same name.
        Destroy(button.Object()->Parent());
        Frame();
    }
}

TEST_F(ButtonAdTest, OfflineAPressSaysTheAdvertCannotBeShown) {
    GlobalVariables::SetOffline(true);
    UiNode button = Make("PlayAdTraining");
    Frame();
    const auto corners = button.Rect().GetWorldCorners();
    // Corners 0 and 2 lie opposite each other, so their mean is the button's centre.
    Tap((glm::vec2(corners[0]) + glm::vec2(corners[2])) * 0.5f);
    ASSERT_NE(manager->PendingPanel(), nullptr);
    EXPECT_EQ(LabelOf("InformationDialog/Objects/Desc"), ConfirmationDialog::OfflineMessage);
}

}  // namespace
