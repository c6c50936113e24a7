// The posed jumper drawn by the real renderer, offscreen, at the moments of a scripted jump: the
// in-run crouch, the take-off, the V-style flight (from the side and from behind), the telemark
// and a fall, written to <test binary folder>/jumper_model_renders/ for a person to look at. The
// test checks that the jumper fills a fair part of each picture.
#include "engine/core/game_object.h"
#include "engine/platform/window.h"
#include "engine/render/camera.h"
#include "engine/render/gl_renderer.h"
#include "engine/render/image.h"
#include "engine/render/light.h"
#include "engine/render/mesh_renderer.h"
#include "engine/render/render_settings.h"
#include "tests/jumper/model/model_jump.h"

#include <gtest/gtest.h>

#include <glm/gtc/quaternion.hpp>

#include <cstdlib>
#include <filesystem>
#include <string>

namespace {

constexpr int Width = 640;
constexpr int Height = 640;
const glm::vec4 Sky{0.55f, 0.75f, 0.95f, 1};

std::filesystem::path OutputFolder() {
    return std::filesystem::read_symlink("/proc/self/exe").parent_path() / "jumper_model_renders";
}

// The hill's profile as a strip of snow (and the in-run as grey track), 6 m wide.
void AddGround(const std::vector<glm::vec2>& line, glm::vec4 colour, const char* name) {
    std::vector<glm::vec3> vertices;
    std::vector<int> triangles;
    for (size_t i = 0; i < line.size(); ++i) {
        vertices.emplace_back(line[i].x, line[i].y, -3);
        vertices.emplace_back(line[i].x, line[i].y, 3);
        if (i == 0) continue;
        const int a = static_cast<int>(2 * i - 2);
        triangles.insert(triangles.end(), {a, a + 1, a + 2, a + 1, a + 3, a + 2});
    }
    auto mesh = Mesh::Create();
    mesh->SetVertices(vertices);
    mesh->SetTriangles(triangles);
    mesh->RecalculateBounds();
    auto* renderer = GameObject::Create(name)->AddComponent<MeshRenderer>();
    renderer->SetMesh(mesh);
    renderer->SetMaterial(Material::Create("Lit/VertexColor", colour));
}

struct Renders {
    Renders()
        : window(nullptr), jump(true, [this](Engine& engine) {
              setenv("SDL_VIDEODRIVER", "offscreen", 0);
              window = engine.AddModule<Window>(WindowOptions{"jumper", Width, Height, false, true});
              renderer = engine.AddModule<GlRenderer>(*window);
          }) {
        AddGround(jump.hill.inrun, {0.72f, 0.74f, 0.78f, 1}, "Inrun");
        AddGround(jump.hill.slope, {0.95f, 0.97f, 1.0f, 1}, "Slope");
        GameObject* cameraObject = GameObject::Create("Main Camera");
        cameraObject->SetTag("MainCamera");
        camera = cameraObject->AddComponent<Camera>();
        camera->fieldOfView = 35;
        camera->nearClipPlane = 0.1f;
        camera->backgroundColor = Sky;
        RenderSettings::ambientLight = {0.5f, 0.5f, 0.55f, 1};
        GameObject* sun = GameObject::Create("Sun");
        sun->transform.SetEulerAngles({50, 30, 0});
        sun->AddComponent<Light>()->intensity = 0.75f;
    }

    // Points the camera from `offset` (m, from the jumper's hips) at the hips and saves a picture.
    void Shoot(const std::string& name, glm::vec3 offset) {
        const glm::vec3 hips = jump.skin->FindChild("Bones")->transform.Position();
        camera->GetTransform().SetPosition(hips + offset);
        camera->GetTransform().SetRotation(glm::quatLookAtLH(glm::normalize(-offset), glm::vec3(0, 1, 0)));
        jump.player->engine.RunFrame();
        const std::filesystem::path file = OutputFolder() / ("jumper_" + name + ".png");
        ASSERT_TRUE(renderer->Screenshot(file)) << name;
        const Image picture = renderer->ReadPixels();
        int jumper = 0;
        for (int y = 0; y < Height; y += 4)
            for (int x = 0; x < Width; x += 4) {
                const glm::u8vec4 p = picture.Pixel(x, y);
                // Neither sky nor the white and grey of the snow: the suit, helmet and skis.
                const int spread = std::max({p.r, p.g, p.b}) - std::min({p.r, p.g, p.b});
                if (spread > 60 && std::abs(p.b - int(Sky.b * 255)) + std::abs(p.r - int(Sky.r * 255)) > 40) ++jumper;
            }
        EXPECT_GT(jumper, (Width / 4) * (Height / 4) / 50) << name;
        shots.push_back(name);
    }

    Window* window = nullptr;
    GlRenderer* renderer = nullptr;
    Camera* camera = nullptr;
    ModelJump jump;
    std::vector<std::string> shots;
};

// The right side of the athlete faces -z; the camera stands beside and a little ahead.
const glm::vec3 Side{0.6f, 0.5f, -4.5f};

TEST(JumperModelRender, TheJumperFromTheInRunToTheTelemark) {
    std::filesystem::create_directories(OutputFolder());
    Renders r;
    ASSERT_TRUE(r.renderer && r.renderer->Ready());
    int bounceFrames = -1;
    r.jump.Play(r.jump.Script(), [&] {
        const State s = r.jump.CurrentState();
        const float t = r.jump.player->states->state_time;
        if (s == State::STATE_SLIDE && t > 2.5f && r.shots.empty()) r.Shoot("inrun", Side);
        if (bounceFrames >= 0 || s == State::STATE_BOUNCE)
            if (++bounceFrames == 6) r.Shoot("takeoff", Side);
        if (s == State::STATE_FLYING && t > 1.2f && r.shots.size() == 2) {
            r.Shoot("flight", Side);
            r.Shoot("flight_behind", {-4.5f, 1.6f, 0.4f});
        }
        if (s == State::STATE_LANDED && t > 0.6f && r.shots.size() == 4) r.Shoot("telemark", Side);
        return r.shots.size() == 5;
    });
    EXPECT_EQ(r.shots.size(), 5u);
}

TEST(JumperModelRender, AFallTumblesIntoTheSnow) {
    std::filesystem::create_directories(OutputFolder());
    Renders r;
    ASSERT_TRUE(r.renderer && r.renderer->Ready());
    r.jump.Play(r.jump.Script(0), [&] {
        const float t = r.jump.player->states->state_time;
        if (r.jump.animation->falling && t > 0.4f && r.shots.empty()) r.Shoot("fall", {0.5f, 1.0f, -5.0f});
        if (r.jump.animation->falling && t > 3.0f && r.shots.size() == 1) r.Shoot("fall_end", {0.5f, 1.5f, -5.0f});
        return r.shots.size() == 2;
    });
    EXPECT_EQ(r.shots.size(), 2u);
}

}  // namespace
