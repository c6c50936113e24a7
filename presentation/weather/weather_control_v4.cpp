/*
 * Runs the weather particles around the camera. Awake finds the particle system, reads the wind
 * and snow conditions and either sets the base values for the season or turns the snow off. From
 * then on Update takes those saved base values each frame, cancels the camera's motion in the
 * velocity and scales the emission with the jumper's speed. SwitchParticles restarts the fall at
 * the gate. SnowEnabled guards both paths, so weather that is off costs nothing further.
 */
#include "presentation/weather/weather_control_v4.h"

#include "engine/core/game_object.h"
#include "engine/core/templates.h"
#include "engine/core/time.h"
#include "engine/render/particle_system.h"
#include "foundation/games/game_mode_manager.h"
#include "foundation/settings/global_variables.h"
#include "foundation/settings/season_type.h"
#include "jumper/physics/jumper_object_names.h"
#include "jumper/physics/values_meter.h"
#include "presentation/cameras/complete_camera_controller.h"
#include "presentation/cameras/follow_object_for_weather.h"
#include "presentation/parallax/parallax_presets.h"

namespace {

// The flakes start in a wide, deep slab above the camera holder and fall through its view.
constexpr glm::vec3 SnowSlabCentre{0, 12, 10};
constexpr glm::vec3 SnowSlab{90, 8, 60};
constexpr glm::vec3 AutumnShape{90, 90, 7};

// A soft round flake: full in the middle, fading to nothing at the rim.
std::shared_ptr<Texture> FlakeTexture() {
    constexpr int Size = 16;
    // All channels start at 255, so the flake is white and startColor alone tints it; the loop
    // writes only alpha.
    std::vector<uint8_t> rgba(Size * Size * 4, 255);
    for (int y = 0; y < Size; ++y) {
        for (int x = 0; x < Size; ++x) {
            const float r = glm::length(glm::vec2(x + 0.5f, y + 0.5f) / (Size / 2.0f) - 1.0f);
            // r is the distance from the centre in radii. Alpha is full up to r = 0.6, about half
            // at 0.8 and 0 from the rim outwards, so the square's corners vanish.
            rgba[(y * Size + x) * 4 + 3] = static_cast<uint8_t>(255 * glm::clamp((1 - r) * 2.5f, 0.0f, 1.0f));
        }
    }
    return Texture::FromPixels(Size, Size, std::move(rgba));
}

}  // namespace

void WeatherControlv4::RegisterTemplates() {
    Templates::Register(TemplateName, [](GameObject* parent) {
        GameObject* weather = GameObject::Create(ObjectName, parent);
        GameObject* snow = GameObject::Create(SnowName, weather);
        snow->transform.SetLocalPosition(SnowSlabCentre);
        auto* particles = snow->AddComponent<ParticleSystem>();
        particles->shapeScale = SnowSlab;
        particles->startColor = glm::vec4(1, 1, 1, 0.9f);
        auto material = Material::Create("Unlit/Transparent");
        material->SetRenderQueue(RenderQueue::Transparent);
        material->mainTexture = FlakeTexture();
        particles->material = material;
        weather->AddComponent<FollowObjectForWeather>();
        // Awake looks for the snow child and its particle system, so both are made before this
        // component is added.
        weather->AddComponent<WeatherControlv4>();
        return weather;
    });
}

void WeatherControlv4::Awake() {
    camera = GameObject::Find(CompleteCameraController::ObjectName);
    for (ParticleSystem* system : GetGameObject().GetComponentsInChildren<ParticleSystem>(true)) {
        if (system->GetGameObject().Name() == SnowName) Snow = system;
    }
    // Starting from the holder's real place keeps the first frame from reading the distance from
    // the origin as camera speed.
    if (GameObject* holder = camera.Get()) lastPos = holder->transform.Position();
    if (!GlobalVariables::IsPlayScene()) {
        TurnOffSnow();
        return;
    }
    const GameData* game = GameModeManager::GamePrefs.get();
    // The wind must be stored before SetSnowIntensity, which works it into the initial velocity.
    // Without a game the wind is zero and the intensity 0 turns the snow off.
    Wind = game ? game->GetWindVector() : glm::vec2(0.0f);
    const SnowConditions snow = game ? game->GetSnow() : SnowConditions(0, 0.1f, 0.1f);
    switch (static_cast<SeasonType>(GlobalVariables::GetSettings(SettingsType::SEASON_TYPE))) {
    case SeasonType::SPRING:
    case SeasonType::SUMMER: TurnOffSnow(); break;
    case SeasonType::WINTER: SetSnowIntensity(snow.intensity, snow.size, snow.weight, false); break;
    case SeasonType::AUTUMN:
        SetSnowIntensity(snow.intensity, snow.size, snow.weight, true);
        isAutumnSeason = true;
        break;
    }
}

void WeatherControlv4::Start() {
    GameObject* body = GameObject::Find(JumperObjectNames::PlayerBodyPath);
    VM = body ? body->GetComponent<ValuesMeter>() : nullptr;
}

void WeatherControlv4::TurnOffSnow() {
    if (ParticleSystem* snow = Snow.Get()) snow->GetGameObject().SetActive(false);
    // No method here sets this back to true, so a later SetSnowIntensity does not bring the snow
    // back.
    SnowEnabled = false;
}

void WeatherControlv4::SetSnowIntensity(float intensity, float size, float weight, bool isAutumn) {
    if (SnowParameters::Snows(intensity)) {
        SnowIntensity(intensity, size, weight, isAutumn);
    } else {
        TurnOffSnow();
    }
}

void WeatherControlv4::SnowIntensity(float intensity, float size, float weight, bool isAutumn) {
    ParticleSystem* snow = Snow.Get();
    if (!snow) return;
    const SnowParameters p = SnowParameters::SnowIntensity(intensity, size, weight, isAutumn, Wind, GlobalUniform);
    if (isAutumn) {
        snow->GetGameObject().transform.SetLocalScale({p.autumnScaleX, 1, 1});
        // Narrowing the object would narrow the emitter too, so its width is divided by the same
        // factor: at scale 0.2 it becomes 450, which is 90 again in the world.
        snow->shapeScale = {AutumnShape.x / p.autumnScaleX, AutumnShape.y, AutumnShape.z};
        snow->startColor = p.startColor;
    }
    snow->startSize = p.startSize;
    snow->simulationSpeed = p.simulationSpeed;
    simulationSpeedReversed = p.simulationSpeedReversed;
    // Kept as the unscaled base: SetParticlesQuantity multiplies this value each time, so the
    // factors of successive frames do not pile up.
    emmisionSaved = p.emission;
    SetEmmisionValue(emmisionSaved);
    snow->maxParticles = SnowParameters::MaxParticles;
    snow->startLifetime = SnowParameters::Lifetime;
    snow->duration = SnowParameters::Lifetime;
    InitialVelocity = p.initialVelocity;
    snow->velocityOverLifetime = glm::vec3(InitialVelocity, 0);
}

// Call it once a frame at most: each call that sees a move also resets lastPos, and a second one
// would return zero.
glm::vec2 WeatherControlv4::CameraVelocity() {
    GameObject* holder = camera.Get();
    if (!holder) return glm::vec2(0.0f);
    const glm::vec3 position = holder->transform.Position();
    const glm::vec3 moved = position - lastPos;
    // lastPos is left alone here, so a very slow drift adds up until it is large enough to count.
    if (glm::dot(moved, moved) < 1e-10f) return glm::vec2(0.0f);
    // Stored before the clock is checked, so a move made while time stands still is not counted as
    // a burst afterwards.
    lastPos = position;
    // A stopped clock (the tutorial's pauses) gives no velocity to cancel.
    const float dt = Time::DeltaTime();
    return dt > 0 ? glm::vec2(moved) / dt : glm::vec2(0.0f);
}

void WeatherControlv4::Update() {
    if (!SnowEnabled) return;
    const glm::vec2 v = CameraVelocity();
    SetParticlesVelocity(v.x, v.y);
    // Without a meter the speed is 0, which leaves the emission at its base value.
    SetParticlesQuantity(VM ? VM->GetVelocityKmH() : 0.0f);
}

void WeatherControlv4::SetParticlesVelocity(float vel_x, float vel_y) {
    ParticleSystem* snow = Snow.Get();
    if (!snow) return;
    // The system plays velocities at its own speed, hence the reversed factor: at simulation speed
    // 0.5 a camera moving at 10 takes off 20, which is seen as 10.
    const glm::vec2 v =
        SnowParameters::CompensatedVelocity(InitialVelocity, {vel_x, vel_y}, simulationSpeedReversed, isAutumnSeason);
    snow->velocityOverLifetime = glm::vec3(v, 0);
}

void WeatherControlv4::SetParticlesQuantity(float velKmH) {
    SetEmmisionValue(SnowParameters::EmissionFactor(velKmH, simulationRateMultiplier) * emmisionSaved);
}

void WeatherControlv4::SetEmmisionValue(float value) {
    if (ParticleSystem* snow = Snow.Get()) snow->emissionRateOverTime = value;
}

void WeatherControlv4::SwitchParticles(State st) {
    if (st != State::STATE_GATE || !SnowEnabled) return;
    CancelInvoke();
    // Returns to the plain wind and fall velocity first, so the run-ahead below is not slanted by
    // the camera's last motion.
    SetParticlesVelocity(0, 0);
    TurnSecond(false);
    TurnOff();
    if (ParticleSystem* snow = Snow.Get()) {
        // The duration equals a flake's lifetime of 2 seconds, so running that far ahead fills the
        // air before Play shows it.
        snow->Simulate(snow->duration);
        snow->Play();
    }
}

void WeatherControlv4::TurnSecond(bool isOn) {
    if (isOn) {
        TurnOnSecondParticles();
    } else {
        TurnOff();
    }
}

void WeatherControlv4::TurnOnSecondParticles() {
    if (ParticleSystem* snow = Snow.Get()) snow->Play();
}

void WeatherControlv4::TurnOff() {
    if (ParticleSystem* snow = Snow.Get()) snow->Stop(true);
}
