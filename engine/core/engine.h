// Engine: owns the world of game objects and runs frames in a fixed order:
//   1. the modules' BeginFrame (input; the HTTP client's poll, which ends the requests whose
//      replies came, so that their routines resume in step 4 of this same frame), then the
//      main-thread queue;
//   2. fixed steps of 0.02 s of scaled time from an accumulator, each: pending Start calls,
//      FixedUpdate, the modules' fixed step (physics), routines waiting for the fixed update; a
//      time scale set in a step scales the steps still owed to the frame;
//   3. pending Start calls, Update;
//   4. timed calls (Invoke), then routines;
//   5. LateUpdate;
//   6. routines waiting for the end of the frame;
//   7. destruction of what was destroyed this frame (or whose delay ran out);
//   8. a requested scene load;
//   9. the modules' EndFrame (rendering, presenting, frame-rate cap).
// Headless engines advance the clock by a fixed frame time and never sleep.
#pragma once

#include "engine/core/assert.h"
#include "engine/core/world.h"

#include <memory>
#include <typeindex>
#include <utility>
#include <vector>

class EngineModule {
public:
    virtual ~EngineModule() = default;
    virtual void BeginFrame() {}
    virtual void FixedStep() {}
    virtual void EndFrame() {}
};

struct EngineOptions {
    bool headless = true;
    float frameTime = 1.0f / 60.0f;  // headless frame length
};

class Engine {
public:
    explicit Engine(EngineOptions options = {});
    ~Engine();
    Engine(const Engine&) = delete;
    Engine& operator=(const Engine&) = delete;

    static Engine& Current();
    static bool Exists();

    const EngineOptions& Options() const { return options; }
    bool Headless() const { return options.headless; }
    void SetFrameTime(float seconds) { options.frameTime = seconds; }

    // Runs one frame; never from inside one (a component's or a module's hook).
    void RunFrame();
    void RunFrames(int count);
    // Runs frames until `done` is true or `maxFrames` ran; returns whether `done` became true.
    bool RunUntil(const std::function<bool()>& done, int maxFrames);

    void Quit() { quitRequested = true; }
    bool QuitRequested() const { return quitRequested; }

    // Modules are added before frames run or between frames, never from a module's hook.
    template <typename T, typename... Args>
    T* AddModule(Args&&... args) {
        SKIJUMP_ASSERT(!walkingModules);
        auto module = std::make_unique<T>(std::forward<Args>(args)...);
        T* result = module.get();
        modules.push_back(std::move(module));
        foundModules.clear();
        return result;
    }
    // Adds a module that must run its hooks before an existing one (the UI hands its draw lists to
    // the renderer before the renderer's end of frame); at the end when there is no `Before`.
    template <typename T, typename Before, typename... Args>
    T* AddModuleBefore(Args&&... args) {
        SKIJUMP_ASSERT(!walkingModules);
        auto module = std::make_unique<T>(std::forward<Args>(args)...);
        T* result = module.get();
        auto at = modules.begin();
        while (at != modules.end() && !dynamic_cast<Before*>(at->get())) ++at;
        modules.insert(at, std::move(module));
        foundModules.clear();
        return result;
    }
    // Remembers what each type found: the physics world is looked up on every ray.
    template <typename T>
    T* GetModule() const {
        const std::type_index type(typeid(T));
        for (const auto& [key, module] : foundModules)
            if (key == type) return static_cast<T*>(module);
        for (auto& m : modules)
            if (auto* found = dynamic_cast<T*>(m.get())) {
                if (!droppingModules) foundModules.emplace_back(type, found);
                return found;
            }
        return nullptr;
    }

    World& GetWorld() { return world; }

private:
    double RealNow() const;
    // Calls `hook` on every module in order; the list must not change meanwhile.
    void RunModuleHook(void (EngineModule::*hook)());

    EngineOptions options;
    World world;
    std::vector<std::unique_ptr<EngineModule>> modules;
    // Per module type the module GetModule found (the first that is one), until a module is added.
    mutable std::vector<std::pair<std::type_index, void*>> foundModules;
    bool runningFrame = false;
    bool walkingModules = false;
    bool droppingModules = false;
    bool quitRequested = false;
    double startSeconds = 0;
};
