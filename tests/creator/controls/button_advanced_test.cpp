/*
 * Exercises the plus and minus controls of a creator cell from press to stored value: stepping,
 * wrapping, clamping, typed text, holding, taking back and randomizing. AddCell registers a value
 * under a key and wires a cell to it; a change then goes through the property's rules into the
 * registry, back into the shown text, and on to the change actions, the controller and the live
 * view. The tests read the result at these ends. Those with touches or waits depend on the frame
 * clock, so the number of frames between press and release matters.
 */
#include "engine/core/time.h"
#include "foundation/helpers/common_functions.h"
#include "tests/creator/controls/cell_fixture.h"
#include "tests/support/log_capture.h"

#include <set>

namespace {

using Kind = HCMP::PropertiesType;
using Preset = HCMP::DefaultProperties;

PropertyKey Key(ItemParentType parent, ItemType item, int index = 0) { return {parent, item, index}; }

// Steps, wraps and clamps by the definition; each row is one press, or one typed text.
TEST_F(CellTest, APressOrATypedValueIsSteppedWrappedClampedAndShown) {
    // A row gives the start value and either a press direction or a typed text, and expects both
    // the stored number and its label, which can differ in form: a side of 2 is shown as RIGHT.
    struct Case {
        const char* what;
        PropertyKey key;
        HCMP::HCMProperty property;
        float start;
        bool whole;
        bool up;
        const char* typed;  // null: a press of the button
        float stored;
        const char* shown;
    } cases[] = {
        {"default plus", Key(ItemParentType::HILL, ItemType::LIFT_MIN), HCMP::Get(Preset::DEFAULT), 50, false, true,
         nullptr, 50.01f, "50.01"},
        {"default minus at the bottom", Key(ItemParentType::HILL, ItemType::LIFT_MIN), HCMP::Get(Preset::DEFAULT),
         0.01f, false, false, nullptr, 0.01f, "0.01"},
        // 2 + 1 wraps by (max + 1): 3 mod 3 = 0.
        {"side plus wraps", Key(ItemParentType::INRUN, ItemType::FENCE_SIDE), HCMP::Get(Preset::SIDE), 2, true, true,
         nullptr, 0, "L&R"},
        {"side minus wraps", Key(ItemParentType::INRUN, ItemType::FENCE_SIDE), HCMP::Get(Preset::SIDE), 0, true, false,
         nullptr, 2, "RIGHT"},
        {"enabled plus wraps", Key(ItemParentType::INRUN, ItemType::FENCE_ENABLED), HCMP::Get(Preset::ENABLED), 1, true,
         true, nullptr, 0, "OFF"},
        // 19 + 1 = 20 mod 20 = 0, clamped to the bottom 1.
        {"quantity wraps to 1", Key(ItemParentType::INRUN, ItemType::SHAPE_SIDE_QUANTITY),
         HCMP::Get(Kind::INRUN_SIDE_SHAPE_QUANTITY), 19, true, true, nullptr, 1, "1"},
        {"gate stops at 20", Key(ItemParentType::INRUN, ItemType::GATE_LENGTH), HCMP::Get(Kind::GATE_LENGTH), 19.95f,
         false, true, nullptr, 20, "20.0 m"},
        {"hills count stops at 1", Key(ItemParentType::COMPLEX, ItemType::HILLS_COUNT), HCMP::Get(Kind::HILLS_COUNT), 1,
         true, false, nullptr, 1, "1"},
        {"skis angle signed", Key(ItemParentType::HILL, ItemType::SKIS_ANGLE), HCMP::Get(Kind::SKIS_ANGLE), 0, false,
         false, nullptr, -1, "-1"},
        {"typed digits", Key(ItemParentType::HILL, ItemType::POSITION_X), HCMP::Get(Kind::POSITION_X), 0, false, true,
         "-1-2.3.4", -12.34f, "-12.34"},
        {"typed comma", Key(ItemParentType::HILL, ItemType::POSITION_X), HCMP::Get(Kind::POSITION_X), 0, false, true,
         "1,5", 1.5f, "1.50"},
        {"typed half up to even", Key(ItemParentType::SLOPE, ItemType::K_POINT), HCMP::Get(Kind::K_POINT), 90, true,
         true, "7.5", 8, "8"},
        {"typed half down to even", Key(ItemParentType::SLOPE, ItemType::K_POINT), HCMP::Get(Kind::K_POINT), 90, true,
         true, "6.5", 6, "6"},
        {"typed beyond the top", Key(ItemParentType::SLOPE, ItemType::K_POINT), HCMP::Get(Kind::K_POINT), 90, true,
         true, "1000", 999, "999"},
        {"typed with its unit", Key(ItemParentType::INRUN, ItemType::GATE_LENGTH), HCMP::Get(Kind::GATE_LENGTH), 3,
         false, true, "12.5 m", 12.5f, "12.5 m"},
        {"typed with its sign", Key(ItemParentType::INRUN, ItemType::GATE_DEPTH), HCMP::Get(Kind::GATE_DEPTH), 0.5f,
         false, true, "x1.5", 1, "x1.0"},
        // Clamped before the registry truncates it into the whole-number field.
        {"typed huge whole", Key(ItemParentType::COMPLEX, ItemType::TERRAIN_SEED), HCMP::Get(Preset::NO_LIMITS_INT), 0,
         true, true, "99999999999", HCMP::MaxExactInteger, "16777216"},
        {"typed into a name", Key(ItemParentType::INRUN, ItemType::FENCE_MATERIAL), HCMP::Get(Preset::MATERIAL), 0,
         true, true, "TRANSPARENT 3", 3, "TRANSPARENT 3"},
    };
    for (const Case& c : cases) {
        NumberCell cell = AddCell(c.key, c.property, c.start, c.typed ? CellPart::FIELD : CellPart::LABEL, c.whole);
        // Typed text keeps its digits, a leading minus and the first decimal point or comma, so
        // "-1-2.3.4" becomes -12.34 and a unit such as "m" or a sign such as "x" falls away. In a
        // whole-number field 7.5 then rounds to 8 and 6.5 to 6, since ties go to the even number.
        if (c.typed)
            cell.cell.Get<InputField>()->onEndEdit.Invoke(c.typed);
        else
            (c.up ? cell.plus : cell.minus)->RunButtonAction();
        // The largest value here, 16777216, is 2 to the 24th, up to which a float holds every
        // whole number exactly.
        EXPECT_FLOAT_EQ(Stored(c.key), c.stored) << c.what;
        EXPECT_EQ(cell.Shown(), c.shown) << c.what;
        // The cell's record has to hold the clamped result too, not the raw input: 1000 typed into
        // a field with top 999 leaves 999 here.
        EXPECT_FLOAT_EQ(cell.Value()->currentValue, c.stored) << c.what;
        // Rows reuse keys such as K_POINT, so the old cell is destroyed and a frame run before the
        // next row adds its own.
        Destroy(cell.cell.Object());
        Frame();
    }
}

TEST_F(CellTest, WiringNamesTheButtonsGivesTheCellItsRecordAndShowsTheValue) {
    int clicks = 0;
    const PropertyKey key = Key(ItemParentType::HILL, ItemType::LIFT_MAX);
    NumberCell cell = AddCell(key, HCMP::Get(Preset::DEFAULT), 1.5f);
    EXPECT_EQ(cell.plus->GetGameObject().Name(), "Value+");
    EXPECT_EQ(cell.minus->GetGameObject().Name(), "Value-");
    ASSERT_NE(cell.Value(), nullptr);
    EXPECT_EQ(cell.Shown(), "1.50");
    // Re-wiring replaces the click actions code added before; a click runs them after the step.
    cell.plus->AddListener(key, true, controller, HCMP::Get(Preset::DEFAULT), {[&] { clicks += 100; }});
    cell.plus->AddListener(key, true, controller, HCMP::Get(Preset::DEFAULT), {[&] { ++clicks; }});
    Frame();
    Tap(CentreOf(&cell.plus->GetGameObject()));
    EXPECT_EQ(clicks, 1);
    // One step from 1.50, so the repeated wiring did not leave several step handlers behind.
    EXPECT_FLOAT_EQ(Stored(key), 1.51f);
}

TEST_F(CellTest, TheBlockingRuleGetsTheValueAfterEveryRefresh) {
    const PropertyKey key = Key(ItemParentType::INRUN, ItemType::FENCE_ENABLED);
    NumberCell cell = AddCell(key, HCMP::Get(Preset::ENABLED), 1, CellPart::LABEL, true);
    // Wiring shows the value and can report it as well, so the list is emptied to leave what the
    // press causes.
    controller->blocks.clear();
    cell.plus->RunButtonAction();
    ASSERT_EQ(controller->blocks.size(), 1u);
    EXPECT_EQ(controller->blocks[0].first, key);
    // 1 + 1 wraps to 0, and the rule is given that new value, not the one from before the press.
    EXPECT_EQ(controller->blocks[0].second, 0);
}

TEST_F(CellTest, HoldingPlusRepeatsEveryFrameFromHalfASecondAndFasterEveryTwoSeconds) {
    // 60 frames a second; the gate length steps by 0.1.
    const PropertyKey key = Key(ItemParentType::INRUN, ItemType::GATE_LENGTH);
    struct Sample {
        double time;
        float value;
    };
    std::vector<Sample> samples;
    // The change action runs after the value is stored, so each sample pairs the new value with
    // the game time of its frame.
    NumberCell cell = AddCell(key, HCMP::Get(Kind::GATE_LENGTH), 0, CellPart::LABEL, false, {[&] {
                                  samples.push_back({Time::GameTime(), Stored(key)});
                              }});
    Frame();
    const double pressed = Time::GameTime();
    Input::InjectTouch(0, TouchPhase::BEGAN, CentreOf(&cell.plus->GetGameObject()));
    Frame();
    EXPECT_EQ(controller->touching, std::vector<bool>{true});
    while (Time::GameTime() < pressed + 3) Frame();
    // About 0.1 + 120 x 0.1 + 30 x 0.2 = 18.1 m by now, short of the 20 m top, so no sample is
    // clipped.
    Input::InjectTouch(0, TouchPhase::ENDED, CentreOf(&cell.plus->GetGameObject()));
    Frame();

    // Some 150 frames lie between the first repeat at 0.5 s and the release at 3 s.
    ASSERT_GT(samples.size(), 100u);
    EXPECT_FLOAT_EQ(samples[0].value, 0.1f);
    EXPECT_GE(samples[1].time - pressed, 0.5);
    // Starts at 2 because the gap between samples 0 and 1 is the half-second wait, not a repeat.
    for (size_t i = 2; i < samples.size(); ++i) {
        const double at = samples[i].time - pressed;
        const float step = samples[i].value - samples[i - 1].value;
        // One step a frame until 2.5 s, two from then on; the two frames at the edges may go either way.
        if (at < 2.48 || at > 2.52) {
            EXPECT_NEAR(step, at < 2.5 ? 0.1f : 0.2f, 1e-3f) << at;
        }
        EXPECT_NEAR(samples[i].time - samples[i - 1].time, 1.0 / 60, 1e-6) << at;
    }
    EXPECT_EQ(controller->scrollStops, 1);
    EXPECT_EQ(controller->scrollStarts, 1);
    // A held button hands the touch back at once; the step multiplier is back to 1.
    EXPECT_EQ(controller->touching, (std::vector<bool>{true, false}));
    EXPECT_EQ(cell.plus->stepMult, 1);
    const size_t held = samples.size();
    Frame(30);
    EXPECT_EQ(samples.size(), held);

    // Held on long enough it stops at the top, 20 m.
    Input::InjectTouch(0, TouchPhase::BEGAN, CentreOf(&cell.plus->GetGameObject()));
    // 400 frames are over six seconds, while about 2 m are left to the top, so the button stays
    // held long after the limit is reached.
    Frame(400);
    EXPECT_FLOAT_EQ(Stored(key), 20);
    Input::InjectTouch(0, TouchPhase::ENDED, CentreOf(&cell.plus->GetGameObject()));
    Frame();
}

TEST_F(CellTest, AQuickTapIsOneStepAndHandsTheTouchBackAfterAMoment) {
    const PropertyKey key = Key(ItemParentType::HILL, ItemType::LIFT_MIN);
    NumberCell cell = AddCell(key, HCMP::Get(Preset::DEFAULT), 50);
    Frame();
    Input::InjectTouch(0, TouchPhase::BEGAN, CentreOf(&cell.minus->GetGameObject()));
    // Five frames are about 0.08 s, well under the half second after which a held button repeats.
    Frame(5);
    Input::InjectTouch(0, TouchPhase::ENDED, CentreOf(&cell.minus->GetGameObject()));
    Frame();
    EXPECT_FLOAT_EQ(Stored(key), 49.99f);
    // The release alone does not hand the touch back yet; that delay is the time in which a revert
    // can still take the step back.
    EXPECT_EQ(controller->touching, std::vector<bool>{true});
    EXPECT_EQ(controller->scrollStops, 0);
    Frame(10);  // 0.15 s
    EXPECT_EQ(controller->touching, (std::vector<bool>{true, false}));
    // With the touch handed back, the new value is also the cell's default, so there is no old one
    // left to revert to.
    EXPECT_FLOAT_EQ(cell.Value()->defaultValue, 49.99f);
    EXPECT_EQ(liveView->cameras, 1);
    EXPECT_EQ(liveView->rebuilds, 1);
}

TEST_F(CellTest, APressThatTurnedIntoAScrollTakesItsStepBack) {
    const PropertyKey pressedKey = Key(ItemParentType::HILL, ItemType::LIFT_MIN);
    const PropertyKey typedKey = Key(ItemParentType::HILL, ItemType::LIFT_MAX);
    NumberCell pressed = AddCell(pressedKey, HCMP::Get(Preset::DEFAULT), 50);
    NumberCell typed = AddCell(typedKey, HCMP::Get(Preset::DEFAULT), 2, CellPart::FIELD);
    // This change came from typing, with no touch behind it, so a revert must leave the 3 alone.
    typed.cell.Get<InputField>()->onEndEdit.Invoke("3");
    Frame();
    // The list asks every control to revert while the touch is still held by the pressed one.
    auto revertAll = [&] {
        // Both buttons of a cell get the call, and the step must still be taken back once: 50.01
        // returns to 50, not to 49.99.
        for (ButtonAdvanced* control : {pressed.plus, pressed.minus, typed.plus, typed.minus})
            control->RevertDefaultValue();
    };
    Input::InjectTouch(0, TouchPhase::BEGAN, CentreOf(&pressed.plus->GetGameObject()));
    Frame();
    Input::InjectTouch(0, TouchPhase::ENDED, CentreOf(&pressed.plus->GetGameObject()));
    Frame();
    ASSERT_FLOAT_EQ(Stored(pressedKey), 50.01f);
    revertAll();
    EXPECT_FLOAT_EQ(Stored(pressedKey), 50);
    EXPECT_EQ(pressed.Shown(), "50.00");
    EXPECT_FLOAT_EQ(Stored(typedKey), 3);
    // Once the touch is handed back, 0.15 s after the release, a revert has nothing to give back,
    // not even a value set since.
    Input::InjectTouch(0, TouchPhase::BEGAN, CentreOf(&pressed.plus->GetGameObject()));
    Frame();
    Input::InjectTouch(0, TouchPhase::ENDED, CentreOf(&pressed.plus->GetGameObject()));
    Frame(10);
    pressed.plus->SetFieldValue(7);
    revertAll();
    EXPECT_FLOAT_EQ(Stored(pressedKey), 7);
}

TEST_F(CellTest, AChangedCellLightsUpUntilThreeQuartersOfASecondAfterItsLastChange) {
    const PropertyKey key = Key(ItemParentType::HILL, ItemType::LIFT_MIN);
    NumberCell cell = AddCell(key, HCMP::Get(Preset::DEFAULT), 50);
    const glm::vec4 salmon = ColorsLibrary::Channels(255, 76, 94, 255);
    const glm::vec4 rest = ColorsLibrary::FromPacked(ThemeController::GetSecondaryColor());
    auto background = [&] { return cell.cell.Get<UiImage>()->Color(); };
    cell.plus->RunButtonAction();
    EXPECT_EQ(background(), salmon);
    const double first = Time::RealtimeSinceStartup();
    while (Time::RealtimeSinceStartup() < first + 0.5) Frame();
    cell.plus->RunButtonAction();  // starts the wait again
    // The first wait would have ended at 0.75 s, so still being lit at 0.8 s shows that the second
    // change at 0.5 s restarted it; its own wait ends at about 1.25 s, before the last check at
    // about 1.3 s.
    const double second = Time::RealtimeSinceStartup();
    while (Time::RealtimeSinceStartup() < first + 0.8) Frame();
    EXPECT_EQ(background(), salmon);
    while (Time::RealtimeSinceStartup() < second + 0.8) Frame();
    EXPECT_EQ(background(), rest);
}

TEST_F(CellTest, LeavingANamedCellUntouchedKeepsItsValue) {
    const PropertyKey key = Key(ItemParentType::SLOPE, ItemType::LINES_DENSITY);
    NumberCell cell = AddCell(key, HCMP::Get(Kind::SLOPE_LINES_DENSITY), 0, CellPart::FIELD, true);
    ASSERT_EQ(cell.Shown(), "<10");
    // Leaving the field submits the shown text as it stands; read as digits, "<10" would store 10
    // in place of 0.
    cell.cell.Get<InputField>()->onEndEdit.Invoke(cell.Shown());
    EXPECT_EQ(Stored(key), 0);
    EXPECT_EQ(cell.Shown(), "<10");
    EXPECT_EQ(registry->writes, 0);
    EXPECT_EQ(liveView->rebuilds, 0);
    // A number the player typed over the name does count.
    cell.cell.Get<InputField>()->onEndEdit.Invoke("2");
    // The typed number is the stored value and not its name: 2 is shown as 20.
    EXPECT_EQ(Stored(key), 2);
    EXPECT_EQ(cell.Shown(), "20");
}

TEST_F(CellTest, UnreadableTextWritesTheCurrentValueBack) {
    LogCapture log;
    const PropertyKey key = Key(ItemParentType::HILL, ItemType::POSITION_Y);
    NumberCell cell = AddCell(key, HCMP::Get(Kind::POSITION_Y), 12.5f, CellPart::FIELD);
    // No digit can be read from this text, so the cell falls back to its current value and
    // rewrites the field.
    cell.cell.Get<InputField>()->onEndEdit.Invoke("abc");
    EXPECT_TRUE(log.Contains("WRONG INPUT IN IFIELD"));
    EXPECT_FLOAT_EQ(Stored(key), 12.5f);
    EXPECT_EQ(cell.Shown(), "12.50");
}

TEST_F(CellTest, TypingIntoAnIndexSelectorSwitchesTheElementWithoutARebuild) {
    int switched = 0;
    const PropertyKey fence = Key(ItemParentType::INRUN, ItemType::FENCE_INDEX);
    NumberCell index = AddCell(fence, HCMP::Get(Kind::FENCE_INDEX), 0, CellPart::FIELD, true, {[&] { ++switched; }});
    index.cell.Get<InputField>()->onEndEdit.Invoke("3");
    EXPECT_EQ(Stored(fence), 3);
    EXPECT_EQ(switched, 1);
    // Selecting another fence changes no stored shape, so the camera moves but no rebuild is asked
    // for; the height edit below does ask for one.
    EXPECT_EQ(liveView->rebuilds, 0);
    EXPECT_EQ(liveView->cameras, 1);
    const PropertyKey height = Key(ItemParentType::INRUN, ItemType::FENCE_HEIGHT_START, 3);
    NumberCell value = AddCell(height, HCMP::Get(Preset::DEFAULT), 1, CellPart::FIELD);
    value.cell.Get<InputField>()->onEndEdit.Invoke("2");
    EXPECT_EQ(liveView->rebuilds, 1);
}

TEST_F(CellTest, RandomizeCanGiveEveryValueOfTheRange) {
    // A fixed seed makes the draws repeat from run to run.
    CommonFunctions::SeedRandom(7);
    struct Case {
        PropertyKey key;
        HCMP::HCMProperty property;
        int lowest, highest;
    } cases[] = {
        {Key(ItemParentType::INRUN, ItemType::FENCE_SIDE), HCMP::Get(Preset::SIDE), 0, 2},
        {Key(ItemParentType::INRUN, ItemType::SHAPE_SIDE_QUANTITY), HCMP::Get(Kind::INRUN_SIDE_SHAPE_QUANTITY), 1, 19},
        {Key(ItemParentType::COMPLEX, ItemType::HILLS_COUNT), HCMP::Get(Kind::HILLS_COUNT), 1, 9},
    };
    for (const Case& c : cases) {
        NumberCell cell = AddCell(c.key, c.property, static_cast<float>(c.lowest), CellPart::LABEL, true);
        std::set<int> seen;
        // With at most 19 values, 2000 draws make missing one of them practically impossible for
        // an even spread.
        for (int i = 0; i < 2000; ++i) {
            cell.plus->Randomize();
            seen.insert(static_cast<int>(Stored(c.key)));
        }
        EXPECT_EQ(*seen.begin(), c.lowest);
        EXPECT_EQ(*seen.rbegin(), c.highest);
        // The set holds distinct values, so a size equal to the range's width, 19 - 1 + 1 = 19 for
        // the quantity, means there are no gaps.
        EXPECT_EQ(static_cast<int>(seen.size()), c.highest - c.lowest + 1);
    }
}

TEST_F(CellTest, AKeyWithoutAnEntryLeavesTheCellAsItWas) {
    LogCapture log;
    int changed = 0;
    const PropertyKey key = Key(ItemParentType::HILL, ItemType::LIFT_MIN);
    NumberCell cell = AddCell(key, HCMP::Get(Preset::DEFAULT), 3, CellPart::LABEL, false, {[&] { ++changed; }});
    // Removed after wiring, so the cell already shows 3.00 when the lookup starts to fail.
    registry->Remove(key);
    cell.plus->RefeshButton();
    EXPECT_TRUE(log.Contains("EXCEPTION CATHCED: "));
    EXPECT_EQ(cell.Shown(), "3.00");
    EXPECT_FALSE(cell.plus->CallChangeMade(true, ButtonAdvanced::NoValue, false));
    EXPECT_EQ(changed, 0);
    // A property whose kind takes no number fails where the caller sees it.
    registry->Add(key, {3, false, false});
    EXPECT_FALSE(cell.plus->CallChangeMade(true, ButtonAdvanced::NoValue, false));
    EXPECT_EQ(changed, 0);
    // An unwired control ignores changes.
    ButtonAdvanced* loose = canvas.Button("Loose", "?").Object()->AddComponent<ButtonAdvanced>();
    // AddListener was not called on this one, so it has been given no key or property to work
    // with.
    EXPECT_FALSE(loose->CallChangeMade(true, 5, false));
}

}  // namespace
