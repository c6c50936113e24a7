// GpuResource: what meshes and textures share so that the renderer can keep their GPU copies in a
// cache: an id never reused, a version that grows with every change (upload on demand), and a
// list of ids whose owners are gone, which the renderer drains to free their GPU memory.
#pragma once

#include <cstdint>
#include <vector>

class GpuResource {
public:
    GpuResource();
    virtual ~GpuResource();
    GpuResource(const GpuResource& other);
    GpuResource& operator=(const GpuResource& other);

    uint64_t ResourceId() const { return resourceId; }
    uint64_t Version() const { return version; }

    static std::vector<uint64_t> TakeReleased();

protected:
    void MarkChanged() { ++version; }

private:
    uint64_t resourceId;
    uint64_t version = 1;
};
