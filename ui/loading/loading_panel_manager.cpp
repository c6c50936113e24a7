/*
 * Colours and fills the hill card of one panel. Awake sets the colours, then Fill finds the hill
 * with CurrentHill, has RowsFor choose the texts and passes them to SetData, which writes each
 * into a child found by path. RowsFor, CurrentHill and RecordLine are static and need no card, so
 * the fade's texts are made from the same rows. A path that finds no object or component is
 * skipped silently, so a renamed child simply stays unfilled.
 */
#include "ui/loading/loading_panel_manager.h"

#include "engine/core/game_object.h"
#include "engine/core/number_text.h"
#include "engine/ui/text.h"
#include "engine/ui/ui_image.h"
#include "foundation/games/game_mode_manager.h"
#include "foundation/helpers/colors_library.h"
#include "foundation/player/record_data.h"
#include "foundation/settings/global_variables.h"
#include "hill/records/hill_data.h"
#include "presentation/themes/require_theming.h"
#include "presentation/themes/theme_controller.h"
#include "ui/loading/nation_set.h"

#include <string>

namespace {

void Tint(GameObject& panel, const char* path, uint32_t packed) {
    GameObject* part = panel.FindChild(path);
    if (auto* image = part ? part->GetComponent<UiImage>() : nullptr)
        image->SetColor(ColorsLibrary::FromPacked(packed));
}

}  // namespace

// A special mode returns before any record is read, so its captions and values stay empty and the
// card shows the title alone.
LoadingPanelManager::Rows LoadingPanelManager::RowsFor(const GameModel& game, const HillData& hill) {
    Rows rows;
    switch (game.GetCurrentGameMode()) {
    // The custom tournament's own name comes with the online services; until then its mode's word.
    case GameMode::TC: rows.title = "TOURNAMENT"; return rows;
    case GameMode::CHALLENGE: rows.title = "WEEKLY CHALLENGE"; return rows;
    default: break;
    }
    const RecordData local = GlobalVariables::GetHillRecordData(hill.hill_type, hill.CID, hill.HID);
    if (hill.hill_type == DataModel::HillType::BUILT_IN) {
        const RecordData global = GlobalVariables::GetHillGlobalRecord(hill.hill_type, hill.CID, hill.HID);
        // The commas join three assignments into the one statement this test governs. A distance
        // of exactly 1 shows nothing, while 1.01 does.
        if (global.distance > 1) rows.caption1 = GRTD, rows.value1 = RecordLine(global), rows.global = global;
    }
    // The inner parentheses matter: without them the distance test would bind to CREATOR alone,
    // and a built-in hill with no jump would show an empty record.
    if ((hill.hill_type == DataModel::HillType::BUILT_IN || hill.hill_type == DataModel::HillType::CREATOR) &&
        local.distance > 1)
        rows.caption2 = LRTD, rows.value2 = RecordLine(local);
    return rows;
}

// The game is written even when the result is null, so callers test the returned hill; a hill
// implies a game. Both pointers are borrowed and must not be kept beyond the game model's life.
const HillData* LoadingPanelManager::CurrentHill(const GameModel*& game) {
    game = GameModeManager::GameModel.get();
    return game && game->IsValidGameMode() ? game->GetCurrentHill() : nullptr;
}

// A record of 132.5 by "Ann" reads "Ann (132.50 m)".
std::string LoadingPanelManager::RecordLine(const RecordData& record) {
    return record.name + " (" + FormatFixed(record.distance, 2) + " m)";
}

void LoadingPanelManager::Awake() {
    SetColors();
    Fill();
    // Scaled to nothing instead of being switched off, so the object stays active.
    if (GameObject* picker = GetGameObject().FindChild("View/HillPickNew/Picker"))
        picker->transform.SetLocalScale(glm::vec3(0));
}

void LoadingPanelManager::SetColors() {
    GameObject& panel = GetGameObject();
    Tint(panel, "Background", ThemeController::GetBackgroundColor());
    Tint(panel, "View/HillData/Background", ThemeController::GetSecondaryColor());
    const glm::vec4 ink = ColorsLibrary::FromPacked(ThemeController::GetTextColor());
    // Hidden labels are coloured too, so they are right if shown later. The exemption counts only
    // on the label itself, not on a parent.
    for (Text* label : panel.GetComponentsInChildren<Text>(true))
        if (!label->GetComponent<IgnoreTheming>()) label->SetColor(ink);
}

void LoadingPanelManager::Fill() {
    const GameModel* game = nullptr;
    const HillData* hill = CurrentHill(game);
    if (!hill) {
        SetData(nullptr, "", "", "", "", "");
        return;
    }
    const Rows rows = RowsFor(*game, *hill);
    SetData(hill, rows.caption1, rows.value1, rows.caption2, rows.value2, rows.title);
}

void LoadingPanelManager::SetLabel(std::string_view path, std::string_view text) {
    GameObject* part = GetGameObject().FindChild(path);
    if (Text* label = part ? part->GetComponent<Text>() : nullptr) label->SetText(std::string(text));
}

void LoadingPanelManager::SetData(const HillData* hill, std::string_view caption1, std::string_view value1,
                                  std::string_view caption2, std::string_view value2, std::string_view title) {
    const std::string content = std::string(ContentPath) + "/";
    // Without a hill the given title is ignored. With one, an empty title blanks the line, as for
    // an ordinary game.
    SetLabel("View/Title", hill ? title : std::string_view("LOADING..."));
    SetLabel(content + "HS", hill ? "HS" + std::to_string(hill->construction.hill_size) : "");
    // to_string must come first: 'K' plus a string joins to "K120", whereas 'K' plus the bare
    // number would be integer addition.
    SetLabel(content + "KP", hill ? 'K' + std::to_string(hill->construction.k_point) : "");
    SetLabel(content + "HillName", hill ? hill->construction.hill_name : "");
    SetLabel(content + "ComplexName", "");
    if (GameObject* nation = GetGameObject().FindChild(content + "NationView"))
        if (auto* flag = nation->GetComponent<NationSet>()) {
            // The clearing branch matters when the card is filled again, as it removes the flag of
            // the hill shown before.
            if (hill)
                flag->SetFlag(hill->construction.location);
            else
                flag->ClearFlag();
        }
    SetLabel("View/MoreInfo/Content/C1/f1", caption1);
    SetLabel("View/MoreInfo/Content/C1/f1d", value1);
    SetLabel("View/MoreInfo/Content/C2/f1", caption2);
    SetLabel("View/MoreInfo/Content/C2/f1d", value2);
}
