/*
 * Presses the creator canvases' buttons, fields and arrows by name and compares what arrives at
 * the other end: the calls noted by the test controller, the live view's counters and the
 * CanvasLinks callbacks. Actions that ask first go through a dialog, and frames are run between
 * opening, answering and checking. Some tests call CallItAwake again, because wiring the same
 * canvases twice must not make one press act twice. The remaining tests check bindings: swatches
 * to colour kinds, property keys to blockers and registry cells to their controls.
 */
#include "creator/canvases/canvas_names.h"
#include "creator/controls/color_picker_temp.h"
#include "creator/properties/property_info_texts.h"
#include "creator/registry/entry_rows.h"
#include "creator/registry/entry_tables.h"
#include "engine/ui/input_field.h"
#include "hill/venue/hill_opened.h"
#include "tests/creator/canvases/canvas_fixture.h"
#include "tests/hill/sample_hills.h"

#include <set>

namespace {

using Section = HCMP::PropertiesSection;

TEST_F(CreatorCanvasTest, AnInformationButtonShowsItsTextInASimpleDialog) {
    Click("AirDensityInfo");
    EXPECT_EQ(LabelOf("InformationDialog/Objects/Desc"),
              "AIR DENSITY - HIGHER VALUE MEANS THAT PLAYER CAN LIFT UP EASIER\n[DEFAULT = 1.15]");
    // The track is a kind, not a number: its default is named as its cell shows it.
    TapButton("InformationDialog/Objects/Cancel");
    // Both dialogs go by the same name, so the first one is given time to close before the second
    // is opened and its label looked up.
    Frame(2);
    Click("TrackTypeInfo");
    EXPECT_EQ(LabelOf("InformationDialog/Objects/Desc"), PropertyInfoTexts::Of("TrackTypeInfo"));
    EXPECT_EQ(LabelOf("InformationDialog/Objects/Desc").find("3.5"), std::string::npos);
}

TEST_F(CreatorCanvasTest, RandomizingASectionWaitsForTheConfirmation) {
    // One section that also asks the live view for its camera and one that doesn't, so the camera
    // call is tied to the section and not made on each randomize.
    struct Case {
        const char* button;
        Section section;
        bool turnsCamera;
    } cases[] = {{"RandomizerLook", Section::ALL_LOOK, true}, {"Randomizer7", Section::INRUN_FENCE, false}};
    for (const Case& c : cases) {
        // The controller and the live view serve both cases, so what the first case left is wiped;
        // otherwise the second would find two entries.
        controller->randomized.clear();
        cells.liveView->cameras = 0;
        Click(c.button);
        Frame();
        EXPECT_EQ(LabelOf("ConfirmationDialog/Objects/Desc"), "RANDOMIZE " + HCMP::GetSectionName(c.section) + "?");
        // Opening the dialog alone must not randomize. The single entry checked below can then
        // come only from the confirm button.
        EXPECT_TRUE(controller->randomized.empty()) << c.button;
        TapButton("ConfirmationDialog/Objects/ButtonConfirm");
        Frame(2);
        ASSERT_EQ(controller->randomized.size(), 1u) << c.button;
        EXPECT_EQ(controller->randomized[0], HCMP::GetPropertiesSection(c.section)) << c.button;
        EXPECT_EQ(cells.liveView->cameras, c.turnsCamera ? 1 : 0) << c.button;
    }
}

TEST_F(CreatorCanvasTest, ACancelledRandomizeChangesNothing) {
    Click("Randomizer8");
    Frame();
    TapButton("ConfirmationDialog/Objects/ButtonCancel");
    // The frames give a randomize that comes late the chance to show, so the empty list isn't just
    // read too early.
    Frame(2);
    EXPECT_TRUE(controller->randomized.empty());
}

TEST_F(CreatorCanvasTest, TheNameFieldsKeepOneWriterHoweverOftenTheyAreWired) {
    auto* hillName = Named(CreatorCanvasNames::HillNameField)->GetComponent<InputField>();
    int ownActions = 0;
    // Stands for an action the field has besides the canvases' writer. Rewiring has to replace
    // that writer and leave this one in place: after three more rounds one edit still runs each of
    // them once, while ListenerCount, which leaves the persistent action out, stays at 1.
    hillName->onValueChanged.AddPersistentListener([&](const std::string&) { ++ownActions; });
    for (int hillSwitch = 0; hillSwitch < 3; ++hillSwitch) canvases->CallItAwake();
    EXPECT_EQ(hillName->onValueChanged.ListenerCount(), 1u);
    hillName->SetText("Wielka Krokiew!");
    EXPECT_EQ(controller->hillNames, std::vector<std::string>{"Wielka Krokiew!"});
    EXPECT_EQ(ownActions, 1);
    Named(CreatorCanvasNames::ComplexNameField)->GetComponent<InputField>()->SetText("Zakopane");
    EXPECT_EQ(controller->complexNames, std::vector<std::string>{"Zakopane"});
}

TEST_F(CreatorCanvasTest, TheHillCounterArrowsSwitchToTheNextAndThePreviousHill) {
    const auto& arrows = Named(CreatorCanvasNames::HillCounter)->transform.Children();
    ASSERT_EQ(arrows.size(), 2u);
    // Child 0 is the next arrow and reports true, child 1 the previous one and reports false.
    // Presses 0, 1, 0 and then 1 after rewiring give true, false, true, false; an arrow wired
    // twice would add a fifth entry.
    for (int i : {0, 1, 0}) arrows[i]->Owner().GetComponent<Button>()->onClick.Invoke();
    canvases->CallItAwake();
    arrows[1]->Owner().GetComponent<Button>()->onClick.Invoke();
    EXPECT_EQ(controller->hillSwitches, (std::vector<bool>{true, false, true, false}));
}

TEST_F(CreatorCanvasTest, TheHillAndParameterScreenButtonsReachTheController) {
    for (const char* name : {"HelpHill0", "LiveViewSwitcher0", "ComplexViewSwitcher", "ModelViewSwitcher"}) Click(name);
    canvases->CallItAwake();
    // The second press comes after a rewiring, so the count is 1 + 1 = 2. A listener left over
    // from the first wiring would make it 3.
    Click("LiveViewSwitcher0");
    EXPECT_EQ(controller->helps, 1);
    EXPECT_EQ(controller->lives, 2);
    EXPECT_EQ(controller->complexViews, 1);
    EXPECT_EQ(controller->modelViews, 1);
}

TEST_F(CreatorCanvasTest, EveryScreenButtonSitsOnItsCanvasAndOpensItsScreen) {
    // Runs over the table itself, so a row added there is tested too and needs its button on the
    // canvas of its `on` view.
    for (const CreatorCanvasNames::ScreenButton& row : CreatorCanvasNames::ScreenButtons) {
        GameObject* button = Named(row.name);
        ASSERT_NE(button, nullptr) << row.name;
        EXPECT_EQ(button->Root().Name(), CreatorCanvasNames::CanvasOf(row.on)) << row.name;
        controller->views.clear();
        Click(row.name);
        EXPECT_EQ(controller->views, std::vector<HCView>{row.target}) << row.name;
    }
}

TEST_F(CreatorCanvasTest, CopyAndPasteReachTheClipboardWithTheElementList) {
    // The callbacks refer to these local lists, so they hold good only for clicks made within this
    // test.
    std::vector<std::pair<ItemParentType, ItemType>> copied, pasted;
    CanvasLinks::CopyElement = [&](ItemParentType s, ItemType i) { copied.emplace_back(s, i); };
    CanvasLinks::PasteElement = [&](ItemParentType s, ItemType i) {
        pasted.emplace_back(s, i);
        return false;
    };
    Click("SlopeFenceIndexCopy");
    Click("InrunStairsIndexPaste");
    Click("InrunSideShapeIndexCopy");
    using P = ItemParentType;
    using I = ItemType;
    // Three clicks split into two copies and one paste, each in click order. The parent type has
    // to travel with the item, since FENCE_INDEX exists for the inrun as well as the slope.
    EXPECT_EQ(copied, (std::vector<std::pair<P, I>>{{P::SLOPE, I::FENCE_INDEX}, {P::INRUN, I::SHAPE_SIDE_INDEX}}));
    EXPECT_EQ(pasted, (std::vector<std::pair<P, I>>{{P::INRUN, I::STAIRS_INDEX}}));
}

// The canvases here run without the creator's clipboard, as they may: with a hill open, every
// element panel's copy and paste leave the venue as it was, tell the player nothing and switch no
// screen.
TEST_F(CreatorCanvasTest, CopyAndPasteWithoutAClipboardDoNothing) {
    HillOpened::current_complex = SmallVenue(2);
    const HillComplexData before = *HillOpened::current_complex;
    for (const char* name :
         {"FenceIndexCopy", "FenceIndexPaste", "SlopeFenceIndexCopy", "SlopeFenceIndexPaste", "InrunStairsIndexCopy",
          "InrunStairsIndexPaste", "InrunSideShapeIndexCopy", "InrunSideShapeIndexPaste"})
        Click(name);
    // A dialog or a rebuild that starts a frame or two after the clicks would still be caught by
    // the checks below.
    Frame(2);
    EXPECT_TRUE(*HillOpened::current_complex == before);
    EXPECT_EQ(DialogsOnScreen(), 0);
    EXPECT_TRUE(controller->views.empty());
    EXPECT_EQ(cells.liveView->rebuilds, 0);
}

TEST_F(CreatorCanvasTest, TheSwatchesAreBoundToTheirKinds) {
    struct Case {
        const char* swatch;
        ColorPickerType type;
    } cases[] = {{"ColorPickerNajazd", ColorPickerType::IN_RUN},
                 {"ColorPickerTrack", ColorPickerType::INRUN_TRACK},
                 {"ComplexColorPickerBackground4", ColorPickerType::BACKGROUND_4},
                 {"CPIndicator0", ColorPickerType::INDI0},
                 {"CPIndicatorText3", ColorPickerType::INDIT3},
                 {"CPLine5", ColorPickerType::LINES5}};
    for (const Case& c : cases) {
        auto* swatch = Named(c.swatch)->GetComponent<ColorPickerTemp>();
        ASSERT_NE(swatch, nullptr) << c.swatch;
        EXPECT_EQ(swatch->type, c.type) << c.swatch;
        // These kinds have one colour each and no element to choose, so their index stays 0.
        EXPECT_EQ(swatch->my_index, 0) << c.swatch;
        EXPECT_EQ(swatch->HCM.Get(), cells.controller) << c.swatch;
    }
}

TEST_F(CreatorCanvasTest, AnElementSwatchFollowsTheShownElement) {
    struct Case {
        const char* swatch;
        ColorPickerType type;
    } cases[] = {{"ColorPickerFence", ColorPickerType::INRUN_FENCE},
                 {"ColorPickerSlopeFence", ColorPickerType::SLOPE_FENCE},
                 {"ColorPickerStairs", ColorPickerType::INRUN_STAIRS},
                 {"ColorPickerSideShape", ColorPickerType::SIDE_SHAPE}};
    for (const Case& c : cases) {
        // Element 3 differs from the index 0 a swatch may start with, so the check passes only if
        // the refresh really moved it. The kind must survive the refresh, or a pick would colour
        // another element type.
        canvases->RefreshElementColor(c.swatch, 3);
        auto* swatch = Named(c.swatch)->GetComponent<ColorPickerTemp>();
        EXPECT_EQ(swatch->type, c.type) << c.swatch;
        EXPECT_EQ(swatch->my_index, 3) << c.swatch;
    }
}

// The venue has no colour of its own for the landing slope's stairs: a swatch there would take a
// pick and throw it away.
TEST_F(CreatorCanvasTest, TheSlopeStairsSwatchIsNotOffered) {
    GameObject* swatch = Named("ColorPickerSlopeStairs");
    ASSERT_NE(swatch, nullptr);
    // The section and the swatch are both switched on first, so the inactive state checked below
    // is the work of the refresh and not one the swatch already had.
    Named("SLOPE STAIRSSwatches")->SetActive(true);
    swatch->SetActive(true);
    canvases->RefreshStairsColorPicker(ItemParentType::SLOPE, 1);
    EXPECT_FALSE(swatch->ActiveSelf());
    EXPECT_NE(swatch->GetComponent<ColorPickerTemp>()->type, ColorPickerType::SLOPE_STAIRS);
}

TEST_F(CreatorCanvasTest, ASwitchedOffSectionIsCoveredByItsBlocker) {
    using P = ItemParentType;
    using I = ItemType;
    // The key's parent and item together choose the blocker: FENCE_ENABLED leads to one for the
    // inrun and another for the slope.
    struct Case {
        PropertyKey key;
        const char* blocker;
    } cases[] = {{{P::COMPLEX, I::BACKGROUND_COLOR_PRESET, 0}, "BlockCOMPLEXBACKGROUND"},
                 {{P::INRUN, I::SHAPE_SIDE_ENABLED, 0}, "BlockSideShape"},
                 {{P::INRUN, I::COLUMN_1_QUANTITY, 0}, "BlockCOLUMNS1"},
                 {{P::INRUN, I::COLUMN_2_QUANTITY, 0}, "BlockCOLUMNS2"},
                 {{P::INRUN, I::FENCE_ENABLED, 0}, "BlockFENCEEnabled"},
                 {{P::SLOPE, I::FENCE_ENABLED, 0}, "BlockSLOPEFENCEEnabled"},
                 {{P::INRUN, I::STAIRS_ENABLED, 0}, "BlockSTAIRSEnabled"},
                 {{P::SLOPE, I::INDICATORS_ENABLED, 0}, "BlockIndicators"}};
    auto scaleOf = [](const char* name) { return Named(name)->transform.LocalScale().x; };
    for (const Case& c : cases) {
        // Scale serves as the on and off switch: 1 covers the section and 0 uncovers it. 0.5 is
        // neither, so a blocker that still shows 0.5 was not touched by the call.
        for (const char* name : CreatorCanvasNames::Blockers) Named(name)->transform.SetLocalScale(glm::vec3(0.5f));
        canvases->Block(c.key, 0);
        for (const char* name : CreatorCanvasNames::Blockers)
            EXPECT_EQ(scaleOf(name), name == std::string(c.blocker) ? 1.0f : 0.5f) << c.blocker << " / " << name;
        // A value other than 0 counts as switched on, here 2, as a quantity or a preset may hold
        // more than 1.
        canvases->Block(c.key, 2);
        EXPECT_EQ(scaleOf(c.blocker), 0.0f) << c.blocker;
    }
    for (const char* name : CreatorCanvasNames::Blockers) Named(name)->transform.SetLocalScale(glm::vec3(0.5f));
    // The first key has an item from the table under another parent, the second a parent from the
    // table with another item. Neither pair has a blocker, so all of them must keep the 0.5
    // marker.
    canvases->Block({P::HILL, I::FENCE_ENABLED, 0}, 0);
    canvases->Block({P::INRUN, I::GATE_LENGTH, 0}, 0);
    for (const char* name : CreatorCanvasNames::Blockers) EXPECT_EQ(scaleOf(name), 0.5f) << name;
}

TEST_F(CreatorCanvasTest, EveryRegistryCellIsOnAPageWithItsTwoControls) {
    RegistryEntries all = AllHillCreatorEntries();
    // The rows of side shapes, stairs and fences are built for one element at a time; element 0
    // stands for them here.
    for (RegistryEntries more : {SideShapeEntries(0), StairsEntries(ItemParentType::INRUN, 0),
                                 FenceEntries(ItemParentType::INRUN, 0), FenceEntries(ItemParentType::SLOPE, 0)})
        Append(all, more);
    std::set<std::string> checked;
    for (const RegistryEntry& entry : all) {
        // Entries without a cell or a definition have nothing to show on a page. The insert comes
        // last in the chain, so skipped entries never enter `checked`, and a cell shared by
        // several entries is looked at once.
        if (entry.cell.empty() || !entry.definition || !checked.insert(entry.cell).second) continue;
        GameObject* cell = Named(entry.cell);
        ASSERT_NE(cell, nullptr) << entry.cell;
        for (const char* part : {"Value+", "Value-"})
            EXPECT_NE(cell->FindChild(part)->GetComponent<PropertyValueControl>(), nullptr) << entry.cell << part;
        // The cell's first child has to carry a control as well, whatever that child is called.
        EXPECT_NE(cell->transform.Children().front()->Owner().GetComponent<PropertyValueControl>(), nullptr)
            << entry.cell;
    }
    // If the registry came back empty or nearly all entries were skipped, the loop would pass
    // without checking much; this floor makes that fail.
    EXPECT_GT(checked.size(), 100u);
}

}  // namespace
