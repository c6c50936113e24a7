/*
 * Builds one layer as a row of picture tiles and shifts the whole row by moving the layer object.
 * SetPicture and then Initialize must run before any movement, as they supply the size, scale and
 * tiles. MoveXY adds to x but computes y afresh, and its first call fixes the position that
 * ResetPosition returns to. The folded tile is the exception to the common movement: OverrideMyX
 * gives it its own world position.
 */
#include "presentation/parallax/parallax_effect.h"

#include "engine/core/game_object.h"
#include "presentation/parallax/parallax_sprite.h"

#include <string>

namespace {

// The layers' horizontal slide and height are tuned for a layer scale of 0.37.
constexpr float ScaleReference = 0.37f;
// A layer's band is this wide in its background's units, whatever the picture's width.
constexpr float BandTileWidth = 10.8f;
constexpr float MoveScalerStep = 0.004f;
// Layer numbers serve as sorting orders and stay below 7, so adding 10 puts each fold above the
// flat tiles of all layers.
constexpr int FoldSortingAbove = 10;
constexpr int BottomSortingOrder = -555;

}  // namespace

void ParallaxEffect::SetPicture(const ParallaxSprite* sprite, std::shared_ptr<Material> layerMaterial) {
    picture = sprite;
    material = std::move(layerMaterial);
}

// The size is stored before RefeshScale divides by it. Depth separates the layers, with opposite
// signs on the two sides: layer 3 lies at z = -3, or at 3 when mirrored. Without a picture no
// tiles are made and the scale is 1.
void ParallaxEffect::Initialize(ParallaxController* controller, glm::vec3 positionOffset, float multiplierX,
                                bool parallaxEnabled, int layerIndex, bool isMirrored, bool iAmLast) {
    Controller = controller;
    layer = layerIndex;
    SpriteSizeSave = picture ? picture->size : glm::vec2(0.0f);
    MultiplierXSave = multiplierX;
    RefeshScale();
    z_offset = isMirrored ? static_cast<float>(layerIndex) : -static_cast<float>(layerIndex);
    GetGameObject().transform.SetLocalPosition({positionOffset.x, positionOffset.y, z_offset});
    if (parallaxEnabled && picture) Instantiate(isMirrored, iAmLast);
}

// A picture 21.6 wide gets scale 0.5, so its tile still covers 10.8. This also gives a hidden
// layer its size back until the next MoveXY.
void ParallaxEffect::RefeshScale() {
    overallScale = SpriteSizeSave.x > 0 ? BandTileWidth / SpriteSizeSave.x : 1.0f;
    moveScalerX = MultiplierXSave * MoveScalerStep;
    GetGameObject().transform.SetLocalScale(glm::vec3(overallScale));
}

// Index 15 is the fold: it reuses the x of tile 14, turns by 90 degrees and shifts half a width in
// z, which leaves 30 flat tiles from -15 to 14. Odd tiles are flipped so that neighbours meet at
// the same picture edge.
void ParallaxEffect::Instantiate(bool isMirrored, bool iAmLast) {
    const float w = SpriteSizeSave.x, h = SpriteSizeSave.y;
    const int order = layer;
    for (int i = -TilesEachSide; i <= TilesEachSide; ++i) {
        const bool fold = i == TilesEachSide;
        const int a = fold ? TilesEachSide - 1 : i;
        GameObject* tile = GameObject::Create(GetGameObject().Name() + " " + std::to_string(i), &GetGameObject());
        tile->transform.SetLocalPosition({w * static_cast<float>(a), 0, fold ? (isMirrored ? w / 2 : -w / 2) : 0});
        tile->transform.SetLocalScale({a % 2 != 0 ? -1.0f : 1.0f, 1, 1});
        picture->Show(*tile, material, fold ? order + FoldSortingAbove : order);
        if (fold) {
            tile->transform.SetLocalEulerAngles({0, 90, 0});
            tile->SetName(tile->Name() + " folded");
            foldedGO = tile;
            folded = true;
        }
        if (iAmLast) {
            // The picture mirrored and stretched downwards closes the gap under the nearest band.
            GameObject* below = GameObject::Create(tile->Name() + " mirroredBottom", tile);
            // As a child of the tile, this copy also takes on the tile's flip and, on the fold,
            // its turn.
            below->transform.SetLocalPosition({0, -5 * h, 0});
            below->transform.SetLocalScale({1, -10, 1});
            picture->Show(*below, material, order);
        }
    }
    if (iAmLast) {
        GameObject* bottom = GameObject::Create("BOTTOM", &GetGameObject());
        bottom->transform.SetLocalScale({9999, 9999, 1});
        bottom->transform.SetLocalPosition({0, -150, 0});
        bottom->transform.SetLocalEulerAngles({90, 90, 0});
        picture->Show(*bottom, material, BottomSortingOrder);
    }
}

// With overallScale 0.74, s is 2; orgPosY -12, heightDifference 0.5, no additional offset and
// yOffset 1 give y = (-6 + 0 + 1) x 2 = -10.
void ParallaxEffect::MoveXY(float posDiffX, float orgPosY, float yOffsetAdditional, float yOffset,
                            float heightDifference, bool isEnabled) {
    Transform& t = GetGameObject().transform;
    const float s = overallScale / ScaleReference;
    glm::vec3 p = t.LocalPosition();
    p.x -= moveScalerX * posDiffX * s;
    p.y = (orgPosY * heightDifference + (1 - heightDifference) * yOffsetAdditional + yOffset) * s;
    t.SetLocalPosition(p);
    if (!positionSetted) {
        InitialPosition = p;
        positionSetted = true;
    }
    if (!isEnabled) t.SetLocalScale(glm::vec3(0.0f));
}

void ParallaxEffect::ResetPosition() {
    if (positionSetted) GetGameObject().transform.SetLocalPosition(InitialPosition);
}

// Sets world coordinates, so the layer's slide so far does not matter. On the normal side layer 3
// has z_offset -3, which puts its fold at world z = 3.
void ParallaxEffect::OverrideMyX(float x) {
    GameObject* fold = foldedGO.Get();
    if (!fold) return;
    const glm::vec3 p = fold->transform.Position();
    fold->transform.SetPosition({x, p.y, -z_offset});
}

glm::vec3 ParallaxEffect::GetLayerPosition() const { return GetGameObject().transform.Position(); }
