// The scripted hand's file read line by line: each step with its numbers and texts, and every line
// it cannot take named by its number, so that a developer's script fails before the game starts.
#include "app/input_script.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace {

using Kind = InputScript::Kind;

// One script covers the step forms together, and the checks below go by position, so a step added
// or moved in the text shifts the indices after it.
TEST(InputScriptTest, ReadsEveryStepWithItsNumbersAndTexts) {
    std::string problem;
    const InputScript script = InputScript::Parse(
        "# a learner\n"
        "\n"
        "wait-text TAP TO START\n"
        "every 2 until FAST SWIPE UP: two-finger-tap 0.4 0.6 0.6 0.6\n"
        "steer 0 0.2 \u25b2 until TAP OR DOUBLE TAP TO LAND\n"
        "finger-up 0\n"
        "  click 0.5 0.25  \n"
        "wait-scene HomeScene\n"
        "screenshot shots/home.png\n"
        "quit\n",
        problem);
    ASSERT_EQ(problem, "");
    const std::vector<InputScript::Step>& steps = script.Steps();
    // Ten source lines give eight steps, since the comment and the blank line yield none. The
    // assert stops the test before the indexing below could run past the end.
    ASSERT_EQ(steps.size(), 8u);
    EXPECT_EQ(steps[0].kind, Kind::WAIT_TEXT);
    EXPECT_EQ(steps[0].text, "TAP TO START");
    EXPECT_EQ(steps[0].line, 3);
    EXPECT_EQ(steps[1].kind, Kind::EVERY);
    EXPECT_EQ(steps[1].repeated, Kind::TWO_FINGER_TAP);
    EXPECT_EQ(steps[1].text, "FAST SWIPE UP");
    // The period comes first, then the repeated step's own numbers: 2 seconds, then the two
    // fingers' x and y.
    EXPECT_EQ(steps[1].numbers, (std::vector<float>{2, 0.4f, 0.6f, 0.6f, 0.6f}));
    EXPECT_EQ(steps[2].kind, Kind::STEER);
    EXPECT_EQ(steps[2].arrow, "\u25b2");
    EXPECT_EQ(steps[2].text, "TAP OR DOUBLE TAP TO LAND");
    EXPECT_EQ(steps[3].numbers, (std::vector<float>{0}));
    // The spaces around the click line do not change what is read.
    EXPECT_EQ(steps[4].numbers, (std::vector<float>{0.5f, 0.25f}));
    EXPECT_EQ(steps[5].text, "HomeScene");
    EXPECT_EQ(steps[6].text, "shots/home.png");
    EXPECT_EQ(steps[7].kind, Kind::QUIT);
}

// Each case pairs a faulty script with its exact message, so rewording a message in the parser
// means changing it here too.
TEST(InputScriptTest, NamesTheLineItCannotRead) {
    struct Case {
        const char* text;
        const char* problem;
    };
    for (const Case& c : {
             // The valid first line is dropped as well: one bad line leaves no steps at all.
             Case{"wait 1\nswipe 0 0", "line 2: unknown step \"swipe\""},
             Case{"tap 0.5", "line 1: tap needs 2 numbers"},
             Case{"tap 0.5 0.5 0.5", "line 1: tap has more than it takes"},
             Case{"wait-text", "line 1: wait-text needs a text"},
             Case{"every 2 until GO tap 0.5 0.5", "line 1: every needs: until TEXT: STEP"},
             Case{"every 2 until GO: wait 1", "line 1: every repeats a tap, a two-finger tap or a click"},
             Case{"every 0 until GO: tap 0.5 0.5", "line 1: every needs seconds above 0 and a text"},
             Case{"steer 0 0.2 until GO", "line 1: steer needs: ID SPEED ARROW until TEXT"},
         }) {
        // A fresh string for each case keeps an earlier message from passing for this one.
        std::string problem;
        EXPECT_TRUE(InputScript::Parse(c.text, problem).Steps().empty()) << c.text;
        EXPECT_EQ(problem, c.problem) << c.text;
    }
}

}  // namespace
