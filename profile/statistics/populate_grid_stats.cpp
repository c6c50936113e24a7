/*
 * Fills a grid with one row per built-in hill and a summary, adding up jumps and record distances
 * on the way. Awake runs Populate once, and each row comes from StatsRow, which makes it under the
 * grid and then fills it.
 */
#include "profile/statistics/populate_grid_stats.h"

#include "engine/core/game_object.h"
#include "engine/core/number_text.h"
#include "engine/ui/text.h"
#include "foundation/settings/global_variables.h"
#include "hill/file/hills_data.h"
#include "hill/store/game_meta_data.h"

void PopulateGridStats::Awake() {
    allowInput = true;
    Populate();
}

// Rows are only appended, so a second call would put another full set below the first, although
// the totals start again from zero.
void PopulateGridStats::Populate() {
    using HillType = DataModel::HillType;
    overallJumps = 0;
    // Summed in double and rounded to two decimals only for the text, so the summary adds the
    // unrounded records.
    double records = 0, globalRecords = 0;
    GameObject& grid = GetGameObject();
    for (int i = 0; i < GameMetaData::GetHillsCount(); ++i) {
        const HillPick pick = GameMetaData::GetHillPick(i);
        const HillData hill = HillsData::LoadHillProperties(HillType::BUILT_IN, pick.CID, pick.HID, false);
        const int jumps = GlobalVariables::GetHillJumps(HillType::BUILT_IN, pick.CID, pick.HID);
        const float record = GlobalVariables::GetHillRecordData(HillType::BUILT_IN, pick.CID, pick.HID).distance;
        const float global = GlobalVariables::GetHillGlobalRecord(HillType::BUILT_IN, pick.CID, pick.HID).distance;
        overallJumps += static_cast<float>(jumps);
        records += record;
        globalRecords += global;
        GameObject* row = StatsRow::Make(&grid);
        StatsRow::Fill(
            *row, {hill.GetHillNameShort(), std::to_string(jumps), FormatFixed(record, 2), FormatFixed(global, 2)});
        StatsRow::Enlarge(*row, 0);
    }
    StatsRow::Fill(*StatsRow::Make(&grid), {"", "", "", ""});
    GameObject* summary = StatsRow::Make(&grid);
    // Converted to a whole number first, since std::to_string of a float would print six decimals,
    // as in "12.000000".
    StatsRow::Fill(*summary, {"SUMMARY: ", std::to_string(static_cast<long long>(overallJumps)),
                              FormatFixed(records, 2) + " m", FormatFixed(globalRecords, 2) + " m"});
    // Enlarges the whole summary row; in the hill rows only the name is enlarged.
    for (size_t column = 0; column < StatsRow::Columns.size(); ++column)
        StatsRow::Enlarge(*summary, column, column == 0);
}
