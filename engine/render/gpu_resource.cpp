#include "engine/render/gpu_resource.h"

#include <atomic>
#include <mutex>
#include <utility>

namespace {
// Textures may be decoded off the main thread (downloaded pictures).
std::atomic<uint64_t> lastId{0};

// Never destroyed: a texture held in a static of another file may be released during exit,
// after this file's statics would have gone.
struct ReleasedList {
    std::mutex mutex;
    std::vector<uint64_t> ids;
};
ReleasedList& Released() {
    static ReleasedList* list = new ReleasedList();
    return *list;
}
}  // namespace

GpuResource::GpuResource() : resourceId(++lastId) {}

GpuResource::~GpuResource() {
    ReleasedList& list = Released();
    std::lock_guard lock(list.mutex);
    list.ids.push_back(resourceId);
}

GpuResource::GpuResource(const GpuResource&) : resourceId(++lastId) {}

GpuResource& GpuResource::operator=(const GpuResource&) {
    ++version;
    return *this;
}

std::vector<uint64_t> GpuResource::TakeReleased() {
    ReleasedList& list = Released();
    std::lock_guard lock(list.mutex);
    return std::exchange(list.ids, {});
}
