// A creator object "HillCreator" with a registry of plain float and whole-number fields, a
// controller and a live view that record what the cells ask of them, and number cells built as
// the panels build them: "Value+" and "Value-" under a cell with a label, a field or a background.
#pragma once

#include "creator/controls/button_advanced.h"
#include "creator/controls/creator_cell_hooks.h"
#include "creator/registry/hill_creator_variables_storage.h"
#include "engine/core/game_object.h"
#include "engine/ui/button.h"
#include "engine/ui/input_field.h"
#include "engine/ui/rect_transform.h"
#include "engine/ui/text.h"
#include "engine/ui/ui_image.h"
#include "engine/ui/ui_node.h"
#include "foundation/helpers/colors_library.h"
#include "presentation/themes/theme_controller.h"
#include "tests/ui/ui_fixture.h"
#include "ui/widgets/small_widgets.h"

#include <cmath>
#include <map>
#include <memory>
#include <string>
#include <unordered_map>
#include <utility>
#include <vector>

// Plain fields under registry keys, entered into the creator's real registry: a float, a whole
// number (the registry truncates into it) or a list of texts, which takes no number.
class FakeRegistry {
public:
    struct Field {
        float value = 0;
        bool whole = false;
        bool number = true;
    };
    std::unordered_map<PropertyKey, Field> fields;
    int writes = 0;

    void Add(const PropertyKey& key, Field field) {
        fields[key] = field;
        HillCreatorVariablesStorage::SaveVariable(
            key,
            [this, key]() -> UntypedValue {
                const Field& f = fields.at(key);
                if (!f.number) return TerrainObjectSlot{"Empty/", "Empty"};
                if (f.whole) return static_cast<int>(f.value);
                return f.value;
            },
            [this, key](const UntypedValue& value) {
                ++writes;
                if (const float* f = std::get_if<float>(&value)) fields.at(key).value = *f;
                if (const int* i = std::get_if<int>(&value)) fields.at(key).value = static_cast<float>(*i);
                return ChangeOutcome::CHANGED;
            });
    }
    void Remove(const PropertyKey& key) {
        HillCreatorVariablesStorage::MyDict.erase(key);
        fields.erase(key);
    }
};

class FakeController : public CreatorCellsController {
public:
    std::vector<bool> touching;
    int scrollStops = 0, scrollStarts = 0, reverts = 0;
    std::vector<std::pair<PropertyKey, float>> blocks;
    std::map<std::pair<ColorPickerType, int>, glm::vec4> colors;
    std::vector<bool> saves;

    void AmITouchingAButton(bool value) override { touching.push_back(value); }
    void StopScroll() override { ++scrollStops; }
    void StartScroll() override { ++scrollStarts; }
    void RevertPropertiesValues() override { ++reverts; }
    void TriggerBlock(const PropertyKey& key, float value) override { blocks.emplace_back(key, value); }
    glm::vec4 GetColor(ColorPickerType type, int index) const override {
        const auto found = colors.find({type, index});
        return found == colors.end() ? glm::vec4(0, 0, 0, 1) : found->second;
    }
    void SetColor(ColorPickerType type, int index, glm::vec4 color, bool and_save) override {
        colors[{type, index}] = color;
        saves.push_back(and_save);
    }
};

class FakeLiveView : public CreatorCellsLiveView {
public:
    int cameras = 0, rebuilds = 0, cancels = 0;
    void ChangeCamera(const HCMP::HCMProperty&, const PropertyKey&) override { ++cameras; }
    void CallChangeMade() override { ++rebuilds; }
    void CancelCallChangeMade() override { ++cancels; }
};

// One number cell: the parent with its parts and the two wired controls.
struct NumberCell {
    UiNode cell{nullptr};
    ButtonAdvanced* plus = nullptr;
    ButtonAdvanced* minus = nullptr;

    std::string Shown() const {
        if (auto* label = cell.Get<Text>()) return label->GetText();
        if (auto* field = cell.Get<InputField>()) return field->GetText();
        return {};
    }
    PropertyValue* Value() const { return cell.Get<PropertyValue>(); }
};

enum class CellPart { LABEL, FIELD };

// The creator object with its fake controller and live view, and the registry's fields.
struct FakeCreator {
    std::shared_ptr<FakeRegistry> fields = std::make_shared<FakeRegistry>();
    FakeRegistry* registry = fields.get();
    FakeController* controller = nullptr;
    FakeLiveView* liveView = nullptr;

    static FakeCreator Create() {
        GameObject* creator = GameObject::Create(HillCreatorObjectName);
        FakeCreator made;
        made.controller = creator->AddComponent<FakeController>();
        made.liveView = creator->AddComponent<FakeLiveView>();
        return made;
    }

    // A cell in row `row` of `parent` (rows 200 units apart from the top), its field set to
    // `value` and both controls wired to `key`.
    NumberCell AddCell(UiNode parent, int row, PropertyKey key, HCMP::HCMProperty property, float value,
                       CellPart part = CellPart::LABEL, bool whole = false,
                       ButtonAdvanced::Actions onChanged = {}) const {
        registry->Add(key, {value, whole, true});
        NumberCell c;
        c.cell =
            parent.Image("Cell" + std::to_string(row), ColorsLibrary::FromPacked(ThemeController::GetSecondaryColor()))
                .Anchors({0, 1}, {1, 1})
                .Pivot({0.5f, 1})
                .Position(0, -40.0f - 200.0f * static_cast<float>(row))
                .Size(-80, 160);
        if (part == CellPart::LABEL) {
            Text* label = c.cell.Object()->AddComponent<Text>();
            label->fontSize = 56;
            label->alignment = TextAnchor::MIDDLE_CENTER;
            label->SetColor(ColorsLibrary::FromPacked(ThemeController::GetTextColor()));
        } else {
            // In a field cell the field's own object is the cell: the controls sit under it.
            c.cell = c.cell.InputField("Field", "").Stretch(200, 10, 200, 10);
        }
        const glm::vec4 buttons = ColorsLibrary::FromPacked(ThemeController::GetTextColor());
        const glm::vec4 signs = ColorsLibrary::FromPacked(ThemeController::GetBackgroundColor());
        UiNode plus = c.cell.Button("Plus", "+", buttons, 72).Anchor({1, 0.5f}).Pivot({1, 0.5f}).Size(160, 140);
        UiNode minus = c.cell.Button("Minus", "-", buttons, 72).Anchor({0, 0.5f}).Pivot({0, 0.5f}).Size(160, 140);
        plus.Find("Text").Color(signs);
        minus.Find("Text").Color(signs);
        c.plus = plus.Object()->AddComponent<ButtonAdvanced>();
        c.minus = minus.Object()->AddComponent<ButtonAdvanced>();
        c.plus->AddListener(key, true, controller, property, {}, {}, onChanged);
        c.minus->AddListener(key, false, controller, property, {}, {}, onChanged);
        return c;
    }
};

class CellTest : public UiTest {
protected:
    void SetUp() override {
        UiTest::SetUp();
        creator = FakeCreator::Create();
        registry = creator.registry;
        controller = creator.controller;
        liveView = creator.liveView;
        canvas = UiNode::Canvas("CanvasProperties");
    }

    void Frame(int count = 1) { engine->RunFrames(count); }
    void Tap(glm::vec2 at) {
        Input::InjectTouch(0, TouchPhase::BEGAN, at);
        Frame();
        Input::InjectTouch(0, TouchPhase::ENDED, at);
        Frame(2);
    }

    NumberCell AddCell(PropertyKey key, HCMP::HCMProperty property, float value, CellPart part = CellPart::LABEL,
                       bool whole = false, ButtonAdvanced::Actions onChanged = {}) {
        return creator.AddCell(canvas, cells++, key, std::move(property), value, part, whole, std::move(onChanged));
    }
    float Stored(PropertyKey key) const { return registry->fields.at(key).value; }
    static glm::vec2 CentreOf(GameObject* object) {
        const auto corners = object->GetComponent<RectTransform>()->GetWorldCorners();
        return (glm::vec2(corners[0]) + glm::vec2(corners[2])) * 0.5f;
    }

    FakeCreator creator;
    FakeRegistry* registry = nullptr;
    FakeController* controller = nullptr;
    FakeLiveView* liveView = nullptr;
    UiNode canvas{nullptr};
    int cells = 0;
};
