// A real GLES renderer on SDL's offscreen driver, with helpers to build small scenes and read
// back what they drew.
#pragma once

#include "engine/core/engine.h"
#include "engine/core/game_object.h"
#include "engine/platform/screen.h"
#include "engine/platform/window.h"
#include "engine/render/camera.h"
#include "engine/render/gl_renderer.h"
#include "engine/render/mesh_renderer.h"
#include "engine/render/render_settings.h"

#include <gtest/gtest.h>

#include <cstdlib>
#include <memory>

// SetUp builds a fresh engine, window and renderer for each test, and RenderSettings is reset on
// both sides so that one test's settings do not reach the next.
class GlRenderTest : public ::testing::Test {
protected:
    // The two sizes differ on purpose of the checks in SetUp: a screen with its sides swapped
    // would fail them.
    static constexpr int Width = 96;
    static constexpr int Height = 128;

    void SetUp() override {
        // The last argument, 0, leaves a driver already named in the environment in place. SDL
        // reads the variable when its video starts, so it is set before the window is added.
        setenv("SDL_VIDEODRIVER", "offscreen", 0);
        RenderSettings::Reset();
        engine = std::make_unique<Engine>();
        window = engine->AddModule<Window>(WindowOptions{"test", Width, Height, false, true});
        // A failed ASSERT here skips the test body but not TearDown, so TearDown must cope with a
        // half-built fixture.
        ASSERT_TRUE(window->IsOpen());
        renderer = engine->AddModule<GlRenderer>(*window);
        ASSERT_TRUE(renderer->Ready());
        ASSERT_EQ(Screen::Width(), Width);
        ASSERT_EQ(Screen::Height(), Height);
    }
    void TearDown() override {
        engine.reset();
        RenderSettings::Reset();
    }

    // A camera at (0, 0, -10) looking along +z, cleared to black.
    Camera* MakeCamera(const char* name = "Main Camera") {
        GameObject* object = GameObject::Create(name);
        object->SetTag("MainCamera");
        object->transform.SetPosition({0.0f, 0.0f, -10.0f});
        Camera* camera = object->AddComponent<Camera>();
        camera->backgroundColor = {0.0f, 0.0f, 0.0f, 1.0f};
        return camera;
    }

    // A square of side `size` in the z = 0 plane of its object, facing -z (towards the camera).
    static std::shared_ptr<Mesh> Quad(float size = 2.0f) {
        auto mesh = Mesh::Create();
        float h = size * 0.5f;
        mesh->SetVertices({{-h, -h, 0}, {h, -h, 0}, {h, h, 0}, {-h, h, 0}});
        mesh->SetUVs({{0, 0}, {1, 0}, {1, 1}, {0, 1}});
        // Both triangles wind so that their normals point to -z. With size 2, corners 0, 3, 2 give
        // (0,2,0) x (2,2,0) = (0,0,-4).
        mesh->SetTriangles({0, 3, 2, 0, 2, 1});
        return mesh;
    }

    MeshRenderer* AddQuad(const glm::vec3& position, std::shared_ptr<Material> material, float size = 2.0f,
                          int layer = 0) {
        GameObject* object = GameObject::Create("Quad");
        object->SetLayer(layer);
        object->transform.SetPosition(position);
        auto* r = object->AddComponent<MeshRenderer>();
        r->SetMesh(Quad(size));
        r->SetMaterial(std::move(material));
        return r;
    }

    glm::u8vec4 PixelAt(int x, int y) { return renderer->ReadPixels(x, y, 1, 1).Pixel(0, 0); }

    std::unique_ptr<Engine> engine;
    Window* window = nullptr;
    GlRenderer* renderer = nullptr;
};
