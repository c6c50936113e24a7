#include "creator/canvases/creator_canvases_layout.h"

#include "creator/canvases/canvas_look.h"
#include "creator/canvases/canvas_names.h"
#include "creator/canvases/hill_creator_canvas_manager.h"
#include "creator/canvases/property_pages.h"
#include "engine/core/game_object.h"
#include "engine/core/templates.h"
#include "engine/platform/screen.h"
#include "engine/ui/button.h"
#include "engine/ui/grid_layout_group.h"
#include "engine/ui/text.h"
#include "engine/ui/ui_image.h"
#include "foundation/games/game_settings.h"
#include "foundation/helpers/colors_library.h"
#include "presentation/themes/theme_controller.h"
#include "ui/grid/hill_grid_layout.h"
#include "ui/grid/populate_grid.h"
#include "ui/navigation/button_listener.h"
#include "ui/pickers/section_picker_manager.h"
#include "ui/widgets/camera_pad.h"

#include <string>
#include <tuple>

namespace {

using namespace CanvasLook;

// In landscape the property panels sit on the right and leave the hill in view on the left.
constexpr float LandscapePanelWidth = 1040;
constexpr float BackWidth = 240;
constexpr float TerrainHeaderButton = 200;
constexpr float TelemetryHeaderButton = 320;
constexpr float LiveWidth = 180;
constexpr const char* WindPanelName = "WindPanel";
constexpr float WindTitleHeight = 50;
constexpr const char* TestRunButtonName = "TestRunButton";

struct Frame {
    bool landscape;
    float width;

    UiNode Canvas(HCView view, bool opaque) const {
        return CreatorCanvas(CreatorCanvasNames::CanvasOf(view), landscape, opaque);
    }
    // The part of the screen a property panel takes, over its backdrop "Background", which the
    // live view thins to let the hill show through.
    UiNode Panel(UiNode canvas) const {
        Place(canvas.Image("Background", Background()));
        return Place(canvas.Node("Panel"));
    }
    UiNode Place(UiNode node) const {
        if (landscape) return node.Anchors({1, 0}, {1, 1}).Pivot({1, 0.5f}).Size(LandscapePanelWidth + 2 * Margin, 0);
        return node.Stretch();
    }
    float PanelWidth() const { return landscape ? LandscapePanelWidth : width - 2 * Margin; }
    float HeaderWidth() const { return width - 2 * Margin; }
};

UiNode BackButton(UiNode header, const char* name, const char* label = "BACK") {
    return CardButton(header, name, "<b>" + std::string(label) + "</b>", BackWidth).Anchor({0, 0.5f}).Pivot({0, 0.5f});
}

// The tab bar and its pages below a header and a name row: the bar's buttons are its children and the pages
// the children of its sibling "Sections", as the tab bar expects.
UiNode TabbedPages(UiNode panel, SectionPickerType kind, const auto& tabs, int columns, float bottom = 0) {
    const int rows = (static_cast<int>(tabs.size()) + columns - 1) / columns;
    const float barHeight = static_cast<float>(rows) * ButtonHeight + static_cast<float>(rows - 1) * Gap;
    const float top = Margin + HeaderHeight + Gap + ButtonHeight + Gap;
    UiNode bar = panel.Node("SectionPicker").Anchors({0, 1}, {1, 1}).Pivot({0.5f, 1}).Position(0, -top);
    bar.Size(-2 * Margin, barHeight);
    auto* grid = bar.Object()->AddComponent<GridLayoutGroup>();
    grid->spacing = {Gap, Gap};
    grid->constraint = GridConstraint::FIXED_COLUMN_COUNT;
    grid->constraintCount = columns;
    auto* picker = bar.Object()->AddComponent<SectionPickerManager>();
    picker->SetPickerType(kind, static_cast<int>(tabs.size()));
    // As the game's other tab bars: a card with a line along its top that lights up when open.
    for (size_t i = 0; i < tabs.size(); ++i) {
        UiNode tab = bar.Image("Tab" + std::to_string(i), Card());
        UiNode line = tab.Image("Indicator", glm::vec4(1)).Anchors({0, 1}, {1, 1}).Pivot({0.5f, 1}).Size(0, 12);
        tab.Object()->AddComponent<Button>()->SetTargetGraphic(line.Get<UiImage>());
        tab.Label("Text", std::string("<b>") + tabs[i] + "</b>", 32).Stretch(0, 0, 0, 12).Color(Ink());
    }
    return panel.Node("Sections").Stretch(Margin, Margin + bottom, Margin, top + barHeight + Gap);
}

// The name of what the screen edits, under its header: the field shows the stored name when the
// screen opens and writes every change back.
void NameField(UiNode panel, const char* name, const char* placeholder) {
    UiNode row = panel.Node("Name").Anchors({0, 1}, {1, 1}).Pivot({0.5f, 1});
    row.Position(0, -Margin - HeaderHeight - Gap).Size(-2 * Margin, ButtonHeight);
    row.InputField(name, placeholder, 40).Anchors({0, 0}, {1, 1}).Size(0, 0);
}

// The named button that opens the hill's telemetry in a pop-up window.
UiNode TelemetryButton(UiNode parent, float width) {
    UiNode button = CardButton(parent, "TelemetryTrigger", "<b>TELEMETRY</b>", width, 34);
    button.Object()->AddComponent<ButtonListener>();
    return button;
}

// Portrait: at the lower left above the screens' row, beside the profile; landscape: at the lower
// right above the primary button, under the view switches. Scaled down to fit between those rows.
void PlaceCameraPad(UiNode canvas, bool landscape, float bottom) {
    UiNode pad = CameraPad::Build(canvas);
    if (landscape)
        pad.Anchor({1, 0}).Pivot({1, 0}).Position(-Margin, bottom);
    else
        pad.Anchor({0, 0}).Pivot({0, 0}).Position(Margin, bottom);
    pad.Object()->transform.SetLocalScale(glm::vec3(landscape ? 0.55f : 0.85f));
}

void FitTabs(UiNode panel, float width, int columns) {
    auto* grid = panel.Find("SectionPicker").Get<GridLayoutGroup>();
    grid->cellSize = {(width - Gap * static_cast<float>(columns - 1)) / static_cast<float>(columns), ButtonHeight};
}

void BuildHillScreen(const Frame& f) {
    UiNode canvas = f.Canvas(HCView::HILL, false);
    UiNode top = canvas.Node("Top").Anchors({0, 1}, {1, 1}).Pivot({0.5f, 1}).Position(0, -Margin);
    top.Size(-2 * Margin, HeaderHeight);
    UiNode counter = top.Image(CreatorCanvasNames::HillCounter, Card()).Anchor({0, 0.5f}).Pivot({0, 0.5f});
    counter.Position(ButtonHeight + Gap, 0).Size(320, ButtonHeight);
    counter.Object()->AddComponent<Text>()->SetText("HILL 1");
    counter.Get<Text>()->fontSize = 44;
    counter.Get<Text>()->SetColor(Ink());
    counter.Get<Text>()->alignment = TextAnchor::MIDDLE_CENTER;
    // First the next hill, then the previous one.
    RoundButton(counter, "Next", ">").Anchor({1, 0.5f}).Pivot({0, 0.5f}).Position(Gap, 0);
    RoundButton(counter, "Previous", "<").Anchor({0, 0.5f}).Pivot({1, 0.5f}).Position(-Gap, 0);
    RoundButton(top, "HelpHill0", "?").Anchor({1, 0.5f}).Pivot({1, 0.5f});

    // The view switches down the right edge, clear of the hill's profile.
    const std::pair<const char*, const char*> switches[] = {
        {"ComplexViewSwitcher", "HILL\nVIEW"}, {"ModelViewSwitcher", "3D\nVIEW"}, {"HC_Load_template", "TEMPLATES"}};
    constexpr int Switches = 3;
    // Portrait: a column down the right edge, clear of the hill's profile; landscape, where the
    // screen is short: along the top bar, between the hill counter and help.
    const float columnTop = Margin + HeaderHeight + Gap;
    for (int i = 0; i < Switches; ++i) {
        UiNode button = CardButton(canvas, switches[i].first, switches[i].second, 260, 34).Size(260, 140);
        if (f.landscape)
            button.Anchor({1, 1})
                .Pivot({1, 1})
                .Size(230, ButtonHeight)
                .Position(-Margin - ButtonHeight - Gap - static_cast<float>(Switches - 1 - i) * (230 + Gap),
                          -Margin - 10);
        else
            button.Anchor({1, 1}).Pivot({1, 1}).Position(-Margin, -columnTop - static_cast<float>(i) * (140 + Gap));
    }
    canvas.Label("ReloadingHillHC", "<b>RELOADING HILL...</b>", 48).Size(700, 120).Color(Ink()).Active(false);

    // Portrait: the screens above the wide primary button; landscape: side by side, primary right.
    const float simulateWidth = f.landscape ? 560 : f.width - 2 * Margin;
    UiNode simulate = AccentButton(canvas, "SimulateHillButton", "SIMULATE", simulateWidth, 48)
                          .Anchor({1, 0})
                          .Pivot({1, 0})
                          .Position(-Margin, Margin)
                          .Size(simulateWidth, 160);
    simulate.Find("Text").Anchors({0, 0.4f}, {1, 1}).Size(0, 0);
    simulate.Label("Desc", "AND SAVE THE HILL", 32).Anchors({0, 0}, {1, 0.45f}).Size(0, 0).Color(AccentInk());
    UiNode screens = canvas.Node("Screens").Anchor({0, 0}).Pivot({0, 0});
    screens.Position(Margin, f.landscape ? Margin : Margin + 160 + Gap).Size(3 * 300 + 2 * Gap, ButtonHeight);
    const std::pair<const char*, const char*> buttons[] = {
        {"ScreenParams", "HILL"}, {"ScreenComplex", "VENUE"}, {"TestJumpButton", "TEST JUMP"}};
    float width = f.landscape ? 300 : (f.width - 2 * Margin - 2 * Gap) / 3;
    for (int i = 0; i < 3; ++i)
        CardButton(screens, buttons[i].first, "<b>" + std::string(buttons[i].second) + "</b>", width)
            .Anchor({0, 0})
            .Pivot({0, 0})
            .Position(static_cast<float>(i) * (width + Gap), 0);
    // Portrait: the last of the right-hand column; landscape: between the screens and the primary.
    if (f.landscape)
        TelemetryButton(canvas, 260).Anchor({0, 0}).Pivot({0, 0}).Position(Margin + 3 * (300 + Gap), Margin);
    else
        TelemetryButton(canvas, 260)
            .Size(260, 140)
            .Anchor({1, 1})
            .Pivot({1, 1})
            .Position(-Margin, -columnTop - Switches * (140 + Gap));
    const float screensTop = f.landscape ? Margin + 160 : Margin + 160 + Gap + ButtonHeight;
    PlaceCameraPad(canvas, f.landscape, screensTop + Gap);
}

void BuildHillParameters(const Frame& f) {
    UiNode canvas = f.Canvas(HCView::HILL_PARAMETERS, false);
    UiNode panel = f.Panel(canvas);
    UiNode header = Header(panel, "HILL");
    BackButton(header, "ParamsBack");
    CardButton(header, "RandomizerLook", "<b>RANDOM LOOK</b>", 320).Anchor({1, 0.5f}).Pivot({1, 0.5f});
    // The live view shows the hill as its values change, while the player stays on these pages.
    CardButton(header, "LiveViewSwitcher0", "<b>LIVE</b>", LiveWidth)
        .Anchor({1, 0.5f})
        .Pivot({1, 0.5f})
        .Position(-320 - Gap, 0);
    FitTitle(header, f.PanelWidth(), BackWidth + Gap, 320 + Gap + LiveWidth + Gap);
    NameField(panel, CreatorCanvasNames::HillNameField, "HILL NAME");
    const int columns = 4;
    UiNode sections =
        TabbedPages(panel, SectionPickerType::HILL_CREATOR_HILL_PARAMETERS, PropertyPages::HillTabs, columns);
    FitTabs(panel, f.PanelWidth(), columns);
    PropertyPages::BuildHillPages(sections, f.PanelWidth());
}

void BuildComplexParameters(const Frame& f) {
    UiNode canvas = f.Canvas(HCView::COPLEX_PARAMETERS, false);
    UiNode panel = f.Panel(canvas);
    UiNode header = Header(panel, "VENUE");
    BackButton(header, "ComplexBack");
    NameField(panel, CreatorCanvasNames::ComplexNameField, "VENUE NAME");
    // The terrain tools along the bottom, in thumb reach.
    UiNode tools = panel.Node("Tools").Anchors({0, 0}, {1, 0}).Pivot({0.5f, 0}).Position(0, Margin);
    tools.Size(-2 * Margin, ButtonHeight);
    CardButton(tools, "ScreenArrange", "<b>ARRANGE OBJECTS</b>", 0).Anchors({0, 0}, {0.49f, 1}).Size(0, 0);
    CardButton(tools, "ScreenShaper", "<b>SHAPE TERRAIN</b>", 0).Anchors({0.51f, 0}, {1, 1}).Size(0, 0);
    UiNode sections = TabbedPages(panel, SectionPickerType::HILL_CREATOR_COMPLEX_PARAMETERS, PropertyPages::VenueTabs,
                                  4, ButtonHeight + Gap);
    FitTabs(panel, f.PanelWidth(), 4);
    PropertyPages::BuildVenuePages(sections, f.PanelWidth());
}

// The wind of the test jump: its direction (the arrow, turned by the panel, between the arrows that
// step it) over its strength (the panel's own text, between "-" and "+"). The panel keeps both in
// the store, where the test jump reads them.
void WindCard(UiNode card) {
    Title(card, "Title", "WIND", 40)
        .Anchors({0, 1}, {1, 1})
        .Pivot({0.5f, 1})
        .Position(0, -Gap)
        .Size(0, WindTitleHeight);
    UiNode panel = card.Label(WindPanelName, "", 48)
                       .Anchors({0, 0}, {1, 0})
                       .Pivot({0.5f, 0})
                       .Position(0, Gap)
                       .Size(-2 * Gap, ButtonHeight)
                       .Color(Ink());
    RoundButton(panel, "WindValue-", "-").Anchor({0, 0.5f}).Pivot({0, 0.5f});
    RoundButton(panel, "WindValue+", "+").Anchor({1, 0.5f}).Pivot({1, 0.5f});
    const float directionY = ButtonHeight + Gap;
    UiNode arrow = panel.Image("WindArrow", Ink()).Anchor({0.5f, 0.5f}).Position(0, directionY).Size(110, 14);
    // The head: two strokes back from the tip.
    for (float turn : {35.0f, -35.0f})
        arrow.Image(turn > 0 ? "HeadUp" : "HeadDown", Ink())
            .Anchor({1, 0.5f})
            .Pivot({1, 0.5f})
            .Size(44, 14)
            .Object()
            ->transform.SetLocalEulerAngles({0, 0, turn});
    auto* settings = panel.Object()->AddComponent<GameSettings>();
    for (auto [name, label, up] : {std::tuple{"WindDirection-", "<", false}, std::tuple{"WindDirection+", ">", true}}) {
        UiNode button =
            RoundButton(panel, name, label).Anchor({up ? 1.0f : 0.0f, 0.5f}).Pivot({up ? 1.0f : 0.0f, 0.5f});
        button.Position(0, directionY);
        button.Get<Button>()->onClick.AddListener([panel = Ref<GameSettings>(settings), up = up] {
            if (GameSettings* wind = panel.Get()) wind->SwitchWindDirection(up);
        });
    }
}

void BuildTest(const Frame& f) {
    UiNode canvas = f.Canvas(HCView::WIND_TEST, false);
    UiNode header = Header(canvas, "TEST JUMP");
    BackButton(header, "TestBack");
    TelemetryButton(header, TelemetryHeaderButton).Anchor({1, 0.5f}).Pivot({1, 0.5f});
    FitTitle(header, f.HeaderWidth(), BackWidth + Gap, TelemetryHeaderButton + Gap);
    // From the bottom up, under the hill: the custom scripts, the jump and the wind.
    const float width = f.landscape ? LandscapePanelWidth : f.width - 2 * Margin;
    const glm::vec2 anchor{f.landscape ? 1.0f : 0.5f, 0};
    const float x = f.landscape ? -Margin : 0;
    constexpr float ScriptsHeight = 260;
    // The three stand under the header in a landscape screen too.
    constexpr float JumpHeight = 140;
    constexpr float WindHeight = WindTitleHeight + 2 * ButtonHeight + 3 * Gap;
    UiNode scripts = canvas.Image("Scripts", ColorsLibrary::FromPacked(ThemeController::GetSecondaryColor()))
                         .Anchor(anchor)
                         .Pivot(anchor);
    scripts.Position(x, Margin).Size(width, ScriptsHeight);
    scripts.Label("Label", "CUSTOM SCRIPTS", 36, TextAnchor::MIDDLE_LEFT)
        .Anchors({0, 1}, {1, 1})
        .Pivot({0.5f, 1})
        .Position(0, -16)
        .Size(-48, 80)
        .Color(Ink());
    scripts.InputField("CustomScriptsIF", "NONE", 40)
        .Anchors({0, 0}, {1, 0})
        .Pivot({0.5f, 0})
        .Position(0, 24)
        .Size(-48, ButtonHeight);
    const float jumpY = Margin + ScriptsHeight + Gap;
    UiNode jump = AccentButton(canvas, TestRunButtonName, "JUMP", width, 48).Anchor(anchor).Pivot(anchor);
    jump.Position(x, jumpY).Size(width, JumpHeight);
    jump.Find("Text").Anchors({0, 0.4f}, {1, 1}).Size(0, 0);
    jump.Label("Desc", "ON THIS HILL IN THIS WIND", 32).Anchors({0, 0}, {1, 0.45f}).Size(0, 0).Color(AccentInk());
    jump.Object()->AddComponent<ButtonListener>();
    UiNode wind = canvas.Image("Wind", Card()).Anchor(anchor).Pivot(anchor);
    wind.Position(x, jumpY + JumpHeight + Gap).Size(width, WindHeight);
    WindCard(wind);
}

void BuildTemplatePicker(const Frame& f) {
    UiNode canvas = f.Canvas(HCView::TEMPLATE, true);
    UiNode header = Header(canvas, "TEMPLATES");
    BackButton(header, "TemplateBack");
    const int columns = f.landscape ? 3 : 2;
    UiNode hills = canvas.ScrollView("Templates").Stretch(0, Margin, 0, Margin + HeaderHeight + Gap);
    HillGridLayout::Build(hills.Find("Viewport/Content"), PopulateGrid::PickerType::CREATOR_TEMPLATE, columns, f.width,
                          Gap);
}

void BuildSimulation(const Frame& f) {
    UiNode canvas = f.Canvas(HCView::SIMULATION, false);
    // The simulation's own panel: it writes the run's stage into "Desc", the jumps done into
    // "Progress", and hooks its cancel onto "Cancel".
    UiNode card = canvas.Image("SimulationControlPanel", Card()).Anchor({0.5f, 0}).Pivot({0.5f, 0}).Position(0, Margin);
    card.Size(f.landscape ? 1000 : f.width - 2 * Margin, 400);
    Title(card, "Title", "SIMULATING THE HILL", 52)
        .Anchors({0, 1}, {1, 1})
        .Pivot({0.5f, 1})
        .Size(0, 90)
        .Position(0, -16);
    card.Label("Desc", "JUMPERS TRY EVERY GATE UNTIL TWO RUNS AGREE", 34)
        .Anchors({0, 1}, {1, 1})
        .Pivot({0.5f, 1})
        .Position(0, -110)
        .Size(-48, 70)
        .Color(Ink());
    card.Label("Progress", "", 34)
        .Anchors({0, 1}, {1, 1})
        .Pivot({0.5f, 1})
        .Position(0, -180)
        .Size(-48, 60)
        .Color(Ink());
    // On the screen's own colour, so it stands out of the card.
    UiNode cancel = card.Button("Cancel", "<b>CANCEL</b>", Background(), 40).Size(320, ButtonHeight);
    cancel.Anchor({0.5f, 0}).Pivot({0.5f, 0}).Position(0, Gap).Find("Text").Color(Ink());
}

// The terrain screens: the shaper's tools fill the named panel at the bottom (on the right in
// landscape); the arrange tools open their own window on the object, so that screen leaves the
// whole terrain under its header in view.
void BuildTerrainScreen(const Frame& f, HCView view, const char* title, const char* prefix,
                        const char* panelName = nullptr) {
    UiNode canvas = f.Canvas(view, false);
    UiNode header = Header(canvas, title);
    BackButton(header, (std::string(prefix) + "Back").c_str());
    CardButton(header, std::string(prefix) + "Test", "<b>TEST</b>", TerrainHeaderButton)
        .Anchor({1, 0.5f})
        .Pivot({1, 0.5f});
    CardButton(header, std::string(prefix) + "Home", "<b>HILL</b>", TerrainHeaderButton)
        .Anchor({1, 0.5f})
        .Pivot({1, 0.5f})
        .Position(-TerrainHeaderButton - Gap, 0);
    FitTitle(header, f.HeaderWidth(), BackWidth + Gap, 2 * (TerrainHeaderButton + Gap));
    if (!panelName) return;
    glm::vec4 shade = Card();
    shade.a = 0.9f;
    UiNode panel = canvas.Image(panelName, shade);
    if (f.landscape)
        panel.Anchors({1, 0}, {1, 1})
            .Pivot({1, 0})
            .Position(-Margin, Margin)
            .Size(LandscapePanelWidth, -2 * Margin - HeaderHeight - Gap);
    else
        panel.Anchors({0, 0}, {1, 0}).Pivot({0.5f, 0}).Position(0, Margin).Size(-2 * Margin, 720);
}

void BuildError(const Frame& f) {
    UiNode canvas = f.Canvas(HCView::ERROR_VIEW, true);
    UiNode header = Header(canvas, "ERROR");
    BackButton(header, "ErrorBack");
    canvas.Label("ErrorText", "THIS HILL CANNOT BE BUILT.\nGO BACK AND CHANGE ITS PROFILE.", 44)
        .Size(f.width - 2 * Margin, 400)
        .Color(Ink());
}

}  // namespace

void BuildCreatorCanvases(GameObject& hillCreator) {
    if (!Templates::Has(CreatorCanvasNames::ObjectSlotRowTemplate))
        Templates::Register(CreatorCanvasNames::ObjectSlotRowTemplate, PropertyPages::BuildObjectSlotRow);
    const bool landscape = Screen::Width() > Screen::Height();
    const Frame f{landscape, landscape ? 1920.0f : 1080.0f};
    BuildHillScreen(f);
    BuildHillParameters(f);
    BuildTest(f);
    BuildTemplatePicker(f);
    BuildSimulation(f);
    BuildComplexParameters(f);
    BuildTerrainScreen(f, HCView::TERRAIN_ARRANGE, "ARRANGE", "Arrange");
    BuildTerrainScreen(f, HCView::TERRAIN_SHAPER, "SHAPE", "Shaper", CreatorCanvasNames::ShaperPanel);
    BuildError(f);
    for (const char* name : CreatorCanvasNames::Canvases)
        if (GameObject* canvas = GameObject::Find(name, true)) canvas->SetActive(false);
    if (!hillCreator.GetComponent<HillCreatorCanvasManager>()) hillCreator.AddComponent<HillCreatorCanvasManager>();
}
