// Render components without a GPU: what the game reads back from meshes, cameras, trails and
// particles must hold under the null renderer of headless runs.
#include "engine/core/engine.h"
#include "engine/core/game_object.h"
#include "engine/platform/screen.h"
#include "engine/render/camera.h"
#include "engine/render/gradient.h"
#include "engine/render/image.h"
#include "engine/render/material.h"
#include "engine/render/mesh.h"
#include "engine/render/mesh_renderer.h"
#include "engine/render/particle_system.h"
#include "engine/render/renderer.h"
#include "engine/render/texture.h"
#include "engine/render/trail_renderer.h"
#include "tests/support/drawing_renderer.h"

#include <gtest/gtest.h>

namespace {

constexpr float Tolerance = 1e-3f;

// Compares by component, so a failure shows which axis is off.
void ExpectNear(const glm::vec3& a, const glm::vec3& b, float tolerance = Tolerance) {
    EXPECT_NEAR(a.x, b.x, tolerance);
    EXPECT_NEAR(a.y, b.y, tolerance);
    EXPECT_NEAR(a.z, b.z, tolerance);
}

// Gives each test an engine with a portrait screen and a renderer that shows no frames. A derived
// fixture asks for drawn frames by setting framesDrawn in its constructor, which GoogleTest runs
// before SetUp reads the flag.
class HeadlessRender : public ::testing::Test {
protected:
    void SetUp() override {
        Screen::SetSize(1080, 1920);
        // Both branches convert to NullRenderer*, as the drawing renderer is derived from it.
        renderer = framesDrawn ? engine.AddModule<DrawingRenderer>() : engine.AddModule<NullRenderer>();
    }
    Engine engine;
    // Points at the module added to the engine; the test does not delete it.
    NullRenderer* renderer = nullptr;
    bool framesDrawn = false;
};

// Particles move only where frames are drawn.
class DrawnParticles : public HeadlessRender {
protected:
    DrawnParticles() { framesDrawn = true; }
};

TEST(Mesh, ComputesNormalsAndBoundsAndDropsBadTriangles) {
    Mesh mesh;
    mesh.SetVertices({{0, 0, 0}, {0, 1, 0}, {1, 0, 0}, {5, 5, 5}});
    // The second triangle names vertex 9 of a mesh with four, so it is dropped and one triangle
    // remains.
    mesh.SetTriangles({0, 1, 2, 0, 1, 9});
    EXPECT_EQ(mesh.TriangleCount(), 1);
    // Clockwise seen from -z faces -z, towards a camera looking along +z.
    ExpectNear(mesh.Normals()[0], {0, 0, -1});
    ExpectNear(mesh.GetBounds().Min(), {0, 0, 0});
    // The bounds come from the vertices, not the triangles: (5, 5, 5) counts although no triangle
    // uses it.
    ExpectNear(mesh.GetBounds().Max(), {5, 5, 5});
    // The second argument picks the submesh; writing to index 1 makes a second one. Together they
    // hold 3 + 3 = 6 indices, without those of the dropped triangle.
    mesh.SetTriangles({2, 3, 1}, 1);
    EXPECT_EQ(mesh.SubMeshCount(), 2);
    EXPECT_EQ(mesh.AllTriangles().size(), 6u);
}

TEST(Material, ChoosesQueueByShaderAndFallsBackOnUnknownNames) {
    struct Case {
        const char* shader;
        bool transparent;
        ShaderKind kind;
    } cases[] = {
        {"Unlit/Color", false, ShaderKind::UNLIT_COLOR},
        {"Lit/VertexColor", false, ShaderKind::LIT_VERTEX_COLOR},
        {"Unlit/Transparent", true, ShaderKind::UNLIT_TRANSPARENT},
        {"UI/Default", true, ShaderKind::UI_DEFAULT},
        {"UI/Text", true, ShaderKind::UI_TEXT},
        {"Sprites/Default", true, ShaderKind::SPRITES_DEFAULT},
        {"UnlitShadows/UnlitShadowReceive", false, ShaderKind::UNLIT_SHADOW_RECEIVE},
        {"No/Such", false, ShaderKind::UNLIT_COLOR},
    };
    for (const Case& c : cases) {
        Material material(c.shader);
        EXPECT_EQ(material.IsTransparent(), c.transparent) << c.shader;
        // The unknown name in the last case must still give a usable material, the opaque
        // UNLIT_COLOR.
        EXPECT_EQ(material.Kind(), c.kind) << c.shader;
    }
    Material opaque("Unlit/Color");
    // The queue decides transparency, and the shader merely picks the first queue: an opaque
    // shader moved to the transparent queue counts as transparent.
    opaque.SetRenderQueue(RenderQueue::Transparent);
    EXPECT_TRUE(opaque.IsTransparent());
}

TEST(Gradient, InterpolatesBetweenKeysAndHoldsAtTheEnds) {
    Gradient gradient;
    // Colour and alpha have separate keys. At 0.25 the colour is halfway between its keys at 0 and
    // 0.5, while alpha, with keys at 0 and 1, has gone a quarter of the way from 1 to 0, to 0.75.
    gradient.SetKeys({{glm::vec3(1, 0, 0), 0.0f}, {glm::vec3(0, 0, 1), 0.5f}}, {{1.0f, 0.0f}, {0.0f, 1.0f}});
    glm::vec4 quarter = gradient.Evaluate(0.25f);
    EXPECT_NEAR(quarter.r, 0.5f, Tolerance);
    EXPECT_NEAR(quarter.b, 0.5f, Tolerance);
    EXPECT_NEAR(quarter.a, 0.75f, Tolerance);
    // The last colour key is at 0.5, so 0.9 still gives its blue; a time before the first key
    // gives the first colour.
    EXPECT_NEAR(gradient.Evaluate(0.9f).b, 1.0f, Tolerance);
    EXPECT_NEAR(gradient.Evaluate(-1.0f).r, 1.0f, Tolerance);
}

TEST(Png, RoundTripsPixelsBottomRowFirst) {
    // Four RGBA pixels from the bottom left: red, green, then blue and a half-transparent white in
    // the top row. The odd alpha of 128 shows at (1, 1) whether rows or columns were swapped.
    Image image{2, 2, {255, 0, 0, 255, 0, 255, 0, 255, 0, 0, 255, 255, 255, 255, 255, 128}};
    std::optional<Image> back = DecodePng(EncodePng(image));
    ASSERT_TRUE(back);
    EXPECT_EQ(back->rgba, image.rgba);
    auto texture = Texture::FromPng(EncodePng(image));
    ASSERT_TRUE(texture);
    EXPECT_NEAR(texture->GetPixel(1, 1).a, 128 / 255.0f, Tolerance);
    // Bytes that are no PNG give an empty optional, and a name that leads to no image gives a null
    // texture, so callers have to check both.
    EXPECT_FALSE(DecodePng({1, 2, 3}));
    EXPECT_EQ(Texture::FromPng("NoSuchFolder/NoSuchImage"), nullptr);
}

TEST(Texture, SolidAndAlphaTexturesReadBack) {
    auto solid = Texture::Solid({1.0f, 0.5f, 0.0f, 1.0f});
    EXPECT_EQ(solid->Width(), 1);
    // 0.5 * 255 = 127.5 is stored as the byte 128, hence the comparison with 128 / 255 and not
    // 0.5.
    EXPECT_NEAR(solid->GetPixel(0, 0).g, 128 / 255.0f, Tolerance);
    auto alpha = Texture::FromAlpha(2, 1, {0, 255});
    // An alpha texture reads as white with the given alpha, so 255 gives 1 in all four channels.
    EXPECT_EQ(alpha->GetPixel(1, 0), glm::vec4(1.0f));
    // The version has to rise with an edit, so that whoever holds a copy of the pixels can tell
    // that it is out of date.
    uint64_t version = alpha->Version();
    alpha->SetPixel(0, 0, {0, 0, 0, 1});
    EXPECT_GT(alpha->Version(), version);
}

TEST_F(HeadlessRender, CameraProjectsAndUnprojectsScreenPoints) {
    GameObject* object = GameObject::Create("Main Camera");
    object->SetTag("MainCamera");
    object->transform.SetPosition({1.0f, 2.0f, -10.0f});
    Camera* camera = object->AddComponent<Camera>();
    // The camera is found through its object's MainCamera tag.
    EXPECT_EQ(Camera::Main(), camera);

    struct Case {
        bool orthographic;
        glm::vec3 world;
    } cases[] = {{false, {1, 2, 0}}, {false, {3, -4, 25}}, {true, {1, 2, 0}}, {true, {-2, 5, 7}}};
    for (const Case& c : cases) {
        camera->orthographic = c.orthographic;
        glm::vec3 screen = camera->WorldToScreenPoint(c.world);
        // The way back works because the screen point's z keeps the distance ahead; x and y alone
        // would fit a whole line of world points.
        ExpectNear(camera->ScreenToWorldPoint(screen), c.world, 2e-3f);
        Ray ray = camera->ScreenPointToRay(glm::vec2(screen));
        // Measured from the ray's own origin, not from the camera: orthographic rays run parallel
        // and start at different places.
        glm::vec3 toPoint = glm::normalize(c.world - ray.origin);
        ExpectNear(ray.direction, toPoint, 2e-3f);
    }
    // The last case left the camera orthographic.
    camera->orthographic = false;
    // The point straight ahead lands mid-screen, +x to the right, and z is the distance ahead.
    ExpectNear(camera->WorldToScreenPoint({1, 2, 0}), {540, 960, 10});
    EXPECT_GT(camera->WorldToScreenPoint({2, 2, 0}).x, 540);
    EXPECT_GT(camera->WorldToScreenPoint({1, 3, 0}).y, 960);

    // Comes last because a smaller pixel rectangle changes where points land on the screen.
    camera->SetPixelRect({0, 0, 270, 480});
    EXPECT_EQ(camera->PixelRect(), glm::ivec4(0, 0, 270, 480));
}

TEST_F(HeadlessRender, TrailKeepsPointsForItsTimeAndStopsWhenNotEmitting) {
    GameObject* ski = GameObject::Create("Ski");
    TrailRenderer* trail = ski->AddComponent<TrailRenderer>();
    trail->time = 0.5f;
    trail->minVertexDistance = 0.1f;
    // Each step of 1 m is more than minVertexDistance, so every frame adds one point. Ten frames
    // take a sixth of a second, too short for the first point to reach its half second and fade.
    for (int i = 0; i < 10; ++i) {
        ski->transform.SetPosition({i * 1.0f, 0.0f, 0.0f});
        engine.RunFrame();
    }
    EXPECT_EQ(trail->PositionCount(), 10);
    trail->emitting = false;
    ski->transform.SetPosition({50.0f, 0.0f, 0.0f});
    engine.RunFrame();
    EXPECT_EQ(trail->PositionCount(), 10);
    // Points run from oldest to newest, so index 9 is the last one laid; the jump to x = 50 added
    // none.
    EXPECT_EQ(trail->GetPosition(9), glm::vec3(9, 0, 0));
    // Half a second later every point has faded.
    engine.RunFrames(31);
    // 31 frames at 60 a second are 0.517 s, just over the trail's time, and points go on ageing
    // while emitting is off.
    EXPECT_EQ(trail->PositionCount(), 0);
}

TEST_F(DrawnParticles, ParticlesEmitAtTheirRateUpToTheCapAndClearOnStop) {
    GameObject* object = GameObject::Create("Snow");
    ParticleSystem* snow = object->AddComponent<ParticleSystem>();
    snow->emissionRateOverTime = 60.0f;
    // A life of 10 s is longer than the whole test, so no particle dies and the counts follow from
    // emission alone.
    snow->startLifetime = 10.0f;
    snow->maxParticles = 1000;
    snow->velocityOverLifetime = {0.0f, -1.0f, 0.0f};
    // Without extent the particles start at a single point, so their height shows their age: the
    // oldest has fallen 1 m in one second.
    snow->shapeScale = glm::vec3(0.0f);
    engine.RunFrames(61);  // the first frame starts it, then one second
    EXPECT_NEAR(snow->ParticleCount(), 60, 1);
    float lowest = 0;
    for (auto& p : snow->Particles()) lowest = std::min(lowest, p.position.y);
    EXPECT_NEAR(lowest, -1.0f, 0.05f);

    snow->simulationSpeed = 0.5f;
    engine.RunFrames(60);
    // At half speed 60 frames are half a second for the system, which adds 30 to the 60 particles.
    EXPECT_NEAR(snow->ParticleCount(), 90, 1);

    snow->maxParticles = 100;
    engine.RunFrames(120);
    // These 120 frames would add 60 more and reach 150; the cap holds the count at 100.
    EXPECT_EQ(snow->ParticleCount(), 100);

    // Passing true also removes the living particles at once. The frames after it check that
    // emission has ended as well.
    snow->Stop(true);
    EXPECT_EQ(snow->ParticleCount(), 0);
    engine.RunFrames(10);
    EXPECT_EQ(snow->ParticleCount(), 0);
}

TEST_F(DrawnParticles, ParticlesLiveTheirLifetimeAndPrewarmFills) {
    GameObject* object = GameObject::Create("Leaves");
    ParticleSystem* leaves = object->AddComponent<ParticleSystem>();
    // Has to be set before a frame runs, or the system would start by itself and spoil the count.
    leaves->playOnAwake = false;
    leaves->emissionRateOverTime = 100.0f;
    leaves->startLifetime = 2.0f;
    leaves->duration = 2.0f;
    // Simulate moves the system ahead within the call, without frames and without starting it: 100
    // a second for 2 s gives 200.
    leaves->Simulate(leaves->duration);
    // Two seconds of emission with a two-second life: the oldest are just dying.
    EXPECT_NEAR(leaves->ParticleCount(), 200, 4);
    EXPECT_FALSE(leaves->IsPlaying());
    engine.RunFrames(10);
    // A system that is not playing emits nothing, but its particles still age. Ten frames are a
    // sixth of a second, in which 1000 / 60 = 16 reach their end, leaving about 184.
    EXPECT_NEAR(leaves->ParticleCount(), 200 - 10 * 100 / 60, 4);
    engine.RunFrames(120);
    // Another two seconds take even the youngest past its lifetime.
    EXPECT_EQ(leaves->ParticleCount(), 0);
}

TEST_F(DrawnParticles, LocalParticlesTravelWithTheirObjectAndWorldOnesStay) {
    GameObject* holder = GameObject::Create("CameraHolder");
    ParticleSystem* local = holder->AddComponent<ParticleSystem>();
    GameObject* other = GameObject::Create("Sprayer");
    ParticleSystem* world = other->AddComponent<ParticleSystem>();
    // The other system keeps the default space, in which positions are relative to the object.
    world->simulationSpace = ParticleSystemSimulationSpace::WORLD;
    for (ParticleSystem* system : {local, world}) {
        system->shapeScale = glm::vec3(0.0f);
        system->emissionRateOverTime = 60.0f;
    }
    // More than one frame is needed, as the first just starts the systems.
    engine.RunFrames(3);
    ASSERT_GT(local->ParticleCount(), 0);
    ASSERT_GT(world->ParticleCount(), 0);
    holder->transform.SetPosition({100.0f, 0.0f, 0.0f});
    other->transform.SetPosition({100.0f, 0.0f, 0.0f});
    // No frame runs after the move, so the difference comes from WorldPosition alone: it applies
    // the object's transform to a local particle and leaves a world one where it was emitted.
    ExpectNear(local->WorldPosition(local->Particles()[0]), {100, 0, 0});
    ExpectNear(world->WorldPosition(world->Particles()[0]), {0, 0, 0});
}

// Headless, the clock of a playing system stands still: nothing is emitted, not even ahead.
TEST_F(HeadlessRender, ParticlesThatNoFrameShowsAreNeitherEmittedNorMoved) {
    GameObject* object = GameObject::Create("Snow");
    ParticleSystem* snow = object->AddComponent<ParticleSystem>();
    snow->emissionRateOverTime = 60.0f;
    // Prewarming would normally fill the system when it starts, so it is a second way in which
    // particles could appear here.
    snow->prewarm = true;
    engine.RunFrames(61);
    // The system still reports that it is playing, so code that asks gets the same answer with or
    // without drawn frames.
    EXPECT_TRUE(snow->IsPlaying());
    // An explicit Simulate creates nothing either under this renderer.
    snow->Simulate(2.0f);
    EXPECT_EQ(snow->ParticleCount(), 0);
    snow->Stop();
    EXPECT_FALSE(snow->IsPlaying());
}

// Disabling most of them at once (a scene's teardown) and enabling some again keeps the order
// they were enabled in, which decides the drawing order of equal items.
TEST_F(HeadlessRender, EnabledRenderersAreListedInTheOrderTheyWereEnabled) {
    std::vector<MeshRenderer*> renderers;
    for (int i = 0; i < 6; ++i) renderers.push_back(GameObject::Create("Part")->AddComponent<MeshRenderer>());
    const auto listed = [] { return std::vector<MeshRenderer*>(MeshRenderer::All()); };
    ASSERT_EQ(listed(), renderers);
    renderers[1]->SetEnabled(false);
    // Deactivating the object takes its renderer off the list just as disabling the component
    // does.
    renderers[4]->GetGameObject().SetActive(false);
    EXPECT_EQ(listed(), (std::vector{renderers[0], renderers[2], renderers[3], renderers[5]}));
    // Empties the list, so the order checked next comes entirely from the two calls that follow.
    for (int i : {0, 2, 3, 5}) renderers[i]->SetEnabled(false);
    renderers[1]->SetEnabled(true);
    renderers[3]->SetEnabled(true);
    EXPECT_EQ(listed(), (std::vector{renderers[1], renderers[3]}));
    renderers[1]->SetEnabled(false);
    renderers[4]->GetGameObject().SetActive(true);
    // Renderer 4 comes back through its object and joins at the end, after 3, which stayed
    // enabled.
    EXPECT_EQ(listed(), (std::vector{renderers[3], renderers[4]}));
}

TEST_F(HeadlessRender, NullRendererAcceptsOverlaysAndHasNoPixels) {
    DrawList2D list;
    list.AddQuad({0, 0}, {10, 10}, {0, 0}, {1, 1}, glm::vec4(1.0f));
    renderer->SubmitOverlay(list, 0);
    engine.RunFrame();
    EXPECT_EQ(Renderer::Current(), renderer);
    // With nothing drawn there is no picture to return: the pixels are an empty image, and a
    // screenshot reports failure.
    EXPECT_TRUE(renderer->ReadPixels().Empty());
    EXPECT_FALSE(renderer->Screenshot(std::filesystem::temp_directory_path() / "skijump_null_shot.png"));
}

TEST(DrawList2D, BatchesByTextureAndClipAndNestsClips) {
    DrawList2D list;
    auto texture = Texture::Solid(glm::vec4(1.0f));
    list.AddQuad({0, 0}, {1, 1}, {0, 0}, {1, 1}, glm::vec4(1.0f));
    // Same texture and clip as the quad before, so both share one command of 2 * 6 = 12 indices.
    // The textured quad after it starts the second command.
    list.AddQuad({1, 1}, {2, 2}, {0, 0}, {1, 1}, glm::vec4(1.0f));
    list.AddQuad({0, 0}, {1, 1}, {0, 0}, {1, 1}, glm::vec4(1.0f), texture.get());
    list.PushClipRect({0, 0, 100, 100});
    // Rectangles are x, y, width, height, and a nested clip is cut to the one around it: 50 to 150
    // within 0 to 100 leaves 50 to 100, or (50, 50, 50, 50).
    list.PushClipRect({50, 50, 100, 100});
    // Index 7 is beyond the three vertices, so the second triangle is dropped and 3 indices
    // remain. The texture is that of the quad before, but the new clip forces a command of its
    // own.
    list.AddTriangles({{}, {}, {}}, {0, 1, 2, 0, 1, 7}, texture.get());
    ASSERT_EQ(list.Commands().size(), 3u);
    EXPECT_EQ(list.Commands()[0].indexCount, 12u);
    EXPECT_EQ(list.Commands()[2].clipRect, glm::vec4(50, 50, 50, 50));
    EXPECT_EQ(list.Commands()[2].indexCount, 3u);
}

}  // namespace
