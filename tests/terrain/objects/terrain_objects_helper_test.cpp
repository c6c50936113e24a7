// The catalogue's items manifest, its sorted folder list and the loaded templates and icons.
#include "terrain/objects/terrain_objects_helper.h"

#include "app/process_state.h"
#include "engine/core/resources.h"
#include "terrain/objects/item_manifest_generator.h"
#include "tests/support/log_capture.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <filesystem>
#include <fstream>

#include <unistd.h>

using Helper = TerrainObjectsHelper;
using namespace std::string_literals;

namespace {

// The catalogue lives in static fields of Helper, so whatever one test loads would still be there
// for the next. Resetting before as well as after also covers state left by tests that do not use
// this fixture.
class Catalogue : public ::testing::Test {
protected:
    void SetUp() override { ResetProcessState(); }
    void TearDown() override { ResetProcessState(); }
};

}  // namespace

TEST(ItemsManifest, ParsesGroupsAndIgnoresLinesThatAreNoItems) {
    struct Case {
        std::string text;
        ItemsManifest expected;
    };
    // The s suffix is essential: it keeps the NUL between folder and name. Built from a plain
    // literal, the string would end at that NUL and hold only "A/".
    const std::string a = "A/\0one"s, b = "B/\0two"s;
    // A group ends at its %%arrend%% line. The second case mixes CRLF, an empty line and bare CR,
    // and both groups must still come out whole.
    const std::vector<Case> cases = {
        {a + "\n" + "A/\0three"s + "\n%%arrend%%\n" + b + "\n%%arrend%%", {{"A/", {"one", "three"}}, {"B/", {"two"}}}},
        {a + "\r\n\r\n%%arrend%%\r" + b + "\r%%arrend%%\r\n", {{"A/", {"one"}}, {"B/", {"two"}}}},
        // No NUL, two NULs: not items.
        {"A/one\n"s + "A/\0x\0y"s + "\n" + a + "\n%%arrend%%", {{"A/", {"one"}}}},
        // Names after the last closing line are dropped.
        {a + "\n%%arrend%%\n" + b, {{"A/", {"one"}}}},
        {"", {}},
    };
    for (const Case& c : cases) EXPECT_EQ(ItemManifestGenerator::Parse(c.text), c.expected) << c.text;
}

TEST_F(Catalogue, SortingPutsNoneFirstThenTheRowsByDisplayName) {
    Helper::SortObjects();
    // An ASSERT, because the checks below index rows up to 76.
    ASSERT_EQ(Helper::pathsOfObjects.size(), 77u);
    EXPECT_EQ(Helper::pathsOfObjects[0], (CatalogueRow{"Empty/", "NONE"}));
    EXPECT_EQ(Helper::pathsOfObjects[1].second, "AIR P1");
    EXPECT_EQ(Helper::pathsOfObjects[4].second, "BAR. WOOD");
    EXPECT_EQ(Helper::pathsOfObjects[68], (CatalogueRow{"BrokenVector/LowPolyTreePack/Prefabs/", "TREE PACK 1"}));
    EXPECT_EQ(Helper::pathsOfObjects[76].second, "ZULU P1");
    // Row 0 stays out of the order check: "NONE" is pinned to the front and would otherwise sort
    // after "AIR P1".
    EXPECT_TRUE(std::is_sorted(Helper::pathsOfObjects.begin() + 1, Helper::pathsOfObjects.end(),
                               [](const auto& x, const auto& y) { return x.second < y.second; }));
    // The dictionary is keyed by folder, so a size equal to the row count also shows that no two
    // rows share a folder.
    EXPECT_EQ(Helper::pathsOfObjectsDict.size(), 77u);
    EXPECT_EQ(Helper::pathsOfObjectsDict.at("Empty/"), "NONE");
}

TEST_F(Catalogue, EveryFolderHasObjectsWithIconsAndTheFolderListFollowsTheSortedRows) {
    LogCapture log;
    Helper::EnsureLoaded();
    // The second call must find the catalogue loaded and do no work; the single "InitialLoader
    // END" line counted below proves it.
    Helper::EnsureLoaded();
    EXPECT_FALSE(log.Contains("MANIFEST DOES NOT MATCH"));
    const std::vector<std::string> lines = log.Lines();
    EXPECT_EQ(std::count(lines.begin(), lines.end(), "InitialLoader END"), 1);
    ASSERT_EQ(Helper::objFoldersRoot.size(), 77u);
    // Rows and folder items are joined by index alone, so a sort applied to one list and not the
    // other would fail here.
    for (size_t i = 0; i < Helper::pathsOfObjects.size(); ++i) {
        const auto& [folder, display] = Helper::pathsOfObjects[i];
        const MultiSelectItemData& item = Helper::objFoldersRoot[i];
        EXPECT_EQ(item.id, std::vector<std::string>{folder});
        EXPECT_EQ(item.name, display);
        EXPECT_EQ(item.level, 0);
        EXPECT_FALSE(item.icon.Empty()) << display;
        // Stops the test before the at() below, which would throw for a missing folder.
        ASSERT_TRUE(Helper::obj->contains(folder)) << display;
        for (const auto& [name, model] : Helper::obj->at(folder)) EXPECT_NE(model, nullptr) << folder << name;
        // "Empty/" is present among the loaded objects, yet its folder item offers no children.
        if (folder == "Empty/") {
            EXPECT_TRUE(item.subfolder.empty());
        } else {
            ASSERT_FALSE(item.subfolder.empty()) << display;
            EXPECT_EQ(item.subfolder[0].id[0], folder);
        }
    }
    EXPECT_EQ(Helper::objFoldersRoot[0].name, "NONE");
    EXPECT_EQ(Helper::objFoldersRoot[1].name, "AIR P1");
}

TEST_F(Catalogue, LookupsAnswerNothingOrAnEmptyItemOutsideTheCatalogue) {
    Helper::EnsureLoaded();
    // A path needs both folder and name. With the folder alone the optional is empty.
    EXPECT_FALSE(Helper::Get({"Empty/"}).has_value());
    const auto empty = Helper::Get({"Empty/", "Empty"});
    ASSERT_TRUE(empty.has_value());
    EXPECT_EQ(empty->id, (std::vector<std::string>{"Empty/", "Empty"}));
    // An unknown folder still yields a value: an item with no id and level -1. Callers therefore
    // have to look at the id or level, as has_value() does not tell a hit from a miss.
    const auto outside = Helper::Get({"../../etc/", "passwd"});
    ASSERT_TRUE(outside.has_value());
    EXPECT_TRUE(outside->id.empty());
    EXPECT_EQ(outside->level, -1);
    EXPECT_NE(Helper::GetGO({"BrokenVector/LowPolyRockPack/Prefabs/", "Rock Type2 01"}), nullptr);
    // An unknown name and a path without a name both give null instead of throwing.
    EXPECT_EQ(Helper::GetGO({"BrokenVector/LowPolyRockPack/Prefabs/", "No Such Rock"}), nullptr);
    EXPECT_EQ(Helper::GetGO({"BrokenVector/LowPolyRockPack/Prefabs/"}), nullptr);
}

// The forest asks for single items before anything loads the whole catalogue.
TEST_F(Catalogue, OneItemIsReadAloneAndIsTheTemplateTheWholeLoadKeeps) {
    const std::vector<std::string> rock = {"BrokenVector/LowPolyRockPack/Prefabs/", "Rock Type2 01"};
    // No EnsureLoaded() comes first: LoadTemplate has to find and read the one item by itself.
    const ObjectTemplate alone = Helper::LoadTemplate(rock);
    ASSERT_NE(alone, nullptr);
    // The whole catalogue is still unloaded and exactly one template has been read, so the single
    // request did not trigger the full load.
    EXPECT_FALSE(Helper::obj.has_value());
    EXPECT_EQ(Helper::templatesRead.size(), 1u);
    // The same pointer comes back, so the second request is served from the templates already
    // read.
    EXPECT_EQ(Helper::LoadTemplate(rock), alone);
    EXPECT_EQ(Helper::LoadTemplate({rock[0], "No Such Rock"}), nullptr);
    EXPECT_EQ(Helper::LoadTemplate({"../../etc/", "passwd"}), nullptr);
    EXPECT_EQ(Helper::LoadTemplate({rock[0]}), nullptr);
    // The full load must reuse the template read earlier. A fresh copy would leave objects placed
    // before and after the load with different templates for one item.
    Helper::EnsureLoaded();
    EXPECT_EQ(Helper::GetGO(rock), alone);
    EXPECT_EQ(Helper::LoadTemplate(rock), alone);
}

// A name a folder lists twice is the later file's, read alone or with the whole catalogue.
TEST_F(Catalogue, ANameListedTwiceIsTheLaterFilesAloneAsInTheWholeLoad) {
    // The process id keeps test processes running at the same time out of each other's directory.
    const auto root = std::filesystem::temp_directory_path() / ("catalogue_twice_" + std::to_string(::getpid()));
    const auto source = std::filesystem::path(SKIJUMP_SOURCE_DATA_DIR) / "TerrainP/Objects";
    std::filesystem::remove_all(root);
    std::filesystem::create_directories(root / "TerrainP/Objects/0");
    // Templates are found by position: Objects/0/1.json is the second name of the first group. Two
    // different source files are copied so that the two entries are distinct.
    std::filesystem::copy_file(source / "1/0.json", root / "TerrainP/Objects/0/0.json");
    std::filesystem::copy_file(source / "2/0.json", root / "TerrainP/Objects/0/1.json");
    // The stream is a temporary, so the manifest is flushed and closed at the end of this
    // statement, before anything reads it.
    std::ofstream(root / "TerrainP/ItemsManifest.txt") << "A/\0Twice\nA/\0Twice\n%%arrend%%"s;
    Resources::SetRoot(root);
    const ObjectTemplate alone = Helper::LoadTemplate({"A/", "Twice"});
    ASSERT_NE(alone, nullptr);
    // The key is the pair of folder index and file index; {0, 1} shows that the second listing was
    // read.
    EXPECT_EQ(Helper::templatesRead.begin()->first, (std::pair<size_t, size_t>{0, 1}));
    Helper::LoadObjects();
    EXPECT_EQ(Helper::GetGO({"A/", "Twice"}), alone);
    std::filesystem::remove_all(root);
}

TEST_F(Catalogue, AFolderWhoseIconsAndTemplatesDisagreeIsSkippedAlone) {
    const auto root = std::filesystem::temp_directory_path() / ("catalogue_" + std::to_string(::getpid()));
    std::filesystem::create_directories(root / "TerrainP");
    // Folder 0 lists one name twice: two icons, one template.
    std::ofstream(root / "TerrainP/ItemsManifest.txt") << "A/\0Twice\nA/\0Twice\n%%arrend%%\nB/\0Alone\n%%arrend%%"s;
    Resources::SetRoot(root);
    LogCapture log;
    // The order matters: the rows come first, then the templates, and LoadSimpleObjects compares
    // its icons with those templates.
    Helper::SortObjects();
    Helper::LoadObjects();
    Helper::LoadSimpleObjects();
    // The manifest has 2 groups against 77 catalogue rows. That is logged and loading goes on.
    EXPECT_TRUE(log.Contains("MANIFEST DOES NOT MATCH OBJECTS COUNT: 2 : 77"));
    // Folder "A/" has 2 icons but 1 template, since templates are kept by name and the repeated
    // name takes one place. Only that folder is left out; "B/" keeps its item.
    EXPECT_TRUE(log.Contains("EEE WAFLU NHUNJ: 2 1"));
    EXPECT_FALSE(Helper::obj_simple->contains("A/"));
    EXPECT_TRUE(Helper::obj_simple->at("B/").contains("Alone"));
    std::filesystem::remove_all(root);
}
