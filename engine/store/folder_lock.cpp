#include "engine/store/folder_lock.h"

#include <cerrno>
#include <map>
#include <system_error>

#include <fcntl.h>
#include <sys/file.h>
#include <sys/stat.h>
#include <unistd.h>

namespace fs = std::filesystem;

namespace {

// The folders this process holds locked, each as long as one of its stores lives. Kept for the
// whole process because the system's lock belongs to one open lock file: a second one opened by
// the same process would be refused as another process's is.
std::map<FolderLock::FolderId, std::weak_ptr<FolderLock>>& HeldFolders() {
    static std::map<FolderLock::FolderId, std::weak_ptr<FolderLock>> held;
    return held;
}

std::string Reason(int error) { return std::error_code(error, std::generic_category()).message(); }

}  // namespace

std::shared_ptr<FolderLock> FolderLock::Take(const fs::path& folder, std::string& problem) {
    struct stat info {};
    if (::stat(folder.c_str(), &info) != 0) {
        problem = "the folder " + folder.string() + " cannot be used (" + Reason(errno) + ")";
        return nullptr;
    }
    const FolderId id{info.st_dev, info.st_ino};
    if (auto held = HeldFolders().find(id); held != HeldFolders().end())
        if (std::shared_ptr<FolderLock> lock = held->second.lock()) return lock;
    const fs::path path = folder / "store.lock";
    const int file = ::open(path.c_str(), O_RDWR | O_CREAT | O_CLOEXEC, 0600);
    if (file < 0) {
        problem = "the lock file " + path.string() + " cannot be made (" + Reason(errno) + ")";
        return nullptr;
    }
    // Never waited for: the other game holds the folder for as long as it runs, and the system
    // lets go of the lock when that process ends, however it ends.
    if (::flock(file, LOCK_EX | LOCK_NB) != 0) {
        const int error = errno;
        ::close(file);
        problem = error == EWOULDBLOCK ? "another game that is running uses the data folder " + folder.string()
                                       : "the lock file " + path.string() + " cannot be locked (" + Reason(error) + ")";
        return nullptr;
    }
    std::shared_ptr<FolderLock> lock(new FolderLock(file, id));
    HeldFolders()[id] = lock;
    return lock;
}

FolderLock::~FolderLock() {
    HeldFolders().erase(folder_);
    ::close(file_);
}
