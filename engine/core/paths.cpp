/*
 * Chooses the data folder, creates it on request and tells whether a path may be overwritten. The
 * choice is kept in one shared path, where empty means none has been made yet.
 */
#include "engine/core/paths.h"

#include "engine/core/log.h"

#include <cstdlib>

namespace fs = std::filesystem;

namespace {

fs::path DefaultDataDir() {
    // The first variable that is set and not empty wins.
    if (const char* env = std::getenv("SKIJUMP_DATA_DIR"); env && *env) return env;
    if (const char* xdg = std::getenv("XDG_DATA_HOME"); xdg && *xdg) return fs::path(xdg) / "skijump";
    if (const char* home = std::getenv("HOME"); home && *home) return fs::path(home) / ".local" / "share" / "skijump";
    return fs::current_path() / "skijump-data";
}

fs::path& DataDirPath() {
    static fs::path dir;
    return dir;
}

}  // namespace

void Paths::SetDataDir(fs::path dir) { DataDirPath() = std::move(dir); }

void Paths::Reset() { DataDirPath().clear(); }

const fs::path& Paths::DataDir() {
    fs::path& dir = DataDirPath();
    if (dir.empty()) dir = DefaultDataDir();
    std::error_code error;
    fs::create_directories(dir, error);
    // A failure is only logged; the caller still gets the path.
    if (error) Log::Error("CANNOT CREATE DATA FOLDER " + dir.string());
    return dir;
}

bool Paths::IsReplaceableFile(const fs::path& path) {
    std::error_code error;
    fs::file_status status = fs::symlink_status(path, error);
    // Tested before the error code, which can also be set for a missing path. Links are not
    // followed, so even one to a regular file is refused.
    if (status.type() == fs::file_type::not_found) return true;
    return !error && status.type() == fs::file_type::regular;
}
