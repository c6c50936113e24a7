// Area creator/points: the creator's profile points, their drag rules and their mapping to the hill's Bezier curves.
// HillCreatorPoints: on "HillCreator", the controller side of the 25 profile points. It creates
// them from the "Point" template, places them from the edited hill's model, writes the model back
// after a drag, draws the handle lines, sizes the points by the camera's distance every frame and
// shows or hides them by the hill's lock and the venue's advanced slope. The creator controller
// calls it through CreatorProfilePoints; each PointManager calls it directly.
#pragma once

#include "creator/manager/creator_companions.h"
#include "creator/points/profile_mapping.h"
#include "engine/core/object.h"

#include <glm/vec4.hpp>

#include <array>
#include <map>
#include <optional>
#include <string_view>
#include <vector>

class GameObject;
class PointManager;
class Transform;
struct HillData;

class HillCreatorPoints : public CreatorProfilePoints {
public:
    static constexpr const char* ObjectName = "HillCreator";

    void Update() override;

    void CreatePoints() override;
    void SetPointsPositionsOnStart() override;
    void SetBeziersAndPointsFromHCPoints() override;
    void RefreshLinesPositions() override;
    void ResetPointsColor() override;
    void HidePoints(bool value) override;
    void RefreshScale(float value, bool hide) override;
    void RefreshScaleForce() override;
    void ExpandExtension() override;
    void SwitchPointsVisibility(bool locked, bool advanced) override;

    GameObject* InstantiatePoint(std::string_view templateName, std::string_view label, glm::vec4 color, PointType type,
                                 bool destroy = false, int fontSize = 3, bool hidden = false);
    BezierPoints GetBezierFromPoints(HillLoader::BezierType type) const;
    // Null when the point was never created.
    Transform* GetPointTransform(PointType type) const;
    // The zero vector when the point was never created.
    glm::vec3 GetPointPosition(PointType type) const;
    // Every point's position in the creator object, by type.
    ProfilePoints CurrentPositions() const;

    // A collapsed addition was pressed: it is laid out and the hill rebuilt.
    void ExpandAddition();
    // A point was let go: the controller's refresh cycle writes the hill and rebuilds it.
    void PointReleased(bool refreshSimulation);

    // The point groups by element, in the order they are created.
    std::array<std::vector<Ref<GameObject>>, PointGroupCount> groups;
    std::map<PointType, Ref<GameObject>> points;
    float last_points_scale_value = 0;

private:
    PointManager* Manager(PointType type) const;
    // Every point's manager, group by group in the order they are recoloured, hidden and sized.
    std::vector<PointManager*> Managers() const;
    void MovePoints(const ProfilePoints& positions, std::initializer_list<PointType> which);
    void RunRefreshCycle(bool refreshSimulation) const;

    // The camera whose distance sizes the points.
    Ref<GameObject> mainCamera;
    // The hill the creator edits, or null while none is open.
    static HillData* EditedHill();
};

// Puts the points' controller on the creator object; the creator scene's builder calls it.
HillCreatorPoints* BuildCreatorPoints(GameObject& creator);
