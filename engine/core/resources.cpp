#include "engine/core/resources.h"

#include "engine/core/log.h"

#include <unistd.h>
#include <algorithm>
#include <cstdlib>
#include <fstream>

namespace fs = std::filesystem;

namespace {

const char* const Extensions[] = {"", ".xml", ".json", ".txt", ".png", ".wav", ".ogg", ".ttf", ".bytes"};

fs::path DefaultRoot() {
    if (const char* env = std::getenv("SKIJUMP_RESOURCES"); env && *env) return env;
    std::error_code error;
    fs::path exe = fs::read_symlink("/proc/self/exe", error);
    if (!error) {
        for (fs::path dir = exe.parent_path(); !dir.empty() && dir != dir.root_path(); dir = dir.parent_path())
            if (fs::is_directory(dir / "data" / "Fonts", error)) return dir / "data";
    }
#ifdef SKIJUMP_SOURCE_DATA_DIR
    return SKIJUMP_SOURCE_DATA_DIR;
#else
    return "data";
#endif
}

fs::path& RootPath() {
    static fs::path root = DefaultRoot();
    return root;
}

bool SafeRelative(std::string_view path) {
    // Resource paths come from game data and files; none may climb out of the data folder.
    fs::path p(path);
    if (p.is_absolute()) return false;
    for (auto& part : p)
        if (part == "..") return false;
    return true;
}

// A file read whole into a container of its size: a venue is megabytes and a sound hundreds of
// kilobytes, and a growing stream copied out again (or read a byte at a time) cost the start-up
// refresh a tenth of its time and the play scene's sounds half of their loading.
template <typename Container>
std::optional<Container> ReadWhole(const fs::path& path) {
    std::ifstream in(path, std::ios::binary | std::ios::ate);
    if (!in) return std::nullopt;
    const std::streamoff size = in.tellg();
    if (size < 0) return std::nullopt;
    if (static_cast<uintmax_t>(size) > Resources::LargestFile) {
        Log::Error("Resources: " + path.string() + " holds " + std::to_string(size) +
                   " bytes, more than any resource; it is not read");
        return std::nullopt;
    }
    Container contents(static_cast<size_t>(size), 0);
    in.seekg(0);
    if (!in.read(reinterpret_cast<char*>(contents.data()), size)) return std::nullopt;
    return contents;
}

}  // namespace

void Resources::SetRoot(fs::path root) { RootPath() = std::move(root); }
void Resources::Reset() { RootPath() = DefaultRoot(); }
const fs::path& Resources::Root() { return RootPath(); }

std::optional<fs::path> Resources::Resolve(std::string_view resourcePath) {
    if (resourcePath.empty() || !SafeRelative(resourcePath)) return std::nullopt;
    std::error_code error;
    for (const char* ext : Extensions) {
        fs::path candidate = RootPath() / (std::string(resourcePath) + ext);
        if (fs::is_regular_file(candidate, error)) return candidate;
    }
    return std::nullopt;
}

bool Resources::Exists(std::string_view resourcePath) { return Resolve(resourcePath).has_value(); }

std::optional<std::vector<uint8_t>> Resources::ReadBytes(std::string_view resourcePath) {
    auto path = Resolve(resourcePath);
    if (!path) return std::nullopt;
    return ReadWhole<std::vector<uint8_t>>(*path);
}

std::optional<std::string> Resources::ReadText(std::string_view resourcePath) {
    auto path = Resolve(resourcePath);
    if (!path) return std::nullopt;
    return ReadWhole<std::string>(*path);
}

std::vector<std::string> Resources::List(std::string_view folder) {
    std::vector<std::string> result;
    if (!SafeRelative(folder)) return result;
    std::error_code error;
    fs::path dir = RootPath() / folder;
    for (auto& entry : fs::directory_iterator(dir, error)) {
        if (!entry.is_regular_file()) continue;
        fs::path name = entry.path().filename();
        name.replace_extension();
        result.push_back((fs::path(folder) / name).generic_string());
    }
    std::sort(result.begin(), result.end());
    return result;
}
