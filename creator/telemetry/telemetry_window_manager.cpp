/*
 * Writes a telemetry record into the text objects of the window's content and opens that window.
 * Fill finds its targets by path below its own object, so it works both on a fresh template
 * instance and on an open window. The template must be registered before OpenTelemetryWindow can
 * instantiate it. Rows and texts that are not found are skipped.
 */
#include "creator/telemetry/telemetry_window_manager.h"

#include "creator/telemetry/telemetry.h"
#include "creator/telemetry/telemetry_window_template.h"
#include "engine/core/game_object.h"
#include "engine/core/object.h"
#include "engine/core/templates.h"
#include "engine/platform/screen.h"
#include "engine/ui/canvas_scaler.h"
#include "engine/ui/text.h"
#include "foundation/helpers/number_pattern.h"
#include "ui/windows/custom_window_empty_clean_manager.h"

#include <string>

namespace {

using TelemetryValues::GetValueFromList;

// Ties a field of HillTelemetry to its number format and unit. The position in the table below
// picks the row, index 0 writing "V1", and HillCaptions in the window template follows the same
// order, so the two tables must change together.
struct HillRow {
    float HillTelemetry::*value;
    const char* format;
    const char* unit;
};

// Rows "Section1/V1".."V15" in order.
constexpr HillRow HillRows[] = {
    {&HillTelemetry::hillSize, "0", " m"},
    {&HillTelemetry::kPoint, "0", " m"},
    {&HillTelemetry::towerHeight, "0.00", " m"},
    {&HillTelemetry::inrunLength, "0.00", " m"},
    {&HillTelemetry::inrunAngle, "0.0", "°"},
    {&HillTelemetry::takeoffLength, "0.00", " m"},
    {&HillTelemetry::takeoffAngle, "0.0", "°"},
    {&HillTelemetry::takeoffHeight, "0.00", " m"},
    {&HillTelemetry::landingAngle, "0.0", "°"},
    {&HillTelemetry::h, "0.0", " m"},
    {&HillTelemetry::n, "0.0", " m"},
    {&HillTelemetry::beta0, "0.0", "°"},
    {&HillTelemetry::betaK, "0.0", "°"},
    {&HillTelemetry::betaL, "0.0", "°"},
    {&HillTelemetry::Zu, "0.0", " m"},
};

// One statistic with the caption shown above it; the caption is written even when the value is
// missing.
struct Cell {
    const char* desc;
    float value;
};

// A row of three statistic cells, "Value1".."Value3", all with one unit.
void StatisticsRow(GameObject& content, int row, const char* unit, Cell first, Cell second, Cell third) {
    GameObject* holder = content.FindChild("Section2/V" + std::to_string(row));
    if (!holder) return;
    const Cell cells[] = {first, second, third};
    for (int i = 0; i < 3; ++i)
        TelemetryWindowManager::SetText(holder->FindChild("Value" + std::to_string(i + 1)), cells[i].value, "0.0", unit,
                                        cells[i].desc);
}

// A figure that could not be computed reads as missing, like one that has no jump behind it yet.
bool Shown(float value) { return !TelemetryValues::IsMissing(value) && value != HillTelemetry::FailedAngle; }

}  // namespace

void TelemetryWindowManager::Fill(const ConstructionTelemetry& ct) {
    GameObject& content = GetGameObject();
    const HillTelemetry& HT = ct.HT;
    for (int i = 0; i < static_cast<int>(std::size(HillRows)); ++i) {
        const HillRow& row = HillRows[i];
        // Paths count from 1 while the table counts from 0.
        GameObject* value = content.FindChild("Section1/V" + std::to_string(i + 1) + "/ValueManager");
        auto* text = value ? value->GetComponent<Text>() : nullptr;
        if (!text) continue;
        const float figure = HT.*row.value;
        // A K point of 120 reads "120 m"; a FailedAngle or a missing mark reads "-" without a
        // unit.
        text->SetText(Shown(figure) ? NumberPattern::Format(figure, row.format) + row.unit : "-");
    }
    const auto list = [](const std::vector<float>& values, ValueType type) { return GetValueFromList(values, type); };
    using V = ValueType;
    // Speeds come from the running statistics that Add maintains, while the rows that use list()
    // are computed from the stored values at each fill.
    StatisticsRow(content, 1, " km/h", {"AVG", HT.takeoffVelocityAvg}, {"MIN", HT.takeOffVelocityMin},
                  {"MAX", HT.takeOffVelocityMax});
    // The minimum is taken over the peaks of landed jumps, so it is the lowest peak and not the
    // lowest height during a flight. This row has no mean, and its first cell is captioned MAX
    // accordingly.
    StatisticsRow(content, 2, " m", {"MAX", ct.JT.flightHeightMax}, {"MIN", list(ct.JT.jumpFlightHeights, V::MIN)},
                  {"MAX", ct.JT.flightHeightMax});
    StatisticsRow(content, 3, " km/h", {"AVG", HT.landingVelocityAvg}, {"MIN", HT.landingVelocityMin},
                  {"MAX", HT.landingVelocityMax});
    StatisticsRow(content, 4, " N·s", {"AVG", list(HT.landingImpacts, V::AVG)},
                  {"MIN", list(HT.landingImpacts, V::MIN)}, {"MAX", list(HT.landingImpacts, V::MAX)});
    StatisticsRow(content, 5, " m", {"AVG", list(HT.landingDistances, V::AVG)},
                  {"MIN", list(HT.landingDistances, V::MIN)}, {"MAX", list(HT.landingDistances, V::MAX)});
    // Without jumps both values are -Missing. Their sum overflows to negative infinity, which
    // IsMissing also recognises, so all three cells read "-".
    const float inrun = list(HT.inrunTimes, V::MAX);
    const float flight = list(HT.flightTimes, V::MAX);
    StatisticsRow(content, 6, " s", {"JUMP MAX", inrun + flight}, {"INRUN MAX", inrun}, {"FLIGHT MAX", flight});
}

void TelemetryWindowManager::SetText(GameObject* obj, float value, std::string_view format, std::string_view unit,
                                     std::string_view desc) {
    auto* text = obj ? obj->GetComponent<Text>() : nullptr;
    if (!text) return;
    // ChildCount is checked first, so a text object without children still gets its figure.
    if (GameObject* caption = obj->transform.ChildCount() > 0 ? &obj->transform.GetChild(0)->Owner() : nullptr)
        if (auto* captionText = caption->GetComponent<Text>()) captionText->SetText(std::string(desc));
    text->SetText(Shown(value) ? NumberPattern::Format(value, format) + std::string(unit) : "-");
}

TelemetryWindowManager* TelemetryWindowManager::OpenTelemetryWindow() {
    GameObject* root = Templates::Instantiate(TemplatePath);
    GameObject* content = root ? root->FindChild(ContentPath) : nullptr;
    auto* manager = content ? content->GetComponent<TelemetryWindowManager>() : nullptr;
    // Without a manager the partly found instance is destroyed, so that a failed opening leaves no
    // stray root in the scene. Callers must expect null.
    if (!manager) {
        if (root) Destroy(root);
        return nullptr;
    }
    // Filled before the window is built, so it opens with current figures and not with the
    // template's dashes.
    manager->Fill(Telemetry::telemetry);
    Transform* window = CustomWindowEmptyCleanManager::InstantiateWindowWith(
        content, TelemetryWindowTemplate::WindowSize(), Title, "", {}, {}, true, TelemetryWindowTemplate::ContentSize(),
        {0, 0});
    // A landscape screen lays the window out on its own 1920-wide reference.
    if (window && Screen::Width() > Screen::Height())
        if (auto* scaler = window->Owner().GetComponentInChildren<CanvasScaler>())
            scaler->referenceResolution = {1920, 1080};
    // Must follow the hand-over of the content. The returned manager is a component of that
    // content, so it depends on the window having taken the content out from under this root.
    Destroy(root);
    return manager;
}

// Stores the builder under the path that OpenTelemetryWindow instantiates; Build itself runs for
// each instance.
void TelemetryWindowManager::RegisterTemplate() { Templates::Register(TemplatePath, TelemetryWindowTemplate::Build); }
