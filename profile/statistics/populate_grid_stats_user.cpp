/*
 * Shows another user's results on the built-in hills beside the lead or deficit of this device's
 * player. Populate splits the received lines into tab-separated fields, looks up each hill's line
 * by its two ids, and makes one row per hill, an empty row and a summary. The game's list of hills
 * sets the rows and their order, not the received lines, so a line for an unlisted hill is
 * ignored.
 */
#include "profile/statistics/populate_grid_stats_user.h"

#include "engine/core/game_object.h"
#include "engine/core/number_text.h"
#include "engine/ui/text.h"
#include "foundation/settings/global_variables.h"
#include "hill/file/hills_data.h"
#include "hill/store/game_meta_data.h"
#include "presentation/themes/require_theming.h"
#include "profile/statistics/populate_grid_stats.h"

#include <sstream>

namespace {

// An empty field in the middle is kept, so later fields hold their index, but one after a trailing
// tab is not added. An empty line gives no fields.
PopulateGridStatsUser::Fields SplitOnTabs(const std::string& line) {
    PopulateGridStatsUser::Fields fields;
    std::istringstream stream(line);
    for (std::string field; std::getline(stream, field, '\t');) fields.push_back(field);
    return fields;
}

// Gives 0 for a hill without a line, for a line that is too short and for text that does not parse
// as a number.
float NumberAt(const PopulateGridStatsUser::Fields* fields, size_t index) {
    if (!fields || index >= fields->size()) return 0;
    return ParseFloat((*fields)[index]).value_or(0);
}

// Ahead of the user reads green with a "+", behind red; the theme never repaints it.
std::string Difference(GameObject& row, double difference, const std::string& unit) {
    // A tie counts as ahead and reads "+0.00" in green.
    const bool ahead = difference >= 0;
    if (GameObject* cell = row.FindChild(StatsRow::Columns[3])) {
        cell->GetComponent<Text>()->SetColor(ahead ? PopulateGridStatsUser::green : PopulateGridStatsUser::red);
        cell->AddComponent<IgnoreTheming>();
    }
    return (ahead ? "+" : "") + FormatFixed(difference, 2) + unit;
}

}  // namespace

// Ids are compared as text, so "01" does not match 1, and the first of several matching lines
// wins. The result points into lines and holds only while that vector is left unchanged.
const PopulateGridStatsUser::Fields* PopulateGridStatsUser::FindUserHillData(const std::vector<Fields>& lines,
                                                                             int complexId, int hillId) {
    const std::string cid = std::to_string(complexId), hid = std::to_string(hillId);
    for (const Fields& line : lines)
        if (line.size() > 1 && line[0] == cid && line[1] == hid) return &line;
    return nullptr;
}

void PopulateGridStatsUser::Populate(const std::vector<std::string>& lines) {
    using HillType = DataModel::HillType;
    // Split completely before the first lookup, because the pointers from FindUserHillData point
    // into this vector.
    std::vector<Fields> split;
    split.reserve(lines.size());
    for (const std::string& line : lines) split.push_back(SplitOnTabs(line));
    overallJumps = 0;
    double distances = 0, differences = 0;
    GameObject& grid = GetGameObject();
    for (int i = 0; i < GameMetaData::GetHillsCount(); ++i) {
        const HillPick pick = GameMetaData::GetHillPick(i);
        const HillData hill = HillsData::LoadHillProperties(HillType::BUILT_IN, pick.CID, pick.HID, false);
        const Fields* user = FindUserHillData(split, pick.CID, pick.HID);
        // Fields 0 and 1 are the ids, 2 the jumps and 3 the record distance.
        const float jumps = NumberAt(user, 2);
        const float distance = NumberAt(user, 3);
        const float own = GlobalVariables::GetHillRecordData(HillType::BUILT_IN, pick.CID, pick.HID).distance;
        overallJumps += jumps;
        distances += distance;
        // Own record less the user's: 130.5 against 128 adds 2.5. A hill without a line counts as
        // distance 0, so the whole own record goes into the lead.
        differences += own - distance;
        GameObject* row = StatsRow::Make(&grid);
        const std::string difference = Difference(*row, own - distance, "");
        StatsRow::Fill(*row, {hill.GetHillNameShort(), FormatFloat(jumps), FormatFixed(distance, 2), difference});
        StatsRow::Enlarge(*row, 0);
    }
    StatsRow::Fill(*StatsRow::Make(&grid), {"", "", "", ""});
    GameObject* summary = StatsRow::Make(&grid);
    // The sum of the hill differences decides the colour and sign here, so the summary can be
    // green while single hills are red.
    const std::string difference = Difference(*summary, differences, " m");
    StatsRow::Fill(*summary, {"SUMMARY: ", FormatFloat(overallJumps), FormatFixed(distances, 2) + " m", difference});
    for (size_t column = 0; column < StatsRow::Columns.size(); ++column)
        StatsRow::Enlarge(*summary, column, column == 0);
}
