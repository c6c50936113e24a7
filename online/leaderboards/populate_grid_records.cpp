/*
 * Rebuilds a grid of player rows from one text record and hands its heading back to the caller.
 * PopulateTop10 removes the old rows, reads the first line as the header, and makes a row from
 * rowTemplate for each further line that has enough fields. Fill writes the labels, and a click on
 * a row asks for that player's info through the service hooks.
 */
#include "online/leaderboards/populate_grid_records.h"

#include "engine/core/game_object.h"
#include "engine/ui/button.h"
#include "engine/ui/text.h"
#include "foundation/games/service_hooks.h"
#include "foundation/helpers/colors_library.h"
#include "foundation/helpers/invariant_text.h"
#include "online/replies/reply_records.h"
#include "presentation/themes/theme_controller.h"

#include <string_view>
#include <vector>

namespace {

constexpr size_t MinimalRecord = 20;
constexpr size_t Labels = 5;

// Labels are matched by the children's order, not by name, so the template's order must be kept.
// The last one takes the smaller role of the date with its own font size.
void Fill(GameObject& row, const std::array<std::string, Labels>& texts, glm::vec4 ink) {
    const auto& children = row.transform.Children();
    for (size_t i = 0; i < Labels && i < children.size(); ++i) {
        Text* label = children[i]->Owner().GetComponent<Text>();
        if (!label) continue;
        label->SetText(texts[i]);
        label->SetColor(ink);
        if (i == Labels - 1) label->fontSize = PopulateGridRecords::DateFontSize;
    }
}

}  // namespace

std::optional<PopulateGridRecords::Header> PopulateGridRecords::PopulateTop10(const std::string& record) {
    // The old rows go before the record is checked, so a record that is too short or has a bad
    // header leaves the grid empty. They are hidden first so that they don't show beside the new
    // ones.
    for (Transform* child : GetGameObject().transform.Children()) {
        child->Owner().SetActive(false);
        Destroy(&child->Owner());
    }
    if (record.size() < MinimalRecord) return std::nullopt;
    const std::vector<std::string_view> lines = SplitRecords(record, '\n');
    const ReplyFields top = SplitFields(lines[0]);
    if (top.size() < 3) return std::nullopt;
    const glm::vec4 ink = ColorsLibrary::FromPacked(ThemeController::GetTextColor());
    for (size_t k = 1; k < lines.size(); ++k) {
        const ReplyFields fields = SplitFields(lines[k]);
        // A short line makes no row but keeps its place in the numbering.
        if (fields.size() <= 5 || !rowTemplate) continue;
        GameObject* row = rowTemplate(GetGameObject());
        if (!row) continue;
        // Copied out of the record, because the click listener outlives the views into it.
        const std::string uid(fields[3]);
        // The last label joins the first 10 characters of field 4 and, on a second line, field 5;
        // a shorter field 4 is kept whole.
        Fill(*row,
             {IntToText(static_cast<long long>(k)) + ". " + std::string(fields[0]), std::string(fields[1]),
              std::string(fields[2]), uid, std::string(fields[4].substr(0, 10)) + "\n" + std::string(fields[5])},
             ink);
        if (Button* button = row->GetComponent<Button>())
            button->onClick.AddListener([uid] { ServiceHooks::Current().getUserInfo(uid); });
    }
    return Header{std::string(top[0]), std::string(top[1]), std::string(top[2])};
}
