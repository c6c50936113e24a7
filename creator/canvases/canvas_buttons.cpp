// The wiring of the canvas buttons that are not property cells. Every button loses the click
// actions code gave it before and gets its own, so a rewiring after a hill switch never doubles.
#include "creator/canvases/canvas_links.h"
#include "creator/canvases/canvas_names.h"
#include "creator/canvases/hill_creator_canvas_manager.h"
#include "creator/controls/color_picker_temp.h"
#include "creator/controls/creator_cell_hooks.h"
#include "creator/properties/property_info_texts.h"
#include "creator/registry/hill_creator_variables_storage.h"
#include "engine/core/game_object.h"
#include "engine/ui/button.h"
#include "engine/ui/input_field.h"
#include "presentation/sound/jukebox.h"
#include "ui/dialogs/dialog_manager.h"

#include <string>
#include <utility>

namespace {

using Section = HCMP::PropertiesSection;

// Gives null both for a missing object and for one without a Button, so callers need a single
// test.
Button* ButtonNamed(std::string_view name) {
    GameObject* object = GameObject::Find(name, true);
    return object ? object->GetComponent<Button>() : nullptr;
}

// Rewires the click of the button `name`; a scene without it is left as it is.
void OnClick(std::string_view name, std::function<void()> action) {
    if (Button* button = ButtonNamed(name)) {
        button->onClick.RemoveAllListeners();
        button->onClick.AddListener(std::move(action));
    }
}

// The buttons beside the physics cells; their texts give each value's default as a new hill has it.
constexpr const char* InformationButtons[] = {"LiftInfo",      "DragInfo",    "WindInfluenceInfo", "BounceInfo",
                                              "GravityInfo",   "AngleInfo",   "AirDensityInfo",    "GateInfo",
                                              "TrackTypeInfo", "LinePosZInfo"};

struct SwatchRow {
    const char* name;
    ColorPickerType type;
};

// Names the two buttons of one kind of element and the section and item that identify it. Both
// fences use FENCE_INDEX, so only the section tells the inrun's from the slope's.
struct CopyPasteRow {
    const char* copy;
    const char* paste;
    ItemParentType section;
    ItemType item;
};
constexpr CopyPasteRow CopyPasteRows[] = {
    {"FenceIndexCopy", "FenceIndexPaste", ItemParentType::INRUN, ItemType::FENCE_INDEX},
    {"SlopeFenceIndexCopy", "SlopeFenceIndexPaste", ItemParentType::SLOPE, ItemType::FENCE_INDEX},
    {"InrunStairsIndexCopy", "InrunStairsIndexPaste", ItemParentType::INRUN, ItemType::STAIRS_INDEX},
    {"InrunSideShapeIndexCopy", "InrunSideShapeIndexPaste", ItemParentType::INRUN, ItemType::SHAPE_SIDE_INDEX},
};

}  // namespace

// The text is looked up once, at wiring, and copied into the action because the optional ends with
// the loop step. A name without a text keeps whatever click it had. The dialog manager is looked
// up at each click, so it need not exist yet when the buttons are wired.
void HillCreatorCanvasManager::WireInformationButtons() {
    for (const char* name : InformationButtons)
        if (std::optional<std::string> text = PropertyInfoTexts::Of(name))
            OnClick(name, [text = *text] {
                if (DialogManager* dialogs = DialogManager::Find()) dialogs->ShowSimpleDialog(text, false, true);
            });
}

// Points a swatch at one colour, given by its type and an element index. The fence, stairs and
// side-shape refreshes call it again with another index, so it must be repeatable: the picker is
// set anew and the click replaced. A name without a swatch in the scene is skipped.
void HillCreatorCanvasManager::BindSwatch(std::string_view name, ColorPickerType type, int index) {
    GameObject* object = GameObject::Find(name, true);
    auto* swatch = object ? object->GetComponent<ColorPickerTemp>() : nullptr;
    if (!swatch) return;
    swatch->CallItStart(GetGameObject().GetComponent<CreatorCellsController>());
    swatch->SetPicker(type, index);
    if (Button* button = object->GetComponent<Button>()) {
        button->onClick.RemoveAllListeners();
        // The action opens the picker with the type and index the swatch holds at the click, and
        // does nothing if the swatch has since been destroyed.
        button->onClick.AddListener([cell = Ref<ColorPickerTemp>(swatch)] {
            if (cell) cell->OpenPicker();
        });
    }
}

void HillCreatorCanvasManager::WireColorSwatches() {
    using T = ColorPickerType;
    // These swatches each stand for a single colour, so their index stays 0.
    const SwatchRow fixed[] = {{"ColorPickerNajazd", T::IN_RUN},
                               {"ColorPickerColumn1", T::COLUMN1},
                               {"ColorPickerColumn2", T::COLUMN2},
                               {"ColorPickerTrack", T::INRUN_TRACK}};
    for (const SwatchRow& row : fixed) BindSwatch(row.name, row.type, 0);
    // The type is computed from the first one, so the five background enumerators must stay
    // consecutive: "ComplexColorPickerBackground3" gets BACKGROUND_0 + 3.
    for (int i = 0; i < 5; ++i)
        BindSwatch("ComplexColorPickerBackground" + std::to_string(i),
                   static_cast<T>(static_cast<int>(T::BACKGROUND_0) + i), 0);
    const std::pair<const char*, T> sixes[] = {
        {"CPIndicator", T::INDI0}, {"CPIndicatorText", T::INDIT0}, {"CPLine", T::LINES0}};
    // Each prefix covers six swatches numbered 0 to 5 and relies on six consecutive enumerators
    // from its first type, so "CPLine4" gets LINES0 + 4. Inserting an enumerator inside such a run
    // would shift the colours after it.
    for (const auto& [prefix, first] : sixes)
        for (int i = 0; i < 6; ++i)
            BindSwatch(prefix + std::to_string(i), static_cast<T>(static_cast<int>(first) + i), 0);
}

// Moves the section's fence swatch to the fence at current_index; sections other than the inrun
// and the slope have no fence swatch and are ignored.
void HillCreatorCanvasManager::RefreshFenceColorPicker(ItemParentType item_type, int current_index) {
    if (item_type == ItemParentType::INRUN) BindSwatch("ColorPickerFence", ColorPickerType::INRUN_FENCE, current_index);
    if (item_type == ItemParentType::SLOPE)
        BindSwatch("ColorPickerSlopeFence", ColorPickerType::SLOPE_FENCE, current_index);
}

void HillCreatorCanvasManager::RefreshStairsColorPicker(ItemParentType item_type, int current_index) {
    if (item_type == ItemParentType::INRUN)
        BindSwatch("ColorPickerStairs", ColorPickerType::INRUN_STAIRS, current_index);
    // The venue keeps no colour for the landing slope's stairs, so a pick there would be thrown
    // away: the swatch is not offered at all.
    if (item_type == ItemParentType::SLOPE)
        if (GameObject* swatch = GameObject::Find("ColorPickerSlopeStairs", true)) swatch->SetActive(false);
}

void HillCreatorCanvasManager::RefreshSideShapeColorPicker(int index) {
    BindSwatch("ColorPickerSideShape", ColorPickerType::SIDE_SHAPE, index);
}

// Translates a swatch's object name into the refresh for its section and kind. The names exclude
// one another, so at most one line acts, and an unlisted name changes nothing. The slope stairs'
// name leads to the swatch being hidden rather than bound.
void HillCreatorCanvasManager::RefreshElementColor(std::string_view cell, int index) {
    if (cell == "ColorPickerFence") RefreshFenceColorPicker(ItemParentType::INRUN, index);
    if (cell == "ColorPickerSlopeFence") RefreshFenceColorPicker(ItemParentType::SLOPE, index);
    if (cell == "ColorPickerStairs") RefreshStairsColorPicker(ItemParentType::INRUN, index);
    if (cell == "ColorPickerSlopeStairs") RefreshStairsColorPicker(ItemParentType::SLOPE, index);
    if (cell == "ColorPickerSideShape") RefreshSideShapeColorPicker(index);
}

void HillCreatorCanvasManager::WireScreenButtons() {
    const Ref<HillCreatorCanvasManager> self(this);
    // Wraps a controller call as a click action. The manager and its HCM are tested at each click
    // and not at wiring, so a button pressed while either is missing does nothing, and a
    // controller set later is picked up without rewiring.
    auto controller = [self](auto call) {
        return [self, call] {
            if (self && self->HCM) call(*self->HCM);
        };
    };
    OnClick("HelpHill0", controller([](CreatorController& c) { c.OpenHelp(); }));
    OnClick("LiveViewSwitcher0", controller([](CreatorController& c) { c.SwitchLive(); }));
    // Loading a template is the manager's own method, so this action tests only the manager and
    // not HCM.
    OnClick("HC_Load_template", [self] {
        if (self) self->LoadTemplate();
    });
    // These two switches take the transform of the pressed button, so the button itself is needed
    // here and OnClick, which takes only a name, does not suffice.
    for (const auto& [name, switchIt] : {std::pair{"ComplexViewSwitcher", &CreatorController::SwitchComplexView},
                                         std::pair{"ModelViewSwitcher", &CreatorController::SwitchModelView}})
        if (Button* button = ButtonNamed(name)) {
            button->onClick.RemoveAllListeners();
            button->onClick.AddListener(
                controller([switchIt, at = Ref<GameObject>(&button->GetGameObject())](CreatorController& c) {
                    // The button is held by a checked reference, since its transform is read at
                    // the click, when the button may already be gone.
                    if (at) (c.*switchIt)(&at->transform);
                }));
        }
    // The target view is copied into the action, so each button keeps its own after the loop has
    // moved on.
    for (const CreatorCanvasNames::ScreenButton& row : CreatorCanvasNames::ScreenButtons)
        OnClick(row.name, controller([view = row.target](CreatorController& c) { c.SwitchHillCreatorView(view); }));
}

void HillCreatorCanvasManager::WireRandomizers() {
    // The table is the only link between a button's number and its section; the numbers are not
    // computed from the enumerators, so a new button needs a row of its own.
    const std::pair<const char*, Section> rows[] = {
        {"RandomizerLook", Section::ALL_LOOK},       {"Randomizer3", Section::INRUN_CONFIG},
        {"Randomizer4", Section::INRUN_BASIC_LOOK},  {"Randomizer5", Section::INRUN_COLUMNS_1},
        {"Randomizer6", Section::INRUN_COLUMNS_2},   {"Randomizer7", Section::INRUN_FENCE},
        {"Randomizer8", Section::SLOPE_CONFIG},      {"Randomizer9", Section::SLOPE_FENCE},
        {"Randomizer10", Section::INRUN_SIDE_SHAPE}, {"Randomizer11", Section::INRUN_STAIRS},
    };
    const Ref<HillCreatorCanvasManager> self(this);
    for (const auto& [name, section] : rows)
        OnClick(name, [self, section] {
            if (self) self->RandomizePropertiesPass(section);
        });
}

void HillCreatorCanvasManager::WireCopyPaste() {
    for (const CopyPasteRow& row : CopyPasteRows) {
        // The row is captured by value, and the link is tested at the click, so the copy and paste
        // functions may be installed after the buttons are wired. Until then a click does nothing.
        OnClick(row.copy, [row] {
            if (CanvasLinks::CopyElement) CanvasLinks::CopyElement(row.section, row.item);
        });
        OnClick(row.paste, [row] {
            if (CanvasLinks::PasteElement) CanvasLinks::PasteElement(row.section, row.item);
        });
    }
}

void HillCreatorCanvasManager::WireNameFields() {
    const Ref<HillCreatorCanvasManager> self(this);
    // Each field is paired with the controller method that takes its text, so both names share one
    // wiring loop.
    const std::pair<const char*, std::string (CreatorController::*)(std::string_view)> fields[] = {
        {CreatorCanvasNames::HillNameField, &CreatorController::SetHillNamePass},
        {CreatorCanvasNames::ComplexNameField, &CreatorController::SetComplexNamePass}};
    for (const auto& [name, pass] : fields) {
        GameObject* object = GameObject::Find(name, true);
        auto* field = object ? object->GetComponent<InputField>() : nullptr;
        // A missing field skips only its own row, so the other name is still wired.
        if (!field) continue;
        // Only the action added here last time goes: the field's own template actions stay, and
        // a hill switch does not leave one more copy of the name writer behind.
        field->onValueChanged.RemoveAllListeners();
        // The name is passed on at each change of the text rather than once at the end. The raw
        // pointer is taken because the built-in ->* does not go through a reference class's
        // operator->.
        field->onValueChanged.AddListener([self, pass](const std::string& text) {
            if (self && self->HCM) (self->HCM.Get()->*pass)(text);
        });
    }
}

void HillCreatorCanvasManager::WireHillCounter() {
    GameObject* counter = GameObject::Find(CreatorCanvasNames::HillCounter, true);
    if (!counter) return;
    // The direction comes from the order of the children: the first counts up and the second down,
    // whatever their names. Reordering them in the scene would reverse the counter.
    const auto& arrows = counter->transform.Children();
    const Ref<HillCreatorCanvasManager> self(this);
    // Both bounds are needed: a counter with one child is not read past its end, and children
    // after the second keep their own clicks.
    for (size_t i = 0; i < arrows.size() && i < 2; ++i) {
        Button* button = arrows[i]->Owner().GetComponent<Button>();
        if (!button) continue;
        button->onClick.RemoveAllListeners();
        // For i = 0 the flag is true, for i = 1 false. The sound comes before the controller is
        // tested, so a click is heard even when there is no hill to switch.
        button->onClick.AddListener([self, up = i == 0] {
            Jukebox::PlaySound(SoundsLibrary::BTN_DEF);
            if (self && self->HCM) self->HCM->SwitchCurrentHill(up);
        });
    }
}
