/*
 * Builds the visible jumper beside the physics body and wires it to the jump. Add loads the model,
 * creates the sync point, followers and snow, puts the animation components on the skin and
 * connects them last. From then on control flows one way: the body's state changes reach the
 * animation through a listener, and the control's events reach the animator through the hooks,
 * which set flags and start clips.
 */
#include "jumper/model/jumper_model.h"

#include "engine/anim/animator.h"
#include "engine/core/game_object.h"
#include "engine/render/material.h"
#include "engine/render/model_file.h"
#include "engine/render/particle_system.h"
#include "jumper/control/movement_control.h"
#include "jumper/model/animation_control.h"
#include "jumper/model/follow_script.h"
#include "jumper/model/follow_script_skin.h"
#include "jumper/model/player_properties_manager.h"
#include "jumper/model/some_bones_animator.h"
#include "jumper/physics/jump_constants.h"
#include "jumper/physics/jumper_object_names.h"
#include "jumper/states/state_manager.h"

namespace {

// Added to the sync point's local y, so it raises the skin and with it both skis, which are placed
// on the skin's hinges.
constexpr float SkinLift = 0.1f;

void AddFollower(GameObject& object, GameObject& body, bool onlyRotation) {
    auto* follower = object.AddComponent<FollowScript>();
    follower->followThisObject = &body;
    follower->OnlyRotation = onlyRotation;
}

// The snow a fall sprays: white flakes left behind in the world, fed by the fall's speed.
void AddSnowFall(GameObject& root, GameObject& body) {
    GameObject* particles = GameObject::Create(JumperObjectNames::Particles, &root);
    AddFollower(*particles, body, false);
    GameObject* snowObject = GameObject::Create(JumperObjectNames::SnowFall, particles);
    auto* snow = snowObject->AddComponent<ParticleSystem>();
    // Not started here, and with an emission rate of 0 it would spray nothing: both the start and
    // the rate have to come from the fall.
    snow->playOnAwake = false;
    snow->looping = true;
    snow->simulationSpace = ParticleSystemSimulationSpace::WORLD;
    snow->emissionRateOverTime = 0;
    snow->startLifetime = 1;
    snow->startSize = 0.07f;
    snow->startSpeed = 2.5f;
    snow->velocityOverLifetime = {0, -3, 0};
    snow->shapeScale = {0.8f, 0.3f, 0.6f};
    // Each flake lives 1 s, so a steady rate above 400 a second would run into this cap.
    snow->maxParticles = 400;
    snow->material = Material::Create("Unlit/Color");
}

// Needs the skin's AnimationControl and Animator to be there already: their pointers are captured
// as they are now and used at every later event, so the skin must live as long as the body and
// control that call them.
void ConnectToJump(GameObject& skin, GameObject& body, MovementControl* control) {
    auto* animation = skin.GetComponent<AnimationControl>();
    auto* animator = skin.GetComponent<Animator>();
    Ref<GameObject> bones = skin.FindChild("Bones");
    auto* sm = body.GetComponent<StateManager>();
    sm->AddStateListener([animation, bones, sm](State state, bool changed, bool) {
        // Repeated reports of the same state are dropped, since each pass would start the bones'
        // landing ramps over again.
        if (!changed || !sm->inPlayScene) return;
        animation->SetNarty3D(state, false);
        // Looked up at each event, so a model without bones, or bones without this component, just
        // skips the step.
        if (auto* sba = bones ? bones->GetComponent<SomeBonesAnimator>() : nullptr)
            sba->SetState(state, sm->state_time);
    });
    // Without a control the state listener above still works; only the event-driven clips are left
    // out.
    if (!control) return;
    MovementControl::ModelHooks& hooks = control->model;
    hooks.pushOff = [animator] { animator->Play("PushOff"); };
    hooks.preBounce = [animator, bones] {
        animator->Play("Bounce");
        if (auto* sba = bones ? bones->GetComponent<SomeBonesAnimator>() : nullptr) sba->BounceAnimTrigger();
    };
    hooks.bounced = [animation](bool wasGood, float force) { animation->SetBounceMultiplier(wasGood, force); };
    // Clears IsLandingSafe as the landing starts; landSafe raises it again if that event follows.
    hooks.land = [animator] {
        animator->Play("Still", 1);
        animator->Play("Land");
        animator->SetBool("IsLandingSafe", false);
    };
    hooks.landSafe = [animator] {
        animator->SetBool("IsLandingSafe", true);
        animator->CrossFadeInFixedTime("LandSafe", 0.2f, -1, 0.1f);
    };
    // HasLanded is set for every kind of landing, but only the two types below fade to a clip of
    // their own; with another type the animator gets the flag alone.
    hooks.touchdown = [animator](LandingType landing) {
        animator->SetBool("HasLanded", true);
        if (landing == LandingType::TELEMARK) animator->CrossFadeInFixedTime("Telemark", 0.2f, -1, 0.1f);
        if (landing == LandingType::STANDARD) animator->CrossFadeInFixedTime("TwoLegs", 0.2f, -1, 0);
    };
    hooks.fall = [animator, animation] {
        animator->SetBool("HasLanded", true);
        animation->SimulateFall();
    };
    hooks.cannotLand = [animation] { animation->ReverseFallRotation(); };
    // Takes back both landing flags, which the hooks above leave set, so that the next jump does
    // not begin as a landed one.
    hooks.reset = [animator, animation] {
        animation->ResetFunction();
        animation->StopAllParticles();
        animator->SetBool("HasLanded", false);
        animator->SetBool("IsLandingSafe", false);
    };
}

}  // namespace

GameObject* JumperModel::Add(GameObject& root, const std::vector<ColorS>& defaultOutfit) {
    GameObject* body = root.FindChild(JumperObjectNames::Body);
    const std::optional<ModelData> model = ModelFile::Load(ModelResource);
    // Checked before anything is created, so a missing body or model file leaves the root as it
    // was.
    if (!body || !model) return nullptr;

    // The sync point the skin's feet are placed on, below the body along the ski line's normal:
    // a little above the ski's centre, so that the skin lowered on the in-run keeps its skis on
    // the track.
    GameObject* sync = GameObject::Create(JumperObjectNames::OrientationSync, &root);
    // The offset is local to the sync object, which follows the body's rotation, so the point
    // swings round the body as the ski line tilts.
    GameObject::Create("Point", sync)->transform.SetLocalPosition({0, JumpConstants::SkiCenterOffsetY + SkinLift, 0});
    AddFollower(*sync, *body, false);
    GameObject::Create("FollowPoint", &root);

    ModelFile::Instantiate(*model, &root);
    GameObject* skin = root.FindChild(JumperObjectNames::Skin);
    GameObject* holder = root.FindChild(JumperObjectNames::SkiisHolder);
    if (!skin || !holder) return nullptr;
    // Rotation only, because FollowScriptSkin writes the position of each ski itself.
    AddFollower(*holder, *body, true);
    AddSnowFall(root, *body);

    auto* animator = skin->AddComponent<Animator>();
    animator->SetController(AnimatorController::Load(ControllerResource));
    if (GameObject* bones = skin->FindChild("Bones")) bones->AddComponent<SomeBonesAnimator>();
    // The animation writes its pose before the follower places the posed skin.
    skin->AddComponent<AnimationControl>();
    skin->AddComponent<FollowScriptSkin>();
    // The colours must be set before the component's Start, which fills the profile's missing
    // slots from them.
    skin->AddComponent<PlayerPropertiesManager>()->defaultColors = defaultOutfit;

    GameObject* control = root.FindChild(JumperObjectNames::Control);
    ConnectToJump(*skin, *body, control ? control->GetComponent<MovementControl>() : nullptr);
    return skin;
}
