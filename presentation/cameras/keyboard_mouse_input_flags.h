// KeyboardMouseInputFlags: whether the player has detached the camera from the jumper with the
// free-camera key. The keyboard shortcuts switch it; the camera rig and the camera control read
// it each frame; every scene load clears it.
#pragma once

struct KeyboardMouseInputFlags {
    static inline bool CameraFree = false;

    static void Reset() { CameraFree = false; }
};
