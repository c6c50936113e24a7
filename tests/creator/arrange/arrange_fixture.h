// A small creator scene for the arrange tools: an open venue with its 99 free-object slots, the
// terrain generator's free objects built from them by the real generator (with their colliders,
// as on the arrange screen), "Main Camera", "ManagerHelper" with the arrange tools and
// "HillCreator" with the registry and a canvas manager that records what the gizmo asks of it.
#pragma once

#include "creator/arrange/arrange_object_arrows_manager.h"
#include "creator/arrange/hc_arrange_manager.h"
#include "creator/manager/creator_companions.h"
#include "creator/manager/creator_view_state.h"
#include "creator/registry/hill_creator_variables_storage.h"
#include "engine/core/game_object.h"
#include "engine/core/scene_manager.h"
#include "engine/render/camera.h"
#include "foundation/settings/global_variables.h"
#include "hill/venue/hill_opened.h"
#include "terrain/forest/free_objects_generator.h"
#include "terrain/forest/properities_free_object.h"
#include "terrain/objects/terrain_objects_helper.h"
#include "tests/ui/ui_fixture.h"

#include <functional>
#include <string>
#include <vector>

class RecordingCanvases : public CreatorCanvases {
public:
    struct Picker {
        Ref<GameObject> button;
        PropertyKey key;
        glm::vec3 position;
        bool clearParams;
        std::vector<std::function<void()>> runOnEnd;
    };
    struct Params {
        Ref<GameObject> button;
        PropertyKey key;
        std::function<void()> runOnStart;
    };
    std::vector<Picker> pickers;
    std::vector<Params> params;

    void CallItAwake() override {}
    void SwitchHillCreatorViewAll(bool) override {}
    void SwitchHillCreatorView(HCView) override {}
    void RefreshItemPickers() override {}
    void RefreshElementColor(std::string_view, int) override {}
    void Block(const PropertyKey&, float) override {}
    void AmITouchingAButton(bool) override {}
    void StopScroll() override {}
    void StartScroll() override {}
    void OpenItemPickerPass(Transform& button, const PropertyKey& key, glm::vec3 position, bool clearParams,
                            std::vector<std::function<void()>> runOnEnd) override {
        pickers.push_back({&button.Owner(), key, position, clearParams, std::move(runOnEnd)});
    }
    void OpenItemParametersPass(Transform& button, const PropertyKey& key, std::function<void()> runOnStart) override {
        params.push_back({&button.Owner(), key, std::move(runOnStart)});
    }
};

class ArrangeTest : public UiTest {
protected:
    static constexpr const char* Tree = "BrokenVector/LowPolyTreePack/Prefabs/";

    void SetUp() override {
        UiTest::SetUp();
        BeforeScene();
        TerrainObjectsHelper::EnsureLoaded();
        // The player's graphics setting for free objects: 1000, every slot is built.
        GlobalVariables::SetSettings(SettingsType::FREEOBJECTS_COUNT_MAX, 7);
        CreatorViewState::cur_view = HCView::TERRAIN_ARRANGE;
        HillOpened::current_complex.emplace();
        Terrain().Init(true);
        camera = GameObject::Find("Main Camera");
        if (!camera) camera = GameObject::Create("Main Camera");
        camera->SetTag("MainCamera");
        if (!camera->GetComponent<Camera>()) camera->AddComponent<Camera>();
        camera->transform.SetPosition({0, 50, -100});
        GameObject* creator = GameObject::Create("HillCreator");
        creator->AddComponent<HillCreatorVariablesStorage>();
        canvases = creator->AddComponent<RecordingCanvases>();
        BuildArrangeTools(SceneManager::GetActiveScene());
        GameObject* helper = GameObject::Find(CreatorHelperObjectName);
        tools = helper->GetComponent<HCArrangeManager>();
        generator = GameObject::Create(HCArrangeManager::TerrainGeneratorName);
        chunk = GameObject::Create("TerrainChunk", generator);
        free = generator->AddComponent<FreeObjectsGenerator>();
    }

    // A fixture that renders opens its screen here, before the scene is made.
    virtual void BeforeScene() {}

    static TerrainProperties& Terrain() { return HillOpened::current_complex->terrain; }
    // Fills slot `aid` with the first object of the tree folder at `position`.
    void Fill(int aid, glm::vec3 position, glm::vec3 scale = glm::vec3(1)) {
        const std::string name = TerrainObjectsHelper::obj->at(Tree).begin()->first;
        (*Terrain().objects_prefabs)[static_cast<size_t>(aid)] = {Tree, name};
        PrefabParameters& p = (*Terrain().objects_prefabs_params)[static_cast<size_t>(aid)];
        p.position = Vector3S(position);
        p.scale = Vector3S(scale);
    }
    // Builds the free objects from the slots, as a rebuild does.
    GameObject* Rebuild() {
        if (GameObject* old = chunk->FindChild("FreeObjects")) {
            old->SetParent(nullptr, false);
            Destroy(old);
        }
        free->Clear();
        GameObject* objects = free->Generate(FloatMap::Square(2));
        objects->SetParent(chunk, false);
        return objects;
    }
    // The object of the only filled slot.
    static GameObject* Only(GameObject* objects) {
        Transform* first = objects->transform.GetChild(0);
        EXPECT_NE(first, nullptr);
        return first ? &first->Owner() : nullptr;
    }
    ArrangeObjectArrowsManager& Gizmo() {
        tools->ArrowsCheckInstantiate();
        return *tools->arrows.Get();
    }

    GameObject* camera = nullptr;
    GameObject* generator = nullptr;
    GameObject* chunk = nullptr;
    FreeObjectsGenerator* free = nullptr;
    HCArrangeManager* tools = nullptr;
    RecordingCanvases* canvases = nullptr;
};
