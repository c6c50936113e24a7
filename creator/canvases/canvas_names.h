// The scene-object names of the creator's canvases and of the covers over its switchable
// property sections, shared by the canvas builder and the canvas manager.
#pragma once

#include "creator/manager/hc_view.h"

#include <array>

namespace CreatorCanvasNames {

// In HCView order.
inline constexpr std::array<const char*, HCViewCount> Canvases = {
    "Canvas",        "CanvasParams", "CanvasTest", "CanvasHillPicker", "CanvasSimulate", "CanvasComplexParams",
    "CanvasArrange", "CanvasShaper", "CanvasError"};

inline constexpr const char* CanvasOf(HCView view) { return Canvases[static_cast<int>(view)]; }

// In the order the manager keeps them.
inline constexpr std::array<const char*, 8> Blockers = {
    "BlockCOMPLEXBACKGROUND", "BlockCOLUMNS1",  "BlockCOLUMNS2",   "BlockFENCEEnabled",
    "BlockSLOPEFENCEEnabled", "BlockSideShape", "BlockIndicators", "BlockSTAIRSEnabled"};

inline constexpr const char* ObjectSlotList = "TERRAIN_LANDSCAPING_POPULATE";
inline constexpr const char* ObjectSlotRowTemplate = "Prefabs/HillCreator/HCItemPickerObjectPrefab";
inline constexpr const char* HillCounter = "creator-hilll-id-Value";
inline constexpr const char* HillNameField = "InputHillName";
inline constexpr const char* ComplexNameField = "InputComplexName";
// The panel the terrain shaper's tools fill.
inline constexpr const char* ShaperPanel = "ShaperPanel";

// The buttons that move between the screens: the button's name, its canvas and the screen it opens.
struct ScreenButton {
    const char* name;
    HCView on;
    HCView target;
};
inline constexpr ScreenButton ScreenButtons[] = {
    {"ScreenParams", HCView::HILL, HCView::HILL_PARAMETERS},
    {"ScreenComplex", HCView::HILL, HCView::COPLEX_PARAMETERS},
    {"TestJumpButton", HCView::HILL, HCView::WIND_TEST},
    {"ParamsBack", HCView::HILL_PARAMETERS, HCView::HILL},
    {"TestBack", HCView::WIND_TEST, HCView::HILL},
    {"TemplateBack", HCView::TEMPLATE, HCView::HILL},
    {"ComplexBack", HCView::COPLEX_PARAMETERS, HCView::HILL},
    {"ScreenArrange", HCView::COPLEX_PARAMETERS, HCView::TERRAIN_ARRANGE},
    {"ScreenShaper", HCView::COPLEX_PARAMETERS, HCView::TERRAIN_SHAPER},
    {"ArrangeBack", HCView::TERRAIN_ARRANGE, HCView::COPLEX_PARAMETERS},
    {"ArrangeHome", HCView::TERRAIN_ARRANGE, HCView::HILL},
    {"ArrangeTest", HCView::TERRAIN_ARRANGE, HCView::WIND_TEST},
    {"ShaperBack", HCView::TERRAIN_SHAPER, HCView::COPLEX_PARAMETERS},
    {"ShaperHome", HCView::TERRAIN_SHAPER, HCView::HILL},
    {"ShaperTest", HCView::TERRAIN_SHAPER, HCView::WIND_TEST},
    {"ErrorBack", HCView::ERROR_VIEW, HCView::HILL},
};

}  // namespace CreatorCanvasNames
