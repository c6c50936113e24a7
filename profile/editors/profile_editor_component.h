// ProfileEditorComponent: the common start of the profile screen's editor sections: build the
// section's table, then run one editor over the component's own children (row i is child i).
#pragma once

#include "engine/core/component.h"
#include "profile/editors/player_profile_property_manager.h"

#include <memory>

class ProfileEditorComponent : public Component {
public:
    void Start() override;
    PlayerProfilePropertyManager* Editor() const { return editor.get(); }

protected:
    virtual PlayerProfilePropertyManager::Table BuildTable() const = 0;
    virtual PlayerProfilePropertyManager::Presets Presets() const { return {}; }
    virtual bool SliderForm() const { return false; }

private:
    std::unique_ptr<PlayerProfilePropertyManager> editor;
};

// A section with presets: `Section` gives its table and its static `stylePresets`, whose row 0 is
// also what a new profile starts from.
template <typename Section>
class PresetEditorComponent : public ProfileEditorComponent {
public:
    static const std::vector<int>& default_preset0() { return Section::stylePresets.front(); }

protected:
    PlayerProfilePropertyManager::Table BuildTable() const override { return Section::Table(); }
    PlayerProfilePropertyManager::Presets Presets() const override { return Section::stylePresets; }
};
