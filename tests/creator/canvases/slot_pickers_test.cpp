/*
 * Checks how the creator's slot buttons lead to the item picker and the parameters window, and
 * what a pick writes. The fixture replaces both CanvasLinks openers with recorders: a click on a
 * picker button stores the button's name, the key and the pick callback, and the test then calls
 * that callback as the player's choice. Slot values live in a plain map behind the variables
 * storage, so a write made by the manager can be read back directly. AddSlot has to run before a
 * pick that reads or writes the key.
 */
#include "creator/canvases/canvas_names.h"
#include "creator/registry/hill_creator_variables_storage.h"
#include "tests/creator/canvases/canvas_fixture.h"

#include <map>

namespace {

using P = ItemParentType;
using I = ItemType;

// Stands in for the arrange tools; the number of SaveAllObjects calls tells a placement from a
// plain slot change.
class RecordingArrange : public CreatorArrangeTools {
public:
    int saves = 0;
    void OnStart() override {}
    void SaveAllObjects() override { ++saves; }
    void UnspawnArrows() override {}
    void SpawnArrowsBy(GameObject&) override {}
    void SpawnArrowsAtPoint(glm::vec3) override {}
    void HideArrows() override {}
};

// Slot entries over plain values, and a picker that remembers where it was opened.
class SlotPickerTest : public CreatorCanvasTest {
protected:
    void SetUp() override {
        CreatorCanvasTest::SetUp();
        // Nothing hands this component to the canvas manager, so it is placed on the object of the
        // name under which the tools are looked up.
        arrange = GameObject::Create(CreatorHelperObjectName)->AddComponent<RecordingArrange>();
        CanvasLinks::OpenItemPicker = [this](Transform& button, const PropertyKey& key,
                                             CanvasLinks::OnPicked onPicked) {
            openedAt.push_back(button.Owner().Name());
            openedFor.push_back(key);
            pick = std::move(onPicked);
        };
        CanvasLinks::OpenParametersWindow = [this](const PropertyKey& key) { windows.push_back(key); };
    }
    // Registers a getter and a setter over the map; the setter reports CHANGED even when the value
    // is the same.
    void AddSlot(PropertyKey key, UntypedValue value) {
        values[key] = std::move(value);
        HillCreatorVariablesStorage::SaveVariable(
            key, [this, key] { return values.at(key); },
            [this, key](const UntypedValue& v) {
                values[key] = v;
                return ChangeOutcome::CHANGED;
            });
    }

    RecordingArrange* arrange = nullptr;
    std::vector<std::string> openedAt;
    std::vector<PropertyKey> openedFor, windows;
    CanvasLinks::OnPicked pick;
    // Keys are ordered by their text form, so two keys with the same text would share one entry.
    std::map<PropertyKey, UntypedValue,
             decltype([](const PropertyKey& a, const PropertyKey& b) { return ToString(a) < ToString(b); })>
        values;
};

TEST_F(SlotPickerTest, TheObjectListHoldsExactlyTheNinetyNineRowsAfterEveryWiring) {
    GameObject* list = Named(CreatorCanvasNames::ObjectSlotList);
    GameObject::Create("Leftover", list);
    // Wiring runs twice more after the fixture's own, so rows added without clearing the old ones
    // would show as 198 or more.
    for (int wiring = 0; wiring < 2; ++wiring) {
        canvases->CallItAwake();
        const auto& rows = list->transform.Children();
        // Counted before a frame runs, so the old rows and the leftover must leave the list during
        // the call itself.
        ASSERT_EQ(rows.size(), 99u);
        for (int i : {0, 57, 98}) {
            GameObject& row = rows[i]->Owner();
            EXPECT_EQ(row.Name(), 'H' + std::to_string(i));
            // Rows are 100 apart and run downwards, so row 57 sits at -5700.
            EXPECT_EQ(row.GetComponent<RectTransform>()->AnchoredPosition(), glm::vec2(0, -100.0f * i));
            EXPECT_EQ(row.transform.Children()[0]->Owner().Name(), "HCItemPickerObjectPrefab_" + std::to_string(i));
            EXPECT_EQ(row.transform.Children()[1]->Owner().Name(), "HCItemParamsObjectPrefab_" + std::to_string(i));
        }
        // The 99 rows take 9900 of this height, which leaves 500 beyond the last row.
        EXPECT_EQ(Named("CanvasComplexParams")
                      ->FindChild("Panel/Sections/Page3")
                      ->FindChild("Viewport/Content")
                      ->GetComponent<RectTransform>()
                      ->SizeDelta()
                      .y,
                  10400);
        Frame();
    }
}

TEST_F(SlotPickerTest, EverySlotButtonOpensThePickerAndTheWindowOfItsOwnKey) {
    canvases->RefreshItemPickers();
    Click("ItemPickerForestPrefab_9");
    Click("HCItemPickerObjectPrefab_98");
    Click("HCItemParamsObjectPrefab_0");
    Click("ItemParamsForestPrefab_4");
    EXPECT_EQ(openedFor, (std::vector<PropertyKey>{{P::COMPLEX, I::FOREST_PREFAB_TYPE, 9},
                                                   {P::COMPLEX, I::OBJECT_PREFAB_TYPE, 98}}));
    EXPECT_EQ(windows, (std::vector<PropertyKey>{{P::COMPLEX, I::OBJECT_PREFAB_PARAMS, 0},
                                                 {P::COMPLEX, I::FOREST_PREFAB_PARAMS, 4}}));
}

TEST_F(SlotPickerTest, APickFromTheSlotListSetsTheSlotAndLeavesThePlacementAlone) {
    const PropertyKey slot{P::COMPLEX, I::OBJECT_PREFAB_TYPE, 7};
    const PropertyKey params{P::COMPLEX, I::OBJECT_PREFAB_PARAMS, 7};
    PrefabParameters placed;
    placed.position = Vector3S(1, 2, 3);
    AddSlot(slot, TerrainObjectSlot{"Empty/", "Empty"});
    AddSlot(params, placed);
    canvases->RefreshItemPickers();
    Click("HCItemPickerObjectPrefab_7");
    ASSERT_TRUE(pick);
    pick({"Rocks/", "Boulder"});
    EXPECT_EQ(values.at(slot), UntypedValue(TerrainObjectSlot{"Rocks/", "Boulder"}));
    EXPECT_EQ(values.at(params), UntypedValue(placed));
    EXPECT_EQ(arrange->saves, 0);
}

TEST_F(SlotPickerTest, APickFromTheArrangeArrowsPlacesTheObjectAndStoresThePlacedOnes) {
    const PropertyKey slot{P::COMPLEX, I::OBJECT_PREFAB_TYPE, 12};
    const PropertyKey params{P::COMPLEX, I::OBJECT_PREFAB_PARAMS, 12};
    PrefabParameters placed;
    placed.scale = Vector3S(2, 2, 2);
    AddSlot(slot, UntypedValue());
    AddSlot(params, placed);
    GameObject* arrow = GameObject::Create("ArrowButton");
    arrow->AddComponent<Button>();
    int ended = 0;
    // The false flag keeps the stored parameters and replaces the position, so the scale of 2
    // survives; the first action of the pair has run once by the end of the pick.
    canvases->OpenItemPickerPass(arrow->transform, slot, {40, 0, -15}, false, {[&] { ++ended; }, {}});
    arrow->GetComponent<Button>()->onClick.Invoke();
    EXPECT_EQ(openedAt, std::vector<std::string>{"ArrowButton"});
    pick({"Buildings/", "Hut"});
    PrefabParameters expected = placed;
    expected.position = Vector3S(40, 0, -15);
    EXPECT_EQ(values.at(slot), UntypedValue(TerrainObjectSlot{"Buildings/", "Hut"}));
    EXPECT_EQ(values.at(params), UntypedValue(expected));
    EXPECT_EQ(arrange->saves, 1);
    EXPECT_EQ(ended, 1);

    // Clearing starts the object from fresh parameters.
    canvases->OpenItemPickerPass(arrow->transform, slot, {5, 0, 5}, true);
    arrow->GetComponent<Button>()->onClick.Invoke();
    pick({"Buildings/", "Hut"});
    // With the flag set to true the scale of 2 is gone, and the object has default parameters
    // apart from its new position.
    PrefabParameters fresh;
    fresh.position = Vector3S(5, 0, 5);
    EXPECT_EQ(values.at(params), UntypedValue(fresh));
    EXPECT_EQ(arrange->saves, 2);
}

TEST_F(SlotPickerTest, AParameterWindowRunsItsStartActionFirst) {
    GameObject* arrow = GameObject::Create("ParamsArrow");
    arrow->AddComponent<Button>();
    std::vector<std::string> order;
    // Replaces the fixture's recorder so both steps write to one list and their order can be
    // compared.
    CanvasLinks::OpenParametersWindow = [&](const PropertyKey&) { order.push_back("window"); };
    canvases->OpenItemParametersPass(arrow->transform, {P::COMPLEX, I::OBJECT_PREFAB_PARAMS, 3},
                                     [&] { order.push_back("start"); });
    arrow->GetComponent<Button>()->onClick.Invoke();
    EXPECT_EQ(order, (std::vector<std::string>{"start", "window"}));
}

}  // namespace
