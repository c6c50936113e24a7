// FolderLock: one process at a time uses the store in a folder. Store::Open takes it before it
// reads or makes the key file, and each store keeps it while it lives, so that a second game
// started on the same data folder can neither make a key of its own nor write beside the first.
// Stores of one process share it: a test or a tool may open a second store on a folder in use to
// read what was saved.
#pragma once

#include <cstdint>
#include <filesystem>
#include <memory>
#include <string>
#include <utility>

class FolderLock {
public:
    // The lock on `folder` (which exists), shared with every holder in this process; null when
    // another process holds it or no lock file can be made there, and `problem` then says which.
    static std::shared_ptr<FolderLock> Take(const std::filesystem::path& folder, std::string& problem);

    ~FolderLock();
    FolderLock(const FolderLock&) = delete;
    FolderLock& operator=(const FolderLock&) = delete;

    // A folder by its device and inode, so that two spellings of one path share a lock.
    using FolderId = std::pair<uint64_t, uint64_t>;

private:
    FolderLock(int file, FolderId folder) : file_(file), folder_(folder) {}

    int file_;
    FolderId folder_;
};
