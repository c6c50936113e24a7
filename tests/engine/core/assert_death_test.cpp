// The engine's assertions (engine/core/assert.h) at its boundaries: each one aborts with the
// condition that failed. They are active in the Checked build that the tests run in.
#include "engine/core/engine.h"
#include "engine/core/game_object.h"

#include <gtest/gtest.h>

namespace {

class Marker : public Component {
public:
    int value = 0;
};

// Adds a module from inside the engine's walk over its modules.
class AddsAModuleAtTheEndOfTheFrame : public EngineModule {
public:
    void EndFrame() override { Engine::Current().AddModule<EngineModule>(); }
};

class EngineAssertDeathTest : public testing::Test {
protected:
    void SetUp() override {
#if !defined(SKIJUMP_ASSERTS)
        GTEST_SKIP() << "assertions are off in this build";
#endif
        GTEST_FLAG_SET(death_test_style, "threadsafe");
    }
};

TEST_F(EngineAssertDeathTest, AModuleIsNotAddedWhileTheEngineWalksItsModules) {
    Engine engine;
    engine.AddModule<AddsAModuleAtTheEndOfTheFrame>();
    EXPECT_DEATH(engine.RunFrame(), "assertion failed: !walkingModules");
}

TEST_F(EngineAssertDeathTest, ARefIsNotReachedThroughOnceItsWorldHasEnded) {
    Ref<Marker> marker;
    {
        Engine engine;
        marker = GameObject::Create("Thing")->AddComponent<Marker>();
    }
    // A later world whose objects take the freed slots.
    Engine later;
    GameObject::Create("Other")->AddComponent<Marker>();
    EXPECT_FALSE(marker);
    EXPECT_DEATH(marker->value = 1, "assertion failed: .*FromEndedWorld");
}

TEST_F(EngineAssertDeathTest, AnObjectOnItsWayOutTakesNoComponent) {
    Engine engine;
    GameObject* object = GameObject::Create("Going");
    Destroy(object);
    EXPECT_DEATH(object->AddComponent<Marker>(), "assertion failed: !IsDestroyRequested\\(\\)");
}

}  // namespace
