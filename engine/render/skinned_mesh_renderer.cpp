/*
 * Bends a private copy of a shared mesh on the CPU so that it follows bone transforms. Setting the
 * mesh or the bones clears the remembered state, LateUpdate compares that state with a fresh sum
 * of change counters, and Skin rewrites the copy's vertices and normals from the untouched
 * original, so bending never accumulates from frame to frame.
 */
#include "engine/render/skinned_mesh_renderer.h"

#include "engine/core/game_object.h"
#include "engine/core/log.h"

void SkinnedMeshRenderer::SetSharedMesh(std::shared_ptr<Mesh> mesh) {
    sharedMesh = std::move(mesh);
    skinned = sharedMesh ? std::make_shared<Mesh>(*sharedMesh) : nullptr;
    SetMesh(skinned);
    // The sum in LateUpdate has 1 added, so 0 stands for "not bent yet" and the next LateUpdate
    // bends the new copy.
    skinnedState = 0;
}

void SkinnedMeshRenderer::SetBones(const std::vector<GameObject*>& list) {
    bones.assign(list.begin(), list.end());
    skinnedState = 0;
}

void SkinnedMeshRenderer::LateUpdate() {
    if (!sharedMesh) return;
    // A sum of change counters moves whenever one of the transforms involved changed.
    uint64_t state = GetTransform().Version() + sharedMesh->Version() + 1;
    for (auto& bone : bones)
        if (GameObject* b = bone.Get()) state += b->transform.Version();
    if (state == skinnedState) return;
    // Stored before skinning, so a mesh that doesn't match its bones logs its error once per
    // change, not in each frame.
    skinnedState = state;
    Skin();
}

void SkinnedMeshRenderer::Skin() {
    if (!sharedMesh || !skinned) return;
    const std::vector<glm::vec3>& source = sharedMesh->Vertices();
    const std::vector<glm::vec3>& sourceNormals = sharedMesh->Normals();
    const std::vector<BoneWeight>& weights = sharedMesh->BoneWeights();
    const std::vector<glm::mat4>& bindPoses = sharedMesh->BindPoses();
    if (weights.size() != source.size() || bindPoses.size() != bones.size()) {
        Log::Error("SKINNED MESH WITHOUT MATCHING WEIGHTS, BIND POSES AND BONES: " + GetGameObject().Name());
        return;
    }
    // Bone matrices into this renderer's own space, where the mesh is drawn.
    glm::mat4 toLocal = GetTransform().WorldToLocalMatrix();
    std::vector<glm::mat4> skin(bones.size(), glm::mat4(1.0f));
    // Read from the right: bind space to bone, bone to world, world to this object. A bone that is
    // gone keeps the identity, which leaves its share of a vertex unbent.
    for (size_t i = 0; i < bones.size(); ++i)
        if (GameObject* bone = bones[i].Get()) skin[i] = toLocal * bone->transform.LocalToWorldMatrix() * bindPoses[i];
    std::vector<glm::vec3> vertices(source.size());
    std::vector<glm::vec3> normals(source.size());
    int boneCount = static_cast<int>(skin.size());
    for (size_t v = 0; v < source.size(); ++v) {
        glm::mat4 blended(0.0f);
        for (int k = 0; k < 4; ++k) {
            int index = weights[v].boneIndex[k];
            float w = weights[v].weight[k];
            // Weights are not normalised here: 0.75 and 0.25 blend two bones fully, while a sum
            // below 1 pulls the vertex towards the origin.
            if (w != 0 && index >= 0 && index < boneCount) blended += skin[index] * w;
        }
        vertices[v] = glm::vec3(blended * glm::vec4(source[v], 1.0f));
        glm::vec3 n = glm::mat3(blended) * sourceNormals[v];
        float length = glm::length(n);
        // A blend that collapses the normal would divide by nearly zero, so the source normal
        // stands in.
        normals[v] = length > 1e-12f ? n / length : sourceNormals[v];
    }
    skinned->SetVertices(std::move(vertices));
    skinned->SetNormals(std::move(normals));
}
