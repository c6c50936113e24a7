// The results rows and their switches on a bare canvas: the state stripe's half-second fade and
// where it starts from, the places of the standings, the coins block's texts, and the row-size and
// expanded-line options kept per table type.
#include "competition/match/competitor_member.h"
#include "competition/printing/results_printer.h"
#include "engine/core/game_object.h"
#include "engine/store/store.h"
#include "engine/ui/button.h"
#include "engine/ui/ui_image.h"
#include "engine/ui/ui_node.h"
#include "foundation/games/service_hooks.h"
#include "foundation/helpers/colors_library.h"
#include "tests/ui/ui_fixture.h"
#include "ui/results/color_lerp_switcher.h"
#include "ui/results/results_canvas_manager.h"
#include "ui/results/results_items_size_manager.h"
#include "ui/results/results_items_view_type_manager.h"
#include "ui/results/table_item_manager.h"

#include <gtest/gtest.h>

#include <climits>
#include <string>
#include <vector>

namespace {

using PState = PlayerState::State;

// Returns a fresh computer player on each call, because the tests change its state, colour and
// ready flag.
CompetitorMember Computer() {
    return CompetitorMember("cpu", 1, "A. JUMPER", DataModel::Countries::UNKNOWN, Participant::CPU, 2, 0, 0, 1,
                            {1, 1, 1}, {1, 1, 1});
}

// One row on an empty canvas with its stripe component. The frame run at the end of the set-up
// lets the components start before a test reads a colour.
class StripeTest : public UiTest {
protected:
    void SetUp() override {
        UiTest::SetUp();
        canvas = UiNode::Canvas("Canvas");
        row = TableItemManager::Create(canvas, 0, 100);
        stripe = row->GetComponent<ColorLerpSwitcher>();
        engine->RunFrame();
    }
    // Reads the colour painted on the image itself, so a fade that is computed but never drawn
    // would fail.
    glm::vec4 Shown() const { return row->GetGameObject().FindChild("Background/2")->GetComponent<UiImage>()->Color(); }

    // Empty until SetUp, since a canvas can be built only once the engine is running.
    UiNode canvas{nullptr};
    TableItemManager* row = nullptr;
    ColorLerpSwitcher* stripe = nullptr;
};

TEST_F(StripeTest, StartsTransparentAndFadesToTheStateColourInHalfASecond) {
    EXPECT_EQ(Shown(), ColorsLibrary::FromPacked(ColorsLibrary::grayStart));
    CompetitorMember cm = Computer();
    // The competitor holds the last colour shown, and the fade starts there and not from the row's
    // own transparent start.
    cm.my_color = ColorsLibrary::white;
    cm.UpdateState(PState::FLYING);
    row->SetState(cm, false, false);
    EXPECT_EQ(Shown(), ColorsLibrary::FromPacked(ColorsLibrary::white)) << "the fade starts from the last colour";
    engine->RunFrames(15);  // a quarter of a second at 60 frames a second
    // Halfway through, the colour must equal neither end, which rules out both a late start and an
    // instant jump.
    const glm::vec4 half = Shown();
    EXPECT_NE(half, ColorsLibrary::FromPacked(ColorsLibrary::white));
    EXPECT_NE(half, ColorsLibrary::FromPacked(ColorsLibrary::salmon));
    // 15 and 20 frames make 35, about 0.58 seconds, which is just past the half-second fade.
    engine->RunFrames(20);
    EXPECT_EQ(Shown(), ColorsLibrary::FromPacked(ColorsLibrary::salmon));
    EXPECT_FALSE(stripe->Fading());
    // The competitor carries the colour on, so the same state again starts no second fade.
    row->SetState(cm, false, false);
    EXPECT_FALSE(stripe->Fading());
    EXPECT_EQ(Shown(), ColorsLibrary::FromPacked(ColorsLibrary::salmon));
}

TEST_F(StripeTest, AnInstantChangeShowsTheStateColourAtOnce) {
    CompetitorMember cm = Computer();
    cm.UpdateState(PState::LANDED);
    // The second argument asks for an instant change, so the colour is checked without running a
    // frame.
    row->SetState(cm, true, false);
    EXPECT_FALSE(stripe->Fading());
    EXPECT_EQ(Shown(), ColorsLibrary::FromPacked(ColorsLibrary::orange));
}

TEST_F(StripeTest, TheNameOpensTheInfoOfTheUserThePrinterNamed) {
    std::vector<std::string> opened;
    ServiceHooks::Current().getUserInfo = [&](const std::string& uid) { opened.push_back(uid); };
    CompetitorMember cm = Computer();
    PrintedRow printed;
    // The printed row keeps only a pointer, so the competitor must outlive each use of it.
    printed.competitor = &cm;
    NameSizes sizes;
    Button* user = row->GetGameObject().FindChild("Results/User")->GetComponent<Button>();
    // The same row is filled twice, first with no user and then with one, and its name is pressed
    // after each filling.
    for (const std::string uid : {"", "123456789"}) {
        printed.uid = uid;
        row->FillData(printed, ResultManager::ResultsViewType::COMPETITION, 0, 0, true, sizes);
        user->onClick.Invoke();
    }
    // One entry proves two things: an empty id asks for nothing, and filling the row again does
    // not add a second call to the button.
    EXPECT_EQ(opened, std::vector<std::string>{"123456789"});
    // The hook writes to a list local to this test, so it must be removed before that list is
    // gone.
    ServiceHooks::Reset();
}

TEST(StripeColours, BlendEachChannelAndFollowTheTurn) {
    // Half of 255 is 127.5, which rounds up to 128, or 0x80, in each of the four channels. At 0
    // and 1 the ends come back exactly.
    EXPECT_EQ(ColorLerpSwitcher::Blend(0x00000000u, 0xFFFFFFFFu, 0.5f), 0x80808080u);
    EXPECT_EQ(ColorLerpSwitcher::Blend(0xFF0000FFu, 0x00FF00FFu, 0), 0xFF0000FFu);
    EXPECT_EQ(ColorLerpSwitcher::Blend(0xFF0000FFu, 0x00FF00FFu, 1), 0x00FF00FFu);
    CompetitorMember cm = Computer();
    const struct {
        PState state;
        uint32_t colour;
    } turns[] = {{PState::NONE, ColorsLibrary::gray},     {PState::WAITING, ColorsLibrary::white},
                 {PState::START, ColorsLibrary::red},     {PState::FLYING, ColorsLibrary::salmon},
                 {PState::LANDED, ColorsLibrary::orange}, {PState::ENDED, ColorsLibrary::yellow}};
    for (const auto& turn : turns) {
        cm.UpdateState(turn.state);
        EXPECT_EQ(ColorLerpSwitcher::GetColor(cm, false), turn.colour) << PlayerState::Name(turn.state);
    }
    // The competitor is still in the ENDED state from the loop, so being ready turns its yellow to
    // green.
    cm.SetReady(true);
    EXPECT_EQ(ColorLerpSwitcher::GetColor(cm, false), ColorsLibrary::green);
    cm.UpdateState(PState::LEFT);
    // The ready flag is still set here, so leaving must take precedence over it.
    EXPECT_EQ(ColorLerpSwitcher::GetColor(cm, false), ColorsLibrary::grayDark);
    EXPECT_EQ(TableItemManager::StateToString(cm, false), "LEFT");
    // Only a match server makes spectators.
    EXPECT_EQ(ColorLerpSwitcher::GetColor(cm, true), ColorsLibrary::grayHiddenPos);
    EXPECT_EQ(TableItemManager::StateToString(cm, true), "SPECTATE");
}

TEST(ResultsTexts, PlacesOnHillsMultipliersAndTheNextHill) {
    EXPECT_EQ(TableItemManager::PlaceOnHillText(4), "4.");
    EXPECT_EQ(TableItemManager::PlaceOnHillText(0), "-");
    EXPECT_EQ(TableItemManager::PlaceOnHillText(-1), "-");
    // The lowest int means no place at all and prints nothing, unlike 0 and -1, which print a
    // dash.
    EXPECT_EQ(TableItemManager::PlaceOnHillText(INT_MIN), "");
    EXPECT_EQ(ResultsCanvasManager::MultiplierText(0.5f), "x0.5");
    EXPECT_EQ(ResultsCanvasManager::MultiplierText(3), "x3.0");
    // The index is that of the current hill, counted from zero, so after hill 0 the next is the
    // second of four.
    EXPECT_EQ(ResultsCanvasManager::NextHillText(0, 4, "ZAKOPANE HS140"), "NEXT HILL: [2 / 4] ZAKOPANE HS140");
}

class OptionSwitchTest : public UiTest {};

TEST_F(OptionSwitchTest, EachOptionIsStoredUnderItsKeyAndTableType) {
    // Both switches sit on one object and act on the same rows, so a change of one can be seen in
    // the other.
    GameObject* holder = GameObject::Create("Options");
    auto* size = holder->AddComponent<ResultsItemsSizeManager>();
    auto* line = holder->AddComponent<ResultsItemsViewTypeManager>();
    EXPECT_EQ(size->GetStr(ResultsType::NORMAL), "ResultsViewLastIteratorNORMAL");
    EXPECT_EQ(size->GetStr(ResultsType::KVR_CUP), "ResultsViewLastIteratorKVR_CUP");
    EXPECT_EQ(line->GetStr(ResultsType::NORMAL), "ResultsViewTypeLastIteratorNORMAL");
    // A missing key is the compact row.
    size->SceneChangedCall();
    EXPECT_EQ(size->GetItemHeight(), 100);
    size->OnClickGesture();
    EXPECT_EQ(size->GetItemHeight(), 200);
    // The default of -1 tells a missing key apart from a stored 0.
    EXPECT_EQ(Store::Current().GetInt("ResultsViewLastIteratorNORMAL", -1), 1);
    size->OnClickGesture();
    // The size has two steps, so the second press wraps from 1 back to 0.
    EXPECT_EQ(size->iterator, 0);
    // The rewards line expands the rows without storing the size.
    line->OnClickGesture();
    EXPECT_EQ(line->iterator, 1);
    EXPECT_EQ(size->GetItemHeight(), 200);
    // The height is now 200 while the stored size is still 0, so the enlargement is temporary.
    EXPECT_EQ(Store::Current().GetInt("ResultsViewLastIteratorNORMAL", -1), 0);
    EXPECT_EQ(Store::Current().GetInt("ResultsViewTypeLastIteratorNORMAL", -1), 1);
    size->SceneChangedCall();
    EXPECT_EQ(size->GetItemHeight(), 100) << "the next scene brings the stored size back";
}

}  // namespace
