/*
 * Compares the preset table with literal values, sends its records through JSON text and back, and
 * exercises the store that keeps one camera per screen orientation. Saving takes the orientation
 * as a flag, true for portrait, while loading and resetting go by the current screen size, so the
 * store tests set the size before they load. CAM_3D_PLUS is the common fall-back: it answers a
 * number outside the table, a reset and stored text that cannot be used.
 */
#include "presentation/cameras/camera_presets.h"

#include "engine/platform/screen.h"
#include "engine/store/store.h"
#include "foundation/settings/global_variables.h"
#include "presentation/cameras/default_gameplay_cam.h"
#include "tests/support/store_fixture.h"

#include <gtest/gtest.h>

namespace {

using P = CameraPreset;

TEST(CameraPresets, TableMatchesTheBuiltInCameras) {
    const auto& t = CameraPresets::Table();
    // The position in the table must equal the enum value, since a preset is also looked up by its
    // plain number. Inserting or reordering an entry in just one of the two shifts the lookups.
    for (int i = 0; i < CameraPresetCount; ++i) EXPECT_EQ(static_cast<int>(t[i].preset_type), i);

    const CAMPreset& plus = CameraPresets::Get(P::CAM_3D_PLUS);
    EXPECT_EQ(plus.name, "3D+");
    EXPECT_EQ(plus.rot, Vector3S(20, 0, 0));
    EXPECT_EQ(plus.pos, Vector3S(5, 2, -12));
    EXPECT_TRUE(plus.follow && !plus.lookAt && !plus.smooth && !plus.isOrtographic);
    EXPECT_EQ(plus.fov_default_port, 100);
    EXPECT_EQ(plus.fov_default_land, 50);
    EXPECT_FALSE(plus.HasSlopeBreakPointOffset());

    const CAMPreset& cam2 = CameraPresets::Get(P::CAM2);
    EXPECT_TRUE(cam2.isOrtographic);
    EXPECT_EQ(cam2.fov_default_port, 12);
    EXPECT_EQ(cam2.fov_default_land, 5);

    const CAMPreset& tpp1 = CameraPresets::Get(P::TPP1);
    EXPECT_TRUE(tpp1.compensateRotation && tpp1.smooth && tpp1.lookAt && !tpp1.follow);
    EXPECT_EQ(tpp1.smoothScaling, Vector3S(15, 8, 3));
    EXPECT_EQ(tpp1.flexibility, 8);
    EXPECT_EQ(tpp1.fov_default_land, 60);
    EXPECT_EQ(tpp1.side, ParallaxSide::BOTH);
    EXPECT_EQ(tpp1.farPlane, 800);
    EXPECT_EQ(tpp1.shadowDistance, 350);

    const CAMPreset& fpp = CameraPresets::Get(P::FPP);
    EXPECT_TRUE(fpp.SetOnGivenObject && fpp.lookAtRotationSet);
    EXPECT_EQ(fpp.GivenObjectName, "Head");
    EXPECT_EQ(fpp.lookAtOffset, Vector3S(2, -5, 0));
    // The list is compared as a whole, so blocking a further property for this preset fails here
    // as well.
    EXPECT_EQ(fpp.propsToBlock, std::vector{CameraControllerProperty::POSITION});

    const CAMPreset& tv2 = CameraPresets::Get(P::TV2);
    EXPECT_EQ(tv2.positionToSet, Vector3S(32, 45, -140));
    EXPECT_EQ(tv2.SetOnSlopeBreakPointOffset, Vector3S(2, 0, 10));
    EXPECT_TRUE(tv2.fovScalingByDistance && tv2.ReverseZ && tv2.OverrideLookAtWithOffsetPosition);

    const CAMPreset& fol = CameraPresets::Get(P::FOL);
    EXPECT_TRUE(fol.FollowOnTakeOff);
    EXPECT_EQ(fol.SetOnSlopeBreakPointOffset, Vector3S(0, 0, 0));
    EXPECT_EQ(CameraPresets::Get(P::TV4).fov_default_port, 18);

    const CAMPreset& live2 = CameraPresets::Get(P::LIVE2);
    EXPECT_EQ(live2.GivenObjectName, "Spine");
    EXPECT_FALSE(live2.SetOnGivenObject);
    EXPECT_EQ(live2.lookAtOffset, Vector3S(7, -4.2f, 0));
    EXPECT_TRUE(live2.ReverseX);

    const CAMPreset& set2 = CameraPresets::Get(P::SET2);
    EXPECT_EQ(set2.GivenObjectName, "Prog");
    EXPECT_EQ(set2.maxFovValue, 70);
    EXPECT_EQ(CameraPresets::Get(P::DNMC).farPlane, 75);
    EXPECT_EQ(CameraPresets::Get(P::GOPRO).name, "GP");
}

TEST(CameraPresets, ANumberOutsideTheTableGivesTheDefault) {
    for (int number : {-1, 25}) EXPECT_EQ(CameraPresets::Get(number).preset_type, P::CAM_3D_PLUS) << number;
}

TEST(CameraPresets, EveryPresetSurvivesItsJson) {
    for (const CAMPreset& preset : CameraPresets::Table()) {
        // The record goes through written text and not just through the Json object, so number
        // formatting and parsing are covered too.
        std::optional<Json> json = ParseJson(WriteJson(CAMPresetToJson(preset)));
        // The next line dereferences the optional, so a failed parse has to stop the test here.
        ASSERT_TRUE(json);
        EXPECT_EQ(CAMPresetFromJson(*json), preset) << preset.name;
    }
}

using DefaultGameplayCamTest = StoreTest;

TEST_F(DefaultGameplayCamTest, EachOrientationKeepsItsOwnCamera) {
    CAMPreset tv3 = CameraPresets::Get(P::TV3);
    // Zoom, tilt and the reversed flag are changed from the table's record, so a load that merely
    // looked the preset up again by its type would not equal tv3.
    tv3.zoom = 1.75f;
    tv3.camTlit = {0, 0, -12.5f};
    tv3.isReversed = true;
    // Portrait gets the altered TV3 and landscape gets FPP. Two different cameras make a mix-up of
    // the slots visible.
    DefaultGameplayCam::SaveCameraSettings(tv3, true);
    DefaultGameplayCam::SaveCameraSettings(CameraPresets::Get(P::FPP), false);

    Screen::SetSize(1080, 1920);
    ASSERT_TRUE(GlobalVariables::IsOrientationPortrait());
    EXPECT_EQ(DefaultGameplayCam::LoadCameraSettings(), tv3);
    Screen::SetSize(1920, 1080);
    ASSERT_FALSE(GlobalVariables::IsOrientationPortrait());
    EXPECT_EQ(DefaultGameplayCam::LoadCameraSettings(), CameraPresets::Get(P::FPP));

    // The screen is landscape at this point, so the reset replaces that slot and sets the
    // landscape pixelation to 5. The portrait camera must come through unchanged, which the last
    // check confirms after turning the screen back.
    DefaultGameplayCam::ResetDefaultCameraPosition();
    EXPECT_EQ(DefaultGameplayCam::LoadCameraSettings(), CameraPresets::Get(P::CAM_3D_PLUS));
    EXPECT_EQ(GlobalVariables::GetSettings(SettingsType::CAMERA_PIXELATION_LANDSCAPE), 5);
    Screen::SetSize(1080, 1920);
    EXPECT_EQ(DefaultGameplayCam::LoadCameraSettings(), tv3);
}

TEST_F(DefaultGameplayCamTest, StoredTextIsTheRecordsFieldsInOrder) {
    DefaultGameplayCam::SaveCameraSettings(CameraPresets::Get(P::CAM_3D), true);
    std::optional<Json> json = ParseJson(store->GetString("USERDEFAULTPORTRAIT"));
    ASSERT_TRUE(json);
    // Adding or removing a stored field changes this count, and with it the format of cameras that
    // players have already saved.
    EXPECT_EQ(json->size(), 41u);
    // With keys sorted by name, "name" would come before "preset_type", so this check needs a Json
    // type that keeps the order of insertion.
    EXPECT_EQ(json->begin().key(), "preset_type");
    EXPECT_EQ((*json)["rot"], (Json{{"x", 10}, {"y", 0}, {"z", 0}}));
    // Enums are stored as their numbers, so renumbering one changes what an already stored camera
    // means.
    EXPECT_EQ((*json)["side"], 0);
    EXPECT_EQ((*json)["name"], "3D");
}

TEST_F(DefaultGameplayCamTest, AMissingOrBrokenStoredCameraGivesTheDefault) {
    // The texts below go into the portrait slot, and loading reads that slot only while the screen
    // is taller than wide.
    Screen::SetSize(1080, 1920);
    // The "{" does not parse, the object parses but has a single field, and the array is valid
    // JSON of the wrong shape. A partial record is not filled up from the preset it names: the
    // result is the complete default.
    for (const char* text : {"", "{", "{\"preset_type\": 4}", "[1, 2]"}) {
        store->SetString("USERDEFAULTPORTRAIT", text);
        EXPECT_EQ(DefaultGameplayCam::LoadCameraSettings(), CameraPresets::Get(P::CAM_3D_PLUS)) << text;
    }
}

}  // namespace
