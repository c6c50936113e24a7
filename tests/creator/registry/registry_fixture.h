// A headless scene with a dialog manager, the registry component on "HillCreator" and a small
// venue of two hills open, and a stand-in for the +/- control of a property cell that writes
// through the registry as the real control does.
#pragma once

#include "creator/registry/hill_creator_variables_storage.h"
#include "hill/venue/hill_opened.h"
#include "tests/hill/sample_hills.h"
#include "tests/ui/dialogs/dialog_fixture.h"

#include <string>
#include <vector>

class FakeValueControl : public Component, public PropertyValueControl {
public:
    void AddListener(PropertyKey _key, bool _isUp, CreatorCellsController*, HCMP::HCMProperty _property,
                     Actions additional_actions, Actions, Actions _onValueChangedMine) override {
        onClick = additional_actions;
        key = _key;
        isUp = _isUp;
        property = _property;
        afterChange = _onValueChangedMine;
    }
    std::optional<PropertyKey> GetKey() const override { return key; }
    void SetFieldValue(float value) override {
        lastOutcome = HillCreatorVariablesStorage::ChangeVariable(key, value);
        for (const auto& action : afterChange) action();
    }

    PropertyKey key{ItemParentType::OTHER, ItemType::TABLE_LENGTH, -1};
    bool isUp = false;
    HCMP::HCMProperty property;
    Actions onClick;
    Actions afterChange;
    ChangeOutcome lastOutcome = ChangeOutcome::MISSING_KEY;
};

// Records what the registry asks of the controller and the canvases.
class RecordingHooks : public Component, public RegistryHooks {
public:
    void RefreshBackgroundColorsPreset() override { calls.push_back("background preset"); }
    void RefreshItemPickers() override { calls.push_back("item pickers"); }
    void RefreshElementColor(std::string_view cell, int index) override {
        calls.push_back(std::string(cell) + " " + std::to_string(index));
    }

    std::vector<std::string> calls;
};

class RegistryTest : public DialogTest {
protected:
    void SetUp() override {
        DialogTest::SetUp();
        HillOpened::current_complex = SmallVenue(2);
        storage = GameObject::Create("HillCreator")->AddComponent<HillCreatorVariablesStorage>();
    }

    // A cell with its two buttons, directly or inside a wrapper.
    FakeValueControl* AddCell(const std::string& name, bool wrapped = false) {
        GameObject* cell = GameObject::Create(name);
        GameObject* holder = wrapped ? GameObject::Create("Buttons", cell) : cell;
        FakeValueControl* up = GameObject::Create("Value+", holder)->AddComponent<FakeValueControl>();
        GameObject::Create("Value-", holder)->AddComponent<FakeValueControl>();
        return up;
    }

    static HillComplexData& Venue() { return *HillOpened::current_complex; }
    static HillData& Hill() { return *HillOpened::current_hill_mutable(); }
    static ChangeOutcome Change(ItemParentType parent, ItemType item, float value, int index = 0) {
        return HillCreatorVariablesStorage::ChangeVariable({parent, item, index}, value);
    }

    HillCreatorVariablesStorage* storage = nullptr;
};
