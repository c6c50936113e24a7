/*
 * Builds the score panel's node tree once, then fills and restacks the same nodes for each view.
 * Build names the nodes and FindObjects looks them up by those names, so a renamed node must
 * change in both places. The feed methods mostly store data. OpenPanel copies it to the labels,
 * switches the four parts on or off, stacks them and shows the panel. Feeds therefore have to come
 * before OpenPanel, and NewHill before any feed, since it caches the label pointers and blanks the
 * labels.
 */
#include "competition/panel/advanced_panel_manager.h"

#include "competition/panel/notes_dimmer.h"
#include "competition/panel/score_panel_texts.h"
#include "engine/core/game_object.h"
#include "engine/ui/canvas_scaler.h"
#include "engine/ui/rect_transform.h"
#include "engine/ui/text.h"
#include "engine/ui/ui_image.h"
#include "foundation/games/game_mode_manager.h"
#include "foundation/helpers/common_functions.h"
#include "foundation/player/flags_loader.h"
#include "foundation/settings/global_variables.h"
#include "jumper/physics/jumper_object_names.h"
#include "jumper/states/state_manager.h"

#include <algorithm>

namespace {

using Countries = DataModel::Countries;

// Margin is the gap left at both sides of the portrait panel, and half of it pads the content of
// each part.
constexpr float Margin = 48;
constexpr float Gap = 12;
constexpr float FontSize = 40;
constexpr float NameFontSize = 48;
constexpr float FlagWidth = 96;
constexpr float FlagHeight = 64;
// The heights of the parts, top to bottom.
constexpr std::array<float, AdvancedPanelManager::PartsCount> PartHeights = {120, 110, 170, 90};
constexpr const char* PartNames[] = {"PlayerInfo", "ResultsInfo", "NotesInfo", "NextAthleteInfo"};

// The panel stays dark in both themes: the notes' own greys are made for a dark ground.
constexpr glm::vec4 CardColour{0.08f, 0.08f, 0.09f, 0.86f};
constexpr glm::vec4 TextColour{0.9098039f, 0.9098039f, 0.9098039f, 1};
constexpr glm::vec4 CaptionColour{0.62f, 0.62f, 0.64f, 1};
constexpr glm::vec4 VerdictColour{0.96f, 0.42f, 0.38f, 1};

// Ten nations here and seven below. A hill draws five without putting any back, so neither list
// can run empty even if all five draws hit the same one.
const std::vector<Countries> MainJudgesNations = {
    Countries::AUSTRIA, Countries::FINLAND, Countries::FRANCE, Countries::GERMANY, Countries::ITALY,
    Countries::JAPAN,   Countries::NORWAY,  Countries::POLAND, Countries::RUSSIA,  Countries::SLOVENIA};
const std::vector<Countries> OtherJudgesNations = {
    Countries::CZECH_REPUBLIC, Countries::ESTONIA, Countries::KAZAKHSTAN,   Countries::SOUTH_KOREA,
    Countries::SWITZERLAND,    Countries::ROMANIA, Countries::UNITED_STATES};
// A draw from 0 to 1 that falls below this takes the main list, so about 82 of 100 judges come
// from it.
constexpr float MainListShare = 0.82f;

// Fills the share x0 .. x1 of the parent's width and y0 .. y1 of its height, inset from the
// bottom and the top.
UiNode& Span(UiNode& node, glm::vec2 x, glm::vec2 y, float bottom = 0, float top = 0) {
    // The anchors set the box and Size is relative to them, so a negative height shrinks it. With
    // bottom 8 and top 0 the node is 8 lower in height and moves up by 4, which lifts the bottom
    // edge by 8 and leaves the top edge where it was.
    return node.Anchors({x[0], y[0]}, {x[1], y[1]})
        .Pivot({0.5f, 0.5f})
        .Size(0, -(bottom + top))
        .Position(0, (bottom - top) / 2);
}

// An empty label over the full height of its row. The node is returned so that a caller can
// replace the share-based placing with a fixed one.
UiNode Cell(UiNode row, const char* name, float x0, float x1, float fontSize, TextAnchor align,
            glm::vec4 colour = TextColour) {
    UiNode cell = row.Label(name, "", fontSize, align);
    Span(cell, {x0, x1}, {0, 1});
    cell.Color(colour);
    return cell;
}

// The node's name is built from the first text and stays the same when the text changes.
// RefreshData relies on this: it finds "Caption 1ST" even while the label reads "FALL".
UiNode Caption(UiNode row, const char* text, float x0, float x1) {
    UiNode caption = row.Label(std::string("Caption ") + text, text, 32, TextAnchor::UPPER_CENTER);
    Span(caption, {x0, x1}, {0, 1}, 0, 8);
    caption.Color(CaptionColour);
    return caption;
}

// The part hangs from the panel's top edge at full width, so PlaceAt can stack parts by moving
// them down. Callers get the inner "Data" node, not the part, which is why the lookup paths start
// with "Data/".
UiNode Part(UiNode panel, int index) {
    UiNode part = panel.Node(PartNames[index]);
    part.Anchors({0, 1}, {1, 1}).Pivot({0.5f, 1}).Size(0, PartHeights[index]);
    UiNode data = part.Node("Data");
    data.Anchors({0, 0}, {1, 1}).Stretch(Margin / 2, 0, Margin / 2, 0);
    return data;
}

void BuildPlayerInfo(UiNode data) {
    data.Image("NationView").Anchor({0, 0.5f}).Pivot({0, 0.5f}).Size(FlagWidth, FlagHeight);
    // Shares 0 to 0 give no width. The chained calls then make a fixed column 90 wide that starts
    // right of the flag, at 96 + 12 = 108.
    Cell(data, "Number", 0, 0, FontSize, TextAnchor::MIDDLE_LEFT, CaptionColour)
        .Anchors({0, 0}, {0, 1})
        .Pivot({0, 0.5f})
        .Position(FlagWidth + Gap, 0)
        .Size(90, 0);
    // The name takes the rest of the row, starting at 96 + 90 + 2 * 12 = 210.
    Cell(data, "NameNew", 0, 1, NameFontSize, TextAnchor::MIDDLE_LEFT).Stretch(FlagWidth + 90 + 2 * Gap, 0, 0, 0);
}

void BuildResultsInfo(UiNode data) {
    // These are node names that FindObjects searches for. The captions below are texts and node
    // names at once.
    const char* names[] = {"Distance 1", "Distance 2", "Position", "Points"};
    const char* captions[] = {"1ST", "2ND", "PLACE", "POINTS"};
    for (int i = 0; i < 4; ++i) {
        const float x0 = i * 0.25f, x1 = x0 + 0.25f;
        Caption(data, captions[i], x0, x1);
        UiNode value = Cell(data, names[i], x0, x1, i == 3 ? NameFontSize : FontSize, TextAnchor::LOWER_CENTER);
        // Spans the cell a second time to lift the value 8 off the bottom edge; Cell itself leaves
        // no inset.
        Span(value, {x0, x1}, {0, 1}, 8);
    }
}

// The flags take the upper 45 percent and the notes the lower 55, both in five columns of 0.2, so
// a flag stands above its judge's note. Column 2 runs from 0.4 to 0.6 and its flag is centred at
// 0.5. The order of creation matters, because NotesDimmer takes the notes by child index.
void BuildNotesInfo(UiNode data) {
    UiNode nations = data.Node("Nations");
    Span(nations, {0, 1}, {0.55f, 1});
    UiNode notes = data.Node("Notes");
    Span(notes, {0, 1}, {0, 0.55f});
    for (int i = 0; i < NotesDimmer::NotesCount; ++i) {
        const float x0 = i * 0.2f, x1 = x0 + 0.2f;
        nations.Image("Nation " + std::to_string(i))
            .Anchor({(x0 + x1) / 2, 0.5f})
            .Pivot({0.5f, 0.5f})
            .Size(FlagWidth * 0.75f, FlagHeight * 0.75f);
        Cell(notes, ("Judge " + std::to_string(i)).c_str(), x0, x1, NameFontSize, TextAnchor::MIDDLE_CENTER);
    }
}

void BuildNextAthleteInfo(UiNode data) { Cell(data, "NameNew", 0, 1, FontSize, TextAnchor::MIDDLE_LEFT); }

// Gives null when the part, the child or its Text is missing. Write ignores a null label, so a
// part that lacks a label leaves the rest of the panel working.
Text* LabelAt(GameObject* part, const char* path) {
    GameObject* found = part ? part->FindChild(path) : nullptr;
    return found ? found->GetComponent<Text>() : nullptr;
}

void Write(Text* label, std::string text) {
    if (label) label->SetText(std::move(text));
}

// Without a game this is false, so the place reads "?".
bool GameWithSimulation() {
    const GameModel* game = GameModeManager::GameModel.get();
    return game && game->IsGameModeWithSimulation();
}

// Without a game this is true, so the start views stay closed.
bool SingleGame() {
    const GameModel* game = GameModeManager::GameModel.get();
    return !game || game->IsSingleGameMode();
}

}  // namespace

// The panel starts with height 0, and PlaceAt sets the real one at each opening. The manager is
// added after the parts because its Awake runs NewHill, which looks them up by name.
UiNode AdvancedPanelManager::Build() {
    UiNode canvas = UiNode::Canvas(CanvasName, 80);
    const bool portrait = GlobalVariables::IsOrientationPortrait();
    if (!portrait) canvas.Get<CanvasScaler>()->referenceResolution = {1920, 1080};
    UiNode panel = canvas.Image(ObjectName, CardColour);
    // In portrait the width is 1080 - 2 * 48 = 984, otherwise 1100.
    panel.Anchor({0.5f, 0}).Pivot({0.5f, 0}).Size(portrait ? 1080 - 2 * Margin : 1100, 0);
    BuildPlayerInfo(Part(panel, 0));
    BuildResultsInfo(Part(panel, 1));
    BuildNotesInfo(Part(panel, 2));
    BuildNextAthleteInfo(Part(panel, 3));
    panel.Object()->AddComponent<NotesDimmer>()->FindNotes(*panel.Find("NotesInfo/Data/Notes").Object());
    panel.Object()->AddComponent<AdvancedPanelManager>();
    panel.Active(false);
    return canvas;
}

AdvancedPanelManager* AdvancedPanelManager::Find() { return GameObject::FindObjectOfType<AdvancedPanelManager>(true); }

NotesDimmer* AdvancedPanelManager::Dimmer() const { return GetGameObject().GetComponent<NotesDimmer>(); }

void AdvancedPanelManager::NewHill() {
    // The rounding is read here and kept for the hill, so a changed setting reaches the panel with
    // the next NewHill.
    dr = GlobalVariables::GetSettings(SettingsType::DISTANCE_ROUNDING);
    // Has to come first: the two calls after it work on the pointers it caches.
    FindObjects();
    ClearScoreTable();
    RandomizeNotesCountries();
}

// The pointers are borrowed from the scene and not owned. A part that is not found stays null, and
// its labels become null with it.
void AdvancedPanelManager::FindObjects() {
    for (int i = 0; i < PartsCount; ++i) panels[i] = GetGameObject().FindChild(PartNames[i]);
    nameFieldSingle = LabelAt(panels[0], "Data/NameNew");
    numberFieldSingle = LabelAt(panels[0], "Data/Number");
    nationSet = nullptr;
    distance1FieldSingle = LabelAt(panels[1], "Data/Distance 1");
    distance2FieldSingle = LabelAt(panels[1], "Data/Distance 2");
    placeFieldSingle = LabelAt(panels[1], "Data/Position");
    overallScoreFieldSingle = LabelAt(panels[1], "Data/Points");
    for (int i = 0; i < 5; ++i) notesFields[i] = LabelAt(panels[2], ("Data/Notes/Judge " + std::to_string(i)).c_str());
    nameFieldSingleNextAthlete = LabelAt(panels[3], "Data/NameNew");
}

// Blanks the labels and drops the next athlete. The stored athlete, result and notes stay until
// they are fed again.
void AdvancedPanelManager::ClearScoreTable() {
    for (Text* label : {nameFieldSingle, numberFieldSingle, distance1FieldSingle, distance2FieldSingle,
                        placeFieldSingle, overallScoreFieldSingle, nameFieldSingleNextAthlete})
        Write(label, "");
    for (Text* label : notesFields) Write(label, "");
    hasNextAthlete = false;
}

void AdvancedPanelManager::RandomizeNotesCountries() {
    // Copies, because the draws erase from them and the constant lists must stay whole for the
    // next hill.
    std::vector<Countries> main = MainJudgesNations, other = OtherJudgesNations;
    judgesNations.clear();
    for (int draw = 0; draw < NotesDimmer::NotesCount; ++draw) {
        // A reference, so that the erase below reaches the list drawn from and no nation sits
        // twice in the jury.
        std::vector<Countries>& list = CommonFunctions::RandomRange(0, 1) < MainListShare ? main : other;
        // The cast cuts the random float down to an index: 3.7 becomes 3. The upper end of the
        // range would give the list's size, one past the last entry, so it is held at size - 1.
        const auto index = std::min(
            static_cast<size_t>(CommonFunctions::RandomRange(0, static_cast<float>(list.size()))), list.size() - 1);
        judgesNations.push_back(list[index]);
        list.erase(list.begin() + static_cast<std::ptrdiff_t>(index));
    }
    // The nations are already drawn at this point, so JudgesNations answers even when the row of
    // flags is missing.
    GameObject* row = panels[2] ? panels[2]->FindChild("Data/Nations") : nullptr;
    if (!row) return;
    std::vector<UiImage*> flags = row->GetComponentsInChildren<UiImage>(true);
    // Stops at the shorter of the two, so a row with more or fewer images than judges is no error.
    for (size_t i = 0; i < flags.size() && i < judgesNations.size(); ++i)
        flags[i]->SetTexture(FlagsLoader::GetFlag(judgesNations[i]));
}

// Stores copies and touches no label. Notes mean a rated jump, so the landing given by FeedLanding
// is kept. A call without notes clears it, so FeedLanding must not be followed by such a call
// before the result is opened.
void AdvancedPanelManager::FeedData(const CompetitorMember& athlete, const CompetitorResult& res, const Notes* notes) {
    athleteData = athlete;
    resData = res;
    if (notes)
        notesData = *notes;
    else
        landingData = LandingType::NULL_;
}

void AdvancedPanelManager::FeedDataNextAthlete(const CompetitorMember* next) {
    // With no next athlete the old name stays in the label, and OpenPanel switches the part off
    // instead.
    hasNextAthlete = next != nullptr;
    if (next) Write(nameFieldSingleNextAthlete, ScorePanelTexts::AthleteName("Next athlete: ", next->name));
}

void AdvancedPanelManager::RefreshData() {
    // Before the first FeedData there is no athlete, and the name, number and flag are left as
    // they are.
    if (athleteData) {
        Write(nameFieldSingle, ScorePanelTexts::AthleteName("", athleteData->name));
        // The stored number counts from 0 and the panel from 1: a startingNumber of 0 reads "1".
        Write(numberFieldSingle, std::to_string(athleteData->startingNumber + 1));
        if (GameObject* flag = panels[0] ? panels[0]->FindChild("Data/NationView") : nullptr)
            if (auto* image = flag->GetComponent<UiImage>())
                image->SetTexture(FlagsLoader::GetFlag(athleteData->nation));
    }
    Write(distance1FieldSingle, ScorePanelTexts::Distance(resData.Length1, dr));
    Write(distance2FieldSingle, ScorePanelTexts::Distance(resData.Length2, dr));
    // The jump just rated is the last distance written.
    const int ratedSeries = resData.Length2 >= 0 ? 1 : 0;
    for (int series = 0; series < 2; ++series) {
        Text* caption = LabelAt(panels[1], series == 0 ? "Data/Caption 1ST" : "Data/Caption 2ND");
        // The other column gets NULL_, so it keeps its plain series heading.
        const LandingType landing = series == ratedSeries ? landingData : LandingType::NULL_;
        const std::string heading = ScorePanelTexts::JumpHeading(series, landing);
        Write(caption, heading);
        // A heading that differs from the plain one is a fall or a disqualification and turns red.
        // Setting the colour in both cases brings the grey back for the next athlete.
        if (caption)
            caption->SetColor(heading == ScorePanelTexts::JumpHeading(series, LandingType::NULL_) ? CaptionColour
                                                                                                  : VerdictColour);
    }
    // With fewer than five notes the row keeps what it showed, and no index runs past the end.
    if (notesData.notes.size() >= notesFields.size()) {
        for (size_t i = 0; i < notesFields.size(); ++i)
            Write(notesFields[i], ScorePanelTexts::Note(notesData.notes[i].value, true));
        // SetNotes also makes the notes transparent, so they stay unseen until NotesAnimation
        // fades them in.
        if (NotesDimmer* dimmer = Dimmer()) dimmer->SetNotes(notesData);
    }
    // The start view of the second series takes the first series' place; the other views take the
    // current one.
    const int place = panelTypeOpened == PanelType::SERIES2 ? resData.Position1Series : resData.Position;
    Write(placeFieldSingle, ScorePanelTexts::Place(place, GameWithSimulation()));
    Write(overallScoreFieldSingle, ScorePanelTexts::Points(resData.OverallScore));
}

void AdvancedPanelManager::OpenPanel(PanelType type) {
    // Set before RefreshData, which picks the place by it.
    panelTypeOpened = type;
    RefreshData();
    const bool startView = type == PanelType::SERIES1 || type == PanelType::SERIES2;
    // These cases refresh the labels but open nothing: WHOLE has no layout of its own, and a
    // single game gets no start view. Whether the panel is visible stays as it was.
    if (type == PanelType::WHOLE || (startView && SingleGame())) return;
    struct Opening {
        float y;
        std::array<bool, PartsCount> parts;
    };
    // The height above the screen's bottom and the parts for each view, in the order of PanelPart.
    // RESULT is the last branch.
    const Opening opening = type == PanelType::SERIES1   ? Opening{160, {true, false, false, true}}
                            : type == PanelType::SERIES2 ? Opening{260, {true, true, false, true}}
                            : type == PanelType::DSQ     ? Opening{200, {true, true, false, false}}
                                                         : Opening{200, {true, true, true, false}};
    for (int i = 0; i < PartsCount; ++i) TurnPanelPart(static_cast<PanelPart>(i), opening.parts[i]);
    float y = opening.y;
    // Without a next athlete the panel loses that part and sits 60 lower: 160 becomes 100 in
    // SERIES1 and 260 becomes 200 in SERIES2. The check reads the status that the loop above has
    // just set.
    if (IsPanelTurnedOn(PanelPart::NEXT_ATHLETE) && !hasNextAthlete) {
        TurnPanelPart(PanelPart::NEXT_ATHLETE, false);
        y -= NextAthletePanelHeight;
    }
    // Comes after the last TurnPanelPart, since the stacking reads which parts are on.
    PlaceAt(y);
    shown = true;
    GetGameObject().SetActive(true);
    if (type == PanelType::RESULT)
        if (NotesDimmer* dimmer = Dimmer()) dimmer->NotesAnimation();
}

// The parts that are on stack from the top of the panel, which grows to hold them.
void AdvancedPanelManager::PlaceAt(float y) {
    // For RESULT the first three parts are on: they sit at 0, -120 and -230, and the panel becomes
    // 120 + 110 + 170 = 400 high. Parts that are off take no room.
    anchoredY = y;
    float top = 0;
    for (int i = 0; i < PartsCount; ++i) {
        if (!panels[i] || !panelsOpenedStatus[i]) continue;
        panels[i]->GetComponent<RectTransform>()->SetAnchoredPosition({0, -top});
        top += PartHeights[i];
    }
    auto* rect = GetGameObject().GetComponent<RectTransform>();
    rect->SetAnchoredPosition({0, anchoredY});
    // Keeps the width that Build chose for the orientation and changes the height alone.
    rect->SetSizeDelta({rect->SizeDelta().x, top});
}

void AdvancedPanelManager::Update() {
    // DSQ and RESULT views are not closed from here. Once hidden, shown is false and the check
    // ends at once.
    if (!shown || (panelTypeOpened != PanelType::SERIES1 && panelTypeOpened != PanelType::SERIES2)) return;
    GameObject* body = GameObject::Find(JumperObjectNames::PlayerBodyPath);
    const StateManager* states = body ? body->GetComponent<StateManager>() : nullptr;
    if (!states) return;
    const State state = states->GetCurrentState();
    // Relies on the order of State: anything but the gate that sorts before STATE_LANDED counts as
    // under way. A jumper still in a landed state from the jump before does not close the new
    // view.
    if (state != State::STATE_GATE && state < State::STATE_LANDED) HidePanel(PanelType::WHOLE, true);
}

// A part is hidden by scale 0 and its object stays active. The status is stored even when the
// object is missing. The other parts do not move up until PlaceAt runs.
void AdvancedPanelManager::TurnPanelPart(PanelPart part, bool isOn) {
    GameObject* object = panels[Index(part)];
    if (object) object->transform.SetLocalScale(glm::vec3(isOn ? 1.0f : 0.0f));
    panelsOpenedStatus[Index(part)] = isOn;
}

void AdvancedPanelManager::HidePanel(PanelType type, bool) {
    // The type is checked for its range and nothing more: any valid one hides the whole panel,
    // whichever view is open.
    if (static_cast<int>(type) < 0 || static_cast<int>(type) > static_cast<int>(PanelType::WHOLE)) return;
    shown = false;
    GetGameObject().SetActive(false);
}

void AdvancedPanelManager::SkipResultAnimationToEnd() {
    if (panelTypeOpened != PanelType::RESULT) return;
    if (NotesDimmer* dimmer = Dimmer()) dimmer->NotesAnimationSkip();
}
