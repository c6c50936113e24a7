// Every C++ file is laid out as .clang-format says, so that a review never has to point at
// whitespace and a change's diff holds only what it changes. A table the formatter cannot settle
// stays laid out by hand inside a `// clang-format off` fence.
#include "tests/architecture/source_tree.h"
#include "tests/support/shell_command.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <future>
#include <optional>
#include <regex>
#include <set>
#include <sstream>
#include <string>
#include <thread>
#include <utility>
#include <vector>

namespace {

// tools/setup installs the clang-format package; some machines name only the versioned program.
std::optional<std::filesystem::path> FindClangFormat() {
    const char* path = std::getenv("PATH");
    std::istringstream folders(path ? path : "");
    for (std::string folder; std::getline(folders, folder, ':');) {
        for (const char* name : {"clang-format", "clang-format-14"}) {
            const std::filesystem::path program = std::filesystem::path(folder) / name;
            if (std::filesystem::is_regular_file(program)) return program;
        }
    }
    return std::nullopt;
}

// What one clang-format run over a batch of files found: the files it would change, or its own
// complaint when it failed without naming one.
std::vector<std::string> CheckBatch(const std::filesystem::path& clangFormat, const std::filesystem::path& root,
                                    const std::vector<std::string>& batch) {
    std::string command = "cd '" + root.string() + "' && '" + clangFormat.string() + "' --dry-run --Werror";
    for (const std::string& path : batch) command += " '" + path + "'";
    command += " 2>&1";
    const CommandRun run = RunCommand(command);
    if (run.status < 0) return {"cannot run " + command};
    static const std::regex violation(R"(^(.+):[0-9]+:[0-9]+: (error|warning): code should be clang-formatted)");
    std::set<std::string> files;
    std::istringstream lines(run.out);
    std::smatch match;
    for (std::string line; std::getline(lines, line);)
        if (std::regex_search(line, match, violation)) files.insert(match[1]);
    if (run.status != 0 && files.empty()) return {"clang-format failed: " + run.out};
    return {files.begin(), files.end()};
}

// The files among `paths` (from `root`) whose layout clang-format would change, checked in one
// batch per core so that the whole tree takes seconds.
std::vector<std::string> MisformattedFiles(const std::filesystem::path& clangFormat, const std::filesystem::path& root,
                                           const std::vector<std::string>& paths) {
    const size_t batches = std::max(1u, std::thread::hardware_concurrency());
    const size_t batchSize = (paths.size() + batches - 1) / batches;
    std::vector<std::future<std::vector<std::string>>> runs;
    for (size_t start = 0; start < paths.size(); start += batchSize) {
        std::vector<std::string> batch(
            paths.begin() + static_cast<std::ptrdiff_t>(start),
            paths.begin() + static_cast<std::ptrdiff_t>(std::min(paths.size(), start + batchSize)));
        runs.push_back(std::async(std::launch::async, CheckBatch, clangFormat, root, std::move(batch)));
    }
    std::vector<std::string> found;
    for (auto& run : runs) {
        const std::vector<std::string> files = run.get();
        found.insert(found.end(), files.begin(), files.end());
    }
    std::sort(found.begin(), found.end());
    return found;
}

TEST(Format, AMisformattedFileIsReportedAndAFencedOneIsNot) {
    const std::optional<std::filesystem::path> clangFormat = FindClangFormat();
    ASSERT_TRUE(clangFormat) << "clang-format is not on PATH: tools/setup installs it";
    std::string scratchName = (std::filesystem::temp_directory_path() / "format_test_XXXXXX").string();
    ASSERT_NE(mkdtemp(scratchName.data()), nullptr);
    const std::filesystem::path scratch = scratchName;
    std::filesystem::create_directories(scratch / "engine");
    std::filesystem::copy_file(SourceRoot() / ".clang-format", scratch / ".clang-format");
    const std::pair<const char*, const char*> files[] = {
        {"engine/laid_out.cpp", "int Twice(int x) { return 2 * x; }\n"},
        {"engine/crowded.cpp", "int Twice(int x){return 2*x;}\n"},
        {"engine/fenced.cpp", "// clang-format off\nint Twice(int x){return 2*x;}\n// clang-format on\n"},
        // Includes out of order in a header.
        {"engine/unsorted.h", "// A header.\n#pragma once\n\n#include <vector>\n#include <array>\n"},
    };
    std::vector<std::string> paths;
    for (const auto& [path, text] : files) {
        std::ofstream(scratch / path) << text;
        paths.push_back(path);
    }
    const std::vector<std::string> found = MisformattedFiles(*clangFormat, scratch, paths);
    std::filesystem::remove_all(scratch);
    EXPECT_EQ(found, (std::vector<std::string>{"engine/crowded.cpp", "engine/unsorted.h"}));
}

TEST(Format, EveryCodeFileIsLaidOutByClangFormat) {
    const std::optional<std::filesystem::path> clangFormat = FindClangFormat();
    ASSERT_TRUE(clangFormat) << "clang-format is not on PATH: tools/setup installs it";
    const std::vector<std::string> paths = CodeFiles();
    ASSERT_GT(paths.size(), 1000u) << "no code under " << SourceRoot();
    for (const std::string& file : MisformattedFiles(*clangFormat, SourceRoot(), paths))
        ADD_FAILURE() << file << " is not laid out by .clang-format: clang-format -i " << file;
}

}  // namespace
