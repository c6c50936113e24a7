/*
 * Walks a tree of decoration nodes recursively to look up a name, count meshes or create the
 * matching game objects.
 */
#include "hill/decoration_object.h"

#include "engine/core/game_object.h"
#include "engine/render/mesh_renderer.h"
#include "hill/mesh_upload.h"

const DecorationObject* DecorationObject::Find(const std::string& childName) const {
    for (const DecorationObject& child : children) {
        if (child.name == childName) return &child;
        // Depth first: a match deep inside an earlier child wins over a later direct child. The
        // node's own name is not tested.
        if (const DecorationObject* found = child.Find(childName)) return found;
    }
    return nullptr;
}

int DecorationObject::CountMeshes() const {
    int count = mesh.Empty() ? 0 : 1;
    for (const DecorationObject& child : children) count += child.CountMeshes();
    return count;
}

GameObject* DecorationObject::Instantiate(GameObject* parent) const {
    GameObject* object = GameObject::Create(name, parent);
    object->SetTag(tag);
    object->transform.SetLocalPosition(localPosition);
    object->transform.SetLocalScale(localScale);
    if (!mesh.Empty()) {
        auto* renderer = object->AddComponent<MeshRenderer>();
        renderer->SetMesh(UploadMesh(mesh));
        renderer->SetMaterial(MaterialFor(mesh));
    }
    // Children come last because each needs this object as its parent; a node without a mesh still
    // gets one, so the hierarchy stays whole.
    for (const DecorationObject& child : children) child.Instantiate(object);
    return object;
}
