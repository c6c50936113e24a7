// ParallaxEffect: one layer of a parallax background ("Layer0".."Layer6"): its band of 31 tiles
// of the layer picture (every second one flipped, the last turned to stand as a fold at the end
// of the landing slope), its scale from the picture's width, and its slide and rise as the
// jumper moves. Its ParallaxController builds and moves it.
#pragma once

#include "engine/core/component.h"
#include "engine/core/object.h"

#include <glm/glm.hpp>

#include <memory>

class ParallaxController;
struct ParallaxSprite;
class Material;

class ParallaxEffect : public Component {
public:
    static constexpr int TilesEachSide = 15;

    void Initialize(ParallaxController* controller, glm::vec3 positionOffset, float multiplierX, bool parallaxEnabled,
                    int layerIndex, bool isMirrored, bool iAmLast);
    // The picture and material the tiles show; set before Initialize.
    void SetPicture(const ParallaxSprite* sprite, std::shared_ptr<Material> material);
    void MoveXY(float posDiffX, float orgPosY, float yOffsetAdditional, float yOffset, float heightDifference,
                bool isEnabled);
    void RefeshScale();
    void ResetPosition();
    void OverrideMyX(float x);
    bool isFolded() const { return folded; }
    void SetInitialPosition(glm::vec3 position) { InitialPosition = position; }
    glm::vec3 GetLayerPosition() const;

    ParallaxController* Controller = nullptr;
    bool folded = false;
    Ref<GameObject> foldedGO;
    float z_offset = 0;
    glm::vec2 SpriteSizeSave{0.0f};
    float MultiplierXSave = 0;
    float moveScalerX = 0;
    float overallScale = 1;
    bool positionSetted = false;
    glm::vec3 InitialPosition{0.0f};

private:
    void Instantiate(bool isMirrored, bool iAmLast);

    const ParallaxSprite* picture = nullptr;
    std::shared_ptr<Material> material;
    int layer = 0;
};
