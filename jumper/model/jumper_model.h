// JumperModel: the player's jumper as the player sees it: the model "Skin" with the skis' holder
// beside it (made by tools/jumper_model into data/Models/Jumper), its clips, the procedural
// animation, the bones animator, the followers that keep it on the 2D body, the outfit and the
// fall's snow, all added beside the body "SJRB" under the jumper's root. It hears the jump through
// the body's state listener and the control's model hooks and gives nothing back to the physics.
// The play scene's venue hooks add it to the player's jumper.
#pragma once

#include "hill/records/color_s.h"

#include <vector>

class GameObject;

class JumperModel {
public:
    static constexpr const char* ModelResource = "Models/Jumper";
    static constexpr const char* ControllerResource = "Animations/Jumper/Controller";

    // The model beside `root`'s body and control; `defaultOutfit` fills the profile's unusable
    // colour slots. Returns the skin, or none when the jumper or the model file is missing.
    static GameObject* Add(GameObject& root, const std::vector<ColorS>& defaultOutfit);
};
