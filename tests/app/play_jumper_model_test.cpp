// The play scene shows the player's jumper as its posed model: through the first start's jump,
// played by touches, the model crouches on the in-run, opens the V in flight with the silhouette
// at full weight, stands in a telemark after the landing, and wears the profile's colours.
#include "app/game_app.h"
#include "engine/anim/animator.h"
#include "engine/core/game_object.h"
#include "engine/core/scene_manager.h"
#include "engine/render/mesh_renderer.h"
#include "foundation/player/profile_loaded.h"
#include "jumper/model/animation_control.h"
#include "jumper/physics/jumper_object_names.h"
#include "jumper/states/state_manager.h"
#include "tests/support/played_game.h"

#include <gtest/gtest.h>

#include <optional>

namespace {

TEST(PlayJumperModel, TheJumperIsPosedThroughThePlayersJump) {
    PlayedGame game(120);
    std::optional<JumpDriver> driver;
    float widestV = 0;
    float flightWeight = 0;
    std::string landedClip;
    LandingType landing = LandingType::NULL_;
    glm::vec4 helmet{0.0f};
    ColorS helmetSlot;
    RunGame(game.options, [&] {
        GameObject* sjrb = GameObject::Find(JumperObjectNames::PlayerBodyPath);
        GameObject* skin = GameObject::Find("Jumper/Skin");
        StateManager* sm = sjrb ? sjrb->GetComponent<StateManager>() : nullptr;
        if (!sm || !skin || SceneManager::GetActiveScene().Name() != "PlayScene") return true;
        auto* animation = skin->GetComponent<AnimationControl>();
        const State state = sm->GetCurrentState();
        if (state == State::STATE_FLYING) {
            widestV = std::max(widestV, animation->skiis3d_rot_value);
            flightWeight = std::max(flightWeight, animation->Pose3DFactorSincePrebounce);
        }
        if (state == State::STATE_LANDED && sm->state_time > 0.5f) {
            landedClip = skin->GetComponent<Animator>()->CurrentStateName(0);
            landing = sm->Landing;
            helmet = skin->FindChild("Bones/Spine/HingeHead/Neck/Head/Shadow2")
                         ->GetComponent<MeshRenderer>()
                         ->GetMaterial()
                         ->color;
            helmetSlot = ProfileLoaded::Get().SC->colors[2];
            return false;
        }
        // A flight long enough for the V to open fully.
        if (!driver)
            driver.emplace(
                PlayedGame::GateToLanding([](const Flight& f) { return f.airTime > 1.5f && f.height < 4.5f; }));
        driver->Step(*sjrb);
        return true;
    });
    EXPECT_FLOAT_EQ(flightWeight, 1);
    EXPECT_GT(widestV, 10);
    ASSERT_EQ(landing, LandingType::TELEMARK);
    EXPECT_EQ(landedClip, "Telemark");
    EXPECT_FLOAT_EQ(helmet.r, helmetSlot.r);
    EXPECT_FLOAT_EQ(helmet.g, helmetSlot.g);
}

}  // namespace
