// ProfileSectionPicker: the profile screen's tab bar over its six sections (the children of the
// sibling "ProfileSections", in section order; tab i is the button of child i) and its title:
// the profile's name and the player's coins. A computer competitor's profile shows its skill
// sliders where a player's shows the skill rows.
#pragma once

#include "engine/core/component.h"
#include "engine/core/object.h"

#include <glm/vec4.hpp>

#include <vector>

class Button;
class SetCoinsText;
class Text;

class ProfileSectionPicker : public Component {
public:
    enum class ProfileSections { SKILLS = 0, SKIN = 1, SILHOUETTE = 2, POSTURE = 3, ID = 4, SKILLS_CPU = 5 };
    static constexpr int SectionsCount = 6;
    static constexpr float ShownTabScale = 0.6f;

    void Awake() override;
    void Start() override;

    void OpenSection(ProfileSections section);
    void RefreshSections();
    void RefreshPlayerData();
    void ColorizeButton(Button* button);
    void ChangeColorTo(Button* button, glm::vec4 colour);
    Button* GetSectionButton(ProfileSections section) const;
    static void Turn(GameObject* section, bool on);
    ProfileSections OpenedSection() const { return opened; }

private:
    std::vector<Ref<GameObject>> sections;
    std::vector<Ref<Button>> tabs;
    Ref<Text> title;
    Ref<SetCoinsText> coins;
    ProfileSections opened = ProfileSections::SKILLS;
};
