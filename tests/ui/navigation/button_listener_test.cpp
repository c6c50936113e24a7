// Buttons wired by the names of their scene objects: which names get a sound and actions, what a
// row does when clicked, and the account reset's confirmation.
#include "ui/navigation/button_listener.h"
#include "engine/core/scene_manager.h"
#include "engine/ui/button.h"
#include "engine/ui/input_field.h"
#include "foundation/games/game_data_manager.h"
#include "foundation/scenes/scenes_numeration.h"
#include "foundation/settings/global_variables.h"
#include "hill/store/hill_mini_data.h"
#include "tests/ui/dialogs/dialog_fixture.h"
#include "ui/navigation/navigation.h"

#include <gtest/gtest.h>

#include <string>
#include <utility>

namespace {

// Creates buttons under chosen object names, lets ButtonListener wire them in the following frame,
// then counts their listeners or invokes the click. Named puts one persistent and one ordinary
// listener on each button beforehand, and two counters tell which of them still runs afterwards.
// The effects of a click are read from the pending dialog, the hill lists, the store or the
// engine's quit request, with further frames where dialogs are involved.
class ButtonListenerTest : public DialogTest {
protected:
    // A button with one listener from its template and one added by code before it starts.
    Button* Named(const std::string& name) {
        UiNode canvas = UiNode::Canvas("CanvasTest");
        UiNode node = canvas.Button(name, name).Size(400, 140);
        auto* button = node.Get<Button>();
        button->onClick.AddPersistentListener([this] { ++templateClicks; });
        button->onClick.AddListener([this] { ++codeClicks; });
        node.Object()->AddComponent<ButtonListener>();
        // The wiring happens in this frame; a count taken earlier would still include the ordinary
        // listener added above.
        Frame();
        return button;
    }
    // An empty answer means no dialog is pending. It reads through manager, which must not be
    // null.
    std::string PendingText() const {
        return manager->pendingDialog.Get() ? LabelOf("InformationDialog/Objects/Desc") : "";
    }

    int templateClicks = 0;
    int codeClicks = 0;
};

TEST_F(ButtonListenerTest, ANameGetsItsSoundAndActionsWhileTheTemplatesOwnStay) {
    struct Case {
        const char* name;
        size_t added;  // click sound and actions
    };
    // Names match exactly, with case and spaces: HomeButton gets two listeners, homebutton and
    // Home Button none. The ordinary listener from Named is dropped, so the count holds just what
    // was added.
    const Case cases[] = {
        {"StartGame", 1},    {"PlayChallenge", 2}, {"RateUs", 1},        {"HomeButton", 2},
        {"QuitButton", 0},   {"homebutton", 0},    {"Home Button", 0},   {"ColorPicker (5)", 0},
        {"SeasonConfig", 2}, {"TCAddAll", 2},      {"DeleteAccount", 2},
    };
    for (const Case& c : cases) {
        Button* button = Named(c.name);
        EXPECT_EQ(button->onClick.ListenerCount(), c.added) << c.name;
        EXPECT_EQ(button->onClick.PersistentListenerCount(), 1u) << c.name;
        // QuitButton is a known name that adds no listener, so a count of 0 does not prove a name
        // unknown.
        EXPECT_EQ(ButtonListener::IsNamed(c.name), c.added > 0 || std::string(c.name) == "QuitButton") << c.name;
    }
    Named("homebutton")->onClick.Invoke();
    EXPECT_EQ(codeClicks, 0);
    EXPECT_EQ(templateClicks, 1);
}

TEST_F(ButtonListenerTest, TheBackButtonsAreSilentInThePlayScene) {
    SceneManager::Register(ScenesNumeration::PlayScene, "PlayScene", [](Scene&) {});
    SceneManager::LoadScene(ScenesNumeration::PlayScene);
    Frame(2);
    manager = nullptr;
    // HomeButton has two listeners in the test above; here the sound is left out and the action
    // stays.
    EXPECT_EQ(Named("BackButton")->onClick.ListenerCount(), 1u);
    EXPECT_EQ(Named("HomeButton")->onClick.ListenerCount(), 1u);
}

TEST_F(ButtonListenerTest, AScreenThatIsNotBuiltAnswersThatItIsNotAvailable) {
    manager->GetGameObject().AddComponent<ManageLevel>();
    // The hook reports just the settings scene as not built, so the click ends in a notice.
    Navigation::sceneBuilt = [](int scene) { return scene != ScenesNumeration::SettingsScene; };
    Named("Settings")->onClick.Invoke();
    Frame(2);
    EXPECT_EQ(PendingText(), Navigation::NotAvailable);
}

TEST_F(ButtonListenerTest, TheSeasonListToolsEmptyAndFillTheChosenList) {
    GameDataManager& data = GameDataManager::Instance();
    data.tcHillListAll = {HillMiniData{}, HillMiniData{}, HillMiniData{}};
    data.tcHillList = {HillMiniData{}};
    Button* addAll = Named("TCAddAll");
    addAll->onClick.Invoke();
    addAll->onClick.Invoke();
    // Adding appends and keeps duplicates: 1 chosen hill plus 3 on each of two clicks makes 7.
    EXPECT_EQ(data.tcHillList.size(), 7u);
    Button* deleteAll = Named("TCDelAll");
    deleteAll->onClick.Invoke();
    EXPECT_TRUE(data.tcHillList.empty());
    deleteAll->onClick.Invoke();
    EXPECT_TRUE(data.tcHillList.empty());
}

TEST_F(ButtonListenerTest, TheAccountResetErasesOnlyOnTheExactWordAndWorksOffline) {
    GlobalVariables::SetOffline(true);
    Button* reset = Named("DeleteAccount");
    // The accepted word comes last, because it erases the store and asks the engine to quit, which
    // the rounds before it expect not to have happened.
    for (const char* typed : {"delete", "DELETE ", "", "DELETE"}) {
        store->SetInt("RECORD", 120);
        reset->onClick.Invoke();
        Frame();
        Node("InputDialog/Objects/Input").Get<InputField>()->SetText(typed);
        TapButton("InputDialog/Objects/ButtonConfirm");
        Frame(2);
        const bool confirmed = std::string(typed) == ButtonListener::DeleteAccountWord;
        EXPECT_EQ(store->HasKey("RECORD"), !confirmed) << '"' << typed << '"';
        EXPECT_EQ(engine->QuitRequested(), confirmed) << '"' << typed << '"';
        // The dialog closes after any answer.
        EXPECT_EQ(DialogsOnScreen(), 0) << '"' << typed << '"';
    }
}

TEST_F(ButtonListenerTest, TheCommunityLinkOpensOnlyAsASecureAddress) {
    manager->GetGameObject().AddComponent<ManageLevel>();
    Button* discord = Named("DiscordButton");
    for (const auto& [link, opened] :
         {std::pair{"http://chat.example.com/invite", false}, std::pair{"javascript:alert(1)", false},
          std::pair{"https://chat.example.com/invite", true}}) {
        // The button is made once and the link changes afterwards, so the address has to be read
        // at the click.
        store->SetString(ManageLevel::DiscordLinkKey, link);
        discord->onClick.Invoke();
        Frame(2);
        EXPECT_EQ(PendingText(), opened ? "DISCORD LINK COPIED TO CLIPBOARD!" : "") << link;
        manager->CloseAllDialogs();
        Frame();
    }
}

TEST_F(ButtonListenerTest, TheQuitButtonIsHiddenFromItsStart) {
    Button* quit = Named("QuitButton");
    // Hiding is a zero scale, so the object and its button still exist.
    EXPECT_EQ(quit->GetGameObject().transform.LocalScale(), glm::vec3(0));
}

}  // namespace
