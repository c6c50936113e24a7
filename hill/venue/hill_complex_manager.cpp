/*
 * Builds the open venue in phases and keeps its scene objects in static references that later
 * rebuilds share. Awake makes the two holders and runs a full build; later calls come through
 * RefreshHill or InitializeComplex, whose starting phase decides how much is cleared and built
 * again. InitializeHills opens the venue, instantiates a window of hills, places each one and then
 * aligns both holders to the played hill. AlignTransformTo2DWorld reuses the angle saved there for
 * the terrain. HillOpened carries the venue and the built components between these steps.
 */
#include "hill/venue/hill_complex_manager.h"

#include "engine/core/game_object.h"
#include "engine/core/log.h"
#include "engine/core/number_text.h"
#include "engine/core/templates.h"
#include "engine/render/light.h"
#include "engine/render/mesh_renderer.h"
#include "engine/render/render_settings.h"
#include "engine/render/renderer.h"
#include "foundation/games/game_loop.h"
#include "foundation/helpers/colors_library.h"
#include "foundation/helpers/random_mine.h"
#include "foundation/helpers/seeded_source.h"
#include "foundation/scenes/dialogs.h"
#include "foundation/scenes/manage_level.h"
#include "foundation/scenes/object_resource.h"
#include "foundation/settings/global_variables.h"
#include "foundation/settings/settings.h"
#include "hill/build/create_collider.h"
#include "hill/build/hill_properties.h"
#include "hill/build/mesh_lightning_helper.h"
#include "hill/file/hills_data.h"
#include "hill/geometry/linear_function_calculator.h"
#include "hill/store/hill_loader_xml.h"
#include "hill/venue/current_game.h"
#include "hill/venue/hill_opened.h"
#include "hill/venue/play_plane_alignment.h"
#include "hill/venue/venue_hooks.h"

#include <algorithm>
#include <random>

namespace {

// The sun object, and the template it is made from where one exists.
constexpr const char* SunName = "SunLight";

bool InCreatorMode() {
    const ::GameModel* game = CurrentGame::Get();
    return game && game->gameType == GameMode::CREATOR_MODE;
}

std::string Text(glm::vec3 v) {
    return '(' + FormatFixed(v.x, 2) + ", " + FormatFixed(v.y, 2) + ", " + FormatFixed(v.z, 2) + ')';
}

std::string Text(glm::vec4 c) {
    return "RGBA(" + FormatFixed(c.r, 3) + ", " + FormatFixed(c.g, 3) + ", " + FormatFixed(c.b, 3) + ", " +
           FormatFixed(c.a, 3) + ")";
}

// Blends all four channels, alpha included: 0.5 towards 0.95 with t 0.5 gives 0.725. It does not
// limit t, so callers pass a value from 0 to 1.
glm::vec4 Towards(glm::vec4 from, glm::vec4 to, float t) { return from + (to - from) * t; }

// Removes a holder's children from the scene at once, so a rebuild in the same frame never finds
// the old ones; the objects themselves go at the end of the frame.
void ClearChildren(GameObject* holder) {
    if (!holder) return;
    // The children are gathered first because SetParent below takes them out of the list that
    // Children walks.
    std::vector<GameObject*> children;
    for (Transform* child : holder->transform.Children()) children.push_back(&child->Owner());
    for (GameObject* child : children) {
        child->SetActive(false);
        child->SetParent(nullptr, false);
        Destroy(child);
    }
}

// The reference is emptied at once, though the object itself goes later, so the tests for an empty
// reference in InitializeComplex create a new object in the same build.
void DestroyRef(Ref<GameObject>& object) {
    if (GameObject* o = object.Get()) {
        o->SetActive(false);
        Destroy(o);
    }
    object = nullptr;
}

}  // namespace

void HillComplexManager::RegisterTemplates() {
    Templates::Register(ObjectResource::GetPrefabPath(ObjectToLoad::HILL),
                        [](GameObject* parent) { return HillProperties::CreateHillObject(parent); });
}

void HillComplexManager::Awake() {
    // Both holders must exist before the build below, which parents the hills to HillComplex and
    // aligns both.
    HillComplex = GameObject::Create("HillComplex");
    GameObject* models = GameObject::Create("HillComplexModels3D");
    models->SetTag("HillModel_3D");
    HillComplexModels = models;
    InitializeComplex(true, false, InitializationPhase::CLEAN);
}

void HillComplexManager::Start() {
    // A scene without the loop object or its component is accepted, and then nobody is notified.
    if (GameObject* helper = GameObject::Find(GameLoop::ObjectName, true)) {
        if (auto* loop = helper->GetComponent<GameLoop>()) loop->NewHillLoaded();
    }
}

const HillData* HillComplexManager::RefreshHill(bool first_start, bool only_current_hill,
                                                InitializationPhase starting_phase) {
    InitializeComplex(first_start, only_current_hill, starting_phase);
    return HillOpened::current_hill();
}

// The order of steps matters. Terrain needs the played hill and the angle saved by
// InitializeHills, SetEnvironment reads terrainShown to choose its colours, and the player is
// created from the played hill's component. The creator hook runs last, when all of these are in
// place.
void HillComplexManager::InitializeComplex(bool first_start, bool only_current_hill,
                                           InitializationPhase starting_phase) {
    Log::Info(std::string("InitializeComplex: first_start? : ") + (first_start ? "True" : "False") +
              " only_current_hill: " + (only_current_hill ? "True" : "False") +
              " starting_phase: " + InitializationPhaseName(starting_phase));
    // Clearing comes before the game check, so a clean build without an active game still empties
    // the scene.
    if (starting_phase == InitializationPhase::CLEAN) ClearComplex();
    const ::GameModel* game = CurrentGame::Get();
    if (!game || game->gameType == GameMode::NONE) {
        Log::Info("NO ACTIVE GAMEMODE");
        return;
    }
    CurrentGame::Print("InitializeComplex");
    // The comparison rests on the order of the phase values: a phase after INITIALIZE_HILLS keeps
    // the built hills and goes straight on to the terrain.
    if (starting_phase <= InitializationPhase::INITIALIZE_HILLS) InitializeHills(first_start);
    if (!HillOpened::current_complex) return;
    HillComplexData& venue = *HillOpened::current_complex;

    // In the creator the hook alone decides about terrain, and the terrain setting is not
    // consulted.
    const bool terrainShownHere =
        InCreatorMode() ? VenueHooks::Current().creatorBuildsTerrain()
                        : GlobalVariables::IsPlayScene() && GlobalVariables::GetSettings(SettingsType::TERRAIN_3D) == 1;
    const bool terrainWanted = HillOpened::current_hill() && venue.terrain.enabled == 1 && terrainShownHere;
    if (terrainWanted) {
        // A terrain object left from an earlier build is used again; the hook gets the starting
        // phase with it.
        if (!terrainObject) terrainObject = ObjectResource::Instantiate(ObjectToLoad::TERRAIN_GENERATOR);
        if (GameObject* terrain = terrainObject.Get()) {
            VenueHooks::Current().buildTerrain(*terrain, starting_phase);
            AlignTransformTo2DWorld(terrain, {0, -0.001f, 0});
            terrainShown = true;
        }
    }

    if (!venue.hills.empty()) {
        // InitializeHills leaves the colliders of each built hill off, so the played hill alone
        // gets them back here.
        if (HillProperties* played = PlayedHill()) played->SwitchAllColliders(true);
    }
    // Shadows show only in a drawn frame; headless, the search through every renderer is spared.
    if (Renderer::FramesDrawn() && GlobalVariables::GetSettings(SettingsType::SHADOWS_TYPE) == 0) {
        // Runs after the hills and terrain are built so that their new renderers are included on a
        // rebuild too.
        for (MeshRenderer* renderer : GameObject::FindObjectsOfType<MeshRenderer>(true)) {
            renderer->shadowCastingMode = ShadowCastingMode::OFF;
        }
    }
    if (first_start) {
        if (GlobalVariables::IsPlayScene()) {
            if (!weatherObject && Templates::Has("Prefabs/Weather/Weatherv4")) {
                GameObject* weather = Templates::Instantiate("Prefabs/Weather/Weatherv4");
                weather->SetName("Weatherv4");
                weatherObject = weather;
            }
            SetEnvironment();
        } else {
            CreateSun({1, 1, 1, 1}, 1);
        }
    }
    // ClearComplex empties playerObject, so a clean build makes a new player, while a rebuild from
    // a later phase keeps the present one.
    if (!venue.hills.empty() && !playerObject) {
        if (HillProperties* played = PlayedHill()) playerObject = VenueHooks::Current().createPlayer(played->jumpHill);
    }
    if (InCreatorMode()) VenueHooks::Current().creatorBuilt(first_start);
}

// A first start loads the venue from the store. A rebuild works on the venue already in memory, so
// a hill put there by InjectHD is the one that gets built.
void HillComplexManager::InitializeHills(bool first_start) {
    const bool creator = InCreatorMode();
    if (first_start) {
        const HillData* hill = CurrentGame::Get()->GetCurrentHill();
        if (!hill) {
            Log::Error("InitializeHills: the current game has no hill to play");
            return;
        }
        int CID = hill->CID;
        // For the types that IsSpecialCID names, the CID held by the hill is replaced by the one
        // the store gives for the type.
        if (HillLoaderXml::IsSpecialCID(hill->hill_type)) CID = HillLoaderXml::GetSpecialCID(hill->hill_type);
        HillOpened::current_complex = HillsData::LoadComplexProperties(hill->hill_type, CID, hill->HID, true);
    } else if (HillOpened::current_complex) {
        for (HillData& hill : HillOpened::current_complex->hills) hill.special.Init();
    }
    if (!HillOpened::current_complex) {
        Log::Error("InitializeHills: no venue is open");
        return;
    }
    HillComplexData& venue = *HillOpened::current_complex;
    // The store's stand-in for a missing venue keeps the asked CID but holds no hills, so a venue
    // without its played hill cannot be played either.
    auto cannotLoad = [&] {
        if (venue.CID == -1) Log::Error("ID == -1 !!!");
        Log::Error("InitializeHills: the venue has no hill " + FormatInt(venue.HID_to_play) + " to play");
        Dialogs::ShowSimpleDialog("ERROR. CANNOT LOAD HILL [2]", false);
        if (GameObject* manager = GameObject::Find(ManageLevel::ObjectName, true))
            if (auto* level = manager->GetComponent<ManageLevel>()) level->BackToHome();
    };
    if (venue.CID == -1) {
        if (!creator) {
            cannotLoad();
            return;
        }
        // The creator starts from an empty venue. The saved count must go to 0 along with the
        // list, or the completeness check below would fill the venue with copies of the built-in
        // hill.
        venue.hills.clear();
        venue.hills_count_saved = 0;
    }
    // Runs before the test for the played hill, so a hill missing from the list but within the
    // saved count is filled in and can be played.
    CheckIfComplexDataIsComplete();
    if (!creator && !HillOpened::current_hill()) {
        cannotLoad();
        return;
    }

    const int n = static_cast<int>(venue.hills.size());
    const int p = venue.HID_to_play;
    const int toLoad = Settings::GetHillsToLoad(GlobalVariables::GetSettings(SettingsType::MODELS_TO_LOAD_QUANTITY));
    // The creator builds every hill or, in its hill view type, the edited one alone.
    const bool allHills = creator && VenueHooks::Current().creatorBuildsAllHills();
    // In the creator's single-hill view the limit of 1 makes the window just the played hill. An
    // empty venue with all hills wanted gives 0 to -1, and the loop does not run.
    const auto [first, last] = HillsWindow(n, p, creator && !allHills ? 1 : toLoad, allHills);
    for (int i = first; i <= last && i < n; ++i) {
        const bool isPlayed = i == p;
        GameObject* object = ObjectResource::Instantiate(ObjectToLoad::HILL);
        // Builds the hill directly when the template yields no object.
        if (!object) object = HillProperties::CreateHillObject(nullptr);
        object->SetName("Hill_" + std::to_string(i));
        object->SetParent(HillComplex.Get(), false);
        auto* hp = object->GetComponent<HillProperties>();
        if (!hp) continue;
        HillOpened::currentHPGenerated = hp;
        // Off while the build gives them their lines and moves them, so that each collider reaches
        // the physics world once, when the played hill's are switched on, not on every change.
        if (auto* colliders = object->GetComponentInChildren<CreateCollider>(true))
            colliders->SwitchAllColliders(false);
        hp->InitializeHill(venue.hills[i], isPlayed);
        // PlayedHill searches this list, so a hill left out of it would get no colliders switched
        // on and no player.
        HillOpened::hps.emplace_back(hp);
        const HillConstruction& c = venue.hills[i].construction;
        const glm::vec3 centre = c.GetThresholdWorldPosition(true);
        // The hill and its 3D model are aligned separately but with the same centre, offset and
        // angle; change both calls together or the model drifts from its hill.
        AlignHillTransform(object, centre, c.GetZPositionOffsetAllMerged(), c.hill_rotation.y);
        AlignHillTransform(hp->tr.model_3d_tr.Get(), centre, c.GetZPositionOffsetAllMerged(), c.hill_rotation.y);
        hp->SwitchAllColliders(false);
    }

    if (const HillData* played = HillOpened::current_hill()) {
        // These values must be saved before the two alignments below, since
        // AlignTransformTo2DWorld reads angle_y_saved. The sign is turned to undo the played
        // hill's own rotation: a hill at 30 degrees saves -30.
        around_center_saved = played->construction.GetThresholdWorldPosition(true);
        angle_y_saved = -played->construction.hill_rotation.y;
        AlignTransformTo2DWorld(HillComplex.Get(), glm::vec3(0));
        AlignTransformTo2DWorld(HillComplexModels.Get(), glm::vec3(0));
        if (GameObject* creatorObject = GameObject::Find("HillCreator", true)) {
            creatorObject->transform.SetPosition(
                {played->construction.hill_position.x, played->construction.hill_position.y, 0});
        }
        MeshLightningHelper::SetProperLayer(HillComplexModels.Get(), true, true);
    }
}

// Colours come from one random source seeded by the game, so the same seed repeats them as long as
// the order of draws stays the same. Adding, removing or moving a draw changes every later one.
// Needs an open venue, which InitializeComplex has checked.
void HillComplexManager::SetEnvironment() {
    const int seed = CurrentGame::Seed();
    RandomMine random(seed);
    const glm::vec4 light(0.95f, 0.95f, 0.95f, 1);
    const glm::vec4 base = ColorsLibrary::GetRandomSkyFogColor(random);
    const float t1 = std::clamp(random.Range(0.0f, 1.0f), 0.0f, 1.0f);
    const glm::vec4 env = Towards(base, light, t1);
    // This value and the sky jitter are drawn even when no terrain is shown and they go unused;
    // skipping them would give the same seed another fog colour.
    const float t2 = std::clamp(random.Range(0.0f, 0.9f), 0.0f, 1.0f);
    // Sky and fog each take their own small jitter of the same colour.
    const glm::vec4 skyRandom = ColorsLibrary::HSVRandomizer(random, env, 0.01f, 0.025f, 0.01f);
    const glm::vec4 fog = ColorsLibrary::HSVRandomizer(random, env, 0.01f, 0.025f, 0.01f);
    const glm::vec4 sky = terrainShown ? skyRandom : glm::vec4(0.7f, 0.92f, 0.9f, 1);
    const glm::vec4 sun = terrainShown ? Towards(env, light, t2) : glm::vec4(1, 0.95f, 0.9f, 1);
    Log::Info("ENVIRONEMNT COLORS: ENV: " + Text(env) + " SUN: " + Text(sun) + " SKY: " + Text(sky) +
              " FOG: " + Text(fog));
    CreateSun(sun, RandomIntensity);

    const HillComplexData& venue = *HillOpened::current_complex;
    parallaxEnabled = venue.terrain.enabled == 0 || GlobalVariables::GetSettings(SettingsType::RENDER_MODE) == 0 ||
                      (GlobalVariables::GetSettings(SettingsType::MODELS_TO_LOAD_QUANTITY) == 0 &&
                       GlobalVariables::GetSettings(SettingsType::TERRAIN_3D) == 0);
    VenueHooks::Current().skyChosen(sky);

    const int d = Settings::GetRenderDist(GlobalVariables::GetSettings(SettingsType::FOG_DISTANCE));
    if (d == 999) {
        RenderSettings::fog = false;
    } else {
        RenderSettings::fog = true;
        RenderSettings::fogMode = random.PickOneOf(2) != 0 ? FogMode::EXPONENTIAL_SQUARED : FogMode::EXPONENTIAL;
        RenderSettings::fogDensity =
            LinearFunctionCalculator({1, 100}, {0.01f, 0.0025f}).CalculateParameter(static_cast<float>(d));
        RenderSettings::fogColor = fog;
    }
    // Has to stay after the distance choice, because it overrides it: without terrain there is no
    // fog at any distance.
    if (!terrainShown) RenderSettings::fog = false;
}

void HillComplexManager::CreateSun(glm::vec4 color, float intensity) {
    // ClearComplex does not remove the sun, so after a rebuild the existing one keeps its colour
    // and intensity and the arguments are ignored.
    if (GameObject::Find(SunName, true)) return;
    GameObject* sun = Templates::Has(SunName) ? Templates::Instantiate(SunName) : GameObject::Create(SunName);
    sun->SetName(SunName);
    sun->transform.SetPosition(glm::vec3(0));
    // The template's sun shines from above the camera's side.
    if (!Templates::Has(SunName)) sun->transform.SetEulerAngles({40, 25, 0});
    Light* light = sun->GetComponent<Light>() ? sun->GetComponent<Light>() : sun->AddComponent<Light>();
    light->color = color;
    // An exact comparison works here because the marker is passed on unchanged, never calculated.
    // The intensity has its own engine, so drawing it does not shift the seeded draws in
    // SetEnvironment.
    if (intensity == RandomIntensity) {
        static SeededSource<std::mt19937> engine;
        light->intensity = std::uniform_real_distribution<float>(0.8f, 1.3f)(engine());
    } else {
        light->intensity = intensity;
    }
}

// Changes only the venue in memory, and the scene shows it after a rebuild. Without an open venue,
// or with a played index outside the list, nothing happens.
void HillComplexManager::InjectHD(const HillData& hill) {
    if (!HillOpened::current_complex) return;
    HillComplexData& venue = *HillOpened::current_complex;
    const int index = venue.HID_to_play;
    if (index >= 0 && index < static_cast<int>(venue.hills.size())) venue.hills[index] = hill;
}

void HillComplexManager::AlignHillTransform(GameObject* object, glm::vec3 centre, float zOffset, float angle) {
    if (!object) return;
    Log::Info("ZAX AlignHillTransform: " + object->Name() + " " + Text(centre) + " " + FormatFloat(zOffset) + " " +
              FormatFloat(angle));
    PlayPlaneAlignment::AlignHillTransform(object, centre, zOffset, angle);
    Log::Info("ZAX AlignHillTransform END: " + object->Name() + " " + Text(object->transform.Position()));
}

void HillComplexManager::AlignTransformTo2DWorld(GameObject* object, glm::vec3 add_offset) {
    if (!object) return;
    Log::Info("ZAX1 AlignTransformTo2DWorld END: " + object->Name() + " " + Text(around_center_saved) + " " +
              Text(add_offset));
    // Resetting first keeps repeated calls from adding up. It also happens when no hill is played,
    // and the object then stays at its reset place.
    PlayPlaneAlignment::ResetLocal(object->transform);
    const HillData* played = HillOpened::current_hill();
    if (HillOpened::IsNull() || !played) return;
    const glm::vec3 bo = played->construction.GetBezierOffset(true, false);
    PlayPlaneAlignment::AlignToPlayPlane(object, add_offset, bo, angle_y_saved);
    Log::Info("ZAX2 AlignTransformTo2DWorld END: " + object->Name() + " " + Text(around_center_saved) + " " +
              Text(add_offset) + " PROG: " + Text(played->construction.GetThresholdWorldPosition(true)) +
              " BO: " + Text(bo));
}

// With 3 hills and a saved count of 5, copies are added at 3 and 4, each given that HID and the
// venue's type. With 5 hills and a saved count of 3, the hills at 3 and 4 are dropped. A negative
// saved count is taken as 0, which empties the list.
void HillComplexManager::CheckIfComplexDataIsComplete() {
    if (!HillOpened::current_complex) return;
    HillComplexData& venue = *HillOpened::current_complex;
    const int count = static_cast<int>(venue.hills.size());
    const int saved = std::max(0, venue.hills_count_saved);
    if (count == saved) return;
    Log::Error("CheckIfComplexDataIsComplete: hills " + FormatInt(count) + " saved " + FormatInt(saved));
    for (int i = count; i < saved; ++i) {
        Log::Info("SetComplexDataHills: i:" + FormatInt(i));
        HillData hill = HillsData::LoadHillProperties(DataModel::HillType::BUILT_IN, 0, 0, true);
        hill.hill_type = venue.hill_type;
        hill.HID = i;
        venue.hills.insert(venue.hills.begin() + i, std::move(hill));
        Log::Info("SetComplexDataHillsX: i:" + FormatInt(i));
    }
    if (count > saved) {
        Log::Info("SetComplexDataHills: i:" + FormatInt(saved));
        venue.hills.resize(saved);
        Log::Info("SetComplexDataHillsX: i:" + FormatInt(saved));
    }
}

// Each step adds a hill below and then one above, as far as the venue and the limit allow. For n
// 10, p 4 and toLoad 4, the first step gives 3 to 5 and the second adds only 2, so the result is 2
// to 5. For n 5, p 0 and toLoad 3, it grows upwards alone to 0 to 2. At an edge a step adds one
// hill, so 19 steps reach 20 hills at most.
std::pair<int, int> HillComplexManager::HillsWindow(int n, int p, int toLoad, bool all) {
    if (all || toLoad >= n) return {0, n - 1};
    if (toLoad < 2) return {p, p};
    int first = p, last = p, count = 1;
    for (int step = 0; step < MaxWindowSteps && count < toLoad; ++step) {
        const bool down = first > 0;
        const bool up = last < n - 1;
        if (down) {
            --first;
            ++count;
        }
        if (up && count < toLoad) {
            ++last;
            ++count;
        }
    }
    return {first, last};
}

void HillComplexManager::ClearComplex() {
    HillOpened::ClearNullHill();
    ClearChildren(HillComplex.Get());
    ClearChildren(HillComplexModels.Get());
    // The search by tag also reaches players that playerObject does not hold.
    for (GameObject* player : GameObject::FindGameObjectsWithTag("Player", true)) {
        player->SetActive(false);
        Destroy(player);
    }
    // The holders still carry the last venue's alignment. They go back to the origin so that the
    // next hills are placed under unturned parents.
    for (const Ref<GameObject>& holder : {HillComplex, HillComplexModels}) {
        if (!holder) continue;
        holder->transform.SetPosition(glm::vec3(0));
        holder->transform.SetEulerAngles(glm::vec3(0));
    }
    DestroyRef(playerObject);
    DestroyRef(terrainObject);
    DestroyRef(weatherObject);
    parallaxEnabled = false;
    terrainShown = false;
}

HillProperties* HillComplexManager::PlayedHill() {
    // Searches by flag because a position in hps is not a hill index: with a window of 2 to 5,
    // hill 4 is the third entry. References whose hill is gone are skipped.
    for (const Ref<HillProperties>& hp : HillOpened::hps) {
        if (hp && hp->Is_HID_to_play) return hp.Get();
    }
    return nullptr;
}
