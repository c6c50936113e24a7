/*
 * Turns a venue's background record into layer objects and moves them with the jumper.
 * InitParallax has to come first, because it loads the pictures, sizes the per-layer vectors and
 * settles the colours. LoadParallax then takes the starting height, computes the offsets and has
 * the layers built. From there Update passes the jumper's step and height to the effects, while
 * LateUpdate pins the folded tiles in the world. The movement and the pinning wait for both
 * `built` and ParallaxEnabled.
 */
#include "presentation/parallax/parallax_controller.h"

#include "engine/core/game_object.h"
#include "engine/platform/screen.h"
#include "foundation/settings/global_variables.h"
#include "hill/build/create_collider.h"
#include "hill/build/create_collider_slope.h"
#include "hill/build/hill_properties.h"
#include "hill/venue/hill_complex_manager.h"
#include "jumper/physics/jumper_object_names.h"
#include "jumper/physics/values_meter.h"
#include "presentation/parallax/parallax_colors.h"
#include "presentation/parallax/parallax_effect.h"
#include "presentation/parallax/parallax_hill_shade.h"

namespace {

std::string LayerName(int k) { return "Layer" + std::to_string(k); }

}  // namespace

ParallaxController::ParallaxController() = default;

// Without a jumper there is nothing to follow, so the layers go and ParallaxEnabled turns false,
// which also stops later builds while it stays so. XToOverride keeps its 0 unless a played hill
// with a slope is found.
void ParallaxController::Start() {
    Refresh();
    if (!VM) {
        DestroyLayers();
        ParallaxEnabled = false;
    }
    if (GlobalVariables::IsPlayScene()) {
        if (HillProperties* played = HillComplexManager::PlayedHill()) {
            if (CreateCollider* cc = played->CC.Get(); cc && cc->Slope()) XToOverride = cc->Slope()->GetSlopeXMax();
        }
    }
}

void ParallaxController::Refresh() {
    GameObject* body = GameObject::Find(JumperObjectNames::PlayerBodyPath);
    VM = body ? body->GetComponent<ValuesMeter>() : nullptr;
}

void ParallaxController::Update() {
    ValuesMeter* meter = VM.Get();
    if (!meter) return;
    MoveLayers(meter->GetXStep());
}

// The folds are children of sliding layers, so their world x has to be set again. Each layer's
// fold stands one unit before the previous one: with XToOverride = 100, layer 0 is at 100 and
// layer 3 at 97, which keeps them from coinciding.
void ParallaxController::LateUpdate() {
    if (!ParallaxEnabled || !built) return;
    for (int k = 0; k < static_cast<int>(LayersParallaxEffects.size()); ++k) {
        ParallaxEffect* effect = LayersParallaxEffects[k].Get();
        if (effect && effect->isFolded()) effect->OverrideMyX(XToOverride - static_cast<float>(k));
    }
}

// `h` is the share of the starting height still left: 80 at the start and 20 now gives 0.25. It
// blends each layer's starting height out as the jumper descends. `dx` is a step, not a position,
// so a repeated call slides the layers again.
void ParallaxController::MoveLayers(float dx) {
    if (!ParallaxEnabled || LayersNumber <= 0 || !built) return;
    ValuesMeter* meter = VM.Get();
    // A build at the height of the finish has no height to fall through; the layers stand as at
    // the finish then.
    const float h = meter && heightMaximum > 0 ? meter->GetHeight() / heightMaximum : 0.0f;
    for (int k = 0; k < static_cast<int>(LayersParallaxEffects.size()); ++k) {
        if (ParallaxEffect* effect = LayersParallaxEffects[k].Get())
            effect->MoveXY(dx, OriginalPositionY[k], Y_Offset_Additional[k], Y_Offset[k], h, LayersEnabled[k]);
    }
}

// The normal background must be initialised before the mirrored one. A random look draws new
// colours on each call, so the mirrored side copies the finished list instead of choosing its own.
// It also skips the backgroundChosen callback and the hill tint, which the normal one has already
// handled.
void ParallaxController::InitParallax(const Background& background, bool isTrainingSession, bool mirrored) {
    isMirrored = mirrored;
    currentBackground = background;
    currentPreset = ParallaxPresets::Get(background.color_preset);
    LoadSprites(ConvertParallaxType(background.type));
    if (!isMirrored) {
        SetParallaxColors(background, isTrainingSession);
        return;
    }
    // If the parent, the sibling or its controller is missing, LayersColors stays as it was;
    // layers without a colour are later built white.
    GameObject* parent = GetGameObject().Parent();
    GameObject* normal = parent ? parent->FindChild("ParallaxBackground") : nullptr;
    if (auto* sibling = normal ? normal->GetComponent<ParallaxController>() : nullptr)
        LayersColors = sibling->LayersColors;
}

// `artType` must be a converted type with at least one layer, since entry 0 is written without a
// check, and with no more than MaxLayers, the size of the fixed arrays. One sprite entry is pushed
// per layer, so index k stays the layer number even where a picture is absent.
void ParallaxController::LoadSprites(int artType) {
    LayersNumber = ParallaxArt::LayersNumber(artType);
    OriginalPositionY.assign(LayersNumber, 0);
    LoadedSprites.clear();
    LayersEnabled.assign(LayersNumber, true);
    // A layer that is not enabled is shrunk to nothing by MoveXY, so the sky's picture is not
    // seen; its colour is still given out by GetBackgroundColor.
    LayersEnabled[0] = false;
    for (int k = 0; k < LayersNumber; ++k)
        LoadedSprites.push_back(ParallaxSprite::Load(ParallaxArt::LayerResource(artType, k)));
}

// Relies on LayersNumber and currentPreset, which InitParallax sets beforehand. The closing
// DarkMode call also covers looks that ask for no hill shade.
void ParallaxController::SetParallaxColors(const Background& background, bool isTrainingSession) {
    const ParallaxColors::Selection selection =
        ParallaxColors::SelectParallaxColors(background.color_preset, ConvertArray(background.colors), LayersNumber,
                                             isTrainingSession, currentPreset, GlobalUniform);
    LayersColors = selection.colors;
    if (backgroundChosen && !LayersColors.empty()) backgroundChosen(LayersColors.front());
    if (selection.hillShadeFrom) ParallaxHillShade::SetHillShade(*selection.hillShadeFrom);
    ParallaxHillShade::DarkMode();
}

// Reads heightMaximum, so that must be set first. For a height of 120, layer 1 starts at -120 /
// 120 = -1 and layer 6 at -120 / 10 = -12. The zero divisor of layer 0 means no offset and is
// never divided by.
void ParallaxController::SetParameters(int artType) {
    Y_Offset_Additional.fill(0);
    Y_Offset = ParallaxArt::YOffset(artType);
    LayersMultiplierX = ParallaxArt::LayersMultiplierX;
    for (int k = 0; k < ParallaxArt::MaxLayers; ++k) {
        const float d = ParallaxArt::StartHeightDivisor[k];
        LayerPosOffset[k] = glm::vec3(0, d > 0 ? -heightMaximum / d : 0, 0);
    }
}

void ParallaxController::LoadParallax(const Background& background, float height, bool, bool) {
    const int artType = ConvertParallaxType(background.type);
    heightMaximum = height;
    const auto quality =
        static_cast<Settings::BackgroundQuality>(GlobalVariables::GetSettings(SettingsType::BACKGROUND_QUALITY));
    SetParameters(artType);
    if (quality == Settings::BackgroundQuality::OFF) {
        DestroyLayers();
        ParallaxEnabled = false;
        return;
    }
    LayersDefinition(true);
}

// Can run again on a standing background: layer objects and their effect components are found by
// name and reused. With `newMaterials` false the existing materials keep their colour and texture,
// and only missing ones are added.
void ParallaxController::LayersDefinition(bool newMaterials) {
    if (!ParallaxEnabled) return;
    Layers.clear();
    LayersParallaxEffects.clear();
    if (newMaterials) materials.clear();
    for (int k = 0; k < LayersNumber; ++k) {
        GameObject* layer = GetGameObject().FindChild(LayerName(k));
        if (!layer) layer = GameObject::Create(LayerName(k), &GetGameObject());
        // Initialize creates a complete set of tiles, so old ones left here would be doubled.
        DeleteAllChildren(*layer, false);
        if (static_cast<int>(materials.size()) <= k) {
            auto material = Material::Create(
                shaderName, k < static_cast<int>(LayersColors.size()) ? LayersColors[k] : glm::vec4(1));
            material->SetRenderQueue(RenderQueue::Transparent);
            if (LoadedSprites[k]) material->mainTexture = LoadedSprites[k]->texture;
            materials.push_back(material);
        }
        auto* effect = layer->GetComponent<ParallaxEffect>();
        if (!effect) effect = layer->AddComponent<ParallaxEffect>();
        // The picture has to be set before Initialize, which reads its size. The effect holds a
        // bare pointer into LoadedSprites, so after LoadSprites it must be given a new one before
        // it builds tiles again.
        effect->SetPicture(LoadedSprites[k] ? &*LoadedSprites[k] : nullptr, materials[k]);
        effect->Initialize(this, LayerPosOffset[k], LayersMultiplierX[k], ParallaxEnabled, k, isMirrored,
                           k == LayersNumber - 1);
        // Read between Initialize, which puts the layer at its starting offset, and MoveLayers,
        // which overwrites that height.
        OriginalPositionY[k] = layer->transform.LocalPosition().y;
        Layers.emplace_back(layer);
        LayersParallaxEffects.emplace_back(effect);
    }
    // Must precede MoveLayers, which returns at once while this is false. That first move sets the
    // heights and hides layer 0.
    built = true;
    MoveLayers(VM ? VM->GetXStep() : 0.0f);
}

void ParallaxController::DestroyLayers() {
    DeleteAllChildren(GetGameObject(), false);
    Layers.clear();
    LayersParallaxEffects.clear();
    built = false;
}

// The height is raised to at least 1 to avoid dividing by zero. Aspects strictly between 0.6 and 1
// get a larger factor: 3:4 (0.75) gives 1.25 x 1.5 = 1.875 times p, while 9:16 (0.5625) gives
// 1.5625 times p. Depth does not follow the field of view.
void ParallaxController::SetParallaxScale(bool isOrtographic, float fieldOfView) {
    const float aspect = static_cast<float>(Screen::Width()) / static_cast<float>(std::max(Screen::Height(), 1));
    const bool portrait = aspect <= 1;
    const float p = isOrtographic ? (portrait ? fovPortraitOrto : fovLandscapeOrto).CalculateParameter(fieldOfView / 3)
                                  : (portrait ? fovPortrait : fovLandscape).CalculateParameter(fieldOfView);
    const float b = aspect > 0.6f && aspect < 1 ? 1.5f : 1.25f;
    GetGameObject().transform.SetLocalScale({1.25f * b * p, 1.25f * b * p, ParallaxZScaleValue});
}

glm::vec4 ParallaxController::GetBackgroundColor() const {
    return LayersColors.empty() ? glm::vec4(1) : LayersColors.front();
}

void ParallaxController::ResetBackground() {
    if (!built || !ParallaxEnabled || LayersNumber <= 0) return;
    for (const Ref<ParallaxEffect>& effect : LayersParallaxEffects)
        if (effect) effect->ResetPosition();
}

void ParallaxController::RefeshParallaxScales() {
    for (const Ref<ParallaxEffect>& effect : LayersParallaxEffects)
        if (effect) effect->RefeshScale();
}

// The pointer leads into LoadedSprites and is valid only until the next LoadSprites.
const ParallaxSprite* ParallaxController::GetSprite(int k) const {
    if (k < 0 || k >= static_cast<int>(LoadedSprites.size()) || !LoadedSprites[k]) return nullptr;
    return &*LoadedSprites[k];
}

std::vector<glm::vec4> ParallaxController::ConvertArray(const std::vector<ColorS>& colors) {
    std::vector<glm::vec4> converted;
    for (const ColorS& c : colors) converted.push_back(c.Color());
    return converted;
}

std::vector<ColorS> ParallaxController::ConvertArray(const std::vector<glm::vec4>& colors) {
    std::vector<ColorS> converted;
    for (const glm::vec4& c : colors) converted.emplace_back(c);
    return converted;
}

// The children are copied to a list first, because detaching them changes the collection being
// walked. Once detached, they are no longer found by a search under `object`.
void ParallaxController::DeleteAllChildren(GameObject& object, bool exceptFirst) {
    std::vector<GameObject*> children;
    for (Transform* child : object.transform.Children()) children.push_back(&child->Owner());
    for (size_t i = exceptFirst ? 1 : 0; i < children.size(); ++i) {
        children[i]->SetActive(false);
        children[i]->SetParent(nullptr, false);
        Destroy(children[i]);
    }
}
