/*
 * Paints the model's meshes from the colour slots of the loaded profile. RefreshSJP collects the
 * meshes, completes the profile's colours and paints, in that order; GetColor and SetColor then
 * work directly on the profile, which is the only store of the colours. Meshes and slots meet
 * through the indices in OutfitColors.
 */
#include "jumper/model/player_properties_manager.h"

#include "engine/core/game_object.h"
#include "engine/render/mesh_renderer.h"
#include "foundation/player/profile_loaded.h"
#include "jumper/model/bone_ramp.h"
#include "jumper/physics/jumper_object_names.h"

namespace {

GameObject* MeshOf(GameObject* part, std::string_view path) { return part ? part->FindChild(path) : nullptr; }

// The stored alpha is ignored: 1 is passed instead, so a half-transparent slot still paints
// opaque.
void Paint(GameObject& mesh, const ColorS& c) {
    for (MeshRenderer* renderer : mesh.GetComponentsInChildren<MeshRenderer>(true))
        renderer->SetMaterial(Material::Create("Lit/VertexColor", {c.r, c.g, c.b, 1}));
}

// Creates the colour record when the profile has none, so the pointer is never null. It points
// into the profile itself, and what is written through it changes the profile.
std::vector<ColorS>* ProfileColors() {
    SkiJumperProfile& profile = ProfileLoaded::Get();
    if (!profile.SC) profile.SC = SkinColors{};
    return &profile.SC->colors;
}

}  // namespace

void PlayerPropertiesManager::FindMeshes() {
    SkinObjectsMeshes.clear();
    GameObject& skin = GetGameObject();
    GameObject* holder = BoneRamp::Beside(skin, JumperObjectNames::SkiisHolder);
    GameObject* bones = skin.FindChild("Bones");
    auto ski = [holder](std::string_view name) {
        return MeshOf(holder ? BoneRamp::FindBelow(*holder, name) : nullptr, "SkiHinge/Shadow2");
    };
    auto part = [bones](std::string_view name) {
        return MeshOf(bones ? BoneRamp::FindBelow(*bones, name) : nullptr, "Shadow2");
    };
    // The order is the index that MeshesOf uses, so entries must not be moved or left out. A mesh
    // that is not found stays in the list as null to keep the later indices right, and painting
    // skips it.
    for (GameObject* mesh : {ski("SkiRight"), ski("SkiLeft"), part("Head"), part("Spine"), part("Spine"),
                             part("RightArm"), part("LeftArm"), part("RightHand"), part("LeftHand"), part("ThighsR"),
                             part("CalvesR"), part("ThighsL"), part("CalvesL"), part("BootsR"), part("BootsL")})
        SkinObjectsMeshes.emplace_back(mesh);
}

void PlayerPropertiesManager::RefreshSJP() {
    FindMeshes();
    FillMissing();
    ColorEveryPart();
}

void PlayerPropertiesManager::FillMissing() {
    // The defaults are written into the profile, not just used for display; afterwards it has
    // exactly 15 slots.
    std::vector<ColorS>* colors = ProfileColors();
    *colors = OutfitColors::WithDefaultsForMissing(*colors, defaultColors);
}

ColorS PlayerPropertiesManager::GetColor(Skin part) const {
    const std::optional<size_t> slot = OutfitColors::SlotOf(part);
    const std::vector<ColorS>* colors = ProfileColors();
    // A part without a slot reads as opaque black.
    if (!slot || *slot >= colors->size()) return {0, 0, 0, 1};
    return (*colors)[*slot];
}

void PlayerPropertiesManager::SetColor(Skin part, const ColorS& colour) {
    // A part without a slot stores nothing; the repaint below still runs.
    if (const std::optional<size_t> slot = OutfitColors::SlotOf(part); slot && *slot < ProfileColors()->size())
        (*ProfileColors())[*slot] = colour;
    ColorEveryPart();
}

void PlayerPropertiesManager::ColorEveryPart() {
    for (Skin part : OutfitColors::Parts) {
        const ColorS colour = GetColor(part);
        for (size_t index : OutfitColors::MeshesOf(part))
            if (index < SkinObjectsMeshes.size() && SkinObjectsMeshes[index]) Paint(*SkinObjectsMeshes[index], colour);
    }
}
