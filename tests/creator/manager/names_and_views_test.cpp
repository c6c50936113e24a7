// The names the creator stores and the venue view type it builds: names keep ASCII letters,
// digits, "-" and spaces, a venue name reaches every hill; the view type cycles HILL, COMPLEX,
// COMPLEX_TERRAIN and back, with the button's label, and survives a restart through the store.
#include "creator/manager/hill_creator_manager.h"
#include "engine/core/game_object.h"
#include "engine/ui/text.h"
#include "hill/venue/hill_opened.h"
#include "tests/support/store_fixture.h"

#include <gtest/gtest.h>

namespace {

// Characters are dropped, never replaced, so the spaces on both sides of a dropped letter stay as
// two. A name with nothing to keep becomes empty.
TEST(CreatorNames, KeepOnlyLettersDigitsDashesAndSpaces) {
    struct Case {
        const char* typed;
        const char* stored;
    } cases[] = {
        {"Big Hill #1!", "Big Hill 1"},
        {"Skocznia-Wielka", "Skocznia-Wielka"},
        {"Zakopane \xC5\x81 2", "Zakopane  2"},  // a non-ASCII letter goes, its spaces stay
        {"!@#$%", ""},
        {"", ""},
    };
    for (const Case& c : cases) EXPECT_EQ(HillCreatorManager::CleanName(c.typed), c.stored) << c.typed;
}

// The venue is put straight into HillOpened, with no scene loaded. The hill to play is the middle
// one of three, so an edit that goes to the first hill by mistake is noticed.
class CreatorEditTest : public EngineStoreTest {
protected:
    void SetUp() override {
        EngineStoreTest::SetUp();
        HillComplexData venue;
        for (int i = 0; i < 3; ++i) venue.hills.emplace_back();
        venue.HID_to_play = 1;
        HillOpened::current_complex = venue;
        manager = GameObject::Create(HillCreatorObjectName)->AddComponent<HillCreatorManager>();
    }
    HillCreatorManager* manager = nullptr;
};

// The cleaned name is both returned and stored. It goes to hills[1] because HID_to_play is 1, and
// hills[0] must not receive it.
TEST_F(CreatorEditTest, AHillNameGoesToTheEditedHillCleaned) {
    EXPECT_EQ(manager->SetHillNamePass("Big Hill #1!"), "Big Hill 1");
    EXPECT_EQ(HillOpened::current_complex->hills[1].construction.hill_name, "Big Hill 1");
    EXPECT_NE(HillOpened::current_complex->hills[0].construction.hill_name, "Big Hill 1");
}

TEST_F(CreatorEditTest, AVenueNameGoesToTheVenueAndEveryHill) {
    EXPECT_EQ(manager->SetComplexNamePass("Val di Fiemme (2)"), "Val di Fiemme 2");
    EXPECT_EQ(HillOpened::current_complex->complex_name, "Val di Fiemme 2");
    for (const HillData& hill : HillOpened::current_complex->hills)
        EXPECT_EQ(hill.construction.complex_name, "Val di Fiemme 2");
}

// The cycle starts from HILL, so four presses go once round and one further. Ending on COMPLEX,
// not on the starting type, lets the last check tell a loaded value from a default.
TEST_F(CreatorEditTest, TheViewTypeCyclesAndSurvivesARestart) {
    GameObject* button = GameObject::Create("ViewTypeButton");
    GameObject::Create("Text", button)->AddComponent<Text>();
    struct Step {
        ViewTypeEnum type;
        const char* label;
    } steps[] = {{ViewTypeEnum::COMPLEX, "COMPLEX\nVIEW"},
                 {ViewTypeEnum::COMPLEX_TERRAIN, "COMPLEX W. TERRAIN\nVIEW"},
                 {ViewTypeEnum::HILL, "HILL\nVIEW"},
                 {ViewTypeEnum::COMPLEX, "COMPLEX\nVIEW"}};
    for (const Step& step : steps) {
        manager->SwitchComplexView(&button->transform);
        EXPECT_EQ(HillCreatorManager::ViewType, step.type);
        EXPECT_EQ(button->GetComponentInChildren<Text>()->GetText(), step.label);
        EXPECT_EQ(HillCreatorManager::cur_view, HCView::HILL);
    }
    // The order makes this a restart: the store is saved before the engine and the process state
    // are dropped, then opened again from the same folder and made current before EnsureLoaded
    // reads the view type from it.
    store->Save();
    engine.reset();
    ResetProcessState();
    store = Store::Open(folder);
    Store::SetCurrent(store.get());
    CreatorViewState::EnsureLoaded();
    EXPECT_EQ(HillCreatorManager::ViewType, ViewTypeEnum::COMPLEX);
}

}  // namespace
