/*
 * Builds two pairs of arrow buttons in the cup table's bottom panel and turns their clicks into
 * requests for another table. A click shifts the printer's competition or page number, has the
 * printer check the numbers and then calls the leaderboard hook. Build must run before Show, which
 * finds both bars by name.
 */
#include "ui/results/cup_table_buttons.h"

#include "competition/printing/results_printer.h"
#include "engine/ui/button.h"
#include "foundation/games/service_hooks.h"
#include "presentation/sound/jukebox.h"

namespace CupTableButtons {
namespace {

constexpr float Size = 120;
constexpr float Gap = 24;
constexpr float End = 12;

void Fetch() {
    // The step has already been added by now, so the check has to come before the request. Without
    // a tournament the competition count passed is 0.
    ResultsPrinter::CheckVariablesPass(ResultsPrinter::t ? ResultsPrinter::t->cCount : 0);
    if (ServiceHooks::Current().getKvrCupLeaderboardScores) ServiceHooks::Current().getKvrCupLeaderboardScores(false);
}

// One arrow for a page, two for a competition; pointing the way it moves.
void Arrow(UiNode bar, const char* name, int arrows, float x, glm::vec4 ink, void (*move)(int), int step) {
    UiNode button = bar.Button(name, "", glm::vec4(1, 1, 1, 0));
    button.Anchor({x, 0.5f}).Pivot({x, 0.5f}).Size(Size, Size).Find("Text").Active(false);
    for (int i = 0; i < arrows; ++i) {
        const float offset = arrows == 1 ? 0 : (i == 0 ? -16.0f : 16.0f);
        // The icon points left, so a forward step turns it by 180 degrees. A pair of icons stands
        // 16 to either side of the button's centre.
        button.Image("Icon" + std::to_string(i), ink, "Icons/left-arrow")
            .Size(56, 56)
            .Position(offset, 0)
            .Rotation(step < 0 ? 0 : 180);
    }
    button.Get<Button>()->onClick.AddPersistentListener([move, step] {
        Jukebox::PlaySound(SoundsLibrary::BTN_DEF);
        move(step);
    });
}

}  // namespace

// The panel must already hold the "NextCustom" label, which is re-anchored here to the panel's
// middle.
void Build(UiNode bottomPanel, glm::vec4 ink) {
    // The page's places stand between the buttons, in the middle of the panel.
    bottomPanel.Find("NextCustom")
        .Anchors({0, 0.5f}, {1, 0.5f})
        .Pivot({0.5f, 0.5f})
        .Size(-2 * (End + Size + Gap) * 2, 56);
    UiNode competitions = bottomPanel.Node(CompetitionBar).Stretch(End, 0, End, 0);
    Arrow(competitions, "Previous", 2, 0, ink, MoveCompetition, -1);
    Arrow(competitions, "Next", 2, 1, ink, MoveCompetition, 1);
    // The page arrows start at 12 + 120 + 24 = 156 from each end, just inside the competition
    // arrows. The label keeps twice that, 312, free on each side, so a panel 1080 wide leaves it
    // 456.
    UiNode pages = bottomPanel.Node(PageBar).Stretch(End + Size + Gap, 0, End + Size + Gap, 0);
    Arrow(pages, "Previous", 1, 0, ink, MovePage, -1);
    Arrow(pages, "Next", 1, 1, ink, MovePage, 1);
}

void Show(UiNode bottomPanel, ResultManager::ResultsViewType view) {
    bottomPanel.Find(CompetitionBar).Scale(view == ResultManager::ResultsViewType::COMPETITION ? 1 : 0);
    bottomPanel.Find(PageBar).Scale(1);
}

void MoveCompetition(int step) {
    ResultsPrinter::cid += step;
    Fetch();
}

void MovePage(int step) {
    ResultsPrinter::page += step;
    Fetch();
}

}  // namespace CupTableButtons
