// The registry wiring real number cells on an open venue: a press, a typed value and a value the
// registry applies all reach the hill through the cell's control.
#include "creator/controls/button_advanced.h"
#include "engine/ui/button.h"
#include "engine/ui/input_field.h"
#include "engine/ui/rect_transform.h"
#include "engine/ui/text.h"
#include "tests/creator/registry/registry_fixture.h"

namespace {

// Each cell is real UI under one canvas, so the test goes through the same buttons and fields a
// player would use. Hill() and storage come from the base fixture.
class RegistryCellsTest : public RegistryTest {
protected:
    // A cell as the panels hold it: the parent named for the registry, "Value+" and "Value-" in it.
    GameObject* AddNumberCell(const std::string& name, float y, bool field = false) {
        // The first call makes the canvas and later calls reuse it, so both cells of a test share
        // one "CanvasProperties".
        if (!canvas.Valid()) canvas = UiNode::Canvas("CanvasProperties");
        UiNode cell = canvas.Image(name).Anchor({0.5f, 1}).Pivot({0.5f, 1}).Position(0, y).Size(1000, 160);
        if (field)
            cell = cell.InputField("Field", "").Stretch(200, 10, 200, 10);
        else
            cell.Object()->AddComponent<Text>();
        // sign[5] is the character after the five letters of "Value": '+' puts the button at the
        // right edge (1.0), '-' at the left (0.0).
        for (const char* sign : {"Value+", "Value-"}) {
            UiNode button = cell.Button(sign, sign[5] == '+' ? "+" : "-").Size(160, 140);
            button.Anchor({sign[5] == '+' ? 1.0f : 0.0f, 0.5f}).Pivot({sign[5] == '+' ? 1.0f : 0.0f, 0.5f});
            button.Object()->AddComponent<ButtonAdvanced>();
        }
        // With a field, the builder handle has moved on to the input field, so the named cell is
        // its parent; returning the field itself would break FindChild("Field") in the test.
        return field ? cell.Object()->Parent() : cell.Object();
    }
    static glm::vec2 CentreOf(GameObject* object) {
        const auto corners = object->GetComponent<RectTransform>()->GetWorldCorners();
        return (glm::vec2(corners[0]) + glm::vec2(corners[2])) * 0.5f;
    }
    UiNode canvas{nullptr};
};

TEST_F(RegistryCellsTest, APressATypedValueAndAnAppliedValueReachTheHill) {
    GameObject* gate = AddNumberCell("GateValue", -100);
    GameObject* kPoint = AddNumberCell("K_PointValue", -300, true);
    Hill().inrun.gate_length = 6.5f;
    storage->SetVariables();
    Frame();
    EXPECT_EQ(gate->GetComponent<Text>()->GetText(), "6.5 m");

    const std::string hashBefore = Hill().CalculateHash();
    GameObject* plus = gate->FindChild("Value+");
    // BEGAN and ENDED each get their own frame, so the button sees a whole press; one press adds a
    // single 0.1 step, 6.5 to 6.6.
    Input::InjectTouch(0, TouchPhase::BEGAN, CentreOf(plus));
    Frame();
    Input::InjectTouch(0, TouchPhase::ENDED, CentreOf(plus));
    Frame();
    EXPECT_FLOAT_EQ(Hill().inrun.gate_length, 6.6f);
    EXPECT_EQ(gate->GetComponent<Text>()->GetText(), "6.6 m");
    EXPECT_NE(Hill().CalculateHash(), hashBefore);

    InputField* field = kPoint->FindChild("Field")->GetComponent<InputField>();
    // Ending the edit is invoked directly, without typing. 1000 is over the limit, so the hill
    // takes 999 and the field's text is rewritten to match.
    field->onEndEdit.Invoke("1000");
    EXPECT_EQ(Hill().construction.k_point, 999);
    EXPECT_EQ(field->GetText(), "999");

    HillCreatorVariablesStorage::SetValueOfProperty(120, {ItemParentType::SLOPE, ItemType::K_POINT, 0});
    EXPECT_EQ(Hill().construction.k_point, 120);
    EXPECT_EQ(field->GetText(), "120");
}

}  // namespace
