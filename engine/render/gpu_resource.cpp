#include "engine/render/gpu_resource.h"

#include <atomic>
#include <mutex>
#include <utility>

namespace {
// Textures may be decoded off the main thread (downloaded pictures).
std::atomic<uint64_t> lastId{0};
std::mutex releasedMutex;
std::vector<uint64_t>& Released() {
    static std::vector<uint64_t> released;
    return released;
}
} // namespace

GpuResource::GpuResource() : resourceId(++lastId) {}

GpuResource::~GpuResource() {
    std::lock_guard lock(releasedMutex);
    Released().push_back(resourceId);
}

GpuResource::GpuResource(const GpuResource&) : resourceId(++lastId) {}

GpuResource& GpuResource::operator=(const GpuResource&) {
    ++version;
    return *this;
}

std::vector<uint64_t> GpuResource::TakeReleased() {
    std::lock_guard lock(releasedMutex);
    return std::exchange(Released(), {});
}
