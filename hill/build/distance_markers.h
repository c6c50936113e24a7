// DistanceMarkers: the distance lines and marker posts of a landing slope, on its "Stok" object.
// A line is a coloured band across the slope at a distance measured along the measurement line
// from the take-off; a post stands at the slope's near edge at that distance, showing it. They
// go under "Holder/MeasurementObjects" of the hill. The built hill places K, HS, the computed
// lines and markers, and the record and to-beat markers with it; the jump measures landings.
#pragma once

#include "engine/core/component.h"
#include "engine/core/object.h"
#include "hill/mesh/mesh_data.h"
#include "hill/records/slope_properties.h"

#include <glm/vec2.hpp>
#include <glm/vec3.hpp>
#include <glm/vec4.hpp>

#include <optional>
#include <string>
#include <vector>

class GameObject;

class DistanceMarkers : public Component {
public:
    enum class IndicatorType { INDI = 0, INDILINE = 1, LINE = 2 };
    enum class LayerOrder { ORDER_0 = 0, ORDER_1 = 1, ORDER_2 = 2 };

    // The measurement line (landing profile from the take-off), the slope's half width along x,
    // its marker settings, and whether lines may be drawn at all (a 3D render mode with the full
    // 3D model). Creates "MeasurementObjects" with "Indicators" ("Indicators0".."Indicators2")
    // and "Lines" under `hillFirstChild`.
    void Load(std::vector<glm::vec3> line, std::vector<glm::vec3> halfWidths, const SlopeProperties& slope,
              bool linesAllowed, GameObject* hillFirstChild);

    // The landing distance of a point, along the measurement line, to 0.01 m.
    float GetDistance(glm::vec2 hit, bool ignore_z_axis = true) const;
    // The point of the measurement line at that length from the take-off.
    glm::vec3 PointAtDistance(float distance) const;
    float HalfWidthAt(float x) const;

    // The objects made: a post for INDI and INDILINE, and the line for INDILINE when it is drawn;
    // none for a distance of 0 or less and for LINE.
    std::vector<GameObject*> PutIndicatorOnDistance(float distance, glm::vec4 color, IndicatorType _type,
                                                    float overrideWidthMult, LayerOrder order,
                                                    std::optional<glm::vec4> textColor, float widthOv,
                                                    bool lineHasToBeShown);
    // The band from distance - widthOv to distance + widthOv; split into two halves from the edges
    // when `overrideWidthMult` is below 1.
    std::vector<GameObject*> PutLineOnDistance(float distance, glm::vec4 color, float overrideWidthMult,
                                               LayerOrder order, float widthOv, bool lineHasToBeShown);
    static MeshData LineBand(const std::vector<glm::vec3>& line, const std::vector<glm::vec3>& halfWidths,
                             float distance, float widthOv, float overrideWidthMult, glm::vec4 color);
    // The distance as a post shows it: "0", "0.0" or "0.00", as few decimals as it needs.
    static std::string DistanceText(float distance);

    std::vector<glm::vec3> measurementLine;

private:
    GameObject* CreatePost(float distance, glm::vec4 color, glm::vec4 textColor, LayerOrder order);

    std::vector<glm::vec3> halfWidths;
    SlopeProperties slope;
    bool linesAllowed = false;
    Ref<GameObject> indicatorsParent;
    Ref<GameObject> linesParent;
};
