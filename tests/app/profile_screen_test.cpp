// The profile window played by a finger alone, as a player uses it: from the home menu's Profile
// button the player renames the jumper, picks the next nation, dresses the helmet and the shirt from
// the palette (the preview wears them at once), buys a level of skis with coins the wallet holds and
// closes the window; after a restart the profile and the wallet show it all.
#include "app/game_app.h"
#include "engine/core/game_object.h"
#include "engine/core/scene_manager.h"
#include "engine/input/input.h"
#include "engine/render/material.h"
#include "engine/render/mesh_renderer.h"
#include "engine/store/store.h"
#include "engine/ui/rect_transform.h"
#include "engine/ui/text.h"
#include "engine/ui/ui_node.h"
#include "foundation/player/player_properties.h"
#include "foundation/player/profile_loaded.h"
#include "foundation/scenes/scenes_numeration.h"
#include "profile/outfit/outfit_palette.h"
#include "tests/support/game_run_fixture.h"
#include "ui/dialogs/dialog_manager.h"
#include "ui/home/home_menu.h"
#include "ui/windows/custom_window_empty_manager.h"

#include <gtest/gtest.h>

#include <deque>
#include <functional>
#include <string>

namespace {

// Corners 0 and 2 lie diagonally opposite, so their mean is the middle: (100, 200) and (300, 260)
// give (200, 230). The object must exist and have a RectTransform.
glm::vec2 CentreOf(GameObject* object) {
    const auto corners = object->GetComponent<RectTransform>()->GetWorldCorners();
    return (glm::vec2(corners[0]) + glm::vec2(corners[2])) * 0.5f;
}

constexpr const char* View = "SkiJumperProfile/SJPCanvas";

// Null while the window is not open, which lets a step ask for a part without checking for the
// window first.
GameObject* InView(const std::string& path) {
    GameObject* view = GameObject::Find("SkiJumperProfile");
    return view ? view->FindChild(std::string("SJPCanvas/") + path) : nullptr;
}

// A missing object reads as an empty string, so a wrong path ends in a failed comparison and not
// in a crash. An object that is found must carry a Text.
std::string TextOf(GameObject* object) { return object ? object->GetComponent<Text>()->GetText() : ""; }

// One step of the player's hand over a few frames; it is done when it returns true.
using Step = std::function<bool(int frame)>;

// The target is looked up on frame 0 of the step, not when the list of steps is built, because
// earlier steps may create it. The point is shared between copies of the step, so the finger lifts
// where it went down even if the target has moved since. Frames 2 to 12 leave the window time to
// react.
Step Tap(std::function<GameObject*()> what) {
    auto at = std::make_shared<glm::vec2>();
    return [what, at](int frame) {
        if (frame == 0) {
            GameObject* target = what();
            if (!target) return false;
            *at = CentreOf(target);
            Input::InjectTouch(0, TouchPhase::BEGAN, *at);
        } else if (frame == 1) {
            Input::InjectTouch(0, TouchPhase::ENDED, *at);
        }
        return frame >= 12;
    };
}

Step TapInView(std::string path) {
    return Tap([path] { return InView(path); });
}

// Tile `index` of the palette's section 0, which every owned level opens.
Step PickColour(int index) {
    // Runs when the tap begins, so the palette must have been opened by the step before. The index
    // must be below the number of tiles, as it is not checked here.
    return Tap([index] {
        GameObject* colors = GameObject::Find("PickColorPalette")
                                 ? GameObject::Find("PickColorPalette")->FindChild("Card/Sections/Section 0/Colors")
                                 : nullptr;
        return colors ? &colors->transform.Children()[size_t(index)]->Owner().transform.Children()[0]->Owner()
                      : nullptr;
    });
}

Step ClosePalette() {
    // Has no check for a missing palette, so it may only follow a step that leaves the palette
    // open.
    return Tap([] { return GameObject::Find("PickColorPalette")->FindChild("Card/Buttons/ClosePicker"); });
}

std::string Swatch(const char* part) {
    return std::string("ProfileSections/SKIN/Scroll View/Viewport/Content/Outfit/Swatches/Grid/") + part +
           "/ColorPicker";
}

glm::vec4 HelmetOnPreview() {
    GameObject* head =
        GameObject::Find("ProfilePreviewStage/PreviewJumper/Skin/Bones/Spine/HingeHead/Neck/Head/Shadow2");
    // A missing head gives -1 in each channel instead of a null access.
    return head ? head->GetComponent<MeshRenderer>()->GetMaterial()->color : glm::vec4(-1);
}

Step TapTab(int section) { return TapInView("ProfileSectionPicker/Tab" + std::to_string(section) + "/Button"); }

// Clears the focused field with the backspace key and types `text` on the keyboard.
Step Type(std::string text) {
    // Even frames press backspace and odd ones release it, so frames 0 to 47 make 24 presses,
    // enough for a name of up to 24 characters. The text follows on frame 48, return goes down on
    // 50 and up on 51, and the step ends on frame 58.
    return [text](int frame) {
        constexpr int Clears = 24;
        if (frame < 2 * Clears) {
            Input::InjectKey(KeyCode::BACKSPACE, frame % 2 == 0);
            return false;
        }
        if (frame == 2 * Clears) Input::InjectText(text);
        if (frame == 2 * Clears + 2) Input::InjectKey(KeyCode::RETURN, true);
        if (frame == 2 * Clears + 3) Input::InjectKey(KeyCode::RETURN, false);
        return frame >= 2 * Clears + 10;
    };
}

class ProfileWindowTest : public InstalledGameTest {
protected:
    void SetUp() override {
        InstalledGameTest::SetUp();
        options.frames = 60 * 60;
    }

    // From the home scene on, the steps one after another; then `done` decides the end.
    void Play(
        std::deque<Step> steps, const std::function<bool()>& done = [] { return true; }) {
        // Both counters live across the callback's frames. Steps wait until the home canvas has
        // been seen on 30 frames, so the first tap does not meet a menu that has only just
        // appeared.
        int homeFrames = 0, stepFrame = 0;
        RunGame(options, [&] {
            if (homeFrames < 30) {
                if (SceneManager::GetActiveScene().BuildIndex() == ScenesNumeration::HomeScene &&
                    GameObject::Find(HomeMenu::CanvasName))
                    ++homeFrames;
                return true;
            }
            // Returning false ends the run. With the default done, that is the first frame after
            // the last step.
            if (steps.empty()) return !done();
            // Each step sees its own frames from 0, since the counter restarts when a step is
            // removed. A step that returns true at once, like the ones that only read a value,
            // takes one frame.
            if (steps.front()(stepFrame++)) {
                steps.pop_front();
                stepFrame = 0;
            }
            return true;
        });
    }
};

TEST_F(ProfileWindowTest, ChangesMadeInTheWindowSurviveARestart) {
    // Coins won earlier, as the competitions pay them: into the store's mirror of the wallet.
    {
        // The inner scope destroys this store before the game starts, and Save comes first so that
        // the coins are in the folder by then.
        std::unique_ptr<Store> store = Store::Open(folder);
        store->SetInt("PlayerCoins", 250);
        store->Save();
    }
    std::string nationBefore;
    bool closed = false;
    glm::vec4 previewHelmet{0};
    Play({
        Tap([] { return GameObject::Find(HomeMenu::CanvasName)->FindChild("Menu/Header/Profile"); }),
        TapTab(4),
        TapInView("ProfileSections/ID/Scroll View/Viewport/Content/Identity/NameRow/Name"),
        Type("ANNA BERG"),
        [&](int) {
            // Must stay ahead of the tap on the plus button below, or there is no earlier nation
            // to compare with.
            nationBefore = TextOf(
                InView("ProfileSections/ID/Scroll View/Viewport/Content/Identity/Nation/NationPick/NationValueDesc"));
            return true;
        },
        TapInView("ProfileSections/ID/Scroll View/Viewport/Content/Identity/Nation/NationPick/NationValue+"),
        TapTab(1),
        TapInView(Swatch("HELMET")),
        PickColour(2),
        ClosePalette(),
        TapInView(Swatch("SHIRT")),
        PickColour(3),
        ClosePalette(),
        [&](int) {
            // Read while the window is still open, since the step looks for the preview's own
            // objects.
            previewHelmet = HelmetOnPreview();
            return true;
        },
        TapTab(0),
        TapInView("ProfileSections/SKILLS/Rows/SkillSKIS/Row/Buttons/Up"),
        Tap([] {
            // Looked up as this tap begins, after the frames the tap on Up spends waiting, so the
            // dialog has had time to appear.
            GameObject* dialog = DialogManager::Find()->pendingDialog.Get();
            return dialog ? dialog->FindChild("DialogPanel/ConfirmationDialog/Objects/ButtonConfirm") : nullptr;
        }),
        Tap([] {
            return GameObject::FindObjectOfType<CustomWindowEmptyManager>()->GetGameObject().FindChild(
                "All/CloseButton");
        }),
        [&](int) {
            closed = GameObject::Find(View) == nullptr;
            return true;
        },
    });
    EXPECT_TRUE(closed);
    // Plays the restart: the second run must get its values from what the first one stored, not
    // from statics left in memory.
    ResetProcessState();

    std::string title, coins, skis, nation;
    int balance = -1, ownedSkis = -1;
    ColorS helmet, shirt;
    Play({Tap([] { return GameObject::Find(HomeMenu::CanvasName)->FindChild("Menu/Header/Profile"); }), [&](int) {
              title = TextOf(InView("TitleObjects/MainTitle"));
              coins = TextOf(InView("TitleObjects/CoinsTextPrefab"));
              skis = TextOf(InView("ProfileSections/SKILLS/Rows/SkillSKIS/Row/Level"));
              nation = TextOf(
                  InView("ProfileSections/ID/Scroll View/Viewport/Content/Identity/Nation/NationPick/NationValueDesc"));
              balance = PlayerProperties::GetCoinsQuantity();
              // Entry 2 is compared with the colour picked for the helmet and entry 4 with the one
              // picked for the shirt.
              helmet = ProfileLoaded::Get().SC->colors[2];
              shirt = ProfileLoaded::Get().SC->colors[4];
              ownedSkis = PlayerProperties::GetPlayerLevel(Level::SKIS);
              return true;
          }});
    EXPECT_EQ(title, "ANNA BERG");
    EXPECT_NE(nation, nationBefore);
    // TextOf gives an empty string for a missing field, which would also differ from the nation
    // before.
    EXPECT_FALSE(nation.empty());
    EXPECT_EQ(skis, "1/3");
    EXPECT_NE(coins.find("220"), std::string::npos) << coins;
    // 250 coins at the start less 30 for the first level of skis.
    EXPECT_EQ(balance, 220);
    // The same section and tiles that PickColour(2) and PickColour(3) tapped.
    const glm::vec4 red = OutfitPalette::SectionColors[0][2], blue = OutfitPalette::SectionColors[0][3];
    EXPECT_NEAR(previewHelmet.r, red.r, 1e-4);
    EXPECT_NEAR(previewHelmet.b, red.b, 1e-4);
    EXPECT_NEAR(helmet.r, red.r, 1e-4);
    EXPECT_NEAR(helmet.g, red.g, 1e-4);
    EXPECT_NEAR(shirt.g, blue.g, 1e-4);
    EXPECT_NEAR(shirt.b, blue.b, 1e-4);
    EXPECT_EQ(ownedSkis, 1);
}

}  // namespace
