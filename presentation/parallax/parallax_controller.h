// ParallaxController: one parallax background ("ParallaxBackground" or its mirror
// "ParallaxBackgroundMirrored"): its art type and colours, chosen when the venue loads, its layers
// built for the jumper's starting height, and each frame the layers' slide and rise with the
// jumper. The mirrored one takes the normal one's colours. ParallaxSystem drives both.
#pragma once

#include "engine/core/component.h"
#include "engine/core/object.h"
#include "hill/geometry/linear_function_calculator.h"
#include "hill/records/background.h"
#include "presentation/parallax/color_presets.h"
#include "presentation/parallax/parallax_art.h"
#include "presentation/parallax/parallax_sprite.h"

#include <glm/glm.hpp>

#include <array>
#include <functional>
#include <optional>
#include <string>
#include <vector>

class ParallaxEffect;
class ValuesMeter;

class ParallaxController : public Component {
public:
    ParallaxController();

    void Start() override;
    void Update() override;
    void LateUpdate() override;

    void InitParallax(const Background& background, bool isTrainingSession, bool isMirrored);
    void LoadParallax(const Background& background, float height, bool isTrainingSession, bool isMirrored);
    // Finds the player's jumper again.
    void Refresh();
    void SetParallaxScale(bool isOrtographic, float fieldOfView);
    // The sky colour; white when none was chosen.
    glm::vec4 GetBackgroundColor() const;
    void ResetBackground();
    void RefeshParallaxScales();

    float GetParallaxScaleZValue() const { return ParallaxZScaleValue; }
    bool IsMirrored() const { return isMirrored; }
    int GetLayersQuantity() const { return LayersNumber; }
    const std::vector<glm::vec4>& GetAllColors() const { return LayersColors; }
    const ParallaxSprite* GetSprite(int k) const;
    bool LayersBuilt() const { return built; }

    static int ConvertParallaxType(int stored) { return ParallaxArt::ConvertParallaxType(stored); }
    static std::vector<glm::vec4> ConvertArray(const std::vector<ColorS>& colors);
    static std::vector<ColorS> ConvertArray(const std::vector<glm::vec4>& colors);
    // Destroys the children at once, so a rebuild in the same frame never meets them.
    static void DeleteAllChildren(GameObject& object, bool exceptFirst);

    float heightMaximum = 0;
    bool ParallaxEnabled = true;
    LinearFunctionCalculator fovPortraitOrto{{1, 999}, {2, 3}};
    LinearFunctionCalculator fovLandscapeOrto{{1, 999}, {1, 2.5f}};
    LinearFunctionCalculator fovPortrait{{1, 999}, {2, 3}};
    LinearFunctionCalculator fovLandscape{{1, 999}, {1, 2.5f}};
    float ParallaxZScaleValue = 5;
    ColorPresets currentPreset;
    Background currentBackground;
    bool isMirrored = false;
    int LayersNumber = 0;
    std::vector<Ref<GameObject>> Layers;
    std::vector<Ref<ParallaxEffect>> LayersParallaxEffects;
    std::vector<bool> LayersEnabled;
    std::array<float, ParallaxArt::MaxLayers> LayersMultiplierX{};
    std::vector<float> OriginalPositionY;
    std::array<float, ParallaxArt::MaxLayers> Y_Offset_Additional{};
    std::array<float, ParallaxArt::MaxLayers> Y_Offset{};
    std::vector<std::optional<ParallaxSprite>> LoadedSprites;
    std::array<glm::vec3, ParallaxArt::MaxLayers> LayerPosOffset{};
    std::vector<glm::vec4> LayersColors;
    // The play canvas recolours its texts for contrast with the sky colour (colour 0) chosen here.
    std::function<void(glm::vec4 background)> backgroundChosen;
    Ref<ValuesMeter> VM;
    std::string shaderName = "Sprites/Default";
    float XToOverride = 0;

private:
    void LoadSprites(int artType);
    void SetParallaxColors(const Background& background, bool isTrainingSession);
    void SetParameters(int artType);
    void LayersDefinition(bool newMaterials);
    void MoveLayers(float dx);
    void DestroyLayers();

    std::vector<std::shared_ptr<Material>> materials;
    bool built = false;
};
