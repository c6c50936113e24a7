/*
 * Matches a button's name against a fixed set and returns its explanation, adding the default
 * value to some of them. The defaults are read from freshly constructed hill records or a global
 * constant.
 */
#include "creator/properties/property_info_texts.h"

#include "engine/core/number_text.h"
#include "foundation/settings/global_variables.h"
#include "hill/records/in_run_properties.h"
#include "hill/records/physics_properties.h"

namespace {

// The leading line break puts the default on a line of its own: "FAST" becomes "[DEFAULT = FAST]"
// below the text.
std::string Default(std::string_view value) { return "\n[DEFAULT = " + std::string(value) + "]"; }

// The track's names as its cell shows them, by track number.
constexpr const char* TrackNames[] = {"NORM.", "FAST", "SLOW"};

}  // namespace

// Both records are built anew on each call and hold their initial values, so the open hill never
// influences a text. The name must match exactly, including case.
std::optional<std::string> PropertyInfoTexts::Of(std::string_view button) {
    const InRunProperties inrun;
    const PhysicsProperties physics;
    if (button == "LiftInfo") return "LIFT - HOW MUCH DOES YOUR PLAYER LIFT UP IN FLIGHT PHASE";
    if (button == "DragInfo") return "DRAG - HOW MUCH DOES YOUR PLAYER SLOW DOWN IN FLIGHT PHASE";
    if (button == "WindInfluenceInfo")
        return "INFLUENCE OF THE WIND ON THE SPEED OF THE JUMPER AT THE TAKE-OFF" +
               Default(FormatFixed(inrun.wind_influence, 0));
    if (button == "BounceInfo") return "BOUNCE - FORCE OF BOUNCE ON TAKE-OFF";
    if (button == "GravityInfo") return "GRAV. - GRAVITY MOD (X AND Y AXIS)";
    if (button == "AngleInfo")
        return "SKIS ANGLE - ANGLE OF ATTACK IN FLIGHT PHASE (TLIT OF SKI JUMPER)" +
               Default(FormatFixed(physics.ski_angle, 0));
    if (button == "AirDensityInfo")
        return "AIR DENSITY - HIGHER VALUE MEANS THAT PLAYER CAN LIFT UP EASIER" +
               Default(FormatFixed(GlobalVariables::DefaultAirDensity, 2));
    if (button == "GateInfo")
        return "GATE LENGTH - DISTANCE FROM THE TOP OF THE IN-RUN WHERE GATE IS PLACED" +
               Default(FormatFixed(inrun.gate_length, 1));
    // The track number indexes TrackNames unchecked, so the default track must stay within 0 to 2;
    // a default beyond that needs a name added to the array first.
    if (button == "TrackTypeInfo")
        return "MEANS SLOWER/FASTER SPEED OF SKI JUMPER ON TAKE OFF" + Default(TrackNames[inrun.track]);
    if (button == "LinePosZInfo")
        return "SLOPE EDGE LINE WITH ADDITIONAL Z OFFSET, USED BY INDICATORS AND LINES GENERATED ON SLOPE. CAN BE "
               "USED BY FENCE/BANDS BY SETTING ALIGN: LINEMOD";
    return std::nullopt;
}
