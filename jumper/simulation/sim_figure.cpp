/*
 * Builds the visible parts of a test jumper and hands its drawn trail over to a separate holder
 * object after a landing. Attach creates an image and a silent trail as children of the body;
 * SimControl later finds that trail through Trail and switches it on. The lookup goes by the
 * child's name, so CopyTrails has to leave exactly one child called "Trails" under the jumper. The
 * figure's texture is loaded once and shared until Reset.
 */
#include "jumper/simulation/sim_figure.h"

#include "engine/core/game_object.h"
#include "engine/core/scene_manager.h"
#include "engine/render/mesh_renderer.h"
#include "engine/render/texture.h"
#include "engine/render/trail_renderer.h"
#include "foundation/helpers/colors_library.h"
#include "foundation/scenes/scenes_numeration.h"

#include <memory>
#include <string>

namespace {

std::shared_ptr<Texture> resourceLoaded;

constexpr float TrailWidth = 0.6f;
constexpr float TrailSeconds = 30;
constexpr float CopyAlpha = 0.6f;

std::shared_ptr<Mesh> FigureQuad() {
    const float h = SimFigure::Size / 2;
    auto mesh = Mesh::Create();
    // The quad is centred on the body: a side of 4 puts its corners at -2 and 2.
    mesh->SetVertices({{-h, -h, 0}, {h, -h, 0}, {h, h, 0}, {-h, h, 0}});
    mesh->SetUVs({{0, 0}, {1, 0}, {1, 1}, {0, 1}});
    mesh->SetTriangles({0, 2, 1, 0, 3, 2});
    return mesh;
}

TrailRenderer* NewTrail(GameObject& sim) {
    auto* trail = GameObject::Create("Trails", &sim)->AddComponent<TrailRenderer>();
    // Nothing is drawn on the in-run; SimControl::FlyExt clears the trail and turns emission on at
    // the start of a flight.
    trail->emitting = false;
    return trail;
}

}  // namespace

void SimFigure::Attach(GameObject& sim, ColorS colour) {
    if (SceneManager::GetActiveScene().BuildIndex() != ScenesNumeration::CreatorScene) return;
    if (!resourceLoaded) resourceLoaded = Texture::FromPng(SpritePath);
    GameObject* image = GameObject::Create("Image", &sim);
    auto* figure = image->AddComponent<MeshRenderer>();
    figure->SetMesh(FigureQuad());
    auto material = Material::Create("Sprites/Default", colour.Color());
    material->mainTexture = resourceLoaded;
    figure->SetMaterial(std::move(material));
    figure->shadowCastingMode = ShadowCastingMode::OFF;
    figure->receiveShadows = false;

    TrailRenderer* trail = NewTrail(sim);
    trail->time = TrailSeconds;
    trail->startWidth = TrailWidth;
    trail->endWidth = TrailWidth;
    trail->material = Material::Create("Sprites/Default");
    trail->colorGradient = ColorsLibrary::GetGradient(colour.Color(), 1);
}

TrailRenderer* SimFigure::Trail(GameObject& sim) {
    Transform* trails = sim.transform.Find("Trails");
    // Null wherever Attach added nothing, so callers have to check.
    return trails ? trails->Owner().GetComponent<TrailRenderer>() : nullptr;
}

void SimFigure::CopyTrails(GameObject& trails, int index, ColorS colour) {
    GameObject* jumper = trails.Parent();
    if (!jumper) return;
    GameObject* copies = GameObject::Find(TrailsCopyName);
    const std::string name = "Trails" + std::to_string(index);
    if (!copies) {
        copies = GameObject::Create(TrailsCopyName);
    } else if (Transform* old = copies->transform.Find(name)) {
        // One copy is kept per index: a second landing of index 2 removes the earlier "Trails2"
        // before the new one takes that name.
        Destroy(&old->Owner());
    }
    // The jumper flies on with a fresh trail of the same make; the one it drew stays where it is.
    if (auto* drawn = trails.GetComponent<TrailRenderer>()) {
        TrailRenderer* fresh = NewTrail(*jumper);
        fresh->time = drawn->time;
        fresh->startWidth = drawn->startWidth;
        fresh->endWidth = drawn->endWidth;
        fresh->minVertexDistance = drawn->minVertexDistance;
        fresh->material = drawn->material;
        fresh->colorGradient = drawn->colorGradient;
        fresh->sortingOrder = drawn->sortingOrder;
        // The old trail stops growing before it gets its paler gradient, with alpha 0.6 in place
        // of 1.
        drawn->emitting = false;
        drawn->colorGradient = ColorsLibrary::GetGradient(colour.Color(), CopyAlpha);
    }
    // Renaming and moving the old trail leaves the fresh one as the jumper's only "Trails" child,
    // which the next Trail lookup must find.
    trails.SetName(name);
    trails.transform.SetParent(&copies->transform, true);
}

void SimFigure::Reset() { resourceLoaded.reset(); }
