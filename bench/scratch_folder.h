// A folder of one benchmark run's own under the temporary folder: two runs at once, or a run
// beside a test, never share a store. ScratchStore opens the current settings store there for
// code that reads and writes settings, and removes it afterwards.
#pragma once

#include "engine/store/store.h"

#include <filesystem>
#include <memory>
#include <random>
#include <string>
#include <string_view>

inline std::filesystem::path ScratchFolder(std::string_view purpose) {
    return std::filesystem::temp_directory_path() /
           ("skijump-bench-" + std::string(purpose) + "-" + std::to_string(std::random_device{}()));
}

class ScratchStore {
public:
    explicit ScratchStore(std::string_view purpose) : folder(ScratchFolder(purpose)), store(Store::Open(folder)) {
        Store::SetCurrent(store.get());
    }
    ~ScratchStore() {
        Store::SetCurrent(nullptr);
        store.reset();
        std::filesystem::remove_all(folder);
    }
    ScratchStore(const ScratchStore&) = delete;
    ScratchStore& operator=(const ScratchStore&) = delete;

private:
    std::filesystem::path folder;
    std::unique_ptr<Store> store;
};
