/*
 * Takes the height sheet from creation through editing to saving on the fixture's 32 by 32 venue.
 * The tests that edit write offsets straight into the cubes' my_y, standing in for the brush, and
 * then save, hide, clear or delete through the component or the panel's buttons. Results are read
 * back from the venue's modifying map, from the recording controller and from the dialog manager's
 * pending dialog. The sheet's parent and cubes are reached through statics, so one sheet is looked
 * at at a time.
 */
#include "creator/shaper/shaper_panel.h"
#include "creator/shaper/sheet_templates.h"
#include "engine/core/layer_mask.h"
#include "terrain/grid/tmg.h"
#include "tests/creator/shaper/sheet_fixture.h"

#include <gtest/gtest.h>

namespace {

TEST_F(SheetTest, OneCubePerMapPointStandsOnTheTerrain) {
    sheet->CreateSheet();
    ASSERT_EQ(MeshRuntimeManipulation::Cubes().size(), static_cast<size_t>(Side * Side));
    GameObject* parent = MeshRuntimeManipulation::sheetParent.Get();
    ASSERT_NE(parent, nullptr);
    EXPECT_EQ(parent->Name(), "MeshSheet");
    const int layer = LayerMask::NameToLayer(SheetTemplates::CubeLayerName);
    ASSERT_GE(layer, 0);
    // Two opposite corners and one point off the diagonal. On the fixture's slope (5, 17) is 113.5
    // high and (17, 5) is 119.5, so swapped axes would fail here.
    for (const auto& [x, z] : {std::pair{0, 0}, {5, 17}, {31, 31}}) {
        const MRMPoint* cube = CubeAt(x, z);
        ASSERT_NE(cube, nullptr);
        const glm::vec3 ground = TMG::ConvertMapPointToWorldPoint(x, generator->heightMapUpscaled(x, z), z, Side);
        EXPECT_EQ(cube->defaultWPos, ground);
        EXPECT_EQ(cube->my_y, 0);
        EXPECT_EQ(cube->GetGameObject().Layer(), layer);
        EXPECT_EQ(cube->GetGameObject().Tag(), "HC_ARRANGE_CUBE");
        EXPECT_EQ(cube->GetTransform().LocalScale(), glm::vec3(5));
        EXPECT_EQ(cube->Colour(), MRMPoint::clrDef);
    }
}

TEST_F(SheetTest, IsOfferedOnlyForTheTerrainJustBuiltForTheOpenVenue) {
    struct Case {
        const char* what;
        // A plain function pointer is enough because the lambdas capture nothing. Each one breaks
        // a single condition: the copy's case, for instance, lifts (3, 3) from 104.5 to 105.5
        // while the generator's own map keeps 104.5.
        void (*spoil)(SheetTest&);
    } cases[] = {
        {"the venue's map is larger than the built one", [](SheetTest&) { Terrain().terrain_size_multiplier = 2; }},
        {"the copy is from another build", [](SheetTest&) { HeightMapGeneratorExtender::heightMapCopy(3, 3) += 1.0f; }},
        {"no terrain in the scene", [](SheetTest& t) { t.generator->GetGameObject().SetActive(false); }},
        {"no venue open", [](SheetTest&) { HillOpened::current_complex.reset(); }},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        // The fixture is rebuilt by hand so that one case's damage does not reach the next.
        // gtest's own SetUp came before the loop and its TearDown follows it, so the calls stay
        // paired.
        TearDown();
        SetUp();
        c.spoil(*this);
        sheet->CreateSheet();
        EXPECT_EQ(MeshRuntimeManipulation::sheetParent.Get(), nullptr);
        EXPECT_TRUE(MeshRuntimeManipulation::Cubes().empty());
    }
}

TEST_F(SheetTest, SaveModAddsEachEditOnceToTheStoredMap) {
    Terrain().SetModifyingMap({});
    Terrain().UpdateModifyingMap(std::vector(Side, std::vector<std::optional<float>>(Side, 0.0f)));
    // A one by one update over the full grid of zeros: it reaches (0, 0) and leaves the other
    // points at 0.
    Terrain().UpdateModifyingMap({{1.5f}});
    sheet->CreateSheet();
    CubeAt(0, 0)->my_y = 2;
    CubeAt(4, 9)->my_y = -3;
    MeshRuntimeManipulation::SaveMod();
    EXPECT_FLOAT_EQ(Stored(0, 0), 3.5f);  // 1.5 stored + 2
    EXPECT_FLOAT_EQ(Stored(4, 9), -3);
    EXPECT_FLOAT_EQ(Stored(1, 1), 0);
    // Saving the same sheet again adds nothing that was already added.
    MeshRuntimeManipulation::SaveMod();
    EXPECT_FLOAT_EQ(Stored(0, 0), 3.5f);
    // A fresh sheet starts at 0; only the edits made on it are added.
    sheet->CreateSheet();
    EXPECT_EQ(CubeAt(0, 0)->my_y, 0);
    CubeAt(0, 0)->my_y = 0.5f;
    MeshRuntimeManipulation::SaveMod();
    // The new sheet's 0.5 goes on top of the stored 3.5. The fresh cube at (4, 9) holds 0, so -3
    // stays as it was.
    EXPECT_FLOAT_EQ(Stored(0, 0), 4);
    EXPECT_FLOAT_EQ(Stored(4, 9), -3);
}

TEST_F(SheetTest, SaveModFillsTheWholeGridAndNothingOutsideIt) {
    sheet->CreateSheet();
    for (MRMPoint* cube : MeshRuntimeManipulation::Cubes()) cube->my_y = 1;
    // A cube that claims a point outside the venue's grid is left out.
    CubeAt(31, 31)->my_x = 40;
    MeshRuntimeManipulation::SaveMod();
    ASSERT_EQ(Terrain().modifyingMap->size(), static_cast<size_t>(Side));
    const auto stored = Terrain().GetModifyingMap();
    int ones = 0;
    for (const auto& row : stored) {
        EXPECT_EQ(row.size(), static_cast<size_t>(Side));
        for (float value : row) ones += value == 1.0f;
    }
    // 32 * 32 = 1024 cubes, less the one that now claims (40, 31), leaves 1023 points at 1. Its
    // old point (31, 31) gets nothing and reads 0.
    EXPECT_EQ(ones, Side * Side - 1);
    EXPECT_EQ(stored[31][31], 0);
}

TEST_F(SheetTest, SaveTerrainSavesAndEntersTheViewAgain) {
    sheet->CreateSheet();
    CubeAt(2, 3)->my_y = 4;
    ShaperPanel::PressSheetButton("SaveTerrain");
    EXPECT_FLOAT_EQ(Stored(2, 3), 4);
    // The controller only notes the request, so no new sheet is built here and the old one is
    // still there to be deleted below.
    EXPECT_EQ(controller->switches, std::vector{HCView::TERRAIN_SHAPER});
    // Saved offsets are not offered again when the sheet goes.
    sheet->DeleteSheet();
    // The frames give a dialog time to open before its absence is checked.
    Frame(2);
    EXPECT_EQ(manager->pendingDialog.Get(), nullptr);
}

TEST_F(SheetTest, HiddenSheetStillSavesItsOffsets) {
    sheet->CreateSheet();
    CubeAt(1, 1)->my_y = 2;
    ShaperPanel::PressSheetButton("ShowHideSheet");
    EXPECT_FALSE(MeshRuntimeManipulation::sheetParent->ActiveSelf());
    // Saving reads the cubes' offsets whether or not their parent is active.
    ShaperPanel::PressSheetButton("SaveTerrain");
    EXPECT_FLOAT_EQ(Stored(1, 1), 2);
    ShaperPanel::PressSheetButton("ShowHideSheet");
    EXPECT_TRUE(MeshRuntimeManipulation::sheetParent->ActiveSelf());
}

TEST_F(SheetTest, UnsavedOffsetsAreOfferedBeforeTheyAreDropped) {
    sheet->CreateSheet();
    CubeAt(6, 7)->my_y = 3;
    sheet->DeleteSheet();
    // The parent is gone at once, before the question is answered, so the offset must outlast it:
    // confirming still brings the 3 into the stored map.
    EXPECT_EQ(MeshRuntimeManipulation::sheetParent.Get(), nullptr);
    Frame(2);
    ASSERT_NE(manager->pendingDialog.Get(), nullptr);
    EXPECT_EQ(LabelOf("ConfirmationDialog/Objects/Desc"), MeshRuntimeManipulation::UnsavedQuestion);
    EXPECT_FLOAT_EQ(Stored(6, 7), 0);
    TapButton("ConfirmationDialog/Objects/ButtonConfirm");
    Frame(2);
    EXPECT_FLOAT_EQ(Stored(6, 7), 3);
    // This way of saving asks the controller for a refresh, where the SaveTerrain button asks for
    // a view switch.
    EXPECT_EQ(controller->refreshes, 1);
}

TEST_F(SheetTest, ClearingTheModificationAsksFirst) {
    Terrain().UpdateModifyingMap(std::vector(Side, std::vector<std::optional<float>>(Side, 2.0f)));
    sheet->CreateSheet();
    CubeAt(0, 1)->my_y = 1;
    ShaperPanel::PressSheetButton("DeleteTerrain");
    Frame(2);
    // Pressing the button alone changes nothing. The stored 2 becomes 0 only after the
    // confirmation.
    EXPECT_FLOAT_EQ(Stored(5, 5), 2);
    TapButton("ConfirmationDialog/Objects/ButtonConfirm");
    Frame(2);
    EXPECT_FLOAT_EQ(Stored(5, 5), 0);
    EXPECT_EQ(controller->switches, std::vector{HCView::TERRAIN_SHAPER});
    // The cleared sheet's own edits go with it, unasked.
    sheet->DeleteSheet();
    Frame(2);
    EXPECT_EQ(manager->pendingDialog.Get(), nullptr);
}

}  // namespace
