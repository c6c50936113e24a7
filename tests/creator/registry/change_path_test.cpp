/*
 * Drives the registry from its cells down to the open hill and venue, and through the confirmation
 * dialog. A test adds its cells first and then calls SetVariables, which finds them by object name
 * and hands each control its key and definition. OpenPropertiesOfIndex selects one element of a
 * list and binds the element's cells to it, after which a control writes with the key it was last
 * given. The open venue is static state that the registry and the tests share, so results are read
 * back from Hill and Venue.
 */
#include "tests/creator/registry/registry_fixture.h"
#include "tests/support/log_capture.h"

namespace {

using I = ItemType;
using Parent = ItemParentType;

TEST_F(RegistryTest, CellsAreWiredWithTheirKeyAndDefinitionDirectlyOrInsideAWrapper) {
    // AddCell returns the control of the Value+ button, so kPoint and gate are the up buttons of
    // their cells.
    FakeValueControl* kPoint = AddCell("K_PointValue");
    FakeValueControl* gate = AddCell("GateValue", true);
    storage->SetVariables();
    EXPECT_EQ(kPoint->key, (PropertyKey{Parent::SLOPE, I::K_POINT, 0}));
    EXPECT_TRUE(kPoint->isUp);
    EXPECT_EQ(kPoint->property, HCMP::Get(HCMP::PropertiesType::K_POINT));
    EXPECT_EQ(gate->key, (PropertyKey{Parent::INRUN, I::GATE_LENGTH, 0}));
    // The down button is fetched by its path, which here runs through the Buttons wrapper. Both
    // buttons of a cell carry the same key and are told apart by isUp.
    const auto* gateDown = GameObject::Find("GateValue")->FindChild("Buttons/Value-")->GetComponent<FakeValueControl>();
    EXPECT_EQ(gateDown->key, gate->key);
    EXPECT_FALSE(gateDown->isUp);
}

TEST_F(RegistryTest, AMissingCellIsReportedAndItsEntryStillWorks) {
    LogCapture log;
    storage->SetVariables();
    const std::vector<std::string> errors = log.Lines(LogLevel::ERROR);
    // One line is searched for instead of comparing the whole list, because this scene has no
    // cells at all and others may be reported too. The spaces are part of the expected text.
    EXPECT_NE(std::find(errors.begin(), errors.end(), " ZLE  GateValue  NOT FOUND"), errors.end());
    // The entry does not depend on its control: a write by key still stores 6.5 as the gate
    // length.
    EXPECT_EQ(Change(Parent::INRUN, I::GATE_LENGTH, 6.5f), ChangeOutcome::CHANGED);
    EXPECT_EQ(Hill().inrun.gate_length, 6.5f);
}

TEST_F(RegistryTest, SelectingASlopeFenceBindsItsCellsToThatFence) {
    AddCell("SlopeFenceIndexValue");
    FakeValueControl* enabled = AddCell("SlopeFenceEnabledValue");
    FakeValueControl* align = AddCell("SlopeFenceAlignValue");
    storage->SetVariables();
    // Registration binds the element cells to the first element, index 0, before anything is
    // selected.
    EXPECT_EQ(enabled->key, (PropertyKey{Parent::SLOPE, I::FENCE_ENABLED, 0}));
    // Selecting does two things: it stores 3 as the fence index and moves the fence cells from
    // index 0 to index 3.
    HillCreatorVariablesStorage::OpenPropertiesOfIndex(Parent::SLOPE, I::FENCE_INDEX, 3);
    EXPECT_EQ(Hill().slope.fence_index, 3);
    EXPECT_EQ(enabled->key, (PropertyKey{Parent::SLOPE, I::FENCE_ENABLED, 3}));
    EXPECT_EQ(align->key, (PropertyKey{Parent::SLOPE, I::FENCE_ALIGN, 3}));
    // The control writes with its current key, so the 1 lands in slope fence 3. Slope fence 0
    // would catch a stale index, and in-run fence 3 would catch a mixed-up parent.
    enabled->SetFieldValue(1);
    EXPECT_EQ(Hill().slope.fences[3].enabled, 1);
    EXPECT_EQ(Hill().slope.fences[0].enabled, 0);
    EXPECT_EQ(Hill().inrun.fences[3].enabled, 0);
    // The earlier fence's entries stay, bound to that fence.
    EXPECT_NE(HillCreatorVariablesStorage::Find({Parent::SLOPE, I::FENCE_ENABLED, 0}), nullptr);
    // Any other item selects nothing.
    HillCreatorVariablesStorage::OpenPropertiesOfIndex(Parent::SLOPE, I::K_POINT, 5);
    // K_POINT is not the index of a list, so the 5 is not stored either and the K point keeps its
    // 90.
    EXPECT_EQ(Hill().construction.k_point, 90);
}

TEST_F(RegistryTest, SelectingASideShapeBindsItsFieldsAndItsOwnMaterialKey) {
    AddCell("InRunShapeSideIndexValue");
    FakeValueControl* height = AddCell("InRunShapeSideHeightStartValue");
    FakeValueControl* material = AddCell("InRunShapeSideMaterialValue");
    storage->SetVariables();
    HillCreatorVariablesStorage::OpenPropertiesOfIndex(Parent::INRUN, I::SHAPE_SIDE_INDEX, 3);
    // The material key carries the number of the shape, while the height key keeps index 0. That
    // one height key therefore reaches whichever shape was selected last.
    EXPECT_EQ(material->key, (PropertyKey{Parent::INRUN, I::SHAPE_SIDE_MATERIAL, 3}));
    EXPECT_EQ(height->key, (PropertyKey{Parent::INRUN, I::SHAPE_SIDE_HEIGHT_START, 0}));
    height->SetFieldValue(1.5f);
    // Shape 3 takes the 1.5 and the other nine keep 1.0, so index 0 in the key does not mean shape
    // 0.
    for (int shape = 0; shape < 10; ++shape)
        EXPECT_EQ(Hill().inrun.side_shapes[shape].height_start, shape == 3 ? 1.5f : 1.0f) << shape;
}

TEST_F(RegistryTest, AHiddenCellTakesNoValue) {
    FakeValueControl* index = AddCell("FenceIndexValue");
    storage->SetVariables();
    // The cell is hidden after it was wired, so its control exists and has a key, yet the
    // selection must not write through it.
    GameObject::Find("FenceIndexValue")->SetActive(false);
    HillCreatorVariablesStorage::OpenPropertiesOfIndex(Parent::INRUN, I::FENCE_INDEX, 8);
    EXPECT_EQ(Hill().inrun.fence_index, 0);
    // MISSING_KEY is the starting value of the fake control, not an answer of the registry. It
    // shows that SetFieldValue did not run.
    EXPECT_EQ(index->lastOutcome, ChangeOutcome::MISSING_KEY);
}

TEST_F(RegistryTest, ReselectingAfterAPasteEditsTheElementNowInTheList) {
    AddCell("StairsIndexValue");
    FakeValueControl* height = AddCell("StairsHeightStartValue");
    storage->SetVariables();
    HillCreatorVariablesStorage::OpenPropertiesOfIndex(Parent::INRUN, I::STAIRS_INDEX, 2);
    StairsProperties pasted;
    pasted.enabled = 1;
    // The whole element is overwritten after its cells were bound, which is what a paste does to a
    // list.
    Hill().inrun.stairs[2] = pasted;
    // Choosing the index that is already chosen must still bind the cells again. The enabled flag
    // below shows that the height went into the pasted element and did not bring back the earlier
    // one.
    HillCreatorVariablesStorage::OpenPropertiesOfIndex(Parent::INRUN, I::STAIRS_INDEX, 2);
    height->SetFieldValue(1.25f);
    EXPECT_EQ(Hill().inrun.stairs[2].height_start, 1.25f);
    EXPECT_EQ(Hill().inrun.stairs[2].enabled, 1);
}

TEST_F(RegistryTest, LoweringTheHillsCountBelowTheVenuesHillsAsksFirst) {
    storage->SetVariables();
    // The venue has two hills, so counts of 3 and 2 drop none of them and are stored at once. A
    // count of 1 would drop one, so the stored 2 stays until the dialog is answered.
    EXPECT_EQ(Change(Parent::COMPLEX, I::HILLS_COUNT, 3), ChangeOutcome::CHANGED);
    EXPECT_EQ(Venue().hills_count_saved, 3);
    EXPECT_EQ(Change(Parent::COMPLEX, I::HILLS_COUNT, 2), ChangeOutcome::CHANGED);
    EXPECT_EQ(Change(Parent::COMPLEX, I::HILLS_COUNT, 1), ChangeOutcome::CONFIRMATION_ASKED);
    EXPECT_EQ(Venue().hills_count_saved, 2);
    Frame();
    // The number in the question is the hills to be lost, 2 - 1 = 1, which also selects the
    // singular word.
    EXPECT_EQ(LabelOf("ConfirmationDialog/Objects/Desc"), "REMOVE THE LAST 1 HILL OF THIS VENUE?");
    TapButton("ConfirmationDialog/Objects/ButtonCancel");
    Frame();
    EXPECT_EQ(Venue().hills_count_saved, 2);
    // Cancelling leaves nothing pending that blocks a second request; the count falls to 1 after
    // the confirm button.
    EXPECT_EQ(Change(Parent::COMPLEX, I::HILLS_COUNT, 1), ChangeOutcome::CONFIRMATION_ASKED);
    Frame();
    TapButton("ConfirmationDialog/Objects/ButtonConfirm");
    Frame();
    EXPECT_EQ(Venue().hills_count_saved, 1);
}

TEST_F(RegistryTest, WithoutADialogTheHillsCountIsNotLowered) {
    storage->SetVariables();
    // With no dialog manager the question cannot be put, so the change is refused and does not go
    // through unasked.
    Destroy(manager);
    Frame();
    LogCapture log;
    EXPECT_EQ(Change(Parent::COMPLEX, I::HILLS_COUNT, 1), ChangeOutcome::REFUSED);
    EXPECT_EQ(Venue().hills_count_saved, 2);
}

TEST_F(RegistryTest, TheHillLookKeysThatMatchRegisteredEntries) {
    storage->SetVariables();
    std::vector<PropertyKey> unmatched;
    // Keys are gathered in the order of the section, and the comparison below depends on that
    // order.
    for (const PropertyKey& key : HCMP::GetPropertiesSection(HCMP::PropertiesSection::ALL_LOOK))
        if (!HillCreatorVariablesStorage::Find(key)) unmatched.push_back(key);
    // Wind influence and bounce live under HILL, and no indicators density is registered.
    EXPECT_EQ(unmatched, (std::vector<PropertyKey>{{Parent::INRUN, I::WIND_INFLUENCE, 0},
                                                   {Parent::INRUN, I::BOUNCE_COEFF, 0},
                                                   {Parent::SLOPE, I::INDICATORS_DENSITY, 0}}));
}

}  // namespace

namespace {

TEST_F(RegistryTest, TheControllerRefreshesPickersColoursAndTheBackgroundPreset) {
    // The hooks are attached before SetVariables so that the refreshes asked for during
    // registration are recorded as well.
    auto* hooks = storage->GetGameObject().AddComponent<RecordingHooks>();
    FakeValueControl* preset = AddCell("ComplexBackgroundPresetValue");
    AddCell("SlopeFenceIndexValue");
    storage->SetVariables();
    // The order is checked too: the four element colour pickers at index 0 come first, then the
    // item pickers.
    EXPECT_EQ(hooks->calls,
              (std::vector<std::string>{"ColorPickerSideShape 0", "ColorPickerStairs 0", "ColorPickerFence 0",
                                        "ColorPickerSlopeFence 0", "item pickers"}));
    hooks->calls.clear();
    HillCreatorVariablesStorage::OpenPropertiesOfIndex(ItemParentType::SLOPE, ItemType::FENCE_INDEX, 3);
    ASSERT_FALSE(hooks->calls.empty());
    // Just the last call is compared, so a selection may ask for other refreshes before the colour
    // picker.
    EXPECT_EQ(hooks->calls.back(), "ColorPickerSlopeFence 3");
    hooks->calls.clear();
    // The preset cell is given exactly one extra click action. The test runs it by hand, and it
    // asks for the background preset alone.
    ASSERT_EQ(preset->onClick.size(), 1u);
    preset->onClick.front()();
    EXPECT_EQ(hooks->calls, std::vector<std::string>{"background preset"});
}

}  // namespace
