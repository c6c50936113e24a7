/*
 * Tests the components that carry objects across scene changes and the one that removes a tree. A
 * keeper takes effect as soon as it is added: the first of its class becomes the instance, and a
 * later one has its own object destroyed. The tests then change the scene to see what is left.
 */
#include "engine/core/game_object.h"
#include "engine/core/scene_manager.h"
#include "foundation/startup/generic_singleton.h"
#include "tests/support/log_capture.h"
#include "tests/support/store_fixture.h"

#include <gtest/gtest.h>

#include <string>

namespace {

class PersistentKeepersTest : public EngineStoreTest {
protected:
    void SetUp() override {
        EngineStoreTest::SetUp();
        // The new scene builds nothing, so whatever is found after the change must have survived
        // it.
        SceneManager::Register(3, "HomeScene", [](Scene&) {});
    }
    void ChangeScene() {
        SceneManager::LoadScene(3);
        // The load is only requested above; the frame carries it out.
        engine->RunFrame();
    }
};

TEST_F(PersistentKeepersTest, EachKeeperClassKeepsOneObjectAndALaterCopyGoesAtOnce) {
    GameObject* sounds = GameObject::Create("UISounds");
    sounds->AddComponent<KeepAlive>();
    // A keeper on a child keeps the whole tree.
    GameObject* server = GameObject::Create("ServerCOM");
    GameObject::Create("Requests", server)->AddComponent<KeepAlive5>();
    GameObject* secondSounds = GameObject::Create("UISounds");
    secondSounds->AddComponent<KeepAlive>();
    // Checked before any frame runs: the copy is already inactive, so it cannot act while it waits
    // to be destroyed.
    EXPECT_FALSE(secondSounds->ActiveSelf());
    EXPECT_TRUE(secondSounds->IsDestroyRequested());

    ChangeScene();
    EXPECT_EQ(KeepAlive::Instance()->GetGameObject().Name(), "UISounds");
    EXPECT_NE(GameObject::Find("ServerCOM/Requests"), nullptr);
    EXPECT_NE(KeepAlive5::Instance(), nullptr);
    // Every keeper class has an instance of its own, so the two in use leave this one empty.
    EXPECT_EQ(KeepAlive2::Instance(), nullptr);
}

TEST_F(PersistentKeepersTest, ALaterDontDestroyIsDestroyedWithoutBeingSwitchedOff) {
    GameObject* first = GameObject::Create("CameraHolder");
    first->AddComponent<DontDestroy>();
    GameObject* later = GameObject::Create("CameraHolder");
    later->AddComponent<DontDestroy>();
    // The copy stays active until its removal, unlike one with KeepAlive, so its other components
    // may still run meanwhile.
    EXPECT_TRUE(later->ActiveSelf());
    EXPECT_TRUE(later->IsDestroyRequested());
    ChangeScene();
    EXPECT_EQ(&DontDestroy::Instance()->GetGameObject(), first);
}

TEST_F(PersistentKeepersTest, SteamObjectsRemoveTheirWholeTree) {
    LogCapture log;
    GameObject* root = GameObject::Create("SteamInventoryManagerObject");
    // The component sits two levels down, yet the root is what goes and what the log names.
    GameObject::Create("Inventory", GameObject::Create("Panel", root))->AddComponent<DestroySteam>();
    engine->RunFrame();
    EXPECT_EQ(GameObject::Find("SteamInventoryManagerObject"), nullptr);
    EXPECT_EQ(log.LinesAfter("DELETING STEAM OBJECTS "), (std::vector<std::string>{"SteamInventoryManagerObject"}));
}

}  // namespace
