// The engine's assertions (engine/core/assert.h) at its boundaries: each one aborts with the
// condition that failed. They are active in the Checked build that the tests run in.
#include "engine/core/engine.h"
#include "engine/core/game_object.h"
#include "engine/core/layer_mask.h"
#include "engine/core/main_thread_queue.h"
#include "engine/core/templates.h"
#include "engine/core/time.h"

#include "tests/support/assert_death_test.h"

#include <functional>

namespace {

// Has no hooks of its own, so the engine's calls add nothing to a test; the field is there to be
// written through a Ref.
class Marker : public Component {
public:
    int value = 0;
};

// Adds a module from inside the engine's walk over its modules.
class AddsAModuleAtTheEndOfTheFrame : public EngineModule {
public:
    // RunFrame calls this while it goes through the module list, and an addition here would change
    // the list under that walk.
    void EndFrame() override { Engine::Current().AddModule<EngineModule>(); }
};

// Runs a frame from inside a frame.
class RunsAFrameInItsUpdate : public Component {
public:
    void Update() override { Engine::Current().RunFrame(); }
};

// The shortest routine that really waits, for tests that only need one to hand over.
Routine WaitAFrame() { co_await NextFrame(); }

class EngineAssertDeathTest : public AssertDeathTest {};

TEST_F(EngineAssertDeathTest, AModuleIsNotAddedWhileTheEngineWalksItsModules) {
    Engine engine;
    // Adding between frames is allowed; only the addition made during the walk aborts.
    engine.AddModule<AddsAModuleAtTheEndOfTheFrame>();
    EXPECT_DEATH(engine.RunFrame(), "assertion failed: !walkingModules");
}

TEST_F(EngineAssertDeathTest, ARefIsNotReachedThroughOnceItsWorldHasEnded) {
    // Declared outside the inner block so that it outlives the engine its object belonged to.
    Ref<Marker> marker;
    {
        Engine engine;
        marker = GameObject::Create("Thing")->AddComponent<Marker>();
    }
    // A later world whose objects take the freed slots.
    Engine later;
    // Fills the slot again, so the Ref can't rely on finding it empty: it has to notice that the
    // world is another one.
    GameObject::Create("Other")->AddComponent<Marker>();
    // Asking whether a stale Ref still points somewhere is allowed and gives false; only reaching
    // through it aborts.
    EXPECT_FALSE(marker);
    EXPECT_DEATH(marker->value = 1, "assertion failed: .*FromEndedWorld");
}

TEST_F(EngineAssertDeathTest, AnObjectOnItsWayOutTakesNoComponent) {
    Engine engine;
    GameObject* object = GameObject::Create("Going");
    // Destroy only marks the object until the end of the frame, so the pointer is still good for
    // the call below.
    Destroy(object);
    EXPECT_DEATH(object->AddComponent<Marker>(), "assertion failed: !IsDestroyRequested\\(\\)");
}

TEST_F(EngineAssertDeathTest, AComponentOnNoObjectHasNoObjectToReach) {
    Engine engine;
    // Built directly instead of through AddComponent, so it has no owner.
    Marker loose;
    const Mistake mistakes[] = {
        {"its transform", [&] { loose.GetTransform(); }, "assertion failed: owner"},
        {"a routine", [&] { loose.StartCoroutine(WaitAFrame()); }, "assertion failed: owner"},
    };
    for (const Mistake& m : mistakes) EXPECT_DEATH(m.make(), m.failure) << m.what;
}

// An empty function would fail only when its time comes, far from whoever handed it over.
TEST_F(EngineAssertDeathTest, NothingToCallLaterIsRefusedWhenHandedOver) {
    Engine engine;
    Marker* host = GameObject::Create("Host")->AddComponent<Marker>();
    Event<int> changed;
    const Mistake mistakes[] = {
        {"a timed call", [&] { host->Invoke("Later", 1.0f, std::function<void()>()); }, "assertion failed: action"},
        {"an operation", [&] { host->DefineOperation("Jump", {}); }, "assertion failed: operation"},
        {"a queued action", [] { MainThreadQueue::Enqueue({}); }, "assertion failed: action"},
        {"a listener", [&] { changed.Add({}); }, "assertion failed: listener"},
        {"a template", [] { Templates::Register("Popups/Empty", {}); }, "assertion failed: builder"},
    };
    // EXPECT_DEATH runs each mistake in a child process, so an abort leaves this engine, the host
    // and the event as they were for the next one.
    for (const Mistake& m : mistakes) EXPECT_DEATH(m.make(), m.failure) << m.what;
}

TEST_F(EngineAssertDeathTest, NumbersOutsideTheirRangeAreRefused) {
    Engine engine;
    Marker* host = GameObject::Create("Host")->AddComponent<Marker>();
    // Values right at the edge where there is one: a period of 0 is already refused, and
    // LayerCount is the first index past the last layer. A time scale of 0 would be accepted, so
    // that entry goes below it.
    const Mistake mistakes[] = {
        {"a repeat without a period", [&] { host->InvokeRepeating("Tick", 0, 0, [] {}); },
         "assertion failed: repeatSeconds > 0"},
        {"a negative time scale", [] { Time::SetTimeScale(-0.5f); }, "assertion failed: scale >= 0"},
        {"a layer past the last", [] { LayerMask::SetLayerName(LayerMask::LayerCount, "Past"); },
         "assertion failed: layer >= 0 && layer < LayerCount"},
        // What NameToLayer gives for a name no layer has.
        {"an unnamed layer", [&] { host->GetGameObject().SetLayer(LayerMask::NameToLayer("Nobody")); },
         "assertion failed: newLayer >= 0"},
    };
    for (const Mistake& m : mistakes) EXPECT_DEATH(m.make(), m.failure) << m.what;
}

TEST_F(EngineAssertDeathTest, AnObjectGoesUnderNeitherItselfNorItsDescendants) {
    Engine engine;
    GameObject* parent = GameObject::Create("Parent");
    // Two levels down, so the check has to climb the whole chain of parents and not just look at
    // the direct one.
    GameObject* grandchild = GameObject::Create("Grandchild", GameObject::Create("Child", parent));
    const Mistake mistakes[] = {
        {"itself", [&] { parent->SetParent(parent); }, "assertion failed: .*IsChildOf"},
        {"a descendant", [&] { parent->SetParent(grandchild); }, "assertion failed: .*IsChildOf"},
    };
    for (const Mistake& m : mistakes) EXPECT_DEATH(m.make(), m.failure) << m.what;
}

TEST_F(EngineAssertDeathTest, CallsInTheWrongStateAreRefused) {
    Engine engine;
    Marker* host = GameObject::Create("Host")->AddComponent<Marker>();
    Routine routine = WaitAFrame();
    // The first handover is valid and moves the routine out, leaving the variable without one. The
    // same call in the table then fails.
    host->StartCoroutine(std::move(routine));
    // The impatient object is created inside its lambda, and so only in the child process; made
    // out here, it would be present for the other mistakes too.
    const Mistake mistakes[] = {
        {"a routine handed over twice", [&] { host->StartCoroutine(std::move(routine)); },
         "assertion failed: routine.Valid\\(\\)"},
        {"a scene nobody registered", [] { SceneManager::LoadScene(42); },
         "assertion failed: IsRegistered\\(buildIndex\\)"},
        {"a frame inside a frame",
         [&] {
             GameObject::Create("Impatient")->AddComponent<RunsAFrameInItsUpdate>();
             engine.RunFrame();
         },
         "assertion failed: !runningFrame"},
    };
    for (const Mistake& m : mistakes) EXPECT_DEATH(m.make(), m.failure) << m.what;
}

}  // namespace
