// A folder of one benchmark run's own under the temporary folder: two runs at once, or a run
// beside a test, never share a store.
#pragma once

#include <filesystem>
#include <random>
#include <string>
#include <string_view>

inline std::filesystem::path ScratchFolder(std::string_view purpose) {
    return std::filesystem::temp_directory_path() /
           ("skijump-bench-" + std::string(purpose) + "-" + std::to_string(std::random_device{}()));
}
