// JumpConstants: the jump's tuning values in one place. The first group is fixed by the game's
// rules of the jump; the second group is ours to choose (body, colliders, skis, timings the
// animation would otherwise decide) and is tuned by flying test jumps on the built-in hills
// (SimJump) against real jumping figures, together with the hills' own physics values in the venue
// table (tools/venues/venues.json). The order of work inside one physics step is the
// other choice of ours; it is written down at BodyController::FixedUpdate.
#pragma once

struct JumpConstants {
    // Fixed by the rules of the jump

    // Base flying angles of the in-run and the take-off movement, degrees.
    static constexpr float TakeOffStartAngle = 10.0f;
    static constexpr float TakeOffEndAngle = 15.0f;
    // Length of the take-off movement; also the longest hold of the two-finger gesture.
    static constexpr float TakeOffDuration = 0.25f;
    static constexpr float LandingDuration = 0.5f;
    // The touchdown's impact, after which the landed pose settles.
    static constexpr float HitTheGroundDuration = 0.25f;
    // Right after the edge a jumper can still be caught by a late take-off and still counts as sliding.
    static constexpr float InAirStillSlidingTime = TakeOffDuration + 0.1f;

    static constexpr float FlyingAngleMin = -25.0f;
    static constexpr float FlyingAngleMax = 50.0f;
    static constexpr float EasyModeAngleLimit = 2.0f;

    static constexpr float DefaultGravityY = -9.81f;
    // Every jumper weighs the same, whatever the skills; only lift, take-off and skis differ.
    static constexpr float Mass = 72.0f;

    // The take-off impulse per unit of force factor, along x and y of the turned velocity.
    static constexpr float BounceImpulseX = 50.0f;
    static constexpr float BounceImpulseY = 500.0f;
    static constexpr float GoodTakeOffPercentage = 0.9f;
    static constexpr float NotGoodEnoughForce = 0.6f;
    static constexpr float BounceStartPointOffset = 0.1f;
    // Test jumpers aim this far past the end of the take-off window.
    static constexpr float OptimalTakeOffPastWindowEnd = 0.22f;

    static constexpr float FlyDelay = 0.1f;
    static constexpr float AeroFullSwitchDelay = 0.5f;
    static constexpr float StartDelay = 0.4f;
    static constexpr float EndJumpDelay = 4.75f;
    static constexpr float EndJumpDelayAfterSkip = 0.75f;
    static constexpr int GateCountdownSeconds = 10;

    // Linear drag of the body by state.
    static constexpr float DragDefault = 0.1f;
    static constexpr float DragLanded = 0.2f;
    static constexpr float DragEnded = 0.3f;

    // Chosen for this game

    // Circle collider of the body "SJRB", centred on the body; the skis run along its bottom.
    static constexpr float BodyColliderRadius = 0.25f;

    // Where the take-off window ends: "BounceEnd" lies this far past the take-off object (the
    // edge), so the window runs from 0.1 m before the edge to half a metre beyond it.
    static constexpr float BounceEndPastEdge = 0.5f;
    // The earliest take-off, in seconds of the in-run's speed before the take-off window. Earlier
    // the skis are still in the in-run's curve, which rises to meet a jumper who springs off it, and
    // the jumper would come down on the track; a gesture made earlier takes off from here.
    static constexpr float EarliestTakeOffBeforeWindow = 0.2f;

    // Ski markers under "Points/Skiis", relative to the body centre, m.
    static constexpr float SkiCenterOffsetY = -BodyColliderRadius;
    static constexpr float BouncePointOffsetX = 0.0f;
    // The back and front ski markers lie this far behind and ahead of the centre along the ski
    // line; the sensor reads the slope's lie under them.
    static constexpr float SkiMarkerHalfLength = 1.0f;

    // Friction of the skis on the in-run track by skis level 0..3, two families ("Skis", "SkisReal"),
    // and of the track itself (two frictions combine as the square root of their product). The best
    // skis of both families slide at 0.01 on the iced track. The suit and stability take 4 % off the
    // weak jumper's lift, which costs 3 % of the distance on the smallest hills and 17 % on the
    // flying hills; the weak skis make up the rest of a real field's 10 to 20 % gap: "Skis" (the
    // default, for hills up to K130) slide at up to 0.025, about 2 km/h slower on the in-run, and
    // "SkisReal" (the flying hills) at up to 0.013, as the flight alone already spreads the field there.
    static constexpr float SkisFriction[4] = {0.065f, 0.045f, 0.028f, 0.01f};
    static constexpr float SkisRealFriction[4] = {0.016f, 0.014f, 0.012f, 0.01f};
    static constexpr float TrackFriction = 0.01f;

    // The landing timeline the jumper model's clips would give: after the first landing tap the
    // landing posture is ready ("NotTooEarlyToLand") this much later; a landing posture held longer
    // than `CannotLandAfter` in the air can no longer land cleanly ("CannotLand").
    static constexpr float NotTooEarlyToLandAfter = 0.3f;
    static constexpr float CannotLandAfter = 3.0f;
};
