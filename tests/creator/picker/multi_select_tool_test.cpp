// The object picker: the grid of the catalogue's folders, the highlight of the caller's current
// object, nesting into a folder, a leaf choice closing the chain, the empty folder, and the back
// button and back key closing one picker at a time.
#include "tests/creator/picker/picker_fixture.h"

#include "foundation/helpers/colors_library.h"

#include <gtest/gtest.h>

namespace {

// Opens pickers through the fixture and works them by invoking the tiles' buttons, then reads the
// result from the pickers still open, the tiles' own objects and the list of picked items. A
// folder tile opens a second picker above the first, while a leaf reports through the callback
// given to the first and closes the whole chain after a delay. Engine frames are run where closing
// has to take effect.
TEST_F(PickerTest, FoldersLayOutInRowsOfThree) {
    MultiSelectToolManager* picker = OpenFolders();
    ASSERT_NE(picker, nullptr);
    // The numbers below rest on this count: 77 = 25 x 3 + 2, so the last tile, 76, is in row 25,
    // column 1.
    ASSERT_EQ(TerrainObjectsHelper::objFoldersRoot.size(), 77u);
    EXPECT_EQ(picker->items_counter, 77);
    EXPECT_EQ(Order(picker), 2223);
    EXPECT_EQ(picker->GetGameObject().FindChild("All/Title")->GetComponent<Text>()->GetText(), "PICK AN OBJECT");
    struct Case {
        int k;
        float x, y;  // 850 x 0.415 = 352.75 per column and per row
    } cases[] = {{0, 0, 0}, {1, 352.75f, 0}, {2, 705.5f, 0}, {3, 0, -352.75f}, {76, 352.75f, -25 * 352.75f}};
    for (const Case& c : cases) {
        const glm::vec3 at = Tile(picker, c.k)->transform.LocalPosition();
        EXPECT_NEAR(at.x, c.x, 1e-3) << c.k;
        EXPECT_NEAR(at.y, c.y, 1e-3) << c.k;
        EXPECT_FLOAT_EQ(Tile(picker, c.k)->transform.LocalScale().x, 0.415f);
    }
    // 26 rows, the last with two tiles: |-25 x 352.75| + 500.
    const glm::vec2 size = picker->GetGameObject()
                               .FindChild(MultiSelectToolManager::ContainerPath)
                               ->GetComponent<RectTransform>()
                               ->SizeDelta();
    EXPECT_FLOAT_EQ(size.x, 1040);
    EXPECT_NEAR(size.y, 9318.75f, 1e-2);
    // The empty folder sorts first and is the only "NONE".
    EXPECT_EQ(Tile(picker, 0)->FindChild("Data/Subtitle")->GetComponent<Text>()->GetText(), "Empty/, ");
}

TEST_F(PickerTest, CurrentObjectIsLitInBothLevelsAndALeafClosesTheChain) {
    const MultiSelectItemData& folder = FolderWithObjects();
    // The second object rather than the first, so a highlight that simply fell on the first tile
    // would be noticed.
    const MultiSelectItemData& object = folder.subfolder[1];
    MultiSelectToolManager* first = OpenFolders(object.id);
    GameObject* folderTile = TileNamed(first, folder.name);
    ASSERT_NE(folderTile, nullptr);
    EXPECT_TRUE(Highlighted(folderTile));
    EXPECT_EQ(first->current_selection_go.Get(), folderTile);
    EXPECT_FALSE(Highlighted(TileNamed(first, "NONE")));

    Click(folderTile);
    ASSERT_EQ(OpenPickers().size(), 2u);
    MultiSelectToolManager* nested = Nested(first);
    // One above the first picker's 2223, so the nested picker draws over it.
    EXPECT_EQ(Order(nested), 2224);
    // The nested picker's stack covers the whole chain, which lets a leaf chosen here close both.
    EXPECT_EQ(nested->manager_stack.size(), 2u);
    EXPECT_EQ(nested->items_counter, static_cast<int>(folder.subfolder.size()));
    GameObject* objectTile = TileNamed(nested, object.name);
    EXPECT_TRUE(Highlighted(objectTile));
    EXPECT_EQ(nested->current_selection_go.Get(), objectTile);

    Click(objectTile);
    // The callback was handed only to the first picker, so the choice has travelled through the
    // nested one.
    ASSERT_EQ(picked.size(), 1u);
    EXPECT_EQ(picked[0].GetIDStrArr(), object.id);
    // The caller's display shows the choice at once; the chain closes 0.3 s later.
    EXPECT_EQ(caller.Find("ItemPicker/Frame/Name").Get<Text>()->GetText(), object.name);
    engine->RunFrames(12);
    // Both pickers still stand after 12 frames and are gone after 22, which brackets the delay.
    EXPECT_EQ(OpenPickers().size(), 2u);
    engine->RunFrames(10);
    EXPECT_TRUE(OpenPickers().empty());
}

TEST_F(PickerTest, NoneIsALeafThatStoresTheTwoPartEmptyReference) {
    // The current object is given in two parts while the tile's own id has one, and the tile must
    // still be lit.
    MultiSelectToolManager* picker = OpenFolders({"Empty/", "Empty"});
    GameObject* none = TileNamed(picker, "NONE");
    EXPECT_TRUE(Highlighted(none));
    Click(none);
    ASSERT_EQ(picked.size(), 1u);
    EXPECT_EQ(picked[0].id, std::vector<std::string>{"Empty/"});
    EXPECT_EQ(picked[0].GetIDStrArr(), (std::vector<std::string>{"Empty/", "Empty"}));
    // 30 frames are more than the closing delay needs.
    engine->RunFrames(30);
    EXPECT_TRUE(OpenPickers().empty());
}

TEST_F(PickerTest, BackButtonAndBackKeyCloseTheTopPickerOnly) {
    GameObject* manager = GameObject::Create(ManageLevel::ObjectName);
    manager->AddComponent<DialogManager>();
    manager->AddComponent<GesturesControl>();
    MultiSelectToolManager* first = OpenFolders();
    Click(TileNamed(first, FolderWithObjects().name));
    ASSERT_EQ(OpenPickers().size(), 2u);
    Nested(first)->GetGameObject().FindChild("All/BackBtn")->GetComponent<Button>()->onClick.Invoke();
    // Unlike a leaf choice, the back button closes its picker without the delay: one frame is
    // enough.
    engine->RunFrame();
    ASSERT_EQ(OpenPickers().size(), 1u);
    EXPECT_EQ(OpenPickers()[0], first);

    Click(TileNamed(first, FolderWithObjects().name));
    engine->RunFrame();
    // The values are the pickers left after each press of the back key: first the nested one goes,
    // then the root.
    for (size_t left : {1u, 0u}) {
        EXPECT_FALSE(manager->GetComponent<GesturesControl>()->EscapePressed());
        engine->RunFrame();
        ASSERT_EQ(OpenPickers().size(), left);
        if (left == 1) {
            EXPECT_EQ(OpenPickers()[0], first);
        }
    }
    // Going back reports no choice to the caller.
    EXPECT_TRUE(picked.empty());
}

TEST_F(PickerTest, AnItemWithoutAPictureIsAPinkSquare) {
    MultiSelectItemData bare;
    bare.id = {"Nowhere/", "Thing"};
    bare.name = "THING";
    // With no getter and no callbacks the picker still opens and lays out its tile.
    MultiSelectToolManager* picker = MultiSelectToolManager::Open(caller, {bare}, {}, {});
    UiImage* image = Tile(picker, 0)->FindChild("Data/Image")->GetComponent<UiImage>();
    EXPECT_EQ(image->GetTexture(), nullptr);
    EXPECT_EQ(image->Color(), ColorsLibrary::FromPacked(ColorsLibrary::pink));
    EXPECT_EQ(Tile(picker, 0)->FindChild("Data/Subtitle")->GetComponent<Text>()->GetText(), "Nowhere/, Thing, ");
}

}  // namespace
