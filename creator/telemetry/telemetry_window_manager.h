// TelemetryWindowManager: the content of the creator's telemetry window: the hill's fifteen
// standard figures (rows "Section1/V1".."V15", each with its "ValueManager" text) and the test
// jumps' statistics (rows "Section2/V1".."V6", each with the cells "Value1".."Value3" whose first
// child is the cell's caption). The creator's "TelemetryTrigger" button opens it in a clean window
// over the creator; TelemetryHelper fills every open one as jumps add figures.
#pragma once

#include "creator/telemetry/construction_telemetry.h"
#include "engine/core/component.h"

#include <string_view>

class GameObject;

class TelemetryWindowManager : public Component {
public:
    static constexpr const char* TemplatePath = "Prefabs/TelemetryWindow";
    static constexpr const char* ContentPath = "WINDOW_PARENT/1/Canvas/Content";
    static constexpr const char* Title = "TELEMETRY";

    // Writes a record into this content's rows.
    void Fill(const ConstructionTelemetry& ct);
    // One figure in `format` followed by `unit`, or "-" for a missing one; the first child of `obj`
    // shows `desc`.
    static void SetText(GameObject* obj, float value, std::string_view format, std::string_view unit,
                        std::string_view desc);

    // A window over the current screen with the template's content, filled from the current record.
    static TelemetryWindowManager* OpenTelemetryWindow();
    static void RegisterTemplate();
};
