/*
 * Keeps the record text of each hill in currentData under its venue and hill, and shows the text
 * of the hill that is picked. Start wires the arrows, shows hill 0 from what the map holds and
 * then asks for the top-ten reply. DataDownloaded only fills the map; the screen changes with the
 * next ShowDataOf, which both Start and SwitchHill end up calling for the hill they picked.
 */
#include "online/leaderboards/records_top_manager.h"

#include "engine/core/game_object.h"
#include "engine/ui/button.h"
#include "engine/ui/text.h"
#include "foundation/helpers/invariant_text.h"
#include "hill/file/hills_data.h"
#include "hill/store/game_meta_data.h"
#include "online/leaderboards/populate_grid_records.h"
#include "online/replies/reply_records.h"
#include "online/sync/synchronization.h"
#include "presentation/sound/jukebox.h"

#include <algorithm>

namespace {

constexpr size_t ShortestReply = 5;

std::string HillName(int venue, int hill, bool withNewLine) {
    return HillsData::LoadHillProperties(DataModel::HillType::BUILT_IN, venue, hill, false).GetHillName(withNewLine);
}

}  // namespace

void RecordsTopManager::Start() {
    // The arrows are children of this component's own object, and a missing one is passed over.
    // Each listener keeps a bare `this`, so the component has to live as long as its arrows can be
    // clicked.
    for (const auto& [name, up] : {std::pair{"Value+", true}, std::pair{"Value-", false}}) {
        GameObject* object = GetGameObject().FindChild(name);
        if (Button* button = object ? object->GetComponent<Button>() : nullptr)
            button->onClick.AddListener([this, up] { SwitchHill(up); });
    }
    const HillPick first = GameMetaData::GetHillPick(0);
    ShowDataOf(first.CID, first.HID);
    if (Synchronization* synchronization = Synchronization::Find()) synchronization->GetRecordsTop10();
}

Text* RecordsTopManager::Title() const { return GetGameObject().GetComponent<Text>(); }

Text* RecordsTopManager::DateLabel() const {
    GameObject* parent = GetGameObject().Parent();
    GameObject* date = parent ? parent->FindChild("Date") : nullptr;
    return date ? date->GetComponent<Text>() : nullptr;
}

PopulateGridRecords* RecordsTopManager::List() const {
    GameObject* parent = GetGameObject().Parent();
    return parent ? parent->GetComponentInChildren<PopulateGridRecords>(true) : nullptr;
}

void RecordsTopManager::DataDownloaded(const std::string& message) {
    // Checked before the map is cleared, so a reply of 4 bytes or fewer leaves the earlier records
    // in place.
    if (message.size() < ShortestReply) return;
    currentData.clear();
    for (std::string_view record : SplitRecords(message, '\0')) {
        // The first line of a record names its hill: "3 TAB 2" gives the key {3, 2}, and a field
        // that is no number counts as 0. The empty record after a closing NUL has one field and is
        // skipped.
        const ReplyFields header = SplitFields(SplitRecords(record, '\n')[0]);
        if (header.size() < 2) continue;
        const std::pair key{TextToInt(header[0]).value_or(0), TextToInt(header[1]).value_or(0)};
        // A hill's second record in one reply is passed over: the first one stands.
        currentData.try_emplace(key, record);
    }
}

void RecordsTopManager::ShowDataOf(int venue, int hill) {
    // A hill without a record still hands the list an empty text, so the list is told of every
    // hill shown.
    const auto found = currentData.find({venue, hill});
    const std::string record = found == currentData.end() ? std::string() : found->second;
    PopulateGridRecords* list = List();
    const auto header = list ? list->PopulateTop10(record) : std::nullopt;
    if (Text* date = DateLabel()) date->SetText(header ? LastUpdate + (*header)[2] : NotAvailable);
    // The record's own ids win over the arguments for the title; one that is no number leaves the
    // argument standing.
    if (header) {
        venue = TextToInt((*header)[0]).value_or(venue);
        hill = TextToInt((*header)[1]).value_or(hill);
    }
    if (Text* title = Title()) title->SetText(HillName(venue, hill, false));
}

void RecordsTopManager::SwitchHill(bool up) {
    // The steps stop at the ends: with 20 hills, up from 19 stays at 19. The inner max keeps the
    // upper bound at 0 when there are no hills, as std::clamp needs bounds in order.
    hpI = std::clamp(hpI + (up ? 1 : -1), 0, std::max(0, GameMetaData::GetHillsCount() - 1));
    Jukebox::PlaySound(SoundsLibrary::BTN_DEF);
    const HillPick pick = GameMetaData::GetHillPick(hpI);
    if (Text* title = Title()) title->SetText(HillName(pick.CID, pick.HID, true));
    ShowDataOf(pick.CID, pick.HID);
}
