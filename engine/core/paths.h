// Paths: where the game keeps what it writes (the store, saved images). `--data-dir` or
// SKIJUMP_DATA_DIR choose it; otherwise $XDG_DATA_HOME/skijump (~/.local/share/skijump).
#pragma once

#include <filesystem>

class Paths {
public:
    static void SetDataDir(std::filesystem::path dir);
    // Back to the default folder, chosen again on next use.
    static void Reset();
    // Created on first use.
    static const std::filesystem::path& DataDir();
    // True when writing a file at `path` would replace nothing but a regular file: nothing is
    // there yet, or a regular file is. A device, folder, link or pipe is never to be replaced.
    static bool IsReplaceableFile(const std::filesystem::path& path);
};
