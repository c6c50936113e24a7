// The outfit swatches and their palette on a screen of their own, tapped as a player would: the
// sections that the owned skill level opens, the colour written into the profile's slot of the part,
// the bib that has no slot, and the free colour picker that starts at the part's colour.
#include "profile/outfit/outfit_palette.h"

#include "engine/ui/color_picker.h"
#include "engine/ui/text.h"
#include "engine/ui/ui_image.h"
#include "foundation/player/player_properties.h"
#include "foundation/player/profile_loaded.h"
#include "profile/outfit/color_manager.h"
#include "profile/outfit/color_picker_manager.h"
#include "tests/ui/windows/window_fixture.h"

#include <gtest/gtest.h>

#include <string>

namespace {

// Puts the swatches and the palette on one canvas in SetUp and runs three frames before it looks
// up the palette's manager, which the tests share. A test then either taps a node at its screen
// centre or calls the manager directly. It reads the outcome back in up to three places: the
// active sections of the palette, the colour slots of the loaded profile and the colour of the
// swatch image. Owned skill levels are written through PlayerProperties, and they decide which
// sections are open.
class OutfitPaletteTest : public WindowTest {
protected:
    void SetUp() override {
        WindowTest::SetUp();
        UiNode canvas = UiNode::Canvas("CanvasProfile", 10);
        OutfitPalette::BuildSwatches(canvas, false);
        OutfitPalette::BuildPalette(canvas);
        Frame(3);
        palette = ColorPickerManager::Find();
    }

    UiNode Screen() const { return UiNode(GameObject::Find("CanvasProfile")); }
    UiNode Swatch(const char* row) const {
        return Screen().Find(std::string("Swatches/Grid/") + row + "/" + ColorManager::ObjectName);
    }
    // Corners 0 and 2 lie diagonally opposite, so their mean is the middle: (100, 200) and (300,
    // 260) give (200, 230).
    glm::vec2 Centre(UiNode node) const {
        const auto corners = node.Rect().GetWorldCorners();
        return (glm::vec2(corners[0]) + glm::vec2(corners[2])) * 0.5f;
    }
    // The frame after the tap lets the interface react, so callers can check the result straight
    // away.
    void TapNode(UiNode node) {
        Tap(Centre(node));
        Frame();
    }
    UiNode Section(int n) const {
        return UiNode(palette->palette.Get()).Find("Card/Sections/Section " + std::to_string(n));
    }
    // Entry n is true when section n shows its colours. A section must show either its colours or
    // its lock, so both on or both off fails here with the section's number.
    std::vector<bool> OpenSections() const {
        std::vector<bool> open;
        for (int n = 0; n < 4; ++n) {
            const bool colors = Section(n).Find("Colors").Object()->ActiveSelf();
            EXPECT_NE(colors, Section(n).Find("Lock").Object()->ActiveSelf()) << n;
            open.push_back(colors);
        }
        return open;
    }
    // Returns a copy, so read the slot again after a tap instead of keeping an earlier result.
    static ColorS Slot(size_t slot) { return ProfileLoaded::Get().SC->colors[slot]; }

    ColorPickerManager* palette = nullptr;
};

TEST_F(OutfitPaletteTest, OwnedLevelOfThePartsSkillOpensItsSectionsAndALevelUpOpensTheNextAtOnce) {
    ASSERT_TRUE(palette);
    EXPECT_FALSE(palette->Shown());
    TapNode(Swatch("SHIRT"));
    ASSERT_TRUE(palette->Shown());
    EXPECT_EQ(palette->current_type, Skin::SHIRT);
    EXPECT_EQ(UiNode(palette->txt.Get()).Get<Text>()->GetText(), "SHIRT");
    // Owned level L opens sections 0 to L, so level 0 already opens the first one and level 1 adds
    // the second.
    EXPECT_EQ(OpenSections(), (std::vector<bool>{true, false, false, false}));
    // The server's confirmation of a suit level-up writes the owned level.
    PlayerProperties::SetPlayerLevelPrefs(Level::SUIT, 1);
    Frame();
    EXPECT_EQ(OpenSections(), (std::vector<bool>{true, true, false, false}));
}

TEST_F(OutfitPaletteTest, EachPartOpensTheSectionsOfItsOwnSkill) {
    PlayerProperties::SetPlayerLevelPrefs(Level::SKIS, 3);
    PlayerProperties::SetPlayerLevelPrefs(Level::SUIT, 0);
    PlayerProperties::SetPlayerLevelPrefs(Level::EQUIPMENT, 2);
    // The gloves follow the suit level 0 and get one section, the helmet and boots follow the
    // equipment level 2 and get three, and the skis at level 3 get all four. The bib follows no
    // skill, so its sections stay locked.
    const struct {
        const char* row;
        std::vector<bool> open;
    } cases[] = {
        {"SKIS", {true, true, true, true}},    {"GLOVES", {true, false, false, false}},
        {"HELMET", {true, true, true, false}}, {"BOOTS", {true, true, true, false}},
        {"BIB", {false, false, false, false}},
    };
    for (const auto& c : cases) {
        TapNode(Swatch(c.row));
        EXPECT_EQ(OpenSections(), c.open) << c.row;
        // Hidden again so that the next swatch is tapped with the palette closed.
        palette->Show(false);
    }
}

TEST_F(OutfitPaletteTest, AColourTappedForTheBootsGoesIntoSlot13AndOntoTheSwatchAtOnce) {
    TapNode(Swatch("BOOTS"));
    // The third tile of the first section, inside its frame.
    UiNode colors = Section(0).Find("Colors");
    // Child 2 of the section must be the tile of SectionColors[0][2], so the tiles have to stay in
    // the order of that table.
    UiNode tile = UiNode(&colors.Object()->transform.Children()[2]->Owner()).Find("ColorPicker (1)");
    ASSERT_TRUE(tile.Valid());
    const glm::vec4 chosen = OutfitPalette::SectionColors[0][2];
    TapNode(tile);
    EXPECT_NEAR(Slot(13).r, chosen.r, 1e-5f);
    EXPECT_NEAR(Slot(13).g, chosen.g, 1e-5f);
    EXPECT_NEAR(Slot(13).b, chosen.b, 1e-5f);
    EXPECT_NEAR(Swatch("BOOTS").Get<UiImage>()->Color().r, chosen.r, 1e-5f);
    // The helmet's slot is left alone.
    EXPECT_NE(Slot(2).Color(), chosen);
}

TEST_F(OutfitPaletteTest, TheBibShowsBlackAndKeepsNoColour) {
    // A copy, not a reference: with a reference the comparison below would hold the list against
    // itself and pass whatever was written.
    const std::vector<ColorS> before = ProfileLoaded::Get().SC->colors;
    EXPECT_EQ(Swatch("BIB").Get<UiImage>()->Color(), glm::vec4(0, 0, 0, 1));
    // NARZUTKA is the type behind the BIB row. Setting it directly skips the locked sections, so a
    // colour does reach the manager and must be dropped there.
    palette->SetType(Skin::NARZUTKA);
    palette->SetCurrentColor({1, 0, 0, 1});
    const std::vector<ColorS> after = ProfileLoaded::Get().SC->colors;
    ASSERT_EQ(after.size(), before.size());
    for (size_t i = 0; i < after.size(); ++i) EXPECT_EQ(after[i].Color(), before[i].Color()) << i;
    EXPECT_EQ(Swatch("BIB").Get<UiImage>()->Color(), glm::vec4(0, 0, 0, 1));
}

TEST_F(OutfitPaletteTest, TheFreePickerStartsAtThePartsColourAndItsCloseWritesTheChosenOne) {
    palette->SetType(Skin::SKIS);
    // Gives the skis a known colour before the picker opens; its blue of 0.6 is what the picker
    // must start with.
    palette->SetCurrentColor({0.2f, 0.4f, 0.6f, 1});
    TapNode(Swatch("SKIS"));
    TapNode(UiNode(palette->palette.Get()).Find("Card/Buttons/ColorPickerChromatic"));
    ASSERT_EQ(OpenWindows(), 1) << "one tap opens one picker";
    GameObject* root = GameObject::FindGameObjectsWithTag(CustomWindow::WindowTag, true)[0];
    auto* picker = root->FindChild("Canvas/Window/All/ColorPicker")->GetComponent<ColorPicker>();
    EXPECT_NEAR(picker->Color().b, 0.6f, 1e-3f);
    picker->SetColor({0.9f, 0.1f, 0.1f, 1});
    // The slot is checked after the window has closed and a frame has run, because closing is the
    // step that hands the picker's colour over.
    WindowOf(root)->CloseWindow();
    Frame();
    EXPECT_NEAR(Slot(0).r, 0.9f, 1e-3f);
    EXPECT_NEAR(Swatch("SKIS").Get<UiImage>()->Color().r, 0.9f, 1e-3f);
}

TEST_F(OutfitPaletteTest, DoneHidesThePalette) {
    TapNode(Swatch("HELMET"));
    ASSERT_TRUE(palette->Shown());
    TapNode(UiNode(palette->palette.Get()).Find(std::string("Card/Buttons/") + OutfitPalette::CloseName));
    EXPECT_FALSE(palette->Shown());
}

}  // namespace
