#include "profile/statistics/populate_grid_stats.h"

#include "engine/ui/text.h"
#include "engine/ui/ui_node.h"
#include "foundation/helpers/colors_library.h"
#include "presentation/themes/theme_controller.h"

namespace StatsRow {
namespace {

// On a portrait phone each share just holds the widest text of its column on one line: the longest
// short hill name, a four-digit jump count and a summary of all the records ("4500.00 m"). Numbers
// are right-aligned under their headings.
constexpr std::array<float, 4> Shares = {0.30f, 0.13f, 0.285f, 0.285f};
// Cells keep this far apart.
constexpr float Inset = 12;

}  // namespace

GameObject* Make(GameObject* parent) {
    // The list it stands in gives the row its width; the columns keep their shares of it.
    UiNode row = UiNode(parent).Node("Row").Anchors({0, 1}, {1, 1}).Pivot({0.5f, 1}).Size(0, Height);
    const glm::vec4 ink = ColorsLibrary::FromPacked(ThemeController::GetTextColor());
    float x = 0;
    for (size_t i = 0; i < Columns.size(); ++i) {
        const TextAnchor align = i == 0 ? TextAnchor::MIDDLE_LEFT : TextAnchor::MIDDLE_RIGHT;
        row.Label(Columns[i], "", 42, align).Anchors({x, 0}, {x + Shares[i], 1}).Size(-Inset, 0).Color(ink);
        x += Shares[i];
    }
    return row.Object();
}

void Fill(GameObject& row, const std::array<std::string, 4>& texts) {
    for (size_t i = 0; i < Columns.size(); ++i)
        if (GameObject* cell = row.FindChild(Columns[i]))
            if (auto* label = cell->GetComponent<Text>()) label->SetText(texts[i]);
}

void Enlarge(GameObject& row, size_t column, bool left) {
    GameObject* cell = row.FindChild(Columns[column]);
    auto* label = cell ? cell->GetComponent<Text>() : nullptr;
    if (!label) return;
    label->fontSize = LargeFont;
    if (left) label->alignment = TextAnchor::MIDDLE_LEFT;
}

}  // namespace StatsRow
