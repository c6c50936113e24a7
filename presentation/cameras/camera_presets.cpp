/*
 * Builds the table of gameplay cameras on first use and hands out read-only references to it. The
 * rows give each preset's constructor values; the helpers and the assignments after them then fill
 * in the settings that groups of cameras share or that one camera needs. An entry's index is its
 * CameraPreset value, both while the table is being patched and when Get reads it, so the row
 * order and the enum must change together. The camera rig copies an entry before it changes
 * anything.
 */
#include "presentation/cameras/camera_presets.h"

namespace CameraPresets {
namespace {

using P = CameraPreset;
using Side = ParallaxSide;

// The first-person and helmet cameras ride on the jumper's head.
void OnHead(CAMPreset& c, Vector3S lookAtOffset) {
    // The rig looks the name up when the preset is set, then adds the preset's pos to that
    // object's position in each placement.
    c.SetOnGivenObject = true;
    c.GivenObjectName = "Head";
    // Aims at a point ahead of the body along its angle of flight, shifted by lookAtOffset,
    // instead of at the body itself, which is too close to a camera on the head to give a steady
    // direction.
    c.lookAtRotationSet = true;
    c.lookAtOffset = lookAtOffset;
    c.fish_eye = true;
    c.lockTipsPosition = true;
    c.ShakerScaleByVelocity = true;
    // Sideways steering moves pos.z in place of pos.x.
    c.SwitchXwithZ = true;
    c.side = Side::BOTH;
}

// The television cameras stand beside the landing slope and zoom in by distance.
void Television(CAMPreset& c, Vector3S slopeOffset, int flexibility) {
    // With this offset set, the rig takes the camera's place from the hill's own slope and
    // take-off, so the same preset fits hills of different sizes.
    c.SetOnSlopeBreakPointOffset = slopeOffset;
    c.fovScalingByDistance = true;
    // While the camera does not follow, the rig copies pos over lookAtOffset in each placement, so
    // steering turns the view and leaves the camera where it stands.
    c.OverrideLookAtWithOffsetPosition = true;
    c.ReverseZ = true;
    c.lockTipsPosition = true;
    c.flexibility = flexibility;
}

// The set-up cameras stand on one of the hill's markers.
void OnHillMarker(CAMPreset& c, const char* marker) {
    c.SetOnGivenObject = true;
    c.GivenObjectName = marker;
    c.fovScalingByDistance = true;
    // Caps the distance-scaled view: at 10 units 1000 / 10 would give 100, and the camera films
    // with 70.
    c.maxFovValue = 70;
    c.side = Side::BOTH;
}

// ReverseX swaps the two sideways steering directions. The LEFT side is the parallax side of the
// unreversed camera; the rig swaps it when the picture is reversed.
void Live(CAMPreset& c, float fovPort, float fovLand, Vector3S lookAtOffset) {
    c.fov_default_port = fovPort;
    c.fov_default_land = fovLand;
    c.lookAtOffset = lookAtOffset;
    c.ReverseX = true;
    c.GivenObjectName = "Spine";
    c.side = Side::LEFT;
    c.flexibility = 5;
}

std::array<CAMPreset, CameraPresetCount> Build() {
    const Vector3S side(20, 90, 0);
    const Vector3S besideSlope(2, -1, 0);
    // Rows stand in the order of the enum: `at` below and Get index by the enum's value, so a row
    // out of place would give its settings to another camera.
    std::array<CAMPreset, CameraPresetCount> t{
        CAMPreset(P::CAM_3D, "3D", false, {10, 0, 0}, {5, 0, -12}, true, false, 0, 50, false, false),
        CAMPreset(P::CAM_3D_PLUS, "3D+", false, {20, 0, 0}, {5, 2, -12}, true, false, 0, 50, false, false),
        CAMPreset(P::CAM_2D, "2D", true, {0, 0, 0}, {5, -2, -12}, true, false, 0, 50, false, false),
        CAMPreset(P::CAM_2D_PLUS, "2D+", true, {2.5f, -2.5f, 0}, {5.5f, -1.5f, -12}, true, false, 0, 50, false, false),
        CAMPreset(P::CAM1, "CAM1", true, {15, 0, 0}, {5, 1, -12}, true, false, 0, 50, false, false),
        CAMPreset(P::CAM2, "CAM2", true, {30, 0, 0}, {5, 4, -12}, true, false, 0, 50, false, false),
        CAMPreset(P::CAM3, "CAM3", true, {25, 25, 0}, {0, 2.5f, -12}, true, false, 0, 50, false, false),
        CAMPreset(P::CAM4, "CAM4", true, {25, -25, 0}, {11, 4, -12}, true, false, 0, 50, false, false),
        CAMPreset(P::CAM5, "CAM5", true, {10, -30, 0}, {13, 0, -12}, true, false, 0, 50, false, false),
        CAMPreset(P::TPP1, "TPP1", false, {48, 90, 0}, {0, 0, 0}, false, true, ultraFar, 350, true, true),
        CAMPreset(P::TPP2, "TPP2", false, {48, 90, 0}, {0, 0.5f, -0.5f}, false, true, ultraFar, 350, true, true),
        CAMPreset(P::FPP, "FPP", false, side, {0.4f, 0.1f, 0}, true, true, ultraFar, 15, false, false),
        CAMPreset(P::GOPRO, "GP", false, side, {0.2f, 0.75f, 0}, true, true, ultraFar, 15, false, false),
        CAMPreset(P::TV1, "TV1", false, side, besideSlope, false, true, ultraFar, 500, false, false,
                  Vector3S(75, -10, -20)),
        CAMPreset(P::TV2, "TV2", false, side, besideSlope, false, true, ultraFar, 500, false, false,
                  Vector3S(32, 45, -140)),
        CAMPreset(P::TV3, "TV3", false, side, besideSlope, false, true, ultraFar, 500, false, false,
                  Vector3S(105, -10, -50)),
        CAMPreset(P::TV4, "TV4", true, side, besideSlope, false, true, ultraFar, 500, false, false,
                  Vector3S(105, -2, -75)),
        CAMPreset(P::FOL, "FOL", false, side, besideSlope, false, true, ultraFar, 500, false, false,
                  Vector3S(75, -10, -20)),
        CAMPreset(P::DNMC, "DNMC", false, {35, 0, 0}, {5, 8, -15}, true, false, 75, 50, false, true),
        CAMPreset(P::LIVE1, "LIVE1", false, side, {25, -4, -18}, true, true, ultraFar, 150, false, true),
        CAMPreset(P::LIVE2, "LIVE2", false, side, {-5, 5, -13}, true, true, ultraFar, 150, false, true),
        CAMPreset(P::SET1, "SET1", false, side, {2, -1, 2}, false, true, ultraFar, 500, false, false),
        CAMPreset(P::SET2, "SET2", false, side, {0, 0.5f, 0}, false, true, ultraFar, 500, false, false),
        CAMPreset(P::SET3, "SET3", false, side, {0, 1.5f, -2.5f}, false, true, ultraFar, 500, false, false),
        CAMPreset(P::TRS, "TRS", false, side, {2, -1, 2}, false, true, ultraFar, 500, false, false),
    };
    auto at = [&t](P p) -> CAMPreset& { return t[static_cast<int>(p)]; };

    CAMPreset& tpp1 = at(P::TPP1);
    tpp1.fish_eye = tpp1.lockTipsPosition = tpp1.ShakerScaleByVelocity = tpp1.SwitchXwithZ = true;
    tpp1.flexibility = 8;
    tpp1.side = Side::BOTH;
    // Smoothing rates per axis: at 60 frames a second and a factor of 1, x closes 15 / 60, a
    // quarter of the remaining gap, in a frame, and z only a twentieth.
    tpp1.smoothScaling = {15, 8, 3};
    tpp1.fov_default_port = 100;
    tpp1.fov_default_land = 60;

    CAMPreset& tpp2 = at(P::TPP2);
    // The radius of the circle on which SwingAroundTarget moves the camera about the jumper.
    tpp2.compensateRotationDistance = 2;
    tpp2.fish_eye = tpp2.lockTipsPosition = tpp2.ShakerScaleByVelocity = tpp2.SwitchXwithZ = true;
    tpp2.flexibility = 6;
    tpp2.side = Side::BOTH;
    tpp2.smoothScaling = {9, 9, 3};
    tpp2.lookAtOffset = {0, 0, -0.5f};

    OnHead(at(P::FPP), {2, -5, 0});
    at(P::FPP).propsToBlock = {CameraControllerProperty::POSITION};
    OnHead(at(P::GOPRO), {7, -11, 0});

    Television(at(P::TV1), {0, 0, 0}, 2);
    Television(at(P::TV2), {2, 0, 10}, 2);
    Television(at(P::TV3), {2, 0, 10}, 3);
    Television(at(P::TV4), {2, 0, 10}, 3);
    for (P tv : {P::TV3, P::TV4}) {
        at(tv).fov_default_port = 18;
        at(tv).fov_default_land = 10;
    }

    CAMPreset& fol = at(P::FOL);
    // Must come after the Television calls: before them TV1 would still hold the offset its
    // constructor left.
    fol.SetOnSlopeBreakPointOffset = at(P::TV1).SetOnSlopeBreakPointOffset;
    // FollowOnTakeOff lets the rig's CamFollowing turn this fixed camera into a following one at
    // STATE_BOUNCE, with the offset from the jumper it has at that moment.
    fol.FollowOnTakeOff = fol.fovScalingByDistance = fol.OverrideLookAtWithOffsetPosition = true;
    fol.flexibility = 3;
    fol.propsToBlock = {CameraControllerProperty::POSITION};

    at(P::DNMC).smoothScaling = {10, 12, 3};
    at(P::DNMC).flexibility = 10;

    Live(at(P::LIVE1), 40, 40, {7, -3.4f, 0});
    Live(at(P::LIVE2), 55, 50, {7, -4.2f, 0});

    // The rig reaches SET1, SET2 and SET3 by adding 0, 1 or 2 to SET1, so the three must stay
    // neighbours in the enum. TRS opens on the same marker as SET1 and passes through them as the
    // jumper crosses the hill's triggers.
    OnHillMarker(at(P::SET1), "InitialPosition");
    OnHillMarker(at(P::SET2), "Prog");
    at(P::SET2).lockTipsPosition = true;
    OnHillMarker(at(P::SET3), "Meta");
    OnHillMarker(at(P::TRS), "InitialPosition");
    at(P::TRS).lockTipsPosition = true;
    at(P::TRS).propsToBlock = {CameraControllerProperty::POSITION};
    return t;
}

}  // namespace

// The local static is built once, on the first call, so the references handed out stay valid until
// the program ends.
const std::array<CAMPreset, CameraPresetCount>& Table() {
    static const std::array<CAMPreset, CameraPresetCount> table = Build();
    return table;
}

const CAMPreset& Get(int number) {
    // Guards the array access against numbers from outside, such as -1 or 25.
    if (number < 0 || number >= CameraPresetCount) number = static_cast<int>(defaultPreset);
    return Table()[number];
}

}  // namespace CameraPresets
