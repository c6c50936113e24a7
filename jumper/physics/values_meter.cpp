/*
 * Works out the jumper's heights, angles and distances by casting rays at the hill, and keeps the
 * results in fields for the getters to hand out. The physics step casts the two centre rays and
 * stores what they met; the frame update measures heights against those stored hits and is what
 * advances the ski line. The threshold measurement comes last in both, so the steps before it
 * still see the previous edge distance and ski-ray mask. Awake has to fetch the layer masks first,
 * since an empty mask finds nothing.
 */
#include "jumper/physics/values_meter.h"

#include "engine/core/game_object.h"
#include "engine/core/layer_mask.h"
#include "engine/core/time.h"
#include "engine/physics2d/collider2d.h"
#include "engine/physics2d/physics2d.h"
#include "engine/physics2d/rigidbody2d.h"
#include "jumper/physics/body_controller.h"
#include "jumper/physics/jump_constants.h"
#include "jumper/physics/rounding_speed_ramp.h"
#include "jumper/states/ski_jumper_properties.h"
#include "jumper/states/state_manager.h"

#include <algorithm>
#include <bit>
#include <cmath>
#include <cstdint>

namespace {

// The tutorial's landing card comes once the jumper is this close above the slope, well down it.
constexpr float TutorialLandingHeight = 3.3f;
// Compared with the straight-line distance from the take-off edge to the bounce point, not with a
// length along the slope.
constexpr float TutorialLandingPastEdge = 30.0f;

}  // namespace

namespace {

// About three degrees forward of straight down, so the ray meets the slope ahead of the skis.
const glm::vec2 dirDown(0.05f, -1.0f);
// Tilted just like dirDown, so a point found with it lies 0.05 m further along x for each metre
// down: 0.5 m after a 10 m drop.
const glm::vec2 dirDownStraight(0.05f, -1.0f);
// The ski rays start a metre above the skis, so that they find the slope under a ski that dips.
const glm::vec2 UP(0, 1);
// Starting two metres up lets a point that has sunk under the surface still find the slope above
// it.
const glm::vec2 RiseUp(0, 2);

// The nearest hit that is not a trigger. The sensor reads the surfaces the skis slide and land on;
// the triggers on the same layers (the in-run's whole body, drawn coarser than its sliding line)
// would tilt the ski line by many degrees.
std::optional<RaycastHit2D> SolidHit(glm::vec2 origin, glm::vec2 direction, float length, uint32_t mask) {
    if (!mask) return std::nullopt;
    return Physics2D::RaycastSolid(origin, direction, length, mask);
}

}  // namespace

// Both tables map an input angle to degrees of ski angle. An input of 20 reads 16, and a wind
// angle of 0 takes 1 off, which leaves 15.
ValuesMeter::ValuesMeter()
    : skiAngleTable({-20, 0, 20, 40, 60}, {2, 9, 16, 23, 30}),
      skiAngleWindOffset({-180, -135, 0, 135, 180}, {0, -0.5f, -1, 0, 0}) {}

void ValuesMeter::Awake() {
    layer_mask_ground = LayerMask::GetMask({"Ground"});
    layer_mask_track_and_flight = LayerMask::GetMask({"Track&Flight"});
    layer_mask_ground_model = LayerMask::GetMask({"GroundModel"});
    // The ski rays look at the landing hill until SwitchLayerMask or MeasureThreshold picks a
    // mask.
    current_layer_mask = layer_mask_ground;
}

void ValuesMeter::Start() {
    MeasureHeights(GetTransform().Position());
    Update();
}

glm::vec2 ValuesMeter::GetVelocityVector() const {
    auto* body = GetComponent<Rigidbody2D>();
    return body ? body->Velocity() : glm::vec2(0.0f);
}

glm::vec2 ValuesMeter::CenterOfSki() const { return CenterOfSkiAt(GetTransform().Position()); }

glm::vec2 ValuesMeter::BouncePoint() const { return BouncePointAt(GetTransform().Position()); }

glm::vec2 ValuesMeter::BackOfSki() const { return AlongSki(CenterOfSki(), -JumpConstants::SkiMarkerHalfLength); }

glm::vec2 ValuesMeter::FrontOfSki() const { return AlongSki(CenterOfSki(), JumpConstants::SkiMarkerHalfLength); }

glm::vec2 ValuesMeter::CenterOfSkiAt(glm::vec3 position) {
    return {position.x, position.y + JumpConstants::SkiCenterOffsetY};
}

glm::vec2 ValuesMeter::BouncePointAt(glm::vec3 position) {
    return CenterOfSkiAt(position) + glm::vec2(JumpConstants::BouncePointOffsetX, 0);
}

// Turns an offset along x by the smoothed ski line and drops z. With the line pitched 30 degrees
// down, an offset of 1 becomes about (0.87, -0.5).
glm::vec2 ValuesMeter::AlongSki(glm::vec2 centre, float offset) const {
    return centre + glm::vec2(skiLine.Output() * glm::vec3(offset, 0, 0));
}

// atan alone cannot tell left from right, so leftward vectors get half a turn and are then brought
// back into range: (-1, -1) gives 45, then 225, then -135. A zero vector would give 0/0, so
// callers must keep it out.
float ValuesMeter::Get360Angle(glm::vec2 v) {
    float angle = std::atan(v.y / v.x) * 57.29578f;
    if (v.x < 0) angle += 180.0f;
    if (angle > 180.0f) angle -= 360.0f;
    return angle;
}

State ValuesMeter::CurrentState() const {
    auto* manager = GetComponent<StateManager>();
    return manager ? manager->GetCurrentState() : State::STATE_GATE;
}

// Nothing moves the body while it is measured, so its world position is worked out once.
void ValuesMeter::PhysicsStep() {
    const glm::vec3 position = GetTransform().Position();
    CastCentreRays(position);
    MeasureHeights(position);
    // The step's forces read the angles and the flying height of this very step.
    MeasureAngles();
    MeasureThreshold(position);
}

void ValuesMeter::Update() {
    const glm::vec3 position = GetTransform().Position();
    MeasureSkiLine(position);
    // No ray is cast here: the height is taken from the body's present position to the points the
    // last physics step met.
    MeasureHeights(position);
    MeasureHillDistances(position);
    MeasureAngles();
    MeasureThreshold(position);
}

void ValuesMeter::CastCentreRays(glm::vec3 position) {
    // A hit on an object with neither tag is kept with both flags false, and MeasureHeights then
    // passes over it.
    auto centreHit = [](const std::optional<RaycastHit2D>& hit) -> std::optional<CentreHit> {
        if (!hit || !hit->collider) return std::nullopt;
        const GameObject& object = hit->collider->GetGameObject();
        return CentreHit{hit->point, object.CompareTag("Ground"), object.CompareTag("Track&Flight")};
    };
    glm::vec2 centre = CenterOfSkiAt(position);
    // This ray reaches only 2 m until RefreshProperties lengthens it to 50, so a higher jumper
    // gets no ground hit before that.
    HitCenterGround = centreHit(
        layer_mask_ground ? Physics2D::Raycast(centre, dirDown, distanceForDown, layer_mask_ground) : std::nullopt);
    // From a little above the skis: a ray that starts inside the track (the skis sink a few
    // millimetres into it at speed) passes through it, and the ground far below would read as a
    // jump off the track.
    constexpr float headroom = 0.1f;
    // The start moves back by the headroom and the length grows by as much, so the reach below the
    // skis stays the same.
    HitCenterTrack = centreHit(SolidHit(centre - dirDown * headroom, dirDown, distanceForDownVeryShort + headroom,
                                        layer_mask_track_and_flight));
}

// Heights are vertical differences, not lengths along the tilted ray. A height whose ray misses
// keeps its last value.
void ValuesMeter::MeasureHeights(glm::vec3 position) {
    float y = CenterOfSkiAt(position).y;
    if (HitCenterGround && HitCenterGround->ground) {
        // Skis that have sunk into the slope would give a negative height, which counts as
        // touching: 0.
        distanceToGround = std::max(0.0f, y - HitCenterGround->point.y);
        distanceToGroundOrTrack = distanceToGround;
        distanceToGroundChange = distanceToGround - distanceToGroundLast;
        distanceToGroundLast = distanceToGround;
        if (haveToLand && !showntut && distanceToThreshold > TutorialLandingPastEdge &&
            distanceToGround < TutorialLandingHeight) {
            // Set before the callback runs, so a RestartTutorial called from inside it is not
            // overwritten.
            showntut = true;
            if (tutorialLandingHint) tutorialLandingHint();
        }
    } else if (HitCenterGround && HitCenterGround->track) {
        distanceToGroundOrTrack = std::max(0.0f, y - HitCenterGround->point.y);
    }
    // The track ray has the last word on the combined height. With ground 3 m below and track 0.1
    // m below, distanceToGround is 3 and distanceToGroundOrTrack is 0.1.
    if (HitCenterTrack && (HitCenterTrack->ground || HitCenterTrack->track))
        distanceToGroundOrTrack = std::max(0.0f, y - HitCenterTrack->point.y);
}

// The metre of rise comes out of the ray's length: at a length of 2 it finds slopes down to about
// 1 m under the ski.
std::optional<glm::vec2> ValuesMeter::SlopeNormalBelow(glm::vec2 marker) const {
    auto hit = SolidHit(marker + UP, dirDown, distanceForDown, current_layer_mask);
    if (!hit) return std::nullopt;
    return hit->normal;
}

void ValuesMeter::MeasureSkiLine(glm::vec3 position) {
    const glm::vec2 centre = CenterOfSkiAt(position);
    // The markers lie along the ski line of the frame before, so each new rotation depends on the
    // last one.
    skiLine.Update(CurrentState(), SlopeNormalBelow(AlongSki(centre, -JumpConstants::SkiMarkerHalfLength)),
                   SlopeNormalBelow(AlongSki(centre, JumpConstants::SkiMarkerHalfLength)), SkisAngleInputAnim,
                   rounding_speed, Time::DeltaTime());
}

void ValuesMeter::MeasureAngles() {
    glm::vec2 v = GetVelocityVector();
    // Measured again each frame and each step, mostly of the velocity the last step left: its
    // angle is worked out once per new velocity.
    if (std::bit_cast<uint64_t>(v) != std::bit_cast<uint64_t>(velocityAngleOf) && glm::length(v) > 0) {
        VelocityAngle = Get360Angle(v);
        velocityAngleOf = v;
    }
    auto* body = GetComponent<BodyController>();
    float output = body ? body->GetFlyingAngle(AngleType::OUTPUT) : 0;
    // Falling makes the velocity angle negative, which raises the result: skis at 15, body at 10
    // and velocity at -10 give 35.
    AngleOfAttack = SkisAngle + output - VelocityAngle;
}

void ValuesMeter::MeasureHillDistances(glm::vec3 position) {
    auto* props = GetComponent<SkiJumperProperties>();
    if (props && props->Hill()) distances.Measure(*props->Hill(), glm::vec2(position));
}

void ValuesMeter::MeasureThreshold(glm::vec3 position) {
    auto* props = GetComponent<SkiJumperProperties>();
    const JumpHill* hill = props ? props->Hill() : nullptr;
    if (!hill) return;
    glm::vec2 point = BouncePointAt(position);
    float toEdge = glm::distance(point, hill->takeOffEdge);
    // Negative before the edge, positive past it. The sign comes from x alone but the size from
    // both axes: 3 m before and 4 m above the edge reads -5.
    distanceToThreshold = point.x < hill->takeOffEdge.x ? -toEdge : toEdge;
    if (distanceToThreshold <= 0) {
        PlayerHeightToHillFlying = 1;
    } else {
        float span = hill->takeOffEdge.y - hill->finish.y;
        float y = position.y;
        // The share of the drop from edge to finish still below the body: halfway down gives 0.5.
        // A hill with no drop gives 0 instead of a division by zero.
        PlayerHeightToHillFlying = span != 0 ? std::clamp((y - hill->finish.y) / span, 0.0f, 1.0f) : 0.0f;
        // Chosen again on each measurement past the edge, so a landing state entered before the
        // edge still gets the ground mask once the edge is behind.
        current_layer_mask =
            IsPastThresholdLandingState(CurrentState()) ? layer_mask_ground : layer_mask_track_and_flight;
    }
}

bool ValuesMeter::IsPastThresholdLandingState(State state) const {
    return state == State::STATE_LANDING || state == State::STATE_LANDED || state == State::STATE_ENDED;
}

void ValuesMeter::SwitchLayerMask(State state) {
    bool pastEdge = distanceToThreshold > 0;
    current_layer_mask =
        pastEdge && IsPastThresholdLandingState(state) ? layer_mask_ground : layer_mask_track_and_flight;
}

// Slide at 10 s, in the air at 16 s and landed at 23 s give an in-run of 6 s and a flight of 7 s.
// STATE_LANDING stops no clock, so that phase counts as flight.
void ValuesMeter::StateChange(State state) {
    float now = static_cast<float>(Time::GameTime());
    if (state == State::STATE_SLIDE) inrunStart = now;
    if (state == State::STATE_INAIR) {
        inrunTime = now - inrunStart;
        flightStart = now;
    }
    if (state == State::STATE_LANDED) flightTime = now - flightStart;
}

void ValuesMeter::SetRoundingSpeed(State state) {
    if (!GetGameObject().ActiveInHierarchy()) return;
    std::optional<RoundingSpeedRamp> ramp = RoundingSpeedRamp::ForState(state);
    // A state without a ramp leaves the one already running to finish.
    if (!ramp) return;
    // Two ramps at once would both write rounding_speed, frame by frame.
    if (roundingRoutine) StopCoroutine(roundingRoutine);
    roundingRoutine = StartCoroutine(RoundingSpeedRoutine(ramp->start, ramp->delay, ramp->transition, ramp->end));
}

Routine ValuesMeter::RoundingSpeedRoutine(std::optional<float> start, float delay, float transition, float end) {
    if (start) rounding_speed = *start;
    for (float waited = 0; waited < delay; waited += Time::DeltaTime()) co_await NextFrame{};
    // Read after the delay, so the ramp begins from the speed in force at that moment. From 50 to
    // 10 over 2 s, it stands at 40 after 0.5 s.
    float from = rounding_speed;
    for (float elapsed = 0; elapsed < transition; elapsed += Time::DeltaTime()) {
        rounding_speed = from + (end - from) * (elapsed / transition);
        co_await NextFrame{};
    }
    // The loop ends without writing the final value, so it is set here; a transition of 0 skips
    // the loop and its division and jumps straight to the end speed.
    rounding_speed = end;
}

// The input angle tilts the displayed ski line, while the output angle feeds the angle of attack.
// Without a wind source the offset is 0.
void ValuesMeter::CalculateSkisAngle(float inputAnimAngle, float outputAngle) {
    auto* props = GetComponent<SkiJumperProperties>();
    const WindGenerator* wind = props ? props->WindSource() : nullptr;
    float w = wind ? skiAngleWindOffset.CalculateParameter(wind->GetWindAngle()) : 0;
    SkisAngleInputAnim = w + skiAngleTable.CalculateParameter(inputAnimAngle);
    SkisAngle = w + skiAngleTable.CalculateParameter(outputAngle);
}

void ValuesMeter::SetAngleOfAttackOffset(float offset) {
    // Replaces the constructor's table outright. Even an offset of 0 changes the readings: an
    // input of 20 now gives 20 instead of 16.
    skiAngleTable = LinearFunctionCalculator({-20, 0, 20, 40, 60},
                                             {1 + offset, 10 + offset, 20 + offset, 30 + offset, 40 + offset});
}

void ValuesMeter::ResetValues() {
    inrunTime = 0;
    flightTime = 0;
}

void ValuesMeter::ResetHeight() {
    distances.PlayerHeightToHill = distances.InitialPlayerHeightToHill;
    // Holds until the next MeasureThreshold with a hill, which sets it to 1 before the edge.
    PlayerHeightToHillFlying = 0;
}

glm::vec3 ValuesMeter::FindSlopePointBelowForTrails(glm::vec3 point, glm::vec3 parking) const {
    if (!layer_mask_ground_model) return parking;
    auto hit = Physics2D::Raycast(glm::vec2(point) + RiseUp, dirDownStraight, distanceForDown, layer_mask_ground_model);
    if (!hit || !hit->collider || !hit->collider->GetGameObject().CompareTag("GroundModelTag")) return parking;
    return {hit->point, 0};
}

glm::vec2 ValuesMeter::FindSlopePointBelowDiff(glm::vec3 point) const {
    auto hit = layer_mask_ground
                   ? Physics2D::Raycast(glm::vec2(point) + RiseUp, dirDownStraight, distanceForDown, layer_mask_ground)
                   : std::nullopt;
    // Zero can mean either no hit or a point lying on the slope; a point under the surface gets an
    // upward difference.
    return hit ? hit->point - glm::vec2(point) : glm::vec2(0.0f);
}
