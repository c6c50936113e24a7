#include "engine/core/resources.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <random>
#include <string>

#include <sys/stat.h>
#include <unistd.h>

namespace {

namespace fs = std::filesystem;

// A resource is read whole into memory of its size, so its size is weighed first: a file larger
// than any resource is refused unread (sparse here, so it takes no disk), and what is no regular
// file (a pipe that would block the read) is no resource at all.
TEST(Resources, AFileLargerThanAnyResourceOrNoFileAtAllIsNotRead) {
    const fs::path root = fs::temp_directory_path() / ("skijump-resources-" + std::to_string(std::random_device{}()));
    fs::create_directories(root / "Texts");
    std::ofstream(root / "Texts" / "small.txt") << "snow";
    const fs::path large = root / "Texts" / "large.txt";
    std::ofstream(large).put('x');
    fs::resize_file(large, Resources::LargestFile + 1);
    ASSERT_EQ(mkfifo((root / "Texts" / "pipe.txt").c_str(), 0600), 0);
    Resources::SetRoot(root);

    EXPECT_EQ(Resources::ReadText("Texts/small"), "snow");
    EXPECT_FALSE(Resources::ReadText("Texts/large"));
    EXPECT_FALSE(Resources::ReadBytes("Texts/large"));
    EXPECT_FALSE(Resources::ReadText("Texts/pipe"));
    fs::resize_file(large, Resources::LargestFile);
    EXPECT_EQ(Resources::ReadText("Texts/large").value_or("").size(), Resources::LargestFile);

    Resources::Reset();
    fs::remove_all(root);
}

}  // namespace
