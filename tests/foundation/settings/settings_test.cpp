/*
 * Covers the tables behind the settings screen and the functions that turn a stored index into a
 * value, apply a preset or move a setting by one step. The table tests need no engine, while the
 * others use the store fixture because presets and steppers read and write through
 * GlobalVariables. A setting usually holds an index and not the value itself, so the numbers below
 * are often positions in a table.
 */
#include "foundation/settings/settings.h"
#include "foundation/settings/global_variables.h"
#include "tests/support/store_fixture.h"

#include <gtest/gtest.h>

namespace {

using T = SettingsType;

// Out-of-range indices land on the nearest end, so a damaged stored value still gives a usable
// entry: -3 gives the first frame rate, 30, and 99 the last, 240.
TEST(SettingsTables, GettersClampTheIndex) {
    EXPECT_EQ(Settings::GetFps(-3), 30);
    EXPECT_EQ(Settings::GetFps(99), 240);
    EXPECT_EQ(Settings::GetRenderDist(11), 999);
    EXPECT_EQ(Settings::GetHillsToLoad(3), 9);
    EXPECT_EQ(Settings::GetForestCountMax(4), 1000);
    EXPECT_EQ(Settings::GetFreeeObjectsCountMax(20), 1000);
    EXPECT_EQ(Settings::GetTrans(8), 999);
    // The index functions go the other way, from a value to its position. A value that is not in
    // the table falls back to a fixed position: 0 for the render distance 55, but 1 for the frame
    // rate 75.
    EXPECT_EQ(Settings::GetRenderDistIndex(100), 10);
    EXPECT_EQ(Settings::GetRenderDistIndex(55), 0);
    EXPECT_EQ(Settings::GetFpsIndex(144), 4);
    EXPECT_EQ(Settings::GetFpsIndex(75), 1);
    EXPECT_EQ(Settings::GetComboGra(9), 6);
    EXPECT_EQ(Settings::GetComboEnv(-1), 0);
}

// 75 lies equally far from 60 and 90 and gives 90. A display at 300 gets 60 and not the top entry,
// and 30 is raised to 60 when that rate is to be skipped.
TEST(SettingsTables, ClosestFrameRateForADisplay) {
    const struct {
        int fps;
        bool skip30;
        int expected;
    } cases[] = {{60, true, 60},  {75, true, 90},   {30, true, 60}, {30, false, 30},
                 {300, true, 60}, {144, true, 144}, {20, false, 30}};
    for (const auto& c : cases)
        EXPECT_EQ(Settings::FindClosestFps(c.fps, c.skip30), c.expected) << c.fps << " " << c.skip30;
}

TEST(SettingsTables, PresetsHoldTheirRowsInOrder) {
    const auto& gra = Settings::comboGra();
    // Fatal, because the checks below index the presets up to position 6.
    ASSERT_EQ(gra.size(), 7u);
    EXPECT_EQ(Settings::comboGraLabels()[5], "PC: MED");
    // Preset 0: render distance 30 and fog 80 as table indices.
    EXPECT_EQ(gra[0][4], std::make_pair(T::RENDER_DISTANCE, 3));
    EXPECT_EQ(gra[0][5], std::make_pair(T::FOG_DISTANCE, 8));
    EXPECT_EQ(gra[4][7], std::make_pair(T::FOREST_COUNT_MAX, 9));
    EXPECT_EQ(gra[6][9], std::make_pair(T::TRANSPARENCIES_LIMIT, 8));
    EXPECT_EQ(gra[5][2], std::make_pair(T::SHADOWS_TYPE, 1));
    EXPECT_EQ(Settings::comboEnv()[3],
              (Settings::Preset{
                  {T::RENDER_MODE, 1}, {T::TERRAIN_3D, 1}, {T::BACKGROUND_2D, 0}, {T::MODELS_TO_LOAD_QUANTITY, 3}}));
}

TEST_F(EngineStoreTest, RefreshCombosAppliesTheEnvironmentThenTheGraphicsPreset) {
    GlobalVariables::SetSettings(T::COMBO_ENV, 6);
    GlobalVariables::SetSettings(T::COMBO_GRA, 3);
    // Storing the two choices comes first, as this call reads them back. The first four values
    // checked below belong to the environment preset and the other four to the graphics preset.
    Settings::RefreshCombos();
    EXPECT_EQ(GlobalVariables::GetSettings(T::RENDER_MODE), 2);
    EXPECT_EQ(GlobalVariables::GetSettings(T::TERRAIN_3D), 1);
    EXPECT_EQ(GlobalVariables::GetSettings(T::BACKGROUND_2D), 0);
    EXPECT_EQ(GlobalVariables::GetSettings(T::MODELS_TO_LOAD_QUANTITY), 3);
    EXPECT_EQ(GlobalVariables::GetSettings(T::MODELS_QUALITY), 3);
    EXPECT_EQ(GlobalVariables::GetSettings(T::RENDER_DISTANCE), 10);
    EXPECT_EQ(GlobalVariables::GetSettings(T::FOREST_COUNT_MAX), 6);
    EXPECT_EQ(GlobalVariables::GetSettings(T::TRANSPARENCIES_LIMIT), 3);
    // An index outside the presets is clamped before it is applied.
    GlobalVariables::SetSettings(T::COMBO_GRA, 40);
    // Index 40 becomes 6, the last graphics preset, whose model quality is 5.
    Settings::RefreshCombos();
    EXPECT_EQ(GlobalVariables::GetSettings(T::MODELS_QUALITY), 5);
}

TEST_F(EngineStoreTest, ColliderPointsByModelQuality) {
    // The two qualities are set far apart, so the different answers of 50 and 15 show that the
    // flag decides which one is used.
    GlobalVariables::SetSettings(T::MODELS_QUALITY, 3);
    GlobalVariables::SetSettings(T::MODELS_UNUSED_QUALITY, 0);
    EXPECT_EQ(Settings::GetColliderPointsQuantity(true), 50);
    EXPECT_EQ(Settings::GetColliderPointsQuantity(false), 15);
}

// True steps up and false steps down, and a step past either end leaves the value alone:
// flexibility stops at 12, pixelation at 9, shadows at 0 and background at 2.
TEST_F(EngineStoreTest, CameraAndQualitySteppers) {
    GlobalVariables::SetSettings(T::CAMERA_FLEXIBILITY, 12);
    Settings::SwitchCameraFlexibility(true);
    EXPECT_EQ(GlobalVariables::GetSettings(T::CAMERA_FLEXIBILITY), 12);
    Settings::SwitchCameraFlexibility(false);
    EXPECT_EQ(GlobalVariables::GetSettings(T::CAMERA_FLEXIBILITY), 11);
    GlobalVariables::SetSettings(T::CAMERA_PIXELATION, 9);
    Settings::SwitchCameraPixelation(true);
    EXPECT_EQ(GlobalVariables::GetSettings(T::CAMERA_PIXELATION), 9);
    Settings::SwitchCameraPixelation(false);
    EXPECT_EQ(GlobalVariables::GetSettings(T::CAMERA_PIXELATION), 8);
    GlobalVariables::SetSettings(T::SHADOWS_QUALITY, 0);
    Settings::SwitchSettingsPass(false, T::SHADOWS_QUALITY);
    EXPECT_EQ(GlobalVariables::GetSettings(T::SHADOWS_QUALITY), 0);
    GlobalVariables::SetSettings(T::BACKGROUND_QUALITY, 2);
    Settings::SwitchSettingsPass(true, T::BACKGROUND_QUALITY);
    EXPECT_EQ(GlobalVariables::GetSettings(T::BACKGROUND_QUALITY), 2);
    // The frame rate lock is not stepped by this function, so the call leaves it at 0.
    Settings::SwitchSettingsPass(true, T::FPS_LOCK);
    EXPECT_EQ(GlobalVariables::GetSettings(T::FPS_LOCK), 0);
}

}  // namespace
