// A hill object built as the venue builder builds one ("Hill" / "Holder" / the construction), in
// a headless engine with a temporary settings store, for the scene-side hill builder tests.
#pragma once

#include "engine/core/game_object.h"
#include "engine/physics2d/edge_collider2d.h"
#include "foundation/games/game_model.h"
#include "foundation/settings/global_variables.h"
#include "hill/build/create_collider.h"
#include "hill/records/hill_complex_data.h"
#include "tests/support/drawing_renderer.h"
#include "tests/support/store_fixture.h"

#include <string>

struct BuiltHill {
    GameObject* hill = nullptr;
    CreateCollider* cc = nullptr;

    static BuiltHill Make(const HillData& data, const ComplexSpecialProperties& special, bool toPlay,
                          HillModel model = HillModel::FULL_3D) {
        BuiltHill b;
        b.hill = GameObject::Create("Hill");
        GameObject* construction = CreateCollider::CreateConstruction(GameObject::Create("Holder", b.hill));
        b.cc = construction->GetComponent<CreateCollider>();
        b.cc->Create(data, special, toPlay, model);
        return b;
    }
    GameObject* Find(const std::string& path) const { return hill->FindChild("Holder/Construction/" + path); }
    const EdgeCollider2D* Edge(const std::string& path) const {
        GameObject* o = Find(path);
        return o ? o->GetComponent<EdgeCollider2D>() : nullptr;
    }
};

class CreateColliderTest : public EngineStoreTest {
protected:
    CreateColliderTest() { engineOptions.frameTime = 0.02f; }
    void SetUp() override {
        EngineStoreTest::SetUp();
        // The hill's meshes are built only where frames are drawn.
        if (framesDrawn) engine->AddModule<DrawingRenderer>();
        SetRenderMode(Settings::RenderMode::RENDER_3D_FULL);
        GlobalVariables::SetSettings(SettingsType::MODELS_QUALITY, 5);
    }
    static void SetRenderMode(Settings::RenderMode mode) {
        GlobalVariables::SetSettings(SettingsType::RENDER_MODE, static_cast<int>(mode));
    }
    bool framesDrawn = true;
};
