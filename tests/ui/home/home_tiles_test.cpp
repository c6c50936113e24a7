// The server's tiles on the home menu: what each card reads and answers (a closed tile, a hint, the
// player counts, the picture a name may reach), the tap that opens a tile's tournament with the
// default click, the offline answer, and the pager that grows, shrinks and keeps the tiles when
// the screen turns.
#include "ui/home/home_tiles.h"
#include "engine/audio/audio_clip.h"
#include "engine/audio/audio_module.h"
#include "engine/audio/audio_source.h"
#include "engine/core/game_object.h"
#include "engine/platform/screen.h"
#include "engine/ui/text.h"
#include "engine/ui/ui_image.h"
#include "foundation/games/service_hooks.h"
#include "foundation/settings/global_variables.h"
#include "presentation/sound/jukebox.h"
#include "presentation/sound/sfx_sounds.h"
#include "presentation/sound/sound_player.h"
#include "tests/ui/dialogs/dialog_fixture.h"
#include "ui/home/home_menu.h"
#include "ui/home/home_tile_texts.h"
#include "ui/pickers/scroll_rect_adjust.h"
#include "ui/pickers/section_picker_manager.h"

#include <gtest/gtest.h>

#include <optional>
#include <string>
#include <vector>

namespace {

// Makes a server tile with fixed player counts, so a card that shows them reads "12 / 40". The
// info line carries the tile's id, which tells the cards apart.
GMSD Tile(int tid, std::string title, std::string info2 = "", std::string hint = "", int hide = 0,
          std::string hideInfo = "", std::string icon = "cup") {
    GMSD tile;
    tile.tid = tid;
    tile.title = std::move(title);
    tile.info1 = "INFO " + std::to_string(tid);
    tile.info2 = std::move(info2);
    tile.infoHint = std::move(hint);
    tile.hideIcon = hide;
    tile.hideIconInfo = std::move(hideInfo);
    tile.cpCount = 12;
    tile.apCount = 40;
    tile.iconName = std::move(icon);
    return tile;
}

TEST(HomeTileTexts, TheCountsGoAfterTheFirstBackslashNAndEachPairBreaksTheLine) {
    // The pair is the two characters backslash and n as the server sends them, not a line break.
    // In the second case the first pair becomes a break followed by the counts, with B directly
    // after them, and the second pair becomes a plain break.
    const std::pair<std::string, std::string> cases[] = {
        {"PLAYERS:\\n", "PLAYERS:\n12 / 40"},
        {"A\\nB\\nC", "A\n12 / 40B\nC"},
        // No pair: the counts still show, on a line of their own.
        {"JOIN NOW", "JOIN NOW\n12 / 40"},
        {"", "12 / 40"},
        // A backslash alone or a real line break is not the pair.
        {"A\\B\nC", "A\\B\nC\n12 / 40"},
    };
    for (const auto& [info2, shown] : cases)
        EXPECT_EQ(HomeTileTexts::Info2WithCounts(Tile(1, "T", info2)), shown) << info2;
}

TEST(HomeTileTexts, AHintNeedsTwoCharactersAndAClosedTileWithoutTwoSaysClosed) {
    // The length is counted in characters, not bytes: the accented letter takes two bytes in UTF-8
    // and is still too short to be a hint.
    const std::pair<std::string, bool> hints[] = {{"", false}, {"?", false}, {"\u00e9", false}, {"OK", true}};
    for (const auto& [hint, has] : hints) EXPECT_EQ(HomeTileTexts::HasHint(Tile(1, "T", "", hint)), has) << hint;
    EXPECT_EQ(HomeTileTexts::ClosedAnswer(Tile(1, "T", "", "", 1, "")), "CLOSED");
    EXPECT_EQ(HomeTileTexts::ClosedAnswer(Tile(1, "T", "", "", 1, "x")), "CLOSED");
    EXPECT_EQ(HomeTileTexts::ClosedAnswer(Tile(1, "T", "", "", 1, "OPENS FRIDAY")), "OPENS FRIDAY");
    // A hideIcon of 1 closes a tile, but 2 does not, so the value is not read as a plain yes or
    // no.
    EXPECT_FALSE(HomeTileTexts::IsClosed(Tile(1, "T", "", "", 2)));
}

TEST(HomeTileTexts, OnlyABareNameOfTheGamesTilePicturesIsTaken) {
    // The name comes from the server and ends up in a sprite path, so it has to match a known
    // picture exactly. An extension, a folder or a trailing line break makes it another name, and
    // the card falls back to the default picture.
    const std::pair<std::string, std::string> cases[] = {
        {"cup", "HomeTiles/cup"},
        {"night", "HomeTiles/night"},
        {"default", "HomeTiles/default"},
        {"nosuch", "HomeTiles/default"},
        {"", "HomeTiles/default"},
        {"cup.png", "HomeTiles/default"},
        {"../Sprites/Coin", "HomeTiles/default"},
        {"Sprites/Coin", "HomeTiles/default"},
        {"/etc/passwd", "HomeTiles/default"},
        {"cup\n", "HomeTiles/default"},
    };
    for (const auto& [name, picture] : cases) EXPECT_EQ(HomeTileTexts::Picture(name), picture) << name;
}

class HomeTilesTest : public DialogTest {
protected:
    // The menu is built on top of the dialog set-up and then switched to section 1, the online
    // one, where the tiles live. The frames let the layout and the tab change settle before a test
    // taps on anything.
    void SetUp() override {
        DialogTest::SetUp();
        menu = UiNode(HomeMenu::Build());
        Frame(2);
        menu.Find(HomeMenu::TabBarPath).Get<SectionPickerManager>()->OpenSection(1, true);
        Frame(10);
    }
    // Finds the card by its path on every call, because a rebuild replaces the cards. The node may
    // be invalid when there is no such card, and tests use that to check that one is gone.
    UiNode Card(int index) const {
        return menu.Find(std::string(HomeTiles::TilesPath) + "/" + HomeTiles::CardName(index));
    }
    ScrollRectAdjust* Pager() const { return menu.Find(HomeMenu::OnlinePagerPath).Get<ScrollRectAdjust>(); }
    // The pager on the card's page, as a swipe leaves it, and a tap on `path` of the card.
    void TapOnCard(int index, const std::string& path = "") {
        // Tiles come after the built-in online modes, so a card's page is the number of modes plus
        // its index: with three modes, card 1 is page 4. SetLastPos stores the page and SetCurSel
        // then moves the pager to it, so the order matters.
        ScrollRectAdjust::SetLastPos(ScrollRectAdjust::Type::T1,
                                     static_cast<int>(std::size(HomeMenu::OnlineCards)) + index);
        Pager()->SetCurSel();
        // The card's corners are read after these frames, once the pager has moved; read earlier,
        // they would give a place to tap where the card no longer is.
        Frame(2);
        const UiNode target = path.empty() ? Card(index) : Card(index).Find(path);
        const auto corners = target.Rect().GetWorldCorners();
        // Low on the card, clear of the hint button and the badge.
        Tap({(corners[0].x + corners[2].x) / 2, path.empty() ? corners[0].y + 60 : (corners[0].y + corners[2].y) / 2});
        Frame(2);
    }
    // Gives an empty text when no dialog is open, so a tap that opens nothing fails a comparison
    // instead of reading a missing dialog.
    std::string Shown() const {
        return manager->pendingDialog.Get() ? LabelOf("InformationDialog/Objects/Desc") : std::string();
    }
    std::string TextOf(int index, const char* line) const {
        return Card(index).Find(std::string("Texts/") + line).Get<Text>()->GetText();
    }

    // Filled in SetUp. A test that turns the screen must set it again, because the menu is then
    // built anew.
    UiNode menu{nullptr};
};

TEST_F(HomeTilesTest, EachTileIsACardOnTheOnlinePagerWithItsTextsPictureBadgeAndHint) {
    HomeTiles::Rebuild(std::vector<GMSD>{Tile(7, "<b>WEEKEND CUP</b>", "PLAYERS\\n"), Tile(8, "CLOSED ONE", "", "", 1),
                                         Tile(9, "HINTED", "", "HOW TO ENTER", 0, "", "../Sprites/Coin")});
    Frame();
    // Three online modes and three tiles make six pages, and the pager needs a stop for each of
    // them.
    EXPECT_EQ(Pager()->screens, 6);
    EXPECT_EQ(Pager()->positions.size(), 6u);
    // The server's markup is shown as written, not read.
    EXPECT_EQ(TextOf(0, "Title"), "<b>WEEKEND CUP</b>");
    EXPECT_FALSE(Card(0).Find("Texts/Title").Get<Text>()->richText);
    EXPECT_EQ(TextOf(0, "Info1"), "INFO 7");
    EXPECT_EQ(TextOf(0, "Info2"), "PLAYERS\n12 / 40");
    EXPECT_EQ(Card(0).Find("Art/Picture").Get<UiImage>()->Sprite(), "HomeTiles/cup");
    EXPECT_EQ(Card(2).Find("Art/Picture").Get<UiImage>()->Sprite(), "HomeTiles/default");
    EXPECT_FALSE(Card(0).Find("Art/Closed").Valid());
    EXPECT_TRUE(Card(1).Find("Art/Closed").Valid());
    EXPECT_FALSE(Card(0).Find("Hint").Valid());
    EXPECT_TRUE(Card(2).Find("Hint").Valid());
    // Page after page behind the online modes.
    const float step = Card(1).Rect().AnchoredPosition().x - Card(0).Rect().AnchoredPosition().x;
    // Neighbouring cards lie exactly one page width apart, so each stop of the pager lands on a
    // card.
    EXPECT_FLOAT_EQ(step, ScrollRectAdjust::PageWidth);
}

TEST_F(HomeTilesTest, ATapOpensTheTournamentWithTheClickAClosedTileSaysWhyAndTheHintShowsAlone) {
    GlobalVariables::SetSettings(SettingsType::SFX_ON, 1);
    AudioModule::Get();
    GameObject* sounds = GameObject::Create("UISounds");
    for (int i = 0; i < 4; ++i) sounds->AddComponent<AudioSource>();
    sounds->AddComponent<SFXSounds>();
    sounds->AddComponent<SoundPlayer>();
    std::vector<int> opened;
    // The hook notes the tile's id instead of opening a tournament, so the test can tell which
    // taps got through.
    ServiceHooks::Current().openCustomTournament = [&](int tid) { opened.push_back(tid); };
    HomeTiles::Rebuild(std::vector<GMSD>{Tile(7, "OPEN"), Tile(8, "SHUT", "", "", 1, "OPENS FRIDAY"),
                                         Tile(9, "HINTED", "", "HOW TO ENTER"), Tile(10, "SHUT TOO", "", "", 1)});
    Frame();

    const std::string click = Jukebox::GetSoundName(SoundsLibrary::BTN_DEF);
    // Looks for the default click among the sources that are playing now, since the sound of an
    // opening dialog may be playing at the same time.
    const auto clicked = [sounds, click] {
        for (AudioSource* source : sounds->GetComponents<AudioSource>())
            if (source->IsPlaying() && source->Clip()->Name() == click) return true;
        return false;
    };
    // The open tile is tapped last, so the list of opened tournaments can be checked as empty
    // after both closed tiles and the hint. Closing the dialogs and waiting 40 frames between taps
    // keeps an old dialog from taking the next tap or giving its text.
    TapOnCard(1);
    EXPECT_EQ(Shown(), "OPENS FRIDAY");
    EXPECT_FALSE(clicked());
    manager->CloseAllDialogs();
    Frame(40);
    TapOnCard(3);
    EXPECT_EQ(Shown(), "CLOSED");
    manager->CloseAllDialogs();
    Frame(40);
    TapOnCard(2, "Hint");
    EXPECT_EQ(Shown(), "HOW TO ENTER");
    EXPECT_TRUE(opened.empty());
    manager->CloseAllDialogs();
    Frame(40);
    TapOnCard(0);
    // The hook gets the tile's id, 7, and not the card's index, 0.
    EXPECT_EQ(opened, (std::vector<int>{7}));
    EXPECT_TRUE(clicked());
}

TEST_F(HomeTilesTest, OfflineAnOpenTileSaysTheTournamentIsNotAvailable) {
    // No hook is set in this test, so the tap gets the answer that stands in when no service is
    // connected.
    HomeTiles::Rebuild(std::vector<GMSD>{Tile(7, "OPEN")});
    Frame();
    TapOnCard(0);
    EXPECT_EQ(Shown(), ServiceHooks::NotAvailable);
}

TEST_F(HomeTilesTest, ANewListReplacesTheCardsNoneLeavesTheOnlineModesAndATurnKeepsThem) {
    HomeTiles::Rebuild(std::vector<GMSD>{Tile(1, "A"), Tile(2, "B"), Tile(3, "C")});
    // The second list follows without a frame between, so cards waiting to be removed must not be
    // counted or found: one tile is left, and three modes plus one make four pages.
    HomeTiles::Rebuild(std::vector<GMSD>{Tile(4, "D")});
    Frame();
    EXPECT_EQ(TextOf(0, "Title"), "D");
    EXPECT_FALSE(Card(1).Valid());
    EXPECT_EQ(Pager()->screens, 4);

    Screen::SetSize(1920, 1080);
    Frame(3);
    // The turn made a new canvas, found here by its name. The tile is expected on it without
    // another Rebuild, so the list has to outlive the menu that showed it.
    menu = UiNode(GameObject::Find(HomeMenu::CanvasName));
    EXPECT_EQ(TextOf(0, "Title"), "D");
    EXPECT_EQ(Pager()->screens, 4);

    // No list at all takes the tiles away and leaves the pager with just its built-in cards.
    HomeTiles::Rebuild(std::nullopt);
    Frame();
    EXPECT_FALSE(Card(0).Valid());
    EXPECT_EQ(Pager()->screens, static_cast<int>(std::size(HomeMenu::OnlineCards)));
}

// The pager opens where the player left it, a tile's page too, once the tiles are there.
TEST_F(HomeTilesTest, ThePageOfATileThePlayerLeftComesBackWithTheTiles) {
    // Pages count from 0, so with three modes page 4 is the second tile.
    ScrollRectAdjust::SetLastPos(ScrollRectAdjust::Type::T1, 4);
    Screen::SetSize(1920, 1080);
    Frame(3);
    menu = UiNode(GameObject::Find(HomeMenu::CanvasName));
    // There are no tiles yet and page 4 does not exist, so the pager stands on page 0. That
    // fallback must not overwrite the stored page, or the rebuild below could not bring it back.
    EXPECT_EQ(Pager()->currentSelectionIndex, 0);
    HomeTiles::Rebuild(std::vector<GMSD>{Tile(1, "A"), Tile(2, "B")});
    Frame();
    EXPECT_EQ(Pager()->currentSelectionIndex, 4);
}

}  // namespace
