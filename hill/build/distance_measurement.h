// DistanceMeasurement: the distance measurement of a landing slope, on its "Stok" object. It holds
// the measurement line (the landing profile from the take-off edge), turns landing points into
// distances along it, and places the slope's distance markers: numbered posts at the slope's edge
// and coloured strips across the slope, under "Holder/MeasurementObjects" of the hill. The built
// hill places K, HS, the computed lines and markers and the record markers with it; the jump
// measures its landings through the built hill.
#pragma once

#include "engine/core/component.h"
#include "engine/core/object.h"
#include "hill/build/indicator_manager.h"
#include "hill/records/slope_properties.h"

#include <glm/vec2.hpp>
#include <glm/vec3.hpp>
#include <glm/vec4.hpp>

#include <array>
#include <optional>
#include <string>
#include <vector>

class GameObject;
enum class HillModel;

class DistanceMeasurement : public Component {
public:
    enum class IndicatorType { INDI = 0, INDILINE = 1, LINE = 2 };
    enum class LayerOrder { ORDER_0 = 0, ORDER_1 = 1, ORDER_2 = 2 };

    // A post's height above its point of the measurement line.
    static constexpr float IndicatorsOffsetY = 2.275f;

    // The measurement line, the slope's line whose z is its half width (with the lines' z
    // offsets), its marker settings, the RENDER_MODE setting and the hill's model. Creates
    // "MeasurementObjects" with "Indicators" ("Indicators0".."Indicators2") and "Lines" under
    // `hillFirstChild`.
    void Load(std::vector<glm::vec3> line, std::vector<glm::vec3> slopeLine, const SlopeProperties& slope,
              int renderMode, HillModel hillModel, GameObject* hillFirstChild);

    // The landing distance of a point, along the measurement line, to 0.01 m.
    float GetDistance(glm::vec2 hit, bool ignore_z_axis = true) const;
    // The point of the measurement line at that length from the take-off.
    glm::vec2 GetPoint(float distance) const;

    // The objects made: the post for INDI and INDILINE, and the full strip of an INDILINE marker
    // when it is drawn; none for a distance of 0 or less. A strip split by `overrideWidthMult`
    // below 1 is not returned.
    std::vector<GameObject*> PutIndicatorOnDistance(float distance, glm::vec4 color, IndicatorType type,
                                                    float overrideWidthMult, LayerOrder order,
                                                    std::optional<glm::vec4> textColor, float widthOv,
                                                    bool lineHasToBeShown);
    // A LINE marker: the strips only.
    void PutLineOnDistance(float distance, glm::vec4 color, float overrideWidthMult, LayerOrder order,
                           std::optional<glm::vec4> textColor, float widthOv, bool lineHasToBeShown);
    // The strip from distance - halfWidth to distance + halfWidth across the slope, its left edge
    // moved in by `startShortening` of the slope's width and its right edge by `endShortening`;
    // nothing when either end lies off the measurement line.
    GameObject* PutLine(float distance, float halfWidth, glm::vec4 color, float startShortening, float endShortening,
                        LayerOrder order, const std::string& nameSuffix);
    // [left, right] depth of the strips at the point: the slope's edges, kept clear of the first
    // fence of the slope in the full 3D render mode.
    std::array<float, 2> GetLineDepthsOnPointWithOffsets(glm::vec2 point, const std::vector<glm::vec3>& line) const;

    // The distance as a post shows it: "0", "0.0" or "0.00", as few decimals as it needs.
    static std::string LabelText(float distance);
    // The scale of a post's labels for that text; none keeps the template's.
    static std::optional<float> LabelScale(const std::string& labelText);

    // The posts placed since the line was loaded.
    std::vector<Ref<GameObject>> Indicators;

private:
    // The point at that length along the line with its depth dropped, found from the running
    // lengths; as GetPointData gives it, to the bit. A hill places a hundred posts and strips.
    glm::vec3 PointAt(float distance) const;

    std::vector<glm::vec3> measurementLine;
    // From Load on: the line with its depth dropped, and its length up to each of its points,
    // summed in the order a walk along it sums them.
    std::vector<glm::vec3> flatLine;
    std::vector<float> lengthsTo;
    GameObject* CreatePost(float distance, glm::vec4 color, glm::vec4 textColor, LayerOrder order);
    const IndicatorManager::Shapes& PostShapes(glm::vec4 color);
    // Whether the distance lies on the measurement line, as GetPointData's onLine tells.
    bool OnMeasurementLine(float distance) const;
    bool StripsShown(bool lineHasToBeShown) const;
    // The strip's mesh between two points of the measurement line.
    MeshData StripMesh(glm::vec3 from, glm::vec3 to, glm::vec4 color, float startShortening, float endShortening) const;

    // The measurement line's length, known from Load on.
    float measurementLength = 0;
    std::vector<glm::vec3> slopeLine;
    SlopeProperties slope;
    int renderMode = 0;
    HillModel hillModel{};
    std::array<Ref<GameObject>, 3> CanvasParent;
    Ref<GameObject> LinesParent;
    // The post shapes made so far, one set per colour.
    std::vector<IndicatorManager::Shapes> postShapes;
};
