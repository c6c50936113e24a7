/*
 * Sets up a small scene of its own, a posed jumper and a camera, and returns the picture that
 * camera draws. The stage is first tied to the screen's lifetime, then filled with the jumper,
 * then given its camera, and last moved as a whole to the preview's layer. If the jumper's model
 * cannot be added, building stops there and the caller gets null.
 */
#include "profile/preview/profile_preview.h"

#include "competition/control/opponents_data.h"
#include "engine/anim/animator.h"
#include "engine/core/game_object.h"
#include "engine/render/camera.h"
#include "engine/render/render_texture.h"
#include "foundation/helpers/colors_library.h"
#include "jumper/model/animation_control.h"
#include "jumper/model/jumper_model.h"
#include "jumper/model/player_properties_manager.h"
#include "jumper/physics/jumper_object_names.h"
#include "jumper/states/state_manager.h"
#include "presentation/cameras/switch_render_camera.h"
#include "presentation/themes/theme_controller.h"

namespace {

// Far below every venue and screen, so that no other camera frames it.
constexpr glm::vec3 StagePosition{0, -5000, 0};
constexpr glm::vec3 CameraPosition{0, 2.2f, -6};

// Destroys the stage with the screen that shows it.
class PreviewStageOwner : public Component {
public:
    // A Ref, so a stage that was destroyed earlier is simply skipped when the screen goes.
    Ref<GameObject> stage;
    void OnDestroy() override {
        if (GameObject* s = stage.Get()) Destroy(s);
    }
};

// Reaches only the children that exist at the time of the call, so it has to run after everything
// has been added.
void OnLayer(GameObject& object) {
    object.SetLayer(ProfilePreview::Layer);
    for (Transform* child : object.transform.Children()) OnLayer(child->Owner());
}

// The body's state is set to flying, outside the play scene, before the model is added. The root
// returned is the parent that holds both body and model.
GameObject* Jumper(GameObject& stage) {
    GameObject* root = GameObject::Create(ProfilePreview::JumperName, &stage);
    GameObject* body = GameObject::Create(JumperObjectNames::Body, root);
    auto* states = body->AddComponent<StateManager>();
    states->inPlayScene = false;
    states->CurrentState = State::STATE_FLYING;
    GameObject* skin = JumperModel::Add(*root, OpponentsData::GetColorSet());
    if (!skin) return nullptr;
    if (auto* animation = skin->GetComponent<AnimationControl>()) animation->RefreshProfileView(true);
    if (auto* animator = skin->GetComponent<Animator>()) animator->Play("Bounce", -1, 1.0f);
    return root;
}

}  // namespace

std::shared_ptr<RenderTexture> ProfilePreview::Build(GameObject& screen) {
    GameObject* stage = GameObject::Create(StageName);
    stage->transform.SetPosition(StagePosition);
    // Tied to the screen before the jumper is built, so that the early return below still leaves a
    // stage that goes with the screen.
    screen.AddComponent<PreviewStageOwner>()->stage = stage;
    if (!Jumper(*stage)) return nullptr;

    GameObject* holder = GameObject::Create("CameraHolder", stage);
    holder->transform.SetLocalPosition(CameraPosition - glm::vec3(0, 200, 0));
    GameObject* cameraObject = GameObject::Create("RenderCamera", holder);
    auto picture = RenderTexture::Create(PictureWidth, PictureHeight);
    auto* camera = cameraObject->AddComponent<Camera>();
    camera->targetTexture = picture;
    // A mask with the one bit of the preview's layer set, so the camera draws nothing from other
    // layers.
    camera->cullingMask = 1 << Layer;
    camera->backgroundColor = ColorsLibrary::FromPacked(ThemeController::GetBackgroundColor());
    cameraObject->AddComponent<SwitchRenderCamera>();
    // Last, so that the model's whole tree, the holder and the camera object are all included.
    OnLayer(*stage);
    return picture;
}
