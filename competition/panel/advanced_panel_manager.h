// Area competition/panel: the score panel of the heads-up display, its notes row and its texts.
// AdvancedPanelManager: the score panel of the play scene. Before a competition jump it names the
// athlete and the next one; after the landing it shows the distances, the five judges' notes
// (the dropped two dimmed by its NotesDimmer), the place and the points. The competition loop
// feeds it through the score-panel hook and the jump rating opens it.
#pragma once

#include "competition/match/competitor_member.h"
#include "competition/scoring/notes.h"
#include "engine/core/component.h"
#include "engine/ui/ui_node.h"
#include "jumper/states/jumper_types.h"

#include <array>
#include <optional>
#include <vector>

class Text;
class NotesDimmer;

enum class PanelType { SERIES1 = 0, SERIES2 = 1, DSQ = 2, RESULT = 3, WHOLE = 4 };
enum class PanelPart { PLAYER_INFO = 0, RESULTS = 1, NOTES = 2, NEXT_ATHLETE = 3 };

class AdvancedPanelManager : public Component {
public:
    static constexpr const char* CanvasName = "CanvasScorePanel";
    static constexpr const char* ObjectName = "ScorePanel";
    static constexpr int PartsCount = 4;

    std::array<GameObject*, PartsCount> panels{};
    std::array<bool, PartsCount> panelsOpenedStatus{};
    PanelType panelTypeOpened = PanelType::WHOLE;
    std::optional<CompetitorMember> athleteData;
    CompetitorResult resData;
    Notes notesData;
    Text* nameFieldSingle = nullptr;
    Text* numberFieldSingle = nullptr;
    Text* distance1FieldSingle = nullptr;
    Text* distance2FieldSingle = nullptr;
    Text* placeFieldSingle = nullptr;
    Text* overallScoreFieldSingle = nullptr;
    std::array<Text*, 5> notesFields{};
    Text* nameFieldSingleNextAthlete = nullptr;
    Text* nationSet = nullptr;
    int dr = 0;
    float NextAthletePanelHeight = 60;

    // The panel's canvas with its four parts, hidden; the manager sits on "ScorePanel".
    static UiNode Build();
    // The score panel of the current scene, or none.
    static AdvancedPanelManager* Find();

    void Awake() override { NewHill(); }
    // The turn's start view leaves once the player's jumper has pushed off the gate.
    void Update() override;
    void NewHill();
    // Stores what the next OpenPanel shows; no notes leaves the notes row as it is.
    void FeedData(const CompetitorMember& athlete, const CompetitorResult& res, const Notes* notes);
    void FeedDataNextAthlete(const CompetitorMember* next);
    // How the rated jump ended; a fall or a disqualification heads its distance column instead
    // of the series. Every FeedData without notes (a turn's start) forgets it.
    void FeedLanding(LandingType landing) { landingData = landing; }
    void OpenPanel(PanelType type);
    void HidePanel(PanelType type, bool withAnim);
    void SkipResultAnimationToEnd();
    void TurnPanelPart(PanelPart part, bool isOn);
    bool IsPanelTurnedOn(PanelPart part) const { return panelsOpenedStatus[Index(part)]; }
    void SetPanelOpened(PanelPart part, bool opened) { panelsOpenedStatus[Index(part)] = opened; }
    GameObject* GetPaneL(PanelPart part) const { return panels[Index(part)]; }
    bool IsShown() const { return shown; }
    // The judges' nations of this hill, in the order of their flags.
    const std::vector<DataModel::Countries>& JudgesNations() const { return judgesNations; }

private:
    static size_t Index(PanelPart part) { return static_cast<size_t>(part); }
    void FindObjects();
    void ClearScoreTable();
    void RandomizeNotesCountries();
    void RefreshData();
    void PlaceAt(float anchoredY);
    NotesDimmer* Dimmer() const;

    bool shown = false;
    bool hasNextAthlete = false;
    LandingType landingData = LandingType::NULL_;
    float anchoredY = 0;
    std::vector<DataModel::Countries> judgesNations;
};
