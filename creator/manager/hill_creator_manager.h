// HillCreatorManager: the hill creator's controller on "HillCreator". It edits the open venue in
// place: it sets the creator up after the venue loader builds a venue in creator mode, switches the
// screens with what each does on entry and exit, runs the refresh cycle after an edit, switches the
// edited hill, names hill and venue, maps the colour cells to the venue's colour fields and keeps
// the simulate button in step with the hill's stored simulation. Its companions (canvases, points,
// live view, terrain tools) are looked up through their faces at the moment of use, and scene
// objects that a rebuild may destroy are kept only as weak handles.
#pragma once

#include "creator/controls/creator_cell_hooks.h"
#include "creator/manager/creator_companions.h"
#include "creator/manager/creator_view_state.h"
#include "creator/registry/registry_hooks.h"
#include "engine/core/object.h"
#include "jumper/simulation/simulation_data.h"

#include <glm/vec3.hpp>
#include <glm/vec4.hpp>

#include <array>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

class ButtonAdvanced;
class GameObject;
class HillCreatorLiveViewManager;
class SimulationController;
class Transform;
class UniversalCameraControl;
struct HillComplexData;
struct HillData;

// One face of the terrain box: where it sits and how it is stretched.
struct TerrainBoxFace {
    const char* name;
    glm::vec3 position;
    glm::vec3 scale;
    glm::vec4 color;
    // The alpha the transparent material gives the colour.
    float alpha;
};

class HillCreatorManager : public CreatorController, public RegistryHooks, public CreatorViewState {
public:
    static constexpr const char* TerrainCubeName = "TERRAIN_CUBE";
    static constexpr const char* AdvancedItemsTag = "HCAdvancedItems";
    static constexpr const char* TerrainCubeTemplate = "Prefabs/Terrain/TerrainCube";
    static constexpr const char* HillCounterName = "creator-hilll-id-Value";
    static constexpr const char* SimulateButtonName = "SimulateHillButton";
    static constexpr const char* CustomScriptsName = "CustomScriptsIF";
    static constexpr const char* HillNameFieldName = "InputHillName";
    static constexpr const char* ComplexNameFieldName = "InputComplexName";
    static constexpr const char* SwitchHillRoutineName = "SwitchCurrentHill";
    // A hill switch waits this long after the last arrow press, then this long behind the dialog.
    static constexpr float SwitchHillDelay = 1.25f;
    static constexpr float SwitchHillDialogDelay = 0.25f;
    // How much height the property lists give up while the live view is on.
    static constexpr float LiveViewListHeight = 450;
    static constexpr float TerrainBoxHeight = 512;

    // The terrain box's face template.
    static void RegisterTemplates();

    // Set-up, called by the venue loader's creator hook and the game flow.
    void CallItAwake();
    void CallItStart();
    void OpenStartHill();
    void SwitchHCMode();
    void TemplatePicked(int CID, int HID);
    void SaveHillCamera();

    // Screens.
    void SwitchHillCreatorView(HCView type, bool skip_complex_refresh = false) override;
    HCView GetCreatorViewType() const override { return cur_view; }
    void SwitchComplexView(Transform* button) override;
    void SwitchModelView(Transform* button) override;
    void SwitchWorldPositionAligned(Transform*) {}
    void RefreshWorldPositionAlignedButton(Transform*) {}
    void SwitchLive() override;
    void LiveRefreshRects();
    void OpenHelp() override;

    // Editing.
    void RefreshHillView(bool was_call_from_points = false, bool refreshSimulation = true,
                         bool skip_complex_refresh = false) override;
    void SwitchCurrentHill(bool IsUp) override;
    void SetCurrentHillText(bool after_change = false);
    std::string SetHillNamePass(std::string_view text) override;
    std::string SetComplexNamePass(std::string_view text) override;
    void RandomizeProperties(std::vector<PropertyKey> keys) override;
    void RefreshProperties(bool onlyColors = false);
    void RevertPropertiesValues() override;
    void TriggerBlock(const PropertyKey& key, float value) override;
    void AmITouchingAButton(bool touching) override;
    void StopScroll() override;
    void StartScroll() override;
    void StoreCameraForRecalculation();
    void RecalculatecameraPass() override;
    // Shows the edited hill's custom scripts in "CustomScriptsIF" and writes every new text back.
    void BindCustomScripts();

    // Colours.
    glm::vec4 GetColor(ColorPickerType type, int index) const override;
    void SetColor(ColorPickerType type, int index, glm::vec4 color, bool and_save = true) override;
    void RefreshBackgroundColorsPreset() override;
    void RefreshItemPickers() override;
    void RefreshElementColor(std::string_view cell, int index) override;

    // Simulate and save.
    void CheckHashes();
    // Puts the result into the edited hill and saves the venue at once, so the button says
    // "SAVED" only for what the store holds.
    void SaveSimulationResult(const SimulationData& SD);
    void PlayNewSimulationPass();
    void BreakSimulationPass();

    // The pure rules behind the controls, shared by the tests.
    // Keeps ASCII letters, digits, "-" and spaces.
    static std::string CleanName(std::string_view text);
    // The next (or previous) hill of `count`, wrapping at both ends.
    static int StepHill(int current, int count, bool up);
    static ViewTypeEnum NextViewType(ViewTypeEnum type);
    static const char* ViewTypeLabel(ViewTypeEnum type);
    // The six faces of the terrain box of a terrain `worldSize` wide with its base and water levels.
    static std::array<TerrainBoxFace, 6> TerrainBox(float worldSize, float baseLevel, float waterLevel);

    glm::vec3 helper_hill_last_pos{0.0f};
    glm::vec3 helper_hill_last_rot{0.0f};

private:
    Routine SwitchCurrentHillRoutine();
    void LeaveView(HCView old);
    void EnterView(HCView type, bool skip_complex_refresh);
    void EnterTerrainView();
    // The terrain screens' camera over the venue, and back to the pose it had before them.
    void AimCameraAtVenue();
    void RestoreCameraFromTerrainView();
    void BuildTerrainBox();
    void FindJumper();
    void ShowHillView(bool skip_complex_refresh);
    void FillButtons();

    HillCreatorLiveViewManager* LiveView() const;
    CreatorCanvases* Canvases() const;
    CreatorProfilePoints* Points() const;
    UniversalCameraControl* CameraControl() const;
    SimulationController* Simulation() const;

    Ref<GameObject> Skoczek;
    mutable Ref<SimulationController> SIMCTR;
    Ref<HillCreatorLiveViewManager> HCLVM;
    Ref<UniversalCameraControl> UCC;
    std::vector<Ref<ButtonAdvanced>> allButtons;
    std::optional<RoutineHandle> switchHill;
    struct SavedCamera {
        glm::vec3 position;
        glm::vec3 rotation;
    };
    std::optional<SavedCamera> hillViewCamera;
    bool awake = false;
};
