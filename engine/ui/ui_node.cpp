/*
 * Builds UI trees from game objects: a widget method makes a named child, attaches components and
 * wires them to the parts it has just made. A UiNode holds just a raw pointer, so copies change
 * the same object and it must not be used once that object is gone. Setters reach the object
 * through Target, which asserts that there is one, while widget methods accept an empty node.
 */
#include "engine/ui/ui_node.h"

#include "engine/core/assert.h"
#include "engine/ui/button.h"
#include "engine/ui/canvas.h"
#include "engine/ui/canvas_scaler.h"
#include "engine/ui/color_picker.h"
#include "engine/ui/graphic.h"
#include "engine/ui/grid_layout_group.h"
#include "engine/ui/input_field.h"
#include "engine/ui/layout_group.h"
#include "engine/ui/rect_mask.h"
#include "engine/ui/rect_transform.h"
#include "engine/ui/scroll_rect.h"
#include "engine/ui/slider.h"
#include "engine/ui/text.h"
#include "engine/ui/ui_image.h"

namespace {

GameObject* MakeChild(GameObject* parent, std::string name) {
    GameObject* child = GameObject::Create(std::move(name), parent);
    // Centred on its anchors whatever the parent's pivot, rather than at the parent's pivot.
    child->AddComponent<RectTransform>()->SetAnchoredPosition(glm::vec2(0));
    // Without a parent the object keeps the layer it was created with.
    if (parent) child->SetLayer(parent->Layer());
    return child;
}

const glm::vec4 FieldColor{1, 1, 1, 1};
const glm::vec4 DarkText{0.13f, 0.13f, 0.13f, 1};

}  // namespace

UiNode::UiNode(GameObject* object) : object(object) {}

UiNode UiNode::Canvas(std::string name, int sortingOrder, GameObject* parent) {
    // Made without MakeChild, so a canvas is neither centred on its anchors nor given its parent's
    // layer here.
    GameObject* root = GameObject::Create(std::move(name), parent);
    root->AddComponent<RectTransform>();
    // Inside this class the plain names Canvas, Button, InputField, Slider and ColorPicker mean
    // the builder's own methods, so the components need the leading colons.
    auto* canvas = root->AddComponent<::Canvas>();
    canvas->sortingOrder = sortingOrder;
    root->AddComponent<CanvasScaler>();
    return UiNode(root);
}

UiNode UiNode::OrientedCanvas(std::string name, int sortingOrder, bool portrait) {
    UiNode canvas = Canvas(std::move(name), sortingOrder);
    // Portrait keeps the reference resolution the scaler starts with.
    if (!portrait) canvas.Get<CanvasScaler>()->referenceResolution = {1920, 1080};
    return canvas;
}

GameObject& UiNode::Target() const {
    SKIJUMP_ASSERT(object);
    return *object;
}

RectTransform& UiNode::Rect() const {
    // An object wrapped without a RectTransform gets one at its first placement, so this const
    // method can still change the object.
    if (auto* rect = Target().GetComponent<RectTransform>()) return *rect;
    return *object->AddComponent<RectTransform>();
}

// Searching an empty node gives another empty node, so lookups can be chained and checked once at
// the end with Valid().
UiNode UiNode::Find(std::string_view path) const { return UiNode(object ? object->FindChild(path) : nullptr); }

// The setters return a reference to the node they were called on. A chain begun on a temporary
// must therefore end in a UiNode copy; kept as a reference, it would dangle after the statement.
UiNode& UiNode::Anchors(glm::vec2 min, glm::vec2 max) {
    Rect().SetAnchors(min, max);
    return *this;
}
UiNode& UiNode::Anchor(glm::vec2 point) { return Anchors(point, point); }
UiNode& UiNode::Pivot(glm::vec2 pivot) {
    Rect().SetPivot(pivot);
    return *this;
}
UiNode& UiNode::Position(float x, float y) {
    Rect().SetAnchoredPosition({x, y});
    return *this;
}
UiNode& UiNode::Size(float width, float height) {
    Rect().SetSizeDelta({width, height});
    return *this;
}
UiNode& UiNode::Stretch(float left, float bottom, float right, float top) {
    Rect().Stretch({left, bottom}, {right, top});
    return *this;
}
// A scale of 0 hides the node and its whole subtree, since the canvas walk skips collapsed nodes.
UiNode& UiNode::Scale(float scale) {
    Target().transform.SetLocalScale(glm::vec3(scale));
    return *this;
}
UiNode& UiNode::Rotation(float zDegrees) {
    Target().transform.SetLocalEulerAngles({0, 0, zDegrees});
    return *this;
}
UiNode& UiNode::Active(bool active) {
    Target().SetActive(active);
    return *this;
}
UiNode& UiNode::Color(glm::vec4 color) {
    // A node without a graphic is left as it is, and children are not touched: on a button this
    // tints the background, not the "Text" label.
    if (auto* graphic = Target().GetComponent<Graphic>()) graphic->SetColor(color);
    return *this;
}

UiNode UiNode::Node(std::string name) const { return UiNode(MakeChild(object, std::move(name))); }

UiNode UiNode::Image(std::string name, glm::vec4 color, std::string_view sprite) const {
    UiNode node = Node(std::move(name));
    auto* image = node.object->AddComponent<UiImage>();
    image->SetColor(color);
    // With no sprite the texture stays null and the image shows its colour alone.
    if (!sprite.empty()) image->SetSprite(sprite);
    return node;
}

UiNode UiNode::Label(std::string name, std::string text, float fontSize, TextAnchor alignment) const {
    UiNode node = Node(std::move(name));
    auto* label = node.object->AddComponent<::Text>();
    label->SetText(std::move(text));
    label->fontSize = fontSize;
    label->alignment = alignment;
    return node;
}

UiNode UiNode::Button(std::string name, std::string label, glm::vec4 color, float fontSize) const {
    UiNode node = Image(std::move(name), color);
    node.object->AddComponent<::Button>();
    // Stretched rather than sized, so the label follows whatever size the caller gives the button
    // afterwards, less 10 units at each side.
    UiNode text = node.Label("Text", std::move(label), fontSize);
    text.Stretch(10, 0, 10, 0).Color(DarkText);
    return node;
}

UiNode UiNode::InputField(std::string name, std::string placeholder, float fontSize) const {
    UiNode node = Image(std::move(name), FieldColor);
    auto* field = node.object->AddComponent<::InputField>();
    // Both labels lie under this masked area, so a long text is cut at the margins instead of
    // running over the edge of the field.
    UiNode area = node.Node("Text Area");
    area.Stretch(20, 10, 20, 10);
    area.object->AddComponent<RectMask>();
    UiNode hint = area.Label("Placeholder", std::move(placeholder), fontSize, TextAnchor::MIDDLE_LEFT);
    hint.Stretch().Color({0.5f, 0.5f, 0.5f, 1});
    UiNode text = area.Label("Text", "", fontSize, TextAnchor::MIDDLE_LEFT);
    text.Stretch().Color(DarkText);
    field->SetTextComponent(text.Get<::Text>());
    field->SetPlaceholder(hint.Get<Graphic>());
    return node;
}

UiNode UiNode::ScrollView(std::string name, bool vertical, bool horizontal) const {
    UiNode node = Node(std::move(name));
    auto* scroll = node.object->AddComponent<ScrollRect>();
    scroll->vertical = vertical;
    scroll->horizontal = horizontal;
    // Alpha 0 draws nothing visible, yet leaves a graphic that presses can hit in the gaps between
    // entries.
    UiNode viewport = node.Image("Viewport", glm::vec4(1, 1, 1, 0));
    viewport.Stretch();
    viewport.object->AddComponent<RectMask>();
    UiNode content = viewport.Node("Content");
    // Content hangs from the top-left corner, where a list starts.
    content.Anchors({0, 1}, {vertical ? 1.0f : 0.0f, 1}).Pivot({0, 1}).Position(0, 0);
    // Only a purely vertical view gets a list. Its anchors span the viewport's width, so a size of
    // 0 means exactly that width, and the height is left to the group through fitContent. Other
    // views get no layout group, and their caller sizes the content.
    if (vertical && !horizontal) {
        content.Size(0, 0);
        auto* list = content.object->AddComponent<VerticalLayoutGroup>();
        list->fitContent = true;
    }
    scroll->SetViewport(&viewport.Rect());
    scroll->SetContent(&content.Rect());
    return node;
}

UiNode UiNode::Slider(std::string name, float minValue, float maxValue, float value) const {
    UiNode node = Node(std::move(name));
    node.Size(600, 60);
    // Margins of 20 below and above leave a bar 20 high in the default height of 60; the fill area
    // uses the same margins to cover it.
    node.Image("Background", {0.8f, 0.8f, 0.8f, 1}).Stretch(0, 20, 0, 20);
    UiNode fill = node.Node("Fill Area").Stretch(0, 20, 0, 20).Image("Fill", {0.2f, 0.6f, 0.9f, 1});
    UiNode handle = node.Node("Handle Slide Area").Stretch().Image("Handle", {1, 1, 1, 1}).Size(60, 0);
    auto* slider = node.object->AddComponent<::Slider>();
    // The range and both rectangles are in place before the value is set, and the quiet setter
    // keeps the building of a template from raising a value change.
    slider->minValue = minValue;
    slider->maxValue = maxValue;
    slider->SetFillRect(&fill.Rect());
    slider->SetHandleRect(&handle.Rect());
    slider->SetTargetGraphic(handle.Get<Graphic>());
    slider->SetValueWithoutNotify(value);
    // The whole control takes the press, not only its handle.
    node.object->AddComponent<UiImage>()->SetColor(glm::vec4(1, 1, 1, 0));
    return node;
}

UiNode UiNode::VerticalList(std::string name, float spacing) const {
    UiNode node = Node(std::move(name));
    // Unlike the content of a vertical scroll view, the list does not have fitContent switched on
    // here.
    node.object->AddComponent<VerticalLayoutGroup>()->spacing = spacing;
    return node;
}

UiNode UiNode::HorizontalList(std::string name, float spacing) const {
    UiNode node = Node(std::move(name));
    node.object->AddComponent<HorizontalLayoutGroup>()->spacing = spacing;
    return node;
}

UiNode UiNode::Grid(std::string name, glm::vec2 cellSize, glm::vec2 spacing) const {
    UiNode node = Node(std::move(name));
    auto* grid = node.object->AddComponent<GridLayoutGroup>();
    grid->cellSize = cellSize;
    grid->spacing = spacing;
    return node;
}

UiNode UiNode::ColorPicker(std::string name) const {
    UiNode node = Node(std::move(name));
    node.Size(640, 520);
    // A transparent backing takes the presses for the two areas.
    node.object->AddComponent<UiImage>()->SetColor(glm::vec4(1, 1, 1, 0));
    // The field takes 520 of the 640 units from the left edge and the hue strip 80 from the right,
    // leaving a gap of 40. Both stretch over the full height, so they follow a caller who changes
    // it.
    UiNode field = node.Image("SaturationValue").Anchors({0, 0}, {0, 1}).Pivot({0, 0.5f}).Size(520, 0).Position(0, 0);
    field.Get<Graphic>()->raycastTarget = false;
    field.Image("Handle", {1, 1, 1, 1}).Size(24, 24).Get<Graphic>()->raycastTarget = false;
    UiNode hue = node.Image("Hue").Anchors({1, 0}, {1, 1}).Pivot({1, 0.5f}).Size(80, 0).Position(0, 0);
    hue.Get<Graphic>()->raycastTarget = false;
    hue.Image("Handle", {1, 1, 1, 1}).Size(96, 12).Get<Graphic>()->raycastTarget = false;
    // The picker is handed no references, unlike the slider; its areas and handles already exist
    // when it is added.
    node.object->AddComponent<::ColorPicker>();
    return node;
}
