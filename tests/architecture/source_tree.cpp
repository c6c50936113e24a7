/*
 * Walks folders on disk for matching files and loads them whole; paths stay relative to the root
 * until Read joins them to it again.
 */
#include "tests/architecture/source_tree.h"

#include <algorithm>
#include <fstream>
#include <iterator>

// Drops the macro's last path component: "/repo/data" gives "/repo", but "/repo/data/" would give
// "/repo/data".
std::filesystem::path SourceRoot() { return std::filesystem::path(SKIJUMP_SOURCE_DATA_DIR).parent_path(); }

// A file that cannot be opened reads as empty text.
std::string ReadFile(const std::filesystem::path& path) {
    std::ifstream in(path, std::ios::binary);
    return std::string(std::istreambuf_iterator<char>(in), {});
}

std::vector<std::string> FilesUnder(std::span<const std::string_view> folders,
                                    const std::vector<std::string_view>& extensions) {
    const std::filesystem::path root = SourceRoot();
    std::vector<std::string> paths;
    for (std::string_view folder : folders) {
        if (!std::filesystem::is_directory(root / folder)) continue;
        for (const auto& entry : std::filesystem::recursive_directory_iterator(root / folder)) {
            if (!entry.is_regular_file()) continue;
            const std::string extension = entry.path().extension().string();
            // The extension keeps its dot and starts at the last one: "a.test.cpp" matches ".cpp",
            // not "cpp".
            if (!extensions.empty() && std::find(extensions.begin(), extensions.end(), extension) == extensions.end())
                continue;
            // Forward slashes on every platform, since callers split and compare paths by '/'.
            paths.push_back(entry.path().lexically_relative(root).generic_string());
        }
    }
    // Directory iteration order is unspecified.
    std::sort(paths.begin(), paths.end());
    return paths;
}

std::vector<std::string> CodeFiles() { return FilesUnder(CodeFolders, {".h", ".cpp"}); }

std::vector<SourceFile> Read(const std::vector<std::string>& paths) {
    std::vector<SourceFile> files;
    for (const std::string& path : paths) files.push_back({path, ReadFile(SourceRoot() / path)});
    return files;
}
