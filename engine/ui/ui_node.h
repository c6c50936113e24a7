// UiNode: the builder that makes a screen or a template short to write and easy to read. A UiNode
// wraps one UI game object; its setters return the node so calls chain, and its widget methods
// create a named child with the usual parts and return it:
//
//   UiNode canvas = UiNode::Canvas("CanvasDialog", 30000);
//   UiNode all = canvas.Node("All").Stretch();
//   all.Button("BackButton", "BACK").Anchor({0, 1}).Pivot({0, 1}).Position(40, -40).Size(240, 110);
//   UiNode list = all.ScrollView("Scroll View").Stretch(40, 40, 40, 200);   // "Viewport/Content"
//
// Children get the names the game looks up ("Viewport/Content", "Text", "Placeholder"), so
// Find("All/Scroll View/Viewport/Content") works on what the builder made.
#pragma once

#include "engine/core/game_object.h"
#include "engine/ui/layout_group.h"

#include <glm/glm.hpp>

#include <string>
#include <string_view>

class RectTransform;

class UiNode {
public:
    explicit UiNode(GameObject* object);

    // A root canvas (screen overlay) with a scaler for the 1080-wide reference layout.
    static UiNode Canvas(std::string name, int sortingOrder = 0, GameObject* parent = nullptr);
    // A canvas whose reference area follows the screen's shape: 1080 x 1920 in portrait,
    // 1920 x 1080 in landscape.
    static UiNode OrientedCanvas(std::string name, int sortingOrder, bool portrait);

    GameObject* Object() const { return object; }
    operator GameObject*() const { return object; }
    RectTransform& Rect() const;
    template <typename T>
    T* Get() const {
        return Target().GetComponent<T>();
    }
    // A descendant by path; an empty node when missing. An empty node takes no setter and no Get;
    // its widgets are made at the root, as a template built without a parent is.
    UiNode Find(std::string_view path) const;
    bool Valid() const { return object != nullptr; }

    // Placement, in the parent's units.
    UiNode& Anchors(glm::vec2 min, glm::vec2 max);
    UiNode& Anchor(glm::vec2 point);
    UiNode& Pivot(glm::vec2 pivot);
    UiNode& Position(float x, float y);
    UiNode& Size(float width, float height);
    UiNode& Stretch(float left = 0, float bottom = 0, float right = 0, float top = 0);
    UiNode& Scale(float scale);
    UiNode& Rotation(float zDegrees);
    UiNode& Active(bool active);
    UiNode& Color(glm::vec4 color);

    // Widgets, as named children.
    UiNode Node(std::string name) const;
    UiNode Image(std::string name, glm::vec4 color = glm::vec4(1), std::string_view sprite = {}) const;
    UiNode Label(std::string name, std::string text, float fontSize = 40,
                 TextAnchor alignment = TextAnchor::MIDDLE_CENTER) const;
    // An image with a centred "Text" label.
    UiNode Button(std::string name, std::string label, glm::vec4 color = glm::vec4(1), float fontSize = 44) const;
    // A field with "Placeholder" and "Text" labels inside a "Text Area".
    UiNode InputField(std::string name, std::string placeholder, float fontSize = 40) const;
    // "Viewport" (clipping) with "Content"; a vertical list content grows with its children.
    UiNode ScrollView(std::string name, bool vertical = true, bool horizontal = false) const;
    // "Background", "Fill Area/Fill" and "Handle Slide Area/Handle".
    UiNode Slider(std::string name, float minValue = 0, float maxValue = 1, float value = 0) const;
    UiNode VerticalList(std::string name, float spacing = 0) const;
    UiNode HorizontalList(std::string name, float spacing = 0) const;
    UiNode Grid(std::string name, glm::vec2 cellSize, glm::vec2 spacing = glm::vec2(0)) const;
    // "SaturationValue" and "Hue", each with a "Handle".
    UiNode ColorPicker(std::string name) const;

private:
    // The object a setter changes: a node that was not found has none to change.
    GameObject& Target() const;

    GameObject* object;
};
