/*
 * Builds the profile screen as a tree of named objects and registers that builder under
 * TemplatePath. The visible parts hang on one canvas and are placed from its top edge down: title,
 * preview, tab bar, then the sections in the space that remains. Names and child order matter,
 * because ProfileSectionPicker finds the title labels, the sections and their tabs by them. The
 * preview picture is built last and put into an image made earlier.
 */
#include "profile/screen/profile_screen_template.h"

#include "engine/core/templates.h"
#include "engine/render/render_texture.h"
#include "engine/text/font.h"
#include "engine/ui/rect_transform.h"
#include "engine/ui/text.h"
#include "engine/ui/ui_image.h"
#include "presentation/themes/require_theming.h"
#include "profile/outfit/outfit_palette.h"
#include "profile/preview/profile_preview.h"
#include "profile/preview/touch_detector.h"
#include "profile/screen/button_manager_v4.h"
#include "profile/screen/profile_look.h"
#include "profile/screen/profile_section_picker.h"
#include "profile/screen/profile_sections.h"
#include "profile/wallet/set_coins_text.h"

#include <string>

namespace ProfileScreenTemplate {
namespace {

using namespace ProfileLook;

constexpr float TitleHeight = 120;
constexpr float PreviewTop = 160;
constexpr float PreviewSize = ProfilePreview::PictureHeight;
// Each offset adds up the parts above it, so a changed height moves what follows: the sections
// start at 160 + PreviewSize + 16 + 120 + 24, which is PreviewSize + 320.
constexpr float TabsTop = PreviewTop + PreviewSize + 16;
constexpr float TabHeight = 120;
constexpr float SectionsTop = TabsTop + TabHeight + 24;
constexpr float TabGap = 16;
// Five places share the width with four gaps: (992 - 64) / 5 = 185.6.
constexpr float TabWidth = (Width - 4 * TabGap) / 5;
// The skills tabs share the first place and are shown at this scale, so they are drawn larger.
constexpr float SkillsTabScale = ProfileSectionPicker::ShownTabScale;

void Title(UiNode canvas) {
    const Colours colours = Current();
    UiNode title =
        canvas.Node("TitleObjects").Anchors({0, 1}, {1, 1}).Pivot({0.5f, 1}).Position(0, -Inset).Size(0, TitleHeight);
    UiNode name = title.Label("MainTitle", "", 52, TextAnchor::MIDDLE_LEFT).Stretch(Inset + 8, 0, 440, 0);
    name.Color(colours.text).Get<Text>()->font = Font::Bold();
    title.Label("CoinsTextPrefab", "", 48, TextAnchor::MIDDLE_RIGHT)
        .Anchor({1, 0.5f})
        .Pivot({1, 0.5f})
        .Position(-ButtonSize - 2 * Inset - 16, 0)
        .Size(320, TitleHeight)
        .Color(colours.text)
        .Object()
        ->AddComponent<SetCoinsText>();
}

void Preview(UiNode canvas) {
    const Colours colours = Current();
    UiNode frame = canvas.Image("PreviewFrame", colours.card)
                       .Anchor({0.5f, 1})
                       .Pivot({0.5f, 1})
                       .Position(0, -PreviewTop)
                       .Size(Width, PreviewSize);
    frame.Image("Preview").Stretch();
    UiNode touch = frame.Node("PreviewTouch").Stretch();
    // A fully transparent image gives touches an area to hit; the mark keeps theming from giving
    // it a visible colour.
    touch.Image("TouchArea", glm::vec4(1, 1, 1, 0)).Stretch().Object()->AddComponent<IgnoreTheming>();
    touch.Object()->AddComponent<TouchDetector>();
    frame.Label("Hint", "\u21C6", 48, TextAnchor::LOWER_RIGHT).Stretch(0, 16, 24, 0).Color(colours.secondary);
}

void Tabs(UiNode canvas) {
    const Colours colours = Current();
    UiNode bar = canvas.Node("ProfileSectionPicker")
                     .Anchor({0.5f, 1})
                     .Pivot({0.5f, 1})
                     .Position(0, -TabsTop)
                     .Size(Width, TabHeight);
    const char* labels[] = {"SKILLS", "OUTFIT", "FLIGHT", "BODY", "ID", "SKILLS"};
    // Tabs 0 and 5 take the same place; the picker shows one of them at a time by scaling the
    // other's button to zero.
    const int slots[] = {0, 1, 2, 3, 4, 0};
    for (int i = 0; i < ProfileSectionPicker::SectionsCount; ++i) {
        const bool skills = i == 0 || i == 5;
        // Enlarged by 1 / 0.6 and shown at 0.6, a skills tab matches the others: it is 309.3 wide
        // here and 185.6 on screen, and its font size of 63.3 reads as 38.
        const float scale = skills ? 1 / SkillsTabScale : 1;
        UiNode slot = bar.Node("Tab" + std::to_string(i))
                          .Anchor({0, 0.5f})
                          .Pivot({0, 0.5f})
                          .Position(slots[i] * (TabWidth + TabGap), 0)
                          .Size(TabWidth, TabHeight);
        InkButton(slot, "Button", labels[i], glm::vec4(1), colours.background, 38 * scale)
            .Anchor({0.5f, 0.5f})
            .Size(TabWidth * scale, TabHeight * scale);
    }
    // Added once the tabs exist and after Sections has run: the picker's Awake collects both by
    // child index.
    bar.Object()->AddComponent<ProfileSectionPicker>();
}

void Sections(UiNode canvas) {
    UiNode sections = canvas.Node("ProfileSections").Stretch(Inset, Inset, Inset, SectionsTop);
    // Names, builders and the picker's ProfileSections values must keep one order, since a tab
    // opens the section with its own index.
    const char* names[] = {"SKILLS", "SKIN", "SILHOUETTE", "POSTURE", "ID", "SKILLS_CPU"};
    void (*builders[])(UiNode) = {ProfileSectionsBuild::Skills,     ProfileSectionsBuild::Skin,
                                  ProfileSectionsBuild::Silhouette, ProfileSectionsBuild::Posture,
                                  ProfileSectionsBuild::Identity,   ProfileSectionsBuild::CpuSkills};
    for (int i = 0; i < ProfileSectionPicker::SectionsCount; ++i) builders[i](sections.Node(names[i]).Stretch());
}

}  // namespace

GameObject* Build(GameObject* parent) {
    UiNode view(GameObject::Create("SkiJumperProfile", parent));
    view.Object()->AddComponent<RectTransform>();
    view.Stretch();
    UiNode canvas = view.Node(CanvasName).Stretch();
    Title(canvas);
    Preview(canvas);
    Sections(canvas);
    Tabs(canvas);
    UiNode palette(OutfitPalette::BuildPalette(canvas));
    palette.Find(std::string("Card/Buttons/") + OutfitPalette::CloseName).Object()->AddComponent<ButtonManagerv4>();
    // Starts inactive; once activated it covers the area from below the tabs to the bottom, so the
    // tabs themselves stay uncovered.
    canvas.Image("Blocker", glm::vec4(0, 0, 0, 0))
        .Stretch(0, 0, 0, SectionsTop)
        .Active(false)
        .Object()
        ->AddComponent<IgnoreTheming>();
    // Without a picture the image stays untextured and the screen is returned all the same.
    if (auto picture = ProfilePreview::Build(*view.Object()))
        view.Find(std::string(CanvasName) + "/PreviewFrame/Preview").Get<UiImage>()->SetTexture(picture);
    return view;
}

void Register() { Templates::Register(TemplatePath, Build); }

}  // namespace ProfileScreenTemplate
