// HillCreatorCanvasManager: the creator controller's screen companion on "HillCreator". It keeps
// the nine canvases (one per HCView) and shows one at a time, wires by name every canvas button
// that is not a property cell (information, colour swatches, help, live view, templates,
// randomize, copy and paste, name fields, hill counter, terrain-object slots), covers switched-off
// property sections with their blockers and passes the cells' touch and scroll notices to the
// section lists. The venue loader's creator set-up calls CallItAwake; the registry and the value
// controls reach it through the controller.
#pragma once

#include "creator/controls/color_picker_type.h"
#include "creator/manager/creator_companions.h"
#include "creator/properties/hcmp.h"
#include "creator/registry/property_key.h"
#include "engine/core/object.h"
#include "hill/records/terrain_properties.h"

#include <glm/vec3.hpp>

#include <array>
#include <functional>
#include <optional>
#include <string_view>
#include <vector>

class GameObject;
class ScrollControllerParams;
class Transform;

class HillCreatorCanvasManager : public CreatorCanvases {
public:
    using Action = std::function<void()>;
    using Actions = std::vector<Action>;

    static constexpr int ForestSlots = 10;
    static constexpr int ObjectSlots = 99;
    static constexpr float ObjectRowPitch = 100;
    static constexpr float ObjectListTail = 500;
    static constexpr const char* ParamsWindowTemplate = "Prefabs/PrefabParams/PrefabParamsWindow";

    Ref<CreatorController> HCM;
    Ref<GameObject> standardView, paramsView, testView, templateView, simulationView, ComplexParamsView, ArrangeView,
        ShaperView, ErrorView;
    std::vector<Ref<ScrollControllerParams>> ScrollParams;
    std::vector<Ref<GameObject>> Blocker;
    // Loaded on the first parameter window wired.
    bool tempPref = false;
    // The foot of the hill's property lists as laid out, before the live view took room there.
    std::optional<float> listsFoot;

    void Start() override;
    void CallItAwake() override;
    void SwitchHillCreatorViewAll(bool isOn) override;
    void SwitchHillCreatorView(HCView type) override;
    void RefreshItemPickers() override;
    void RefreshElementColor(std::string_view cell, int index) override;
    void Block(const PropertyKey& key, float value) override;
    void AmITouchingAButton(bool value) override;
    void StopScroll() override;
    void StartScroll() override;
    void MakeRoomForLiveView(float height) override;

    void RefreshFenceColorPicker(ItemParentType item_type, int current_index);
    void RefreshStairsColorPicker(ItemParentType item_type, int current_index);
    void RefreshSideShapeColorPicker(int index);
    void OpenItemPickerPass(Transform& button, const PropertyKey& key, glm::vec3 initial = glm::vec3(0),
                            bool clearParams = false, Actions RunOnEnd = {}) override;
    void OpenItemParametersPass(Transform& button, const PropertyKey& key, Action runOnStart = {}) override;
    void RandomizePropertiesPass(HCMP::PropertiesSection section);
    // Shows the template canvas alone, without changing the controller's screen.
    void LoadTemplate();

    // The canvas of a screen; null before it is found or when the scene has none.
    GameObject* CanvasOf(HCView view) const;
    // What a pick in a slot's picker does: the slot's value, the placement, the listeners.
    static void ApplyPickedItem(const PropertyKey& key, const TerrainObjectSlot& picked, glm::vec3 initial,
                                bool clearParams, const Actions& RunOnEnd);

private:
    void FindCanvases();
    void FindBlockers();
    void WireInformationButtons();
    void WireColorSwatches();
    void WireScreenButtons();
    void WireRandomizers();
    void WireCopyPaste();
    void WireNameFields();
    void BuildObjectSlotList();
    void WireHillCounter();
    void BindSwatch(std::string_view name, ColorPickerType type, int index);
    void WireItemPicker(GameObject& button, const PropertyKey& key, glm::vec3 initial, bool clearParams,
                        Actions RunOnEnd);
    void WireParametersWindow(GameObject& button, const PropertyKey& key, Action runOnStart);
    std::array<Ref<GameObject>*, HCViewCount> Views();
};
