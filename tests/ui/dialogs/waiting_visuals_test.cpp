/*
 * Runs the two moving parts of a wait dialog frame by frame: the row of dots whose length goes up
 * and down, and the cover over the spinner that stays opaque before it fades.
 */
#include "engine/core/time.h"
#include "engine/ui/ui_image.h"
#include "tests/ui/dialogs/dialog_fixture.h"
#include "ui/dialogs/dot_animation.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace {

TEST_F(DialogTest, WaitingDotsRiseToSevenAndFallBackToThree) {
    UiNode label = UiNode::Canvas("Canvas").Label("Dots", "");
    label.Object()->AddComponent<DotAnimation>();
    std::vector<size_t> counts;
    // No row of dots equals this start value, so the first frame's text is recorded too. After
    // that a length is noted just when the text changes, however many frames it stays.
    std::string last = "x";
    while (counts.size() < 16) {
        Frame();
        const std::string& now = label.Get<Text>()->GetText();
        if (now != last) counts.push_back(now.size());
        last = now;
    }
    EXPECT_EQ(counts, (std::vector<size_t>{1, 2, 3, 4, 5, 6, 7, 6, 5, 4, 3, 4, 5, 6, 7, 6}));
}

TEST_F(DialogTest, TheWaitDialogsCoverHidesTheSpinnerForHalfASecondThenFadesAway) {
    manager->ShowSimpleWaitDialog("SAVING");
    UiImage* hider = Node("WaitDialog/Objects/Busy/Hider").Get<UiImage>();
    Frame();
    const double shown = Time::RealtimeSinceStartup();
    while (Time::RealtimeSinceStartup() - shown < 0.45) Frame();
    EXPECT_EQ(hider->Color().a, 1);
    while (Time::RealtimeSinceStartup() - shown < 0.8) Frame();
    EXPECT_GT(hider->Color().a, 0);
    EXPECT_LT(hider->Color().a, 1);
    Frame(60);
    EXPECT_EQ(hider->Color().a, 0);
}

}  // namespace
