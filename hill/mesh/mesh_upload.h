// Turns built MeshData into the renderer's mesh and flat-colour material. The hill scene parts,
// the 2D collider meshes and the tests that draw hills use it.
#pragma once

#include "engine/render/material.h"
#include "engine/render/mesh.h"
#include "hill/mesh/mesh_data.h"

#include <memory>

std::shared_ptr<Mesh> UploadMesh(const MeshData& data);
// The same, taking the data's lists rather than copying them.
std::shared_ptr<Mesh> UploadMesh(MeshData&& data);
// The lit vertex-colour material, or the blended one for a transparent mesh.
std::shared_ptr<Material> MaterialFor(const MeshData& data);
