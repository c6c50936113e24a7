// ArrangeObjectArrowsManager: the arrange gizmo: three axis arrows with their picking planes, a
// centre cube and a floating window of buttons. Attached to a free object it moves, turns and
// scales that object; dropped on bare terrain it offers to add one there. The creator's mouse
// input grabs and drags it (PickedArrow, MoveMeNew, SetMyPosition, MouseUp); the back key hides it.
#pragma once

#include "creator/arrange/arrange_arrow_properties.h"
#include "creator/manager/creator_companions.h"
#include "engine/core/component.h"
#include "engine/core/object.h"

#include <glm/glm.hpp>

#include <array>
#include <functional>
#include <string_view>

class GameObject;
class Button;
class Transform;

class ArrangeObjectArrowsManager : public CreatorArrangeGizmo {
public:
    enum class State { HIDDEN = 0, FREE = 1, CUBE_HOLD = 2 };

    static constexpr const char* DeleteQuestion = "DO WANT TO DELETE THIS OBJECT?";
    static constexpr const char* TooFarLog = "TOO FAR FROM MC MAIN CAM";
    static constexpr float DimFactor = 0.35f;
    static constexpr glm::vec4 AddCubeColor{1, 0.8666667f, 0, 0.14117648f};
    static constexpr glm::vec4 EditCubeColor{1, 0, 0.43529412f, 0.14117648f};
    static constexpr glm::vec2 AddWindowSize{220, 220};
    static constexpr glm::vec2 EditWindowSize{520, 720};
    static constexpr std::array<const char*, 12> ButtonNames = {
        "Add", "Edit", "Delete", "Params", "RotX+", "RotX-", "RotY+", "RotY-", "RotZ+", "RotZ-", "Scale+", "Scale-"};

    std::array<Ref<GameObject>, AxisCount> arrows_mesh_obj;
    std::array<Ref<GameObject>, AxisCount> planes_obj;
    Ref<GameObject> cube_mesh_obj;
    Ref<GameObject> cube;
    Ref<GameObject> mc;
    Ref<GameObject> window_parent;
    Ref<GameObject> window_hold;
    Ref<GameObject> labels_parent;
    State stateX = State::HIDDEN;

    void OnStart();
    GameObject* GetArrow(Axis axe) const;
    GameObject* GetPlane(Axis axe) const;
    void TurnArrows(bool isOn);
    bool ArrowsAreUsed() const { return stateX == State::FREE || stateX == State::CUBE_HOLD; }
    void UnpinArrows();
    void Clear(bool saveCurrentState);
    void SpawnArrowsBy(GameObject& tr);
    void SpawnArrowsAtPoint(glm::vec3 pt);
    void TurnWindowParent(bool isOn);

    void ClearNotPicked();
    void PickedArrow(Axis axe);
    // The creator's mouse names the axes by number: 0, 1, 2 for X, Y, Z.
    void PickedArrow(int axe) override { PickedArrow(static_cast<Axis>(axe)); }
    void PickedCube() override;
    void MouseUp() override;
    void SetColor(Axis axe, bool full);
    void TurnArrow(Axis axe, bool isOn);
    void TurnPlane(Axis axe, bool isOn);
    static glm::vec4 GetArrowColor(Axis axe);

    void MoveMeNew(Axis axe, glm::vec3 toReplace);
    void MoveMeNew(int axe, glm::vec3 toReplace) override { MoveMeNew(static_cast<Axis>(axe), toReplace); }
    void SetMyPosition(glm::vec3 pos) override;

    void ButtonsSetup(int AID, bool isFirstEmptyObject);
    static void ButtonClear(GameObject& it);
    static void ButtonUpdate(GameObject& it);
    void UpdateFunction();

    void Update() override { UpdateFunction(); }
    void LateUpdate() override { UpdateFunction(); }

    // The free object the gizmo is attached to, or null when it is detached.
    GameObject* Attached() const;
    // The back key's step: the first gizmo in use is hidden. False when none is.
    static bool UnpinFirstInUse();

private:
    void PickedNone();
    GameObject* Button(std::string_view name) const;
    void OnClick(std::string_view name, std::function<void()> action);
    void EditButtons(int AID);
    void AddButton(int AID, bool isFirstEmptyObject);
    void SetCubeColor(glm::vec4 color);
    void ShowLabels(GameObject& object);
    glm::vec3 CameraPosition() const;
};
