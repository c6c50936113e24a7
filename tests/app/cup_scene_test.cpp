// The cup scene in the running game: from home the scene opens, the tournament records the online
// services would hand its panel arrive one state after another (announced, competing, on a break,
// closed, finished), and the player's finger opens the details pop-up; each is drawn as a picture,
// in portrait and landscape, at steady frames and on a slow, uneven device.
#include "engine/core/game_object.h"
#include "engine/core/scene_manager.h"
#include "engine/platform/screen.h"
#include "engine/ui/text.h"
#include "foundation/scenes/manage_level.h"
#include "foundation/scenes/scenes_numeration.h"
#include "tests/support/frame_schedules.h"
#include "tests/support/game_run_fixture.h"
#include "tests/support/home_steps.h"
#include "tests/support/screen_looks.h"
#include "tests/support/touch_steps.h"
#include "ui/tournament/tc_info_manager.h"

#include <gtest/gtest.h>

#include <functional>
#include <string>
#include <vector>

namespace {

struct CupCase {
    ScheduleCase schedule;
    bool landscape;
};

// GoogleTest needs a distinct name for each parameter of a suite. Each schedule appears in two
// cases, so the orientation word is what keeps their names apart.
std::string CupCaseName(const ::testing::TestParamInfo<CupCase>& info) {
    return info.param.schedule.name + (info.param.landscape ? "Landscape" : "Portrait");
}

// The base that each state starts from, built anew on every call so that a change made for one
// state does not carry into the next. The stored season_id 0 and cid 1 are expected on screen as
// "S1" and "COMP. 2 / 3", one higher than stored, while cCount 3 is expected unchanged.
CustomTournamentConfig Record() {
    CustomTournamentConfig t(12);
    t.name = "ALPINE TOUR";
    t.season_id = 0;
    t.startD = "01-02-2027";
    t.startT = "10:00";
    t.cCount = 3;
    t.scDur = 90;
    t.scBreak = 15;
    t.rJoinFee = 30;
    t.attemptsFree = 2;
    t.dayTimeStart = "08:00";
    t.dayTimeEnd = "20:00";
    t.prizePool = 1200;
    TCx& d = t.data;
    d.cid = 1;
    d.state = 1;
    d.stateInternal = 1;
    d.nextAction = 3725;
    d.tickets = 50;
    d.ticketsLeft = 20;
    d.rJoinFeeBase = 20;
    d.tidPrev = 11;
    d.tidNext = 13;
    d.hillName = "TITISEE";
    d.hillSize = "142";
    d.hillCreatorName = "MAKER";
    d.hillCreatorUID = "maker_uid_0001";
    d.creatorName = "FOUNDING FATHER";
    d.creatorUID = "founder_uid_1";
    return t;
}

// `change` edits a fresh Record(), `picture` begins the file's name and `title` is the exact text
// expected once the panel has taken the record.
struct Shown {
    const char* picture;
    std::function<void(CustomTournamentConfig&)> change;
    const char* title;
};

// The test walks this list twice, to feed the panel and to build the expected titles, so its order
// is also the order of the comparison. The three middle states differ only in stateInternal (1, 2
// and 3) and expect the same title.
const std::vector<Shown>& States() {
    static const std::vector<Shown> states = {
        {"announced",
         [](CustomTournamentConfig& t) {
             t.data.state = 0;
             t.data.tidPrev = 0;
         },
         "ALPINE TOUR (S1): INFO"},
        {"competing", [](CustomTournamentConfig&) {}, "ALPINE TOUR (S1): COMP. 2 / 3"},
        {"break", [](CustomTournamentConfig& t) { t.data.stateInternal = 2; }, "ALPINE TOUR (S1): COMP. 2 / 3"},
        {"closed", [](CustomTournamentConfig& t) { t.data.stateInternal = 3; }, "ALPINE TOUR (S1): COMP. 2 / 3"},
        {"finished",
         [](CustomTournamentConfig& t) {
             t.data.state = 2;
             t.data.tidNext = 0;
             t.data.nextAction = -3000;
             t.data.leaderUID = "winner_uid_1";
             t.data.leaderName = "ANNA LIND";
         },
         "ALPINE TOUR (S1): FINISHED"},
    };
    return states;
}

// Null until the scene has built its panel. It is looked up again on each call, so no step keeps a
// pointer from an earlier frame.
GameObject* Panel() { return GameObject::Find(std::string("CanvasX/") + TCInfoManager::ObjectName); }

// A missing panel or title gives an empty string, which equals no expected title and so ends as a
// failed comparison.
std::string TitleShown() {
    GameObject* panel = Panel();
    GameObject* title = panel ? panel->FindChild("Holder/Title 1") : nullptr;
    return title ? title->GetComponent<Text>()->GetText() : "";
}

class CupSceneTest : public InstalledGameTest, public ::testing::WithParamInterface<CupCase> {};

TEST_P(CupSceneTest, EachStateOfThePanelAndTheDetailsPopUpAreDrawnInsideTheScreen) {
    const bool landscape = GetParam().landscape;
    options.frameSchedule = GetParam().schedule.schedule;
    options.frames = FramesFor(options.frameSchedule, 120);
    StoreOrientation(landscape);
    // Schedule and orientation go into each file name, so the four cases do not overwrite one
    // another's pictures.
    const std::string suffix = std::string("_") + GetParam().schedule.name + (landscape ? "_landscape" : "_portrait");
    const std::filesystem::path pictures = PicturesIn("cup-scene", "last" + suffix + ".png");
    std::vector<std::string> titles;
    std::deque<TouchStep> steps = {
        WaitFor([] { return HomeMenuNode().Valid(); }),
        [](int) {
            // The request is made once and the step ends either way; the next step is the one that
            // waits for the scene itself.
            if (ManageLevel* level = ManageLevel::Find()) level->LoadKVRCupScene();
            return true;
        },
        // The scene has stood for half a second, as long as the services' first reply takes at least.
        WaitFor([frames = 0]() mutable {
            const bool open = SceneManager::GetActiveScene().BuildIndex() == ScenesNumeration::KVRCup && Panel();
            // Counts frames in a row: one frame without the scene or its panel starts the count
            // again from 0. The lambda is mutable because the count lives inside it.
            frames = open ? frames + 1 : 0;
            return frames >= 30;
        }),
    };
    for (const Shown& state : States()) {
        // The state is copied into the step, which runs long after this loop has ended.
        steps.push_back([state](int frame) {
            // The record is handed over on the step's first frame only; the frames up to 30 let
            // the panel settle before it is read and drawn.
            if (frame == 0) {
                CustomTournamentConfig t = Record();
                state.change(t);
                Panel()->GetComponent<TCInfoManager>()->SetData(t);
            }
            return frame >= 30;
        });
        steps.push_back([&titles](int) {
            // Kept for one comparison after the run, so a wrong title does not stop the later
            // states from being shown.
            titles.push_back(TitleShown());
            const glm::ivec2 size(Screen::Width(), Screen::Height());
            ExpectInsideSafeMargin(Panel(), size, "the panel");
            ExpectInsideSafeMargin(GameObject::Find("CanvasX/TabBar"), size, "the tabs");
            return true;
        });
        steps.push_back(Picture(pictures / (std::string(state.picture) + suffix + ".png")));
    }
    // The target is passed as a lambda because no panel exists yet while the steps are being put
    // together.
    steps.push_back(TapWhenShown([] { return Panel()->FindChild("Holder/TCINFO"); }));
    // The count rises only on frames where the pop-up is found, so the picture waits until its
    // 31st such frame.
    steps.push_back(WaitFor([frames = 0]() mutable { return GameObject::Find("TCInfoPopUp") && ++frames > 30; }));
    steps.push_back(Picture(pictures / ("popup" + suffix + ".png")));
    TouchScript player(std::move(steps));
    ASSERT_EQ(RunGame(options, [&] { return player.Frame(); }), 0);
    // Catches a script that stopped partway, for example at a wait that was never met.
    EXPECT_EQ(player.Remaining(), 0u);
    std::vector<std::string> expected;
    for (const Shown& state : States()) expected.push_back(state.title);
    EXPECT_EQ(titles, expected);
}

INSTANTIATE_TEST_SUITE_P(Looks, CupSceneTest,
                         ::testing::Values(CupCase{SteadySchedule(), false}, CupCase{SteadySchedule(), true},
                                           CupCase{SlowUnevenSchedule(), false}, CupCase{SlowUnevenSchedule(), true}),
                         CupCaseName);

}  // namespace
