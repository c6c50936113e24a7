#include "ui/loading/fader_text.h"

#include "engine/platform/screen.h"
#include "engine/text/font.h"
#include "engine/text/text_layout.h"
#include "engine/ui/text_overlay.h"
#include "foundation/helpers/colors_library.h"
#include "hill/records/hill_data.h"
#include "presentation/themes/theme_controller.h"
#include "ui/loading/loading_panel_manager.h"

#include <algorithm>

namespace {

std::string Joined(const std::string& caption, const std::string& value) {
    return caption.empty() ? "" : caption + " " + value;
}

// A title at the fade's size (200 px on a 1440 px wide screen) may be wider than a phone held upright;
// it shrinks to stay inside the screen's 48-unit margins rather than run off both edges.
float FittedSize(const std::string& text, float size, int screenWidth) {
    TextSettings settings;
    settings.font = Font::Bold();
    settings.size = size;
    settings.wrap = false;
    const float room = static_cast<float>(screenWidth) * (1 - 2 * 48.0f / 1080.0f);
    const float width = text.empty() ? 0 : MeasureText(text, settings).x;
    return width > room ? size * room / width : size;
}

}  // namespace

void FaderText::Start() {
    alphaText = 0;
    TextColor = ColorsLibrary::FromPacked(ThemeController::GetTextColorFader());
}

void FaderText::SetTextProperties(std::string _title, std::string titleDesc, std::string _title2,
                                  std::string globalRecordName, float globalRecordLength, std::string globalRecord,
                                  std::string _alternativeTitle, std::string localRecord) {
    title = std::move(_title);
    titleDescription = std::move(titleDesc);
    title2 = std::move(_title2);
    GlobalRecordName = std::move(globalRecordName);
    GlobalRecordLength = globalRecordLength;
    GlobalRecord = std::move(globalRecord);
    alternativeTitle = std::move(_alternativeTitle);
    LocalRecord = std::move(localRecord);
}

void FaderText::SetTextsOfTheCurrentGame(std::string_view alternativeTitleOfTheFade) {
    const GameModel* game = nullptr;
    const HillData* hill = LoadingPanelManager::CurrentHill(game);
    if (!hill) return SetTextProperties("", "", "", "", 0, "", std::string(alternativeTitleOfTheFade), "");
    const LoadingPanelManager::Rows rows = LoadingPanelManager::RowsFor(*game, *hill);
    const std::string& name = hill->construction.hill_name;
    const std::string size =
        "HS" + std::to_string(hill->construction.hill_size) + "   K" + std::to_string(hill->construction.k_point);
    SetTextProperties(rows.title.empty() ? name : rows.title, size, rows.title.empty() ? "" : name, rows.global.name,
                      rows.global.distance, Joined(rows.caption1, rows.value1), std::string(alternativeTitleOfTheFade),
                      Joined(rows.caption2, rows.value2));
}

// The title's size follows the screen's width (200 px on a 1440 px wide screen); the rest of the
// block is spaced by it, a little tighter in landscape.
std::vector<FaderText::Line> FaderText::Lines(int width, int height, float& x) const {
    const bool portrait = static_cast<float>(width) / static_cast<float>(height) <= 1;
    const float c = static_cast<float>(static_cast<int>(static_cast<float>(width) / 1440.0f * 200.0f));
    const float e = portrait ? c / 130.0f : c / 130.0f / 1.15f;
    x = static_cast<float>(width / 2 - 50);
    const float y0 = static_cast<float>(height / 2 - height * 2 / 32 - (portrait ? 0 : 75));
    std::vector<Line> lines{
        {title, y0 - 50 * e, c}, {titleDescription, y0 + 70 * e, c / 3}, {title2, y0 + 150 * e, c / 3}};
    if (!GlobalRecord.empty()) {
        lines.push_back({GlobalRecord, y0 + 200 * e, c / 3});
        lines.push_back({LocalRecord, y0 + 250 * e, c / 3});
    } else {
        lines.push_back({LocalRecord, y0 + 200 * e, c / 3});
    }
    return lines;
}

void FaderText::LateUpdate() {
    if (alphaText <= 0) return;
    float x = 0;
    const int width = Screen::Width(), height = Screen::Height();
    std::vector<Line> lines = Lines(width, height, x);
    // The lines below the title keep one size between them, the least any of them needs.
    float detail = lines[1].size;
    for (size_t i = 0; i < lines.size(); ++i) {
        lines[i].size = FittedSize(lines[i].text, lines[i].size, width);
        if (i > 0) detail = std::min(detail, lines[i].size);
    }
    for (size_t i = 0; i < lines.size(); ++i) {
        if (lines[i].text.empty()) continue;
        TextOverlayStyle style;
        style.font = Font::Bold();
        style.size = i == 0 ? lines[i].size : detail;
        style.color = TextColor;
        style.alignment = HorizontalAlignment::CENTER;
        style.wrap = false;
        // The overlay measures from the bottom edge; the box is 100 x 50 with the text at its top.
        TextOverlay::Label({x, static_cast<float>(height) - lines[i].top - 50}, {100, 50}, lines[i].text, style,
                           alphaText, depth);
    }
}
