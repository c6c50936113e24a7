// ButtonManager's hill purchases: uploading an own venue, downloading an online one, deleting one
// from the device. The rows carry what the buttons need: a row of the player's hills its hill
// entry (HillPickerData), a row of the online browser its "HillUID", "Name" and "Creator/Name"
// texts and, on the row itself, its number.
#include "engine/core/game_object.h"
#include "engine/ui/button.h"
#include "engine/ui/text.h"
#include "foundation/games/service_hooks.h"
#include "foundation/settings/global_variables.h"
#include "hill/store/hill_loader_xml.h"
#include "presentation/sound/jukebox.h"
#include "profile/shop/button_manager.h"
#include "profile/shop/purchase_texts.h"
#include "profile/wallet/coin_manager.h"
#include "ui/dialogs/dialog_manager.h"
#include "ui/grid/hill_picker_data.h"
#include "ui/grid/populate_grid.h"

#include <cctype>
#include <optional>
#include <string_view>

namespace {

void ClearClicks(Button& button) {
    button.onClick.RemoveAllListeners();
    button.onClick.RemovePersistentListeners();
}

// The entry of the row the button sits in, when it is the first hill of its venue: only a whole
// venue is uploaded or deleted.
std::optional<HillMiniData> FirstHillOfRow(const GameObject& button) {
    const HillPickerData* row = button.GetComponentInParent<HillPickerData>();
    if (!row || !row->data.pick || row->data.pick->HID != 0) return std::nullopt;
    return row->data;
}

// The browser row the button sits in: the nearest object above it that holds "HillUID".
GameObject* BrowserRow(GameObject& button) {
    for (GameObject* row = button.Parent(); row; row = row->Parent())
        if (row->FindChild("HillUID")) return row;
    return nullptr;
}

std::string TextOf(GameObject* object) {
    if (!object) return "";
    if (Text* text = object->GetComponent<Text>()) return text->GetText();
    Text* inner = object->GetComponentInChildren<Text>(true);
    return inner ? inner->GetText() : "";
}

// The first run of digits in the row's own label: "3." gives "3".
std::string RowNumber(GameObject& row) {
    const std::string label = TextOf(&row);
    size_t begin = 0;
    while (begin < label.size() && !std::isdigit(static_cast<unsigned char>(label[begin]))) ++begin;
    size_t end = begin;
    while (end < label.size() && std::isdigit(static_cast<unsigned char>(label[end]))) ++end;
    return label.substr(begin, end - begin);
}

void PlayButtonSound() { Jukebox::PlaySound(SoundsLibrary::BTN_DEF); }

// A paid hill purchase needs the server, which holds the coins and delivers the hill.
bool HillServiceAvailable() {
    if (!GlobalVariables::IsOffline()) return true;
    if (DialogManager* dialogs = DialogManager::Find())
        dialogs->ShowSimpleDialog(ServiceHooks::NotAvailable, true, true);
    return false;
}

bool CanPay(int cost) {
    CoinManager* coins = CoinManager::Find();
    return coins && coins->CanBeginTransaction(cost, false);
}

}  // namespace

bool ButtonManager::BindHillButton(Button& button) {
    GameObject& self = GetGameObject();
    const std::string& name = self.Name();
    if (name == "DownloadHill") {
        self.transform.SetLocalScale(glm::vec3(0));
        ClearClicks(button);
        button.onClick.AddListener(PlayButtonSound);
        return true;
    }
    if (name != "UploadHill" && name != "DeleteHill") return false;
    ClearClicks(button);
    const std::optional<HillMiniData> hill = FirstHillOfRow(self);
    if (!hill) return true;
    const HillPick pick = *hill->pick;
    const std::string venueName = hill->complex_name.value_or("");
    if (name == "UploadHill")
        button.onClick.AddListener([pick, venueName] { BuyHillUpload(pick.CID, venueName, PurchaseTexts::HillPrice); });
    else
        button.onClick.AddListener([pick, venueName] { HillDelete(venueName, pick.CID, pick.HID, pick.type); });
    button.onClick.AddListener(PlayButtonSound);
    return true;
}

void ButtonManager::RefreshDownloadButton() {
    GameObject& self = GetGameObject();
    auto* button = self.GetComponent<Button>();
    GameObject* row = BrowserRow(self);
    if (self.Name() != "DownloadHill" || !button || !row) return;
    self.transform.SetLocalScale(glm::vec3(1));
    const std::string hillId = TextOf(row->FindChild("HillUID"));
    const std::string creator = TextOf(row->FindChild("Creator/Name"));
    const std::string label = RowNumber(*row) + "." + TextOf(row->FindChild("Name"));
    ClearClicks(*button);
    button->onClick.AddListener(
        [hillId, label, creator] { BuyHillDownload(hillId, label, PurchaseTexts::HillPrice, creator); });
    button->onClick.AddListener(PlayButtonSound);
}

void ButtonManager::BuyHillUpload(int cid, const std::string& venueName, int cost) {
    if (!HillServiceAvailable() || !CanPay(cost)) return;
    ShowDialogPass(DialogType::CONFIRMATION, PurchaseTexts::UploadQuestion(venueName, cost), 0,
                   PurchaseType::HILL_UPLOAD, cost, {cid});
}

void ButtonManager::BuyHillDownload(const std::string& hillId, const std::string& label, int cost,
                                    const std::string& creator) {
    if (!HillServiceAvailable() || !CanPay(cost)) return;
    ShowDialogPass(DialogType::CONFIRMATION, PurchaseTexts::DownloadQuestion(label, cost), 0,
                   PurchaseType::HILL_DOWNLOAD, cost, {}, {hillId, creator});
}

void ButtonManager::HillDelete(const std::string& venueName, int CID, int HID, DataModel::HillType type) {
    if (DialogManager* dialogs = DialogManager::Find())
        dialogs->ShowDialog(DialogType::CONFIRMATION, PurchaseTexts::DeleteQuestion(venueName),
                            {[CID, HID, type] { DeleteConfirmed(CID, HID, type); }});
}

void ButtonManager::DeleteConfirmed(int CID, int, DataModel::HillType type) {
    HillLoaderXml::DeleteComplex(CID, type);
    for (PopulateGrid* grid : GameObject::FindObjectsOfType<PopulateGrid>())
        grid->RefeshPopulate(PopulateGrid::PickerType::NONE);
    if (DialogManager* dialogs = DialogManager::Find()) dialogs->KillAllDialogs(0);
}

void ButtonManager::HillUpload(const std::vector<int>& numbers) {
    if (!numbers.empty()) ServiceHooks::Current().uploadHill(numbers.front(), PurchaseTexts::HillUploaded);
}

void ButtonManager::HillDownload(const std::vector<std::string>& texts) {
    if (texts.size() >= 2) ServiceHooks::Current().downloadHill(texts[0], texts[1]);
}
