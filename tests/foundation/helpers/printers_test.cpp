/*
 * Checks the debug printers, which return a text and may also log it, and then helpers that search
 * lists, objects and buttons. LogCapture collects the logged lines, so a test can compare them
 * with the returned text. The lookup tests build an Engine before they create objects, and step it
 * by frames where an object has to react to a scene change or destroy itself.
 */
#include "engine/core/engine.h"
#include "engine/core/game_object.h"
#include "engine/core/scene_manager.h"
#include "engine/ui/button.h"
#include "foundation/helpers/bh_helper.h"
#include "foundation/helpers/color32_ext.h"
#include "foundation/helpers/deb.h"
#include "foundation/helpers/extension_methods.h"
#include "foundation/helpers/helper_functions.h"
#include "foundation/startup/input_control.h"
#include "tests/support/log_capture.h"

#include <gtest/gtest.h>

#include <span>
#include <stdexcept>
#include <string>
#include <vector>

TEST(Printers, EntryFormatsAndSeparators) {
    LogCapture log(LogSwitch::OFF);
    std::vector<glm::vec3> three{{1, 2, 3}, {4.5f, 5, 6}};
    struct Case {
        // The separators differ by overload, so they are fixed literally. Number lists end in ";
        // ", vector lists are split by "; " and end in ", ", and the span form ends in a tab.
        // PrintMap writes outer index, inner index and value, with the outer index running
        // fastest: the 3 at [1][0] comes second.
        std::string text;
        const char* expected;
    } cases[] = {
        {HelperFunctions::Print(std::vector<float>{1.5f, 2}), "array:1.5, 2; "},
        {HelperFunctions::Print(std::vector<int>{7, 8, 9}), "array:7, 8, 9; "},
        {HelperFunctions::Print(std::vector<std::string>{"a", "b"}), "array:a, b; "},
        {HelperFunctions::Print(std::vector<glm::vec2>{{1, 2}, {3, 4}}), "array:1 2; 3 4, "},
        {HelperFunctions::Print(std::vector<std::vector<int>>{{1, 2}, {3}}), "array:1 2 ; 3 , "},
        {HelperFunctions::Print(std::vector<std::vector<float>>{{0.5f}, {0.25f, 1}}), "array:0.5 ; 0.25 1 , "},
        {HelperFunctions::Print(three), "array:1 2 3; 4.5 5 6, "},
        {HelperFunctions::Print(std::span<const glm::vec3>(three)), "array:1 2 3; 4.5 5 6\t"},
        {HelperFunctions::Print(std::vector<Vector2S>{{1, 2}, {3, 4}}), "array:1 : 2; 3 : 4, "},
        {HelperFunctions::PrintMap({{1, 2}, {3, 4}}), "array:0 0 1; 1 0 3; 0 1 2; 1 1 4, "},
        {HelperFunctions::Print(glm::vec2(0.5f, 2)), "vec:0.5 2; "},
        {HelperFunctions::PrintByteArray({1, 2}), "new byte[] { 1, 2, }"},
        {HelperFunctions::Print(std::vector<int>{}), "array:"},
    };
    for (const Case& c : cases) EXPECT_EQ(c.text, c.expected);
    // With the log switched off the printers still return their text.
    EXPECT_TRUE(log.Lines().empty());
}

TEST(Printers, LongVectorListsCarryTheirIndexAndLinesGoToTheLog) {
    LogCapture log;
    // The index appears above fifty entries, so these two sizes stand on both sides of the limit.
    std::vector<glm::vec3> fifty(50), fiftyOne(51);
    // The last argument keeps this text out of the log, which is why a single line is counted
    // below.
    EXPECT_EQ(HelperFunctions::Print(fifty, "PRINT", false).find('['), std::string::npos);
    std::string indexed = HelperFunctions::Print(fiftyOne, "PTS");
    // Searching backwards from position 0 can match only at the start, so this is a prefix check.
    EXPECT_EQ(indexed.rfind("array:[0] 0 0 0; [1] ", 0), 0u);
    EXPECT_NE(indexed.find("[50] 0 0 0, "), std::string::npos);
    ASSERT_EQ(log.Lines().size(), 1u);
    EXPECT_EQ(log.Lines()[0], "PTS[Length: 51] : " + indexed);

    HelperFunctions::PrintMap({{1, 2, 3}, {4, 5, 6}}, "MAP");
    EXPECT_EQ(log.Lines()[1].rfind("MAP[Length: 2 3] : array:0 0 1; 1 0 4;", 0), 0u);
    HelperFunctions::Print(std::vector<std::vector<glm::vec3>>{{{1, 1, 1}}, {{2, 2, 2}}}, "NESTED");
    // Two lines were there before. The nested list of two adds three, and the line for the whole
    // list comes last.
    ASSERT_EQ(log.Lines().size(), 5u);
    EXPECT_EQ(log.Lines()[4], "NESTED[Length: 2] : array:1 1 1\tarray:2 2 2\t");
    HelperFunctions::Print(5);
    // Without a label the printer uses its default one, XDEX.
    EXPECT_EQ(log.Lines().back(), "XDEX: 5");
    Deb::Log("JUMP READY");
    EXPECT_EQ(log.Lines().back(), "JUMP READY");
}

TEST(Lists, FindAndRemoveMatchesTheFirstTwoEntries) {
    std::vector<std::vector<float>> list{{1, 2, 9}, {3, 4}, {1, 2}, {1, 3}};
    // Just the first two values are compared, so the trailing 0 and 9 do not matter, and both
    // matching entries go, not just the first.
    ExtensionMethods::FindAndRemove(list, {1, 2, 0});
    EXPECT_EQ(list, (std::vector<std::vector<float>>{{3, 4}, {1, 3}}));
    std::vector<std::vector<float>> shortEntry{{1}};
    // The first value matches, so the second has to be read, and the entry has none.
    EXPECT_THROW(ExtensionMethods::FindAndRemove(shortEntry, {1, 2}), std::out_of_range);
    EXPECT_TRUE(Color32Ext::IsEqualTo({1, 2, 3, 4}, {1, 2, 3, 4}));
    EXPECT_FALSE(Color32Ext::IsEqualTo({1, 2, 3, 4}, {1, 2, 3, 5}));
}

TEST(Lookups, ChildByNameAndObjectsByName) {
    Engine engine;
    GameObject* root = GameObject::Create("Root");
    GameObject* child = GameObject::Create("Child", root);
    GameObject* grandchild = GameObject::Create("Target", child);
    child->SetActive(false);
    // The search goes through inactive objects too: the target's parent is switched off. It also
    // tests the starting object itself, and it minds upper and lower case.
    EXPECT_EQ(HelperFunctions::getChildGameObject(*root, "Target"), grandchild);
    EXPECT_EQ(HelperFunctions::getChildGameObject(root->transform, "Root"), root);
    EXPECT_EQ(HelperFunctions::getChildGameObject(*root, "target"), nullptr);
    GameObject::Create("Target");
    // Two objects now bear this name, but the one below the inactive parent is not counted.
    EXPECT_EQ(HelperFunctions::FindGameObjectsWithName("Target").size(), 1u);
    EXPECT_TRUE(HelperFunctions::FindGameObjectsWithName("Nothing").empty());
}

TEST(Lookups, ASecondInputControlDestroysItself) {
    Engine engine;
    SceneManager::Register(1, "One", nullptr);
    InputControl* first = GameObject::Create("InputControl")->AddComponent<InputControl>();
    // The first control must outlive this scene change; otherwise the second would simply take its
    // place.
    SceneManager::LoadScene(1);
    engine.RunFrame();
    GameObject::Create("InputControl")->AddComponent<InputControl>();
    // The newcomer needs a frame to remove itself; after that the instance is still the first one.
    engine.RunFrame();
    EXPECT_EQ(InputControl::Instance(), first);
    EXPECT_EQ(GameObject::FindObjectsOfType<InputControl>().size(), 1u);
}

TEST(Lookups, PressedButtonStopsTakingPressesAndListenersAreCounted) {
    Engine engine;
    GameObject* panel = GameObject::Create("Panel");
    GameObject* hidden = GameObject::Create("Hidden", panel);
    Button* hiddenButton = hidden->AddComponent<Button>();
    hidden->SetActive(false);
    Button* next = GameObject::Create("Next", panel)->AddComponent<Button>();
    // The hidden button comes first under the panel but is inactive, so it is passed over and the
    // active one is disabled.
    HelperFunctions::DisableButtonOnPress(*panel);
    EXPECT_FALSE(next->Interactable());
    EXPECT_TRUE(hiddenButton->Interactable());

    next->onClick.AddPersistentListener([] {});
    next->onClick.AddListener([] {});
    next->onClick.AddListener([] {});
    // One persistent listener and two added at run time are counted together.
    EXPECT_EQ(BHHelper::GetListenerNumber(next->onClick), 3);
}
