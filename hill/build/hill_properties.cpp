/*
 * Ties one hill's records to its scene objects: it has the colliders and meshes built, copies what
 * the jump needs into jumpHill, and puts the distance lines, marker posts and record markers on
 * the slope. InitializeHill drives it all and has to run first, because the other methods use the
 * objects, records and measurement line it sets up. The hill to be played also publishes its
 * transforms and wind through HillOpened for the rest of the game. Record and to-beat markers can
 * be refreshed later, and each refresh removes the objects the previous one made.
 */
#include "hill/build/hill_properties.h"

#include "engine/core/game_object.h"
#include "engine/core/log.h"
#include "engine/core/number_text.h"
#include "engine/render/material.h"
#include "engine/render/mesh_renderer.h"
#include "engine/ui/text.h"
#include "engine/ui/ui_animator.h"
#include "foundation/games/game_mode_manager.h"
#include "foundation/helpers/colors_library.h"
#include "foundation/scenes/object_resource.h"
#include "foundation/settings/global_variables.h"
#include "foundation/settings/settings.h"
#include "hill/build/create_collider.h"
#include "hill/build/create_collider_addition.h"
#include "hill/build/create_collider_inrun.h"
#include "hill/build/create_collider_slope.h"
#include "hill/build/hill_builder.h"
#include "hill/build/mesh_lightning_helper.h"
#include "hill/build/wind_drift.h"
#include "hill/build/wind_flag.h"
#include "hill/venue/current_game.h"
#include "hill/venue/hill_complex_manager.h"
#include "hill/venue/hill_opened.h"
#include "hill/venue/venue_hooks.h"

#include <exception>

namespace {

// A slot the record has no colour for falls back to white, so short colour lists are allowed.
glm::vec4 SlotColor(const std::vector<ColorS>& colors, int slot) {
    return slot >= 0 && slot < static_cast<int>(colors.size()) ? colors[slot].Color() : glm::vec4(1);
}

}  // namespace

// The child names matter, since InitializeHill finds its parts by path from this object. The wind
// drift receives a pointer to the wind inside the component's own jumpHill, so that pointer is
// valid only as long as the component lives.
GameObject* HillProperties::CreateHillObject(GameObject* parent) {
    GameObject* hill = GameObject::Create("Hill", parent);
    GameObject* holder = GameObject::Create("Holder", hill);
    CreateCollider::CreateConstruction(holder);
    GameObject* wind = GameObject::Create("Wind", holder);
    GameObject::Create("MainGenerator", wind);
    auto* properties = hill->AddComponent<HillProperties>();
    wind->AddComponent<WindDrift>()->SetWind(&properties->jumpHill.wind);
    return hill;
}

// The order is strict. WM is set before the main wind is applied, and HD before anything that
// reads the records. The colliders come before FillJumpHill, and that before the indicators, which
// are laid along jumpHill's measurement line. Missing parts leave null pointers that the later
// steps check for.
void HillProperties::InitializeHill(const HillData& _HD, bool is_hid_to_play) {
    Is_HID_to_play = is_hid_to_play;
    const ::GameModel* game = CurrentGame::Get();
    // Written for each hill, played or not, and read again below when lines, posts and the flag
    // are set up. Without a current game the full 3D model is used.
    HillOpened::hill_model = game ? game->model_type : HillModel::FULL_3D;
    // The count starts again on each call, and the limit is read afresh from the settings, before
    // the collider build receives a pointer to both.
    transparencies.transparentCount = 0;
    transparencies.transparenciesLimit =
        Settings::GetTrans(GlobalVariables::GetSettings(SettingsType::TRANSPARENCIES_LIMIT));

    GameObject& self = GetGameObject();
    tr = HillTransforms{};
    tr.hill_tr = &self;
    tr.construction_tr = self.FindChild("Holder/Construction");
    CC = tr.construction_tr ? tr.construction_tr->GetComponent<CreateCollider>() : nullptr;
    if (tr.construction_tr) {
        tr.najazd_tr = tr.construction_tr->FindChild("Najazd");
        tr.zjazd_tr = tr.construction_tr->FindChild("Zjazd");
        tr.dodatek_tr = tr.construction_tr->FindChild("Dodatek");
    }
    GameObject* stok = tr.zjazd_tr ? tr.zjazd_tr->FindChild("Stok") : nullptr;
    // An existing measurement component is reused, so initialising the same hill again does not
    // add a second one.
    DSTM = stok ? (stok->GetComponent<DistanceMeasurement>() ? stok->GetComponent<DistanceMeasurement>()
                                                             : stok->AddComponent<DistanceMeasurement>())
                : nullptr;
    // SetMainWind uses this pointer without a null check, so it has to be set first.
    WM = &jumpHill.wind;
    SetMainWind();
    HD = _HD;

    ZerosAllTransforms();
    if (CC) {
        // Without an open complex the build gets default special properties.
        CC->Create(HD, HillOpened::current_complex ? HillOpened::current_complex->special : ComplexSpecialProperties{},
                   is_hid_to_play, HillOpened::hill_model, &transparencies);
        tr.model_3d_tr = CC->model_3d_tr;
        FillJumpHill();
    }
    SetProper2DRenderesZPositions(HD.HID, is_hid_to_play);
    SetHillCoefficients();
    SetHillIndicators();

    // HillOpened is shared, so just the hill to be played writes its transforms and wind there;
    // another hill in the same scene must not replace them. The pointers lead into this
    // component's own jumpHill.
    if (is_hid_to_play) {
        HillOpened::tr = HillTransforms{tr.hill_tr, tr.construction_tr, tr.najazd_tr, tr.zjazd_tr, tr.dodatek_tr, {}};
        HillOpened::wind = &jumpHill.wind.GetWindGenerator(WindIndex::MAIN);
        HillOpened::wm = &jumpHill.wind;
        if (GameObject* manager = GameObject::Find(HillComplexManager::ObjectName, true)) {
            // Climbs to the topmost parent and searches down from there, so the component may sit
            // anywhere in that tree and not just on the named object.
            GameObject* top = manager;
            while (top->Parent()) top = top->Parent();
            HillOpened::hcm = top->GetComponentInChildren<HillComplexManager>(true);
        }
    }

    // The flag hangs on the in-run's first child, or on the hill itself when there is no such
    // child.
    GameObject* start =
        tr.najazd_tr && tr.najazd_tr->transform.GetChild(0) ? &tr.najazd_tr->transform.GetChild(0)->Owner() : &self;
    AddWindFlag(*start);
    MeshLightningHelper::SetProperLayer(self.FindChild("Holder/MeasurementObjects"), true, true);
    // A hill without a usable addition has its object switched off, so nothing left on it shows or
    // collides.
    const CreateColliderAddition* addition = CC ? CC->Addition() : nullptr;
    if ((!addition || !addition->IsValid()) && tr.dodatek_tr) tr.dodatek_tr->SetActive(false);
}

void HillProperties::AddWindFlag(GameObject& inRunStart) {
    // The template may be missing in a bare scene.
    GameObject* flag = ObjectResource::Instantiate(ObjectToLoad::FLAG);
    if (!flag) return;
    GameObject* flagParent = GameObject::Create("flag_parent", &inRunStart);
    flag->SetParent(flagParent, false);
    MeshLightningHelper::SetProperLayer(flagParent, true, false);
    WindFlag* windFlag = flag->GetComponent<WindFlag>();
    if (!windFlag) return;
    windFlag->SetObjectPosition();
    // The 2D creator shows no flag. It is positioned first all the same, then disabled before the
    // country and animation steps.
    if (HillOpened::hill_model == HillModel::CREATOR_2D) {
        windFlag->DisableFlag();
        return;
    }
    windFlag->SetFlag(static_cast<int>(HD.construction.location));
    if (GlobalVariables::GetSettings(SettingsType::RENDER_MODE) <= 0) {
        windFlag->StaticFlag();
    } else {
        windFlag->ResetFlagPass();
    }
}

// Called after the collider build, since it copies from the in-run and slope that the build holds.
// CC is used unchecked here, so the caller has to test it. If either part is missing, jumpHill is
// left as it was.
void HillProperties::FillJumpHill() {
    CreateColliderInrun* inRun = CC->InRun();
    CreateColliderSlope* slope = CC->Slope();
    if (!inRun || !slope) return;
    const glm::vec2 edge(inRun->IRD.takeoffPoint);
    jumpHill.initialPosition = glm::vec2(inRun->GetInitialPosition());
    jumpHill.takeOffEdge = edge;
    // The bounce zone spans the take-off edge: it starts a fixed offset before it and ends a fixed
    // offset past it, both at the edge's own height.
    jumpHill.bounceStart = edge - glm::vec2(JumpConstants::BounceStartPointOffset, 0);
    jumpHill.bounceEnd = edge + glm::vec2(JumpConstants::BounceEndPastEdge, 0);
    // Without a "Meta" object the earlier finish value stays.
    if (GameObject* meta = tr.zjazd_tr ? tr.zjazd_tr->FindChild("Meta") : nullptr) {
        jumpHill.finish = glm::vec2(meta->transform.LocalPosition());
    }
    jumpHill.physics = HD.physics;
    jumpHill.inrunPhysicsVersion = HD.special.inrunPhysicsVersion;
    jumpHill.kPoint = HD.construction.k_point;
    jumpHill.hillSize = HD.construction.hill_size;
    const SlopeData& data = slope->SD();
    // A line needs two points to have a length. With fewer, the line is derived from the slope's
    // outline, starting at the edge's x.
    jumpHill.measurementLine = data.lineFromTakeoff.size() >= 2
                                   ? data.lineFromTakeoff
                                   : MeasurementFunctions::MeasurementLineFromOutline(data.line, edge.x);
}

// A hill without a measurement component reports 0 for any hit.
float HillProperties::GetDistancePass(glm::vec2 hit) const { return DSTM ? DSTM->GetDistance(hit, true) : 0; }

void HillProperties::ZerosAllTransforms() {
    for (const Ref<GameObject>& part : {tr.najazd_tr, tr.zjazd_tr, tr.dodatek_tr}) {
        if (part) part->transform.SetPosition(glm::vec3(0));
    }
}

void HillProperties::SetProper2DRenderesZPositions(int HID, bool is_hid_to_play) {
    // Hills that are not played get darker as HID grows: HID 1 gives 82 / 255 and HID 2 gives 74 /
    // 255, against a fixed 125 / 255 for the played one.
    const float g = is_hid_to_play ? 125 / 255.0f : static_cast<float>(90 - 8 * HID) / 255.0f;
    // Colour and depth are handled apart: a part without a renderer still gets its z. The in-run
    // ends up at 0.002 and the slope and addition at 0.001, so the overlapping flat parts do not
    // share one plane.
    auto flat = [](const Ref<GameObject>& part, glm::vec4 color, float z) {
        if (!part) return;
        if (auto* renderer = part->GetComponent<MeshRenderer>()) {
            auto material = Material::Create("Unlit/Color", color);
            material->SetRenderQueue(RenderQueue::Transparent);
            renderer->SetMaterial(material);
        }
        const glm::vec3 local = part->transform.LocalPosition();
        part->transform.SetLocalPosition({local.x, local.y, z});
    };
    flat(tr.najazd_tr, HD.inrun.color.Color(), 0.002f);
    flat(tr.zjazd_tr, {g, g, g, 1}, 0.001f);
    const CreateColliderAddition* addition = CC ? CC->Addition() : nullptr;
    if (addition && addition->IsValid()) flat(tr.dodatek_tr, {g, g, g, 1}, 0.001f);
}

void HillProperties::SetMainWind() {
    // Only the played game's conditions blow here; the other scenes' hills stand in calm air.
    const GameData* prefs = GameModeManager::GamePrefs.get();
    if (!GlobalVariables::IsPlayScene() || !prefs) return;
    WM->SetMainWind(prefs->GetWindAngle(), prefs->GetWindStrength(), prefs->GetWindLock());
}

void HillProperties::SetHillCoefficients() {
    if (WM) WM->SetWindInfluence(HD.inrun.wind_influence);
}

glm::vec4 HillProperties::LineColor(int slot) const { return SlotColor(HD.slope.linesColors, slot); }
glm::vec4 HillProperties::IndicatorColor(int slot) const { return SlotColor(HD.slope.indicatorsColors, slot); }
glm::vec4 HillProperties::IndicatorTextColor(int slot) const { return SlotColor(HD.slope.indicatorsTextsColors, slot); }

// Load has to come before any line or post is put, as it hands over the measurement line and slope
// settings they are placed by. A missing slope is passed as an empty edge line.
void HillProperties::SetHillIndicators() {
    if (!DSTM) return;
    GameObject* holder = GetGameObject().FindChild("Holder");
    const CreateColliderSlope* slope = CC ? CC->Slope() : nullptr;
    DSTM->Load(jumpHill.measurementLine, slope ? slope->Geometry().SlopeLongWithZModOffset : std::vector<glm::vec3>{},
               HD.slope, GlobalVariables::GetSettings(SettingsType::RENDER_MODE), HillOpened::hill_model,
               holder ? holder : &GetGameObject());
    const int k = HD.construction.k_point;
    const int hs = HD.construction.hill_size;
    SetLines(k, hs, HillBuilder::CalculateLines(k, hs, HD.slope.linesDensity));
    SetIndicators(k, hs,
                  HillBuilder::CalculateIndicators(k, hs, HD.slope.indicatorsStart, HD.slope.indicatorsEnd,
                                                   HD.slope.indicatorsSpacing));
    // The record markers belong to the play scene. The grey one shows the global record and the
    // yellow one, from SetRecordIndicator, the hill's own record; a distance of 0 means there is
    // none to show.
    if (IsHillWithAdvancedProperties() && GlobalVariables::IsPlayScene()) {
        const RecordData world = GlobalVariables::GetHillGlobalRecord(HD.hill_type, HD.CID, HD.HID);
        if (world.distance > 0) {
            DSTM->PutIndicatorOnDistance(world.distance, {90 / 255.0f, 90 / 255.0f, 90 / 255.0f, 1},
                                         DistanceMeasurement::IndicatorType::INDILINE, 1,
                                         DistanceMeasurement::LayerOrder::ORDER_2, std::nullopt, 0.2f, true);
        }
        SetRecordIndicator();
    }
}

void HillProperties::SetLines(int k, int hs, const std::vector<std::vector<int>>& lists) {
    auto line = [this](float distance, int slot, float widthFactor = 1) {
        DSTM->PutLineOnDistance(distance, LineColor(slot), widthFactor, DistanceMeasurement::LayerOrder::ORDER_0,
                                std::nullopt, 0.2f, false);
    };
    // The HS and K lines are drawn before the checks, so they appear even in the 2D creator and
    // with lines disabled. The check on hs - k also protects the division by d further down.
    line(static_cast<float>(hs), HILL_SIZE);
    line(static_cast<float>(k), K_POINT);
    if (HillOpened::hill_model == HillModel::CREATOR_2D || hs - k <= 0 || HD.slope.lines_enabled == 0) return;
    // Matches the order of HillBuilder's four groups. Densities 0 to 4 deliver one list, which
    // therefore takes the colour for distances before K.
    const int slots[4] = {BEFORE_K, K_TO_MIDDLE, MIDDLE_TO_HS, BEYOND_HS};
    for (size_t i = 0; i < lists.size() && i < 4; ++i) {
        for (int distance : lists[i]) line(static_cast<float>(distance), slots[i]);
    }
    const float d = static_cast<float>(hs - k);
    const float a = 1 / d;
    for (float s = a; s < 0.5f; s += a) line(k + s * d, K_TO_MIDDLE);
    line(k + 0.5f * d, MIDDLE_TO_HS);
    // The width factor grows from 0.6 at the middle towards 0.9 at HS: in the example above, 129
    // gets 0.6375 and 135 gets 0.8625.
    for (float s = 0.5f + a; s < 1; s += a) line(k + s * d, MIDDLE_TO_HS, (s - 0.5f) * 2 * 0.3f + 0.6f);
    for (float s = 1 + a; s <= 1.5f; s += a) line(k + s * d, BEYOND_HS, 0.875f);
}

// Follows the same slot order as SetLines, but lines_enabled plays no part, so posts can stand on
// a hill without lines.
void HillProperties::SetIndicators(int k, int hs, const std::vector<std::vector<int>>& lists) {
    auto marker = [this](float distance, int slot) {
        DSTM->PutIndicatorOnDistance(distance, IndicatorColor(slot), DistanceMeasurement::IndicatorType::INDI, 1,
                                     DistanceMeasurement::LayerOrder::ORDER_0, IndicatorTextColor(slot), 0.2f, false);
    };
    marker(static_cast<float>(hs), HILL_SIZE);
    marker(static_cast<float>(k), K_POINT);
    if (hs - k <= 0 || HillOpened::hill_model == HillModel::CREATOR_2D || lists.empty()) return;
    const int slots[4] = {BEFORE_K, K_TO_MIDDLE, MIDDLE_TO_HS, BEYOND_HS};
    for (size_t i = 0; i < lists.size() && i < 4; ++i) {
        for (int distance : lists[i]) marker(static_cast<float>(distance), slots[i]);
    }
}

void HillProperties::SetRecordIndicator() {
    if (!IsHillWithAdvancedProperties() || !DSTM) return;
    // Old objects go before the new record is looked up, so a record that no longer exists also
    // loses its marker. A reference can be empty if its object was already destroyed elsewhere.
    for (const Ref<GameObject>& object : recordIndicatorData) {
        if (object) Destroy(object.Get());
    }
    recordIndicatorData.clear();
    const RecordData record = GlobalVariables::GetHillRecordData(HD.hill_type, HD.CID, HD.HID);
    if (record.distance <= 0) return;
    for (GameObject* object :
         DSTM->PutIndicatorOnDistance(record.distance, {1, 1, 0, 1}, DistanceMeasurement::IndicatorType::INDILINE, 1,
                                      DistanceMeasurement::LayerOrder::ORDER_1, glm::vec4(0, 0, 0, 1), 0.2f, true)) {
        recordIndicatorData.emplace_back(object);
    }
}

void HillProperties::SetToBeatIndicator() {
    const ::GameModel* game = CurrentGame::Get();
    // With no current game this check passes, because just a running single game rules the marker
    // out.
    if (!IsHillWithAdvancedProperties() || (game && game->IsSingleGameMode()) || !DSTM) return;
    for (const Ref<GameObject>& object : toBeatIndicatorData) {
        if (object) Destroy(object.Get());
    }
    toBeatIndicatorData.clear();
    const VenueHooks& hooks = VenueHooks::Current();
    // The distance comes from a hook set elsewhere; an unset hook counts as 0, which removes the
    // old marker and puts no new one. The second hook is told the distance only when it is above
    // 0.
    const float distance =
        hooks.distanceToBeat ? hooks.distanceToBeat(HD.construction.k_point, HD.construction.hill_size) : 0;
    if (distance <= 0) return;
    if (hooks.giveDistanceToBeat) hooks.giveDistanceToBeat(distance);
    for (GameObject* object : DSTM->PutIndicatorOnDistance(
             distance, ColorsLibrary::FromPacked(ColorsLibrary::green), DistanceMeasurement::IndicatorType::INDILINE, 1,
             DistanceMeasurement::LayerOrder::ORDER_2, glm::vec4(0, 214 / 255.0f, 125 / 255.0f, 1), 0.2f, true)) {
        toBeatIndicatorData.emplace_back(object);
    }
}

void HillProperties::RefreshIndicators() {
    SetRecordIndicator();
    // The to-beat distance comes from outside code that may throw. Catching it here keeps the
    // record marker and lets the layer step below still run, which newly made objects need.
    try {
        SetToBeatIndicator();
    } catch (const std::exception& e) {
        Log::Error(std::string("SetToBeatIndicator err: ") + e.what());
    }
    MeshLightningHelper::SetProperLayer(GetGameObject().FindChild("Holder/MeasurementObjects"), true, true);
}

void HillProperties::CheckForRecord(float achieved_distance) {
    ::GameModel* game = CurrentGame::Get();
    if (!game || !(game->IsGameModeOfficial() || game->CanBeatRecord())) return;
    // Equalling the record is not enough; the jump has to be longer. The method updates the stored
    // record and the panel, while the marker on the slope stays put until SetRecordIndicator runs.
    if (achieved_distance <= GlobalVariables::GetHillRecordData(HD.hill_type, HD.CID, HD.HID).distance) return;
    // The record is stored together with the main wind as it is at this moment, not as it was
    // during the jump.
    const WindGenerator& main = jumpHill.wind.GetWindGenerator(WindIndex::MAIN);
    GlobalVariables::SetHillRecord(HD.hill_type, HD.CID, HD.HID, achieved_distance, main.GetWindAngle(),
                                   main.GetWindStrength());
    // The record is already stored at this point, so a scene without this panel loses just the
    // display.
    if (GameObject* holder = GameObject::Find("RecordManagerHolder", true)) {
        if (GameObject* value = holder->FindChild("Results/Value")) {
            if (auto* text = value->GetComponent<Text>()) text->SetText(FormatFixed(achieved_distance, 2) + " m");
        }
        if (auto* animator = holder->GetComponent<UiAnimator>()) animator->Play("ShowUpRecord");
    }
}

// Decides whether the record and to-beat markers may appear. Having no game counts as yes, and so
// does a mode not listed here, so a new mode gets the markers unless it is added to the list.
bool HillProperties::IsHillWithAdvancedProperties() {
    const ::GameModel* game = CurrentGame::Get();
    if (!game) return true;
    switch (game->gameType) {
    case GameMode::CHALLENGE:
    case GameMode::CREATOR_MODE:
    case GameMode::CREATOR_TESTING:
    case GameMode::ONLINE:
    case GameMode::TC: return false;
    default: return true;
    }
}

void HillProperties::SwitchAllColliders(bool isOn) {
    if (CC) CC->SwitchAllColliders(isOn);
}
