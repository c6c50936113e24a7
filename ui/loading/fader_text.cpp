#include "ui/loading/fader_text.h"

#include "engine/platform/screen.h"
#include "engine/text/font.h"
#include "engine/ui/text_overlay.h"
#include "foundation/helpers/colors_library.h"
#include "presentation/themes/theme_controller.h"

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

void FaderText::Update() {
    if (alphaText <= 0) return;
    float x = 0;
    const int height = Screen::Height();
    for (const Line& line : Lines(Screen::Width(), height, x)) {
        if (line.text.empty()) continue;
        TextOverlayStyle style;
        style.font = Font::Bold();
        style.size = line.size;
        style.color = TextColor;
        style.alignment = HorizontalAlignment::CENTER;
        style.wrap = false;
        // The overlay measures from the bottom edge; the box is 100 x 50 with the text at its top.
        TextOverlay::Label({x, static_cast<float>(height) - line.top - 50}, {100, 50}, line.text, style, alphaText,
                           depth);
    }
}
