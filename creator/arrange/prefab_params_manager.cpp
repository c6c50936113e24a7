/*
 * Builds the parameter panel and ties its cells to one PrefabParameters record. The Rows table
 * drives both halves: BuildTemplate lays out the cells from it, and AddPrefabParametersListener
 * registers the same cell names with a getter and a setter. A typed number passes through the
 * setter into pp, and ApplyToObject then copies the edited position, rotation or scale from pp to
 * the free object with the slot's number. The template has to be registered before a panel is made
 * from it, and AddListeners is what connects a panel's cells to its record.
 */
#include "creator/arrange/prefab_params_manager.h"

#include "creator/arrange/arrange_math.h"
#include "creator/arrange/hc_arrange_manager.h"
#include "creator/controls/button_advanced.h"
#include "creator/controls/creator_cell_hooks.h"
#include "creator/registry/hill_creator_variables_storage.h"
#include "engine/core/game_object.h"
#include "engine/core/log.h"
#include "engine/core/templates.h"
#include "engine/text/font.h"
#include "engine/ui/rect_transform.h"
#include "engine/ui/text.h"
#include "engine/ui/ui_node.h"
#include "foundation/helpers/colors_library.h"
#include "presentation/themes/theme_controller.h"

#include <string>

namespace {

using Kind = HCMP::PropertiesType;

enum class Placement { POSITION, ROTATION, SCALE };

// Ties one cell to its registry item, to the property definition that limits it, and to the
// record's vector and axis it edits.
struct Row {
    ItemType item;
    const char* cell;
    Kind definition;
    Placement placement;
    int axis;
};

// The order matters: BuildTemplate takes the rows in threes under the titles POSITION, ROTATION
// and SCALE, so a row moved to another group would appear under the wrong title. The cell names
// must be unique, since the registry is given them to find the cells.
constexpr Row Rows[] = {
    {ItemType::PP_POS_X, "PrefabParamPosX", Kind::POSITION_X, Placement::POSITION, 0},
    {ItemType::PP_POS_Y, "PrefabParamPosY", Kind::POSITION_Y, Placement::POSITION, 1},
    {ItemType::PP_POS_Z, "PrefabParamPosZ", Kind::POSITION_Z, Placement::POSITION, 2},
    {ItemType::PP_ROT_X, "PrefabParamRotX", Kind::ROTATION_X, Placement::ROTATION, 0},
    {ItemType::PP_ROT_Y, "PrefabParamRotY", Kind::ROTATION_Y, Placement::ROTATION, 1},
    {ItemType::PP_ROT_Z, "PrefabParamRotZ", Kind::ROTATION_Z, Placement::ROTATION, 2},
    {ItemType::PP_SCA_X, "PrefabParamScaX", Kind::POSITION_X, Placement::SCALE, 0},
    {ItemType::PP_SCA_Y, "PrefabParamScaY", Kind::POSITION_Y, Placement::SCALE, 1},
    {ItemType::PP_SCA_Z, "PrefabParamScaZ", Kind::POSITION_Z, Placement::SCALE, 2},
};

// Returns a pointer to member rather than a reference, so the getter and setter can apply it to
// whatever record the panel holds when they run.
Vector3S PrefabParameters::*Field(Placement placement) {
    switch (placement) {
    case Placement::POSITION: return &PrefabParameters::position;
    case Placement::ROTATION: return &PrefabParameters::rotation;
    case Placement::SCALE: return &PrefabParameters::scale;
    }
    return &PrefabParameters::position;
}

// Any axis other than 0 or 1 gives z.
float& Coordinate(Vector3S& v, int axis) { return axis == 0 ? v.x : axis == 1 ? v.y : v.z; }
glm::vec3 ToVec3(const Vector3S& v) { return {v.x, v.y, v.z}; }

// The scales take the positions' steps and upper bound, but stay at or above the smallest scale
// an object can be seen and picked at.
HCMP::HCMProperty Definition(const Row& row) {
    // The definition is a copy, so raising the minimum for a scale leaves the position cell that
    // shares it unchanged.
    HCMP::HCMProperty definition = HCMP::Get(row.definition);
    if (row.placement == Placement::SCALE) definition.min = ArrangeMath::MinScale;
    return definition;
}

// Puts the record's position, rotation or scale on the slot's object, found when the typing ends.
void ApplyToObject(const Ref<PrefabParamsManager>& panel, int32_t AID, Placement placement) {
    PrefabParamsManager* manager = panel.Get();
    HCArrangeManager* tools = HCArrangeManager::Find();
    // A forest slot's number may equal that of a free object, so without the bindsFreeObject test,
    // typing in the panel of forest slot 3 would move free object 3.
    GameObject* object = manager && manager->bindsFreeObject && tools ? tools->FindObjectTransformOfAID(AID) : nullptr;
    if (!object) return;
    const PrefabParameters& pp = manager->pp;
    Transform& t = object->transform;
    // Only the edited group is written, so typing a rotation does not put the record's position
    // back on an object that has been moved since.
    switch (placement) {
    case Placement::POSITION: t.SetLocalPosition(ToVec3(pp.position)); break;
    case Placement::ROTATION: t.SetLocalEulerAngles(ToVec3(pp.rotation)); break;
    case Placement::SCALE: t.SetLocalScale(ArrangeMath::ClampScale(ToVec3(pp.scale))); break;
    }
}

}  // namespace

void AddPrefabParametersListener(HillCreatorVariablesStorage& storage, PrefabParamsManager& panel, int32_t AID) {
    // The registered functions can outlive the panel, so they hold a checked reference and do
    // nothing useful once it is gone, instead of reading a dead object.
    const Ref<PrefabParamsManager> bound(&panel);
    for (const Row& row : Rows) {
        // The key's index is 0 for every slot. The slot number travels only in the callback that
        // moves the object.
        const PropertyKey key{ItemParentType::OTHER, row.item, 0};
        Vector3S PrefabParameters::*field = Field(row.placement);
        const int axis = row.axis;
        HillCreatorVariablesStorage::SaveVariable(
            key,
            [bound, field, axis]() -> UntypedValue {
                PrefabParamsManager* manager = bound.Get();
                if (!manager) return {};
                Vector3S v = manager->pp.*field;
                return Coordinate(v, axis);
            },
            [bound, field, axis](const UntypedValue& value) {
                PrefabParamsManager* manager = bound.Get();
                const float* number = std::get_if<float>(&value);
                // Only a float is accepted: get_if gives null for a value of another type, which
                // is refused rather than converted.
                if (!manager || !number) return ChangeOutcome::REFUSED;
                Vector3S changed = manager->pp.*field;
                Coordinate(changed, axis) = *number;
                manager->pp.*field = changed;
                return ChangeOutcome::CHANGED;
            });
        const Placement placement = row.placement;
        // The callback reads its numbers from pp and not from the cell, so it relies on the setter
        // having stored the typed value first.
        storage.AddButtonListenerShortened(key, row.cell, Definition(row), {},
                                           {[bound, AID, placement] { ApplyToObject(bound, AID, placement); }});
    }
}

void PrefabParamsManager::AddListeners(int32_t AID) {
    Log::Info("VB: ADD LISTENER TO: " + std::to_string(AID));
    auto* storage = CreatorFace<HillCreatorVariablesStorage>();
    if (!storage) {
        Log::Error("VB: NO REGISTRY FOR THE PARAMETERS OF " + std::to_string(AID));
        return;
    }
    AddPrefabParametersListener(*storage, *this, AID);
}

void PrefabParamsManager::AddListeners(const PropertyKey& key) {
    // The flag is set anew on each call, so a panel used for a forest slot and then for a free
    // object binds correctly. The overload taking a plain number leaves the flag as it stands.
    bindsFreeObject = key.item == ItemType::OBJECT_PREFAB_PARAMS;
    AddListeners(static_cast<int32_t>(key.index));
}

namespace {

// The three groups of three cells fit the window the canvases open the panel in (1400 high, less
// its header), with no scrolling.
constexpr float Margin = 48;
constexpr float TitleHeight = 50;
constexpr float CellHeight = 96;
constexpr float CellPitch = 100;
// The title, a gap of 6, two pitches and the last cell: 50 + 6 + 200 + 96 = 352. With a pitch of
// 362 the three groups take 2 * 362 + 352 = 1076, and the two margins add 96.
constexpr float GroupHeight = TitleHeight + 6 + 2 * CellPitch + CellHeight;
constexpr float GroupPitch = GroupHeight + 10;

// One row: the axis name, then the cell, a text field with "Value-" and "Value+" at its ends.
void BuildCell(UiNode group, const Row& row, float y) {
    const glm::vec4 text = ColorsLibrary::FromPacked(ThemeController::GetTextColor());
    const char* axes[] = {"X", "Y", "Z"};
    group.Label(std::string("Axis") + axes[row.axis], axes[row.axis], 48)
        .Anchor({0, 1})
        .Pivot({0, 1})
        .Position(0, y)
        .Size(90, CellHeight)
        .Color(text);
    // The anchors span the group's width, so starting 100 in and being 100 narrower keeps the
    // right edge on the group's; the axis name, 90 wide, fits in the space on the left.
    UiNode cell =
        group.InputField(row.cell, "").Anchors({0, 1}, {1, 1}).Pivot({0, 1}).Position(100, y).Size(-100, CellHeight);
    const glm::vec4 button = ColorsLibrary::FromPacked(ThemeController::GetSecondaryColor());
    UiNode minus = cell.Button("Value-", "-", button, 64).Anchor({0, 0.5f}).Pivot({0, 0.5f}).Size(140, CellHeight);
    UiNode plus = cell.Button("Value+", "+", button, 64).Anchor({1, 0.5f}).Pivot({1, 0.5f}).Size(140, CellHeight);
    minus.Object()->AddComponent<ButtonAdvanced>();
    plus.Object()->AddComponent<ButtonAdvanced>();
    // The registry finds a cell's two buttons from its first child.
    minus.Object()->transform.SetAsFirstSibling();
    // This second move puts "Value+" at child 0 and "Value-" at child 1; swapping the two calls
    // would swap the buttons' places.
    plus.Object()->transform.SetAsFirstSibling();
    // The inset of 160 on each side clears a button 140 wide and leaves a gap of 20.
    cell.Find("Text Area").Stretch(160, 0, 160, 0);
}

}  // namespace

GameObject* PrefabParamsManager::BuildTemplate(GameObject* parent) {
    GameObject* root = GameObject::Create("PrefabParamsWindow", parent);
    root->AddComponent<RectTransform>();
    UiNode panel = UiNode(root).Stretch(Margin, Margin, Margin, Margin);
    const glm::vec4 text = ColorsLibrary::FromPacked(ThemeController::GetTextColor());
    const char* titles[] = {"POSITION", "ROTATION", "SCALE"};
    for (int g = 0; g < 3; ++g) {
        UiNode group = panel.Node(titles[g])
                           .Anchors({0, 1}, {1, 1})
                           .Pivot({0.5f, 1})
                           .Position(0, -GroupPitch * static_cast<float>(g))
                           .Size(0, GroupHeight);
        group.Label("Title", titles[g], 48)
            .Anchors({0, 1}, {1, 1})
            .Pivot({0.5f, 1})
            .Size(0, TitleHeight)
            .Color(text)
            .Get<Text>()
            ->font = Font::Bold();
        // Group 1 with r = 2 takes Rows[5], the Z rotation. The cells start at -56, -156 and -256,
        // and the last ends at -352, the group's lower edge.
        for (int r = 0; r < 3; ++r)
            BuildCell(group, Rows[g * 3 + r], -TitleHeight - 6 - CellPitch * static_cast<float>(r));
    }
    root->AddComponent<PrefabParamsManager>();
    return root;
}

void PrefabParamsManager::RegisterTemplate() {
    // Repeated scene builds reach this again, so a path already registered is left alone.
    if (!Templates::Has(TemplatePath)) Templates::Register(TemplatePath, BuildTemplate);
}
