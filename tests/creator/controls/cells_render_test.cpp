// A panel of property cells drawn by the real renderer on SDL's offscreen driver in the four
// looks: number cells showing a value with its pattern, a unit, a sign and names, one lit up by
// a change, and colour cells. Written as PNGs under "creator-cells/" in the working directory
// (the build's tests/ folder under ctest).
#include "creator/controls/color_picker_temp.h"
#include "engine/ui/ui_image.h"
#include "foundation/settings/global_variables.h"
#include "tests/creator/controls/cell_fixture.h"
#include "tests/support/offscreen_screen.h"
#include "tests/support/screen_looks.h"
#include "tests/support/store_fixture.h"

#include <filesystem>

namespace {

using Kind = HCMP::PropertiesType;
using Preset = HCMP::DefaultProperties;

class CellsRender : public EngineStoreTest, public ::testing::WithParamInterface<ScreenLook> {
protected:
    void SetUp() override {
        EngineStoreTest::SetUp();
        look = GetParam();
        GlobalVariables::SetSettings(SettingsType::DARK_MODE, look.dark ? 1 : 0);
        renderer = OpenOffscreenScreen(*engine, look, "cells");
        ASSERT_NE(renderer, nullptr);
        folder = std::filesystem::current_path() / "creator-cells";
        std::filesystem::create_directories(folder);
    }

    ScreenLook look;
    GlRenderer* renderer = nullptr;
    std::filesystem::path folder;
};

TEST_P(CellsRender, NumberAndColourCells) {
    const FakeCreator creator = FakeCreator::Create();
    UiNode canvas = UiNode::OrientedCanvas("CanvasProperties", 0, look.Portrait());
    // Portrait holds one column of cells; landscape two, the colours under the second.
    const bool portrait = look.Portrait();
    auto column = [&](const char* name, float x) {
        return canvas.Node(name).Anchors({0.5f, 0}, {0.5f, 1}).Position(x, 0).Size(portrait ? 1000 : 900, 0);
    };
    const UiNode panels[] = {column("Left", portrait ? 0 : -480), column("Right", portrait ? 0 : 480)};
    struct Row {
        PropertyKey key;
        HCMP::HCMProperty property;
        float value;
        bool whole;
    } rows[] = {
        {{ItemParentType::HILL, ItemType::LIFT_MIN, 0}, HCMP::Get(Kind::LIFT_MIN), 1.25f, false},
        {{ItemParentType::INRUN, ItemType::GATE_LENGTH, 0}, HCMP::Get(Kind::GATE_LENGTH), 12.5f, false},
        {{ItemParentType::HILL, ItemType::SKIS_ANGLE, 0}, HCMP::Get(Kind::SKIS_ANGLE), 5, false},
        {{ItemParentType::INRUN, ItemType::GATE_DEPTH, 0}, HCMP::Get(Kind::GATE_DEPTH), 0.5f, false},
        {{ItemParentType::COMPLEX, ItemType::TERRAIN_ENABLED, 0}, HCMP::Get(Preset::ENABLED), 1, true},
        {{ItemParentType::INRUN, ItemType::SHAPE_SIDE_SHAPES, 0}, HCMP::Get(Kind::INRUN_SIDE_SHAPE), 3, true},
    };
    std::vector<NumberCell> cells;
    for (int i = 0; i < 6; ++i)
        cells.push_back(creator.AddCell(panels[portrait ? 0 : i / 3], portrait ? i : i % 3, rows[i].key,
                                        rows[i].property, rows[i].value, CellPart::LABEL, rows[i].whole));
    // A step lights its cell up.
    cells[0].plus->RunButtonAction();

    const glm::vec4 colours[] = {{0.85f, 0.2f, 0.2f, 1}, {0.2f, 0.55f, 0.9f, 1}, {0.95f, 0.8f, 0.1f, 1}};
    for (int i = 0; i < 3; ++i) {
        creator.controller->colors[{ColorPickerType::INRUN_FENCE, i}] = colours[i];
        UiNode swatch = panels[1]
                            .Image("Colour" + std::to_string(i))
                            .Anchor({0.5f, 1})
                            .Pivot({0.5f, 1})
                            .Position(-300.0f + 300.0f * static_cast<float>(i), portrait ? -1260.0f : -640.0f)
                            .Size(260, 160);
        auto* cell = swatch.Object()->AddComponent<ColorPickerTemp>();
        cell->CallItStart(creator.controller);
        cell->SetPicker(ColorPickerType::INRUN_FENCE, i);
    }
    engine->RunFrames(3);
    EXPECT_EQ(cells[0].Shown(), "1.26");
    EXPECT_EQ(cells[1].Shown(), "12.5 m");
    EXPECT_EQ(cells[2].Shown(), "+5");
    EXPECT_EQ(cells[3].Shown(), "x0.5");
    EXPECT_EQ(cells[4].Shown(), "3D TERRAIN");
    EXPECT_EQ(cells[5].Shown(), "TRIANGLES\nUP");
    ASSERT_TRUE(renderer->Screenshot(folder / ("cells" + look.FileSuffix())));
}

INSTANTIATE_TEST_SUITE_P(Looks, CellsRender, AllScreenLooks(), ScreenLookName);

}  // namespace
