/*
 * Turns a decoration tree into scene objects depth first: Make creates a piece, gives it its
 * placement and mesh, then calls itself for the children with the new object as their parent.
 */
#include "hill/build/decoration_object.h"

#include "engine/core/game_object.h"
#include "engine/render/mesh_renderer.h"
#include "hill/mesh/mesh_upload.h"

#include <memory>
#include <type_traits>
#include <utility>

namespace {

// `Decoration` is a const or a moved decoration, whose meshes are copied or taken.
template <class Decoration>
GameObject* Make(Decoration&& decoration, GameObject* parent) {
    GameObject* object = GameObject::Create(decoration.name, parent);
    object->SetTag(decoration.tag);
    object->transform.SetLocalPosition(decoration.localPosition);
    object->transform.SetLocalScale(decoration.localScale);
    if (!decoration.mesh.Empty()) {
        auto* renderer = object->AddComponent<MeshRenderer>();
        // The material is read before the next line may move the mesh out and leave nothing to
        // read it from.
        std::shared_ptr<Material> material = MaterialFor(decoration.mesh);
        renderer->SetMesh(UploadMesh(std::forward<Decoration>(decoration).mesh));
        renderer->SetMaterial(std::move(material));
    }
    for (auto& child : decoration.children) {
        // A child is an lvalue even in a moved tree, so it needs its own move to have its meshes
        // taken.
        if constexpr (std::is_const_v<std::remove_reference_t<Decoration>>) {
            Make(child, object);
        } else {
            Make(std::move(child), object);
        }
    }
    return object;
}

}  // namespace

GameObject* DecorationObject::Instantiate(GameObject* parent) const& { return Make(*this, parent); }

GameObject* DecorationObject::Instantiate(GameObject* parent) && { return Make(std::move(*this), parent); }
