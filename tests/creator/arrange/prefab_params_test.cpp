// The parameter panel of a slot: its nine registry keys, typing and stepping a cell, the limits
// of the scale cells, a forest slot's panel and a second panel taking the keys over.
#include "creator/arrange/prefab_params_manager.h"
#include "creator/controls/button_advanced.h"
#include "engine/core/templates.h"
#include "engine/ui/canvas.h"
#include "engine/ui/input_field.h"
#include "engine/ui/ui_node.h"
#include "tests/creator/arrange/arrange_fixture.h"

#include <gtest/gtest.h>

namespace {

// Holds at most one panel open at a time, on a canvas of its own. Cells and their buttons are
// found by name across the scene, so a second panel's cells must not stand beside the first one's.
class PanelTest : public ArrangeTest {
protected:
    PrefabParamsManager* OpenPanel(ItemType slots, int aid) {
        // On a test's first call the node is still empty and nothing is destroyed. On a later call
        // the frame runs between the destroy and the new canvas, so the old cells are gone before
        // others with the same names appear.
        if (panelCanvas.Valid()) Destroy(panelCanvas.Object());
        engine->RunFrame();
        panelCanvas = UiNode::Canvas("CanvasPanel", 32762);
        GameObject* panel = Templates::Instantiate(PrefabParamsManager::TemplatePath, panelCanvas);
        auto* manager = panel->GetComponent<PrefabParamsManager>();
        const PropertyKey key{ItemParentType::COMPLEX, slots, aid};
        // `aid` is the index into this list and also part of the key, so both must mean the same
        // slot. The index is unchecked and has to lie inside the list.
        const auto& list = slots == ItemType::FOREST_PREFAB_PARAMS ? Terrain().forest_prefabs_params
                                                                   : Terrain().objects_prefabs_params;
        manager->Init((*list)[static_cast<size_t>(aid)]);
        manager->AddListeners(key);
        return manager;
    }
    // Fires the end-of-edit event itself, so the cell needs neither focus nor keyboard events, and
    // whatever the panel hooked to the field runs before this returns.
    static void Type(const char* cell, const std::string& text) {
        GameObject::Find(cell)->GetComponent<InputField>()->onEndEdit.Invoke(text);
    }
    static ButtonAdvanced* Control(const char* cell, const char* button) {
        return GameObject::Find(cell)->FindChild(button)->GetComponent<ButtonAdvanced>();
    }
    UiNode panelCanvas{nullptr};
};

TEST_F(PanelTest, NineKeysReadTheSlotsRecord) {
    // Position 1, 2, 3, rotation 4, 5, 6 and scale 7, 8, 9 make each value its key's place in
    // `items` plus one: PP_ROT_Y is at i = 4 and reads 5. Two swapped keys would show.
    Fill(3, {1, 2, 3}, {7, 8, 9});
    (*Terrain().objects_prefabs_params)[3].rotation = Vector3S(4, 5, 6);
    OpenPanel(ItemType::OBJECT_PREFAB_PARAMS, 3);
    const ItemType items[] = {ItemType::PP_POS_X, ItemType::PP_POS_Y, ItemType::PP_POS_Z,
                              ItemType::PP_ROT_X, ItemType::PP_ROT_Y, ItemType::PP_ROT_Z,
                              ItemType::PP_SCA_X, ItemType::PP_SCA_Y, ItemType::PP_SCA_Z};
    for (int i = 0; i < 9; ++i) {
        // The keys carry index 0, not slot 3: the open panel decides whose record they read.
        const UntypedValue value = HillCreatorVariablesStorage::GetValue({ItemParentType::OTHER, items[i], 0});
        ASSERT_TRUE(std::holds_alternative<float>(value)) << i;
        EXPECT_FLOAT_EQ(std::get<float>(value), static_cast<float>(i + 1)) << i;
    }
    // 125 to 133 is nine numbers in a row, one for each key.
    EXPECT_EQ(static_cast<int>(ItemType::PP_POS_X), 125);
    EXPECT_EQ(static_cast<int>(ItemType::PP_SCA_Z), 133);
}

TEST_F(PanelTest, TypingMovesTheObjectAtOnceAndAStepChangesOnlyTheRecord) {
    Fill(2, {1, 0, 1});
    GameObject* object = Only(Rebuild());
    PrefabParamsManager* panel = OpenPanel(ItemType::OBJECT_PREFAB_PARAMS, 2);
    Type("PrefabParamPosX", "12.5");
    EXPECT_FLOAT_EQ(panel->pp.position.x, 12.5f);
    EXPECT_FLOAT_EQ(object->transform.LocalPosition().x, 12.5f);
    // One step adds 0.01 to the record. The object's angle is compared with 0 to within 1e-4, so a
    // step that reached it would fail.
    Control("PrefabParamRotY", "Value+")->RunButtonAction();
    EXPECT_NEAR(panel->pp.rotation.y, 0.01f, 1e-6);
    EXPECT_NEAR(object->transform.LocalEulerAngles().y, 0, 1e-4);
    // The panel edits its own record; the canvases write it back into the slot on closing.
    EXPECT_FLOAT_EQ((*Terrain().objects_prefabs_params)[2].position.x, 1);
}

TEST_F(PanelTest, ScalesStayBetweenTheSmallestScaleAndTheLimit) {
    Fill(4, {0, 0, 0});
    GameObject* object = Only(Rebuild());
    PrefabParamsManager* panel = OpenPanel(ItemType::OBJECT_PREFAB_PARAMS, 4);
    // 2000 falls to the upper limit, -1 and 0 rise to the lower one, and 2.5 lies between them and
    // is kept as typed.
    struct Case {
        const char* typed;
        float stored;
    } cases[] = {{"2000", 999.99f}, {"-1", 0.01f}, {"0", 0.01f}, {"2.5", 2.5f}};
    for (const Case& c : cases) {
        Type("PrefabParamScaY", c.typed);
        EXPECT_FLOAT_EQ(panel->pp.scale.y, c.stored) << c.typed;
        EXPECT_FLOAT_EQ(object->transform.LocalScale().y, c.stored) << c.typed;
    }
    // An angle past a full turn stops at 360; it is not wrapped round to 40.
    Type("PrefabParamRotZ", "400");
    EXPECT_FLOAT_EQ(panel->pp.rotation.z, 360);
}

TEST_F(PanelTest, AForestSlotsPanelMovesNoObject) {
    // The object sits in object slot 2 and the panel opens forest slot 2, so a match by number
    // alone would move it.
    Fill(2, {1, 0, 1});
    GameObject* object = Only(Rebuild());
    PrefabParamsManager* panel = OpenPanel(ItemType::FOREST_PREFAB_PARAMS, 2);
    Type("PrefabParamPosZ", "30");
    EXPECT_FLOAT_EQ(panel->pp.position.z, 30);
    EXPECT_EQ(object->transform.LocalPosition(), glm::vec3(1, 0, 1));
}

TEST_F(PanelTest, ThePanelOpenedLastHoldsTheKeys) {
    // Each object's x equals its slot number, so a value read through the shared key tells which
    // slot answered.
    Fill(3, {3, 0, 0});
    Fill(7, {7, 0, 0});
    Rebuild();
    OpenPanel(ItemType::OBJECT_PREFAB_PARAMS, 3);
    PrefabParamsManager* seventh = OpenPanel(ItemType::OBJECT_PREFAB_PARAMS, 7);
    const PropertyKey posX{ItemParentType::OTHER, ItemType::PP_POS_X, 0};
    EXPECT_FLOAT_EQ(std::get<float>(HillCreatorVariablesStorage::GetValue(posX)), 7);
    Type("PrefabParamPosX", "8");
    EXPECT_FLOAT_EQ(seventh->pp.position.x, 8);
    EXPECT_FLOAT_EQ(tools->FindObjectTransformOfAID(7)->transform.LocalPosition().x, 8);
    EXPECT_FLOAT_EQ(tools->FindObjectTransformOfAID(3)->transform.LocalPosition().x, 3);
}

TEST_F(PanelTest, ARebuiltObjectIsFoundAgainByItsSlot) {
    Fill(1, {1, 0, 1});
    Rebuild();
    OpenPanel(ItemType::OBJECT_PREFAB_PARAMS, 1);
    // The panel was opened before this rebuild, so an object remembered from that moment would be
    // the wrong one. The frame lets the rebuild settle before the cell is typed into.
    GameObject* rebuilt = Only(Rebuild());
    engine->RunFrame();
    Type("PrefabParamPosY", "6");
    EXPECT_FLOAT_EQ(rebuilt->transform.LocalPosition().y, 6);
}

}  // namespace
