/*
 * Looks up the help text behind an info button by the button's name. Six names must give their
 * exact texts, line break included, and an unknown name must give no value.
 */
#include "creator/properties/property_info_texts.h"

#include <gtest/gtest.h>

namespace {

TEST(PropertyInfoTexts, EachDefaultIsTheOneOfItsOwnValue) {
    const std::pair<const char*, const char*> cases[] = {
        {"TrackTypeInfo", "MEANS SLOWER/FASTER SPEED OF SKI JUMPER ON TAKE OFF\n[DEFAULT = NORM.]"},
        {"GateInfo", "GATE LENGTH - DISTANCE FROM THE TOP OF THE IN-RUN WHERE GATE IS PLACED\n[DEFAULT = 3.5]"},
        {"AirDensityInfo", "AIR DENSITY - HIGHER VALUE MEANS THAT PLAYER CAN LIFT UP EASIER\n[DEFAULT = 1.15]"},
        {"WindInfluenceInfo", "INFLUENCE OF THE WIND ON THE SPEED OF THE JUMPER AT THE TAKE-OFF\n[DEFAULT = 1]"},
        {"AngleInfo", "SKIS ANGLE - ANGLE OF ATTACK IN FLIGHT PHASE (TLIT OF SKI JUMPER)\n[DEFAULT = 0]"},
        {"LiftInfo", "LIFT - HOW MUCH DOES YOUR PLAYER LIFT UP IN FLIGHT PHASE"},
    };
    // The button name is added to the failure message, since all six pairs share one check.
    for (const auto& [button, text] : cases) EXPECT_EQ(PropertyInfoTexts::Of(button), text) << button;
    // An unknown name gives an empty optional, so a caller can tell it from a text that is merely
    // blank.
    EXPECT_EQ(PropertyInfoTexts::Of("NoSuchInfo"), std::nullopt);
}

}  // namespace
