#include "hill/build/decoration_object.h"

#include "engine/core/game_object.h"
#include "engine/render/mesh_renderer.h"
#include "hill/mesh/mesh_upload.h"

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
    for (const DecorationObject& child : children) child.Instantiate(object);
    return object;
}
