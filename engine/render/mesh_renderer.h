// MeshRenderer: draws a mesh with one material per submesh (the last material serves the rest),
// on its object's layer, casting and receiving shadows as set. All() lists the enabled ones in
// the order they were enabled.
#pragma once

#include "engine/core/component.h"
#include "engine/render/material.h"
#include "engine/render/mesh.h"

#include <memory>
#include <vector>

enum class ShadowCastingMode { OFF, ON, TWO_SIDED, SHADOWS_ONLY };

class MeshRenderer : public Component {
public:
    static const std::vector<MeshRenderer*>& All();

    void OnEnable() override;
    void OnDisable() override;

    void SetMesh(std::shared_ptr<Mesh> newMesh) { mesh = std::move(newMesh); }
    const std::shared_ptr<Mesh>& GetMesh() const { return mesh; }
    void SetMaterial(std::shared_ptr<Material> material) { materials = {std::move(material)}; }
    const std::shared_ptr<Material>& GetMaterial() const;
    void SetMaterials(std::vector<std::shared_ptr<Material>> list) { materials = std::move(list); }
    const std::vector<std::shared_ptr<Material>>& Materials() const { return materials; }
    // The material of one submesh.
    const Material* MaterialFor(int submesh) const;

    ShadowCastingMode shadowCastingMode = ShadowCastingMode::ON;
    bool receiveShadows = true;
    // Among blended materials of the same render queue, lower orders are drawn first (under).
    int sortingOrder = 0;

    // The mesh's bounds placed in the world.
    Bounds WorldBounds() const;

private:
    static void CloseHoles();

    std::shared_ptr<Mesh> mesh;
    std::vector<std::shared_ptr<Material>> materials;
    // Its place in the list of enabled renderers while it is enabled.
    size_t registryIndex = 0;
};
