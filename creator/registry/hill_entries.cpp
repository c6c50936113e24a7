/*
 * Connects the HILL keys and their cells to fields of the current hill. Small accessor functions
 * return a pointer into HillData, and each table row joins one of them to an item, a cell name and
 * a definition. ToEntries turns the rows into registry entries, with CurrentHill passed along as
 * the function that supplies the record.
 */
#include "creator/registry/entry_rows.h"
#include "creator/registry/entry_tables.h"

namespace {

using I = ItemType;
using K = HCMP::PropertiesType;
using P = HCMP::DefaultProperties;
using H = HillData;

// A point part is written in place: the point keeps its other coordinates.
int* LockPoints(H& h) { return &h.construction.lockAndHidePoints; }
// The coordinate is a template argument, so each instance is a plain function of the hill alone,
// which is the form a row holds. Position<&Vector3S::y> gives the address of hill_position.y.
template <float Vector3S::*C>
float* Position(H& h) {
    return &(h.construction.hill_position.*C);
}
float* RotationY(H& h) { return &h.construction.hill_rotation.y; }
// The first argument picks the pair and the second its component: drag_coefficients with y is the
// field behind DragMaxValue.
template <Vector2S PhysicsProperties::*Pair, float Vector2S::*C>
float* PhysicsPair(H& h) {
    // The .* operator groups from the left, so this reads (h.physics.*Pair).*C.
    return &(h.physics.*Pair.*C);
}
// The field lives in the in-run record, yet its key has the parent HILL like the rest of this
// table.
float* WindInfluence(H& h) { return &h.inrun.wind_influence; }
float* Bounce(H& h) { return &h.physics.bounce_coefficient; }
float* SkisAngle(H& h) { return &h.physics.ski_angle; }
template <int Band>
float* AirDensity(H& h) {
    // The band is checked on each call, so a hill with fewer bands yields null instead of a read
    // past the end. With six bands, AirDensity<5> reaches the last one and AirDensity<6> returns
    // null.
    return Band < static_cast<int>(h.physics.air_density.size()) ? &h.physics.air_density[Band] : nullptr;
}
int* InRunPhysicsVersion(H& h) { return &h.special.inrunPhysicsVersion; }

using PP = PhysicsProperties;

// The gravity cells are named Min and Max although they edit the modifier's x and y. No entry
// turns the hill about x or z.
const FieldRow<H> HillRows[] = {
    {I::LOCK_HIDE_POINTS, "LOCK_HIDE_POINTS", Preset(P::ENABLED), LockPoints},
    {I::POSITION_X, "Hill_PositionXValue", Kind(K::DEFAULT_EXTENDED_9999), Position<&Vector3S::x>},
    {I::POSITION_Y, "Hill_PositionYValue", Kind(K::DEFAULT_EXTENDED_9999), Position<&Vector3S::y>},
    {I::POSITION_Z, "Hill_PositionZValue", Kind(K::DEFAULT_EXTENDED_9999), Position<&Vector3S::z>},
    {I::ROTATION_Y, "Hill_RotationYValue", Kind(K::ROTATION_Y), RotationY},
    {I::LIFT_MIN, "LiftMinValue", Kind(K::DEFAULT), PhysicsPair<&PP::lift_coefficients, &Vector2S::x>, HASHED},
    {I::LIFT_MAX, "LiftMaxValue", Kind(K::DEFAULT), PhysicsPair<&PP::lift_coefficients, &Vector2S::y>, HASHED},
    {I::DRAG_MIN, "DragMinValue", Kind(K::DEFAULT), PhysicsPair<&PP::drag_coefficients, &Vector2S::x>, HASHED},
    {I::DRAG_MAX, "DragMaxValue", Kind(K::DEFAULT), PhysicsPair<&PP::drag_coefficients, &Vector2S::y>, HASHED},
    {I::WIND_INFLUENCE, "WindInfluenceValue", Kind(K::INRUN_WIND_INFLUENCE), WindInfluence, HASHED},
    {I::BOUNCE_COEFF, "BounceValue", Kind(K::DEFAULT), Bounce, HASHED},
    {I::GRAVITY_X, "GravityMinValue", Kind(K::DEFAULT_EXTENDED), PhysicsPair<&PP::gravity_modifier, &Vector2S::x>,
     HASHED},
    {I::GRAVITY_Y, "GravityMaxValue", Kind(K::DEFAULT_EXTENDED), PhysicsPair<&PP::gravity_modifier, &Vector2S::y>,
     HASHED},
    {I::SKIS_ANGLE, "AngleValue", Kind(K::SKIS_ANGLE), SkisAngle, HASHED},
    {I::AIR_DENSITY_0, "AirDensity0Value", Kind(K::DEFAULT), AirDensity<0>, HASHED},
    {I::AIR_DENSITY_1, "AirDensity1Value", Kind(K::DEFAULT), AirDensity<1>, HASHED},
    {I::AIR_DENSITY_2, "AirDensity2Value", Kind(K::DEFAULT), AirDensity<2>, HASHED},
    {I::AIR_DENSITY_3, "AirDensity3Value", Kind(K::DEFAULT), AirDensity<3>, HASHED},
    {I::AIR_DENSITY_4, "AirDensity4Value", Kind(K::DEFAULT), AirDensity<4>, HASHED},
    {I::AIR_DENSITY_5, "AirDensity5Value", Kind(K::DEFAULT), AirDensity<5>, HASHED},
    {I::AIR_DENSITY_6, "AirDensity6Value", Kind(K::DEFAULT), AirDensity<6>, HASHED},
    {I::AIR_DENSITY_7, "AirDensity7Value", Kind(K::DEFAULT), AirDensity<7>, HASHED},
    {I::AIR_DENSITY_8, "AirDensity8Value", Kind(K::DEFAULT), AirDensity<8>, HASHED},
};

// Kept apart from HillRows so that it can be registered on its own, after the other groups.
const FieldRow<H> PhysicsVersionRows[] = {
    {I::INRUN_PHYSICS_VERSION, "INRUN_PHYSICS_VERSION", PerItem(I::INRUN_PHYSICS_VERSION), InRunPhysicsVersion},
};

}  // namespace

// The lock, position and rotation rows carry no HASHED mark, so moving or turning the hill does
// not make its simulated distances stale; the physics rows do carry it.
RegistryEntries HillEntries() { return ToEntries<H>(HillRows, ItemParentType::HILL, CurrentHill); }
RegistryEntries InRunPhysicsVersionEntry() {
    return ToEntries<H>(PhysicsVersionRows, ItemParentType::HILL, CurrentHill);
}
