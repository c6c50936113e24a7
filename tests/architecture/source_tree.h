// The repository's code as the architecture tests see it: the folders that hold it, its files and
// their text, found from the source tree the tests were built from.
#pragma once

#include <array>
#include <filesystem>
#include <span>
#include <string>
#include <string_view>
#include <vector>

// Every folder of code, the engine, the game's subsystems, the executables, the local test server,
// benchmarks, tests and tools; a subsystem folder that does not exist yet is skipped.
constexpr std::array<std::string_view, 18> CodeFolders = {
    "engine",  "foundation", "hill",        "jumper",   "competition", "presentation", "ui",    "terrain", "creator",
    "profile", "online",     "multiplayer", "devtools", "app",         "server",       "bench", "tests",   "tools"};

struct SourceFile {
    std::string path;  // from the repository root, "hill/venue/hill_complex_manager.cpp"
    std::string text;
};

std::filesystem::path SourceRoot();
std::string ReadFile(const std::filesystem::path& path);
// The paths from the root of the files under `folders` whose extension is one of `extensions` (any
// file for none), in a stable order.
std::vector<std::string> FilesUnder(std::span<const std::string_view> folders,
                                    const std::vector<std::string_view>& extensions);
// The C++ sources and headers of every code folder.
std::vector<std::string> CodeFiles();
std::vector<SourceFile> Read(const std::vector<std::string>& paths);
