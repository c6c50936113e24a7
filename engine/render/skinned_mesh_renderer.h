// SkinnedMeshRenderer: draws a mesh bent by a skeleton (the jumper): each vertex follows up to four
// bone objects by its weights, relative to the pose the mesh was bound in. The bones are moved by
// the animator (or by code); the mesh is re-bent after the frame's updates whenever a bone moved.
// It is a MeshRenderer whose drawn mesh is the bent copy; sharedMesh keeps the bound original.
#pragma once

#include "engine/core/object.h"
#include "engine/render/mesh_renderer.h"

#include <vector>

class GameObject;

class SkinnedMeshRenderer : public MeshRenderer {
public:
    void LateUpdate() override;

    void SetSharedMesh(std::shared_ptr<Mesh> mesh);
    const std::shared_ptr<Mesh>& SharedMesh() const { return sharedMesh; }
    // One object per bind pose of the mesh, in the same order.
    void SetBones(const std::vector<GameObject*>& bones);
    size_t BoneCount() const { return bones.size(); }

    // Bends the drawn mesh now (LateUpdate does it once bones have moved).
    void Skin();

private:
    std::shared_ptr<Mesh> sharedMesh;
    std::shared_ptr<Mesh> skinned;
    std::vector<Ref<GameObject>> bones;
    uint64_t skinnedState = 0;
};
