// A result row's user button: it does nothing until rebound, nothing for an id of 8 characters or
// fewer, and for a longer id it opens that user's info window through the services' hook.
#include "ui/widgets/add_uid_button.h"

#include "engine/core/game_object.h"
#include "engine/ui/button.h"
#include "foundation/games/service_hooks.h"
#include "tests/support/store_fixture.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace {

using AddUIDButtonTest = EngineStoreTest;

TEST_F(AddUIDButtonTest, OpensTheInfoOfAUserIdLongerThanEightCharacters) {
    std::vector<std::string> opened;
    ServiceHooks::Current().getUserInfo = [&](const std::string& uid) { opened.push_back(uid); };
    GameObject* object = GameObject::Create("Row");
    auto* button = object->AddComponent<Button>();
    button->onClick.AddListener([&] { opened.push_back("a stale action"); });
    auto* uidButton = object->AddComponent<AddUIDButton>();
    button->onClick.Invoke();
    EXPECT_TRUE(opened.empty()) << "made without actions";
    for (const char* uid : {"", "12345678"}) {
        uidButton->Add(uid);
        button->onClick.Invoke();
        EXPECT_TRUE(opened.empty()) << uid;
    }
    uidButton->Add("123456789");
    button->onClick.Invoke();
    uidButton->Add("ABCDEFGHIJ");
    button->onClick.Invoke();
    EXPECT_EQ(opened, (std::vector<std::string>{"123456789", "ABCDEFGHIJ"}));
    ServiceHooks::Reset();
}

}  // namespace
