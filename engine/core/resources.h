// Resources: read-only game data under data/, addressed by resource path without extension
// ("Complexes/hcd_3", "Fonts/DejaVuSans"). The root is SKIJUMP_RESOURCES when set, else a data/
// folder beside or above the executable, else the source tree's data/.
#pragma once

#include <cstdint>
#include <filesystem>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

class Resources {
public:
    static void SetRoot(std::filesystem::path root);
    // Back to the root chosen at start-up.
    static void Reset();
    static const std::filesystem::path& Root();
    // The file for a resource path: the exact name first, then with the known extensions.
    static std::optional<std::filesystem::path> Resolve(std::string_view resourcePath);
    static bool Exists(std::string_view resourcePath);
    // A resource's whole content. A file larger than LargestFile is refused before it is read.
    static std::optional<std::string> ReadText(std::string_view resourcePath);
    static std::optional<std::vector<uint8_t>> ReadBytes(std::string_view resourcePath);
    // Ten times the largest file the game ships (a venue of some 3 MB).
    static constexpr uintmax_t LargestFile = 32u << 20;
    // Resource paths (without extension) of the files in one folder, sorted.
    static std::vector<std::string> List(std::string_view folder);
};
