/*
 * Keeps the form's controls, the stored record and the run button in step. Start fills the
 * controls from the stored record and hills and then attaches listeners; after that an edit, a
 * button press or a section change runs one path: rebuild the record from the controls, store it,
 * refresh the trophies, recompute the prices and set the run button's action anew. ct_saved and
 * hd_saved carry the state between these steps, so they must be set before UpdateSummary runs.
 * Controls are looked up by page index and path on each use, and a missing one is skipped or read
 * as a fallback value.
 */
#include "ui/tournament/custom_tournament_ui_manager.h"

#include "competition/tournament/unfinished_tournament_form.h"
#include "engine/core/game_object.h"
#include "engine/core/log.h"
#include "engine/store/store.h"
#include "engine/ui/button.h"
#include "engine/ui/input_field.h"
#include "engine/ui/text.h"
#include "engine/ui/ui_image.h"
#include "foundation/games/game_data_manager.h"
#include "foundation/scenes/manage_level.h"
#include "presentation/sound/jukebox.h"
#include "profile/inventory/awards_loader.h"
#include "ui/buttons/input_field_listener.h"
#include "ui/dialogs/dialog_manager.h"
#include "ui/pickers/section_picker_manager.h"
#include "ui/pickers/select_menu.h"

#include <array>
#include <utility>

namespace {

using Text = CustomTournamentConfig::Text;

// The page index picks one of the roots s0 to s3, and the path is looked up below that root.
struct Field {
    int page;
    const char* path;
};

// The number inputs of the form and the record's fields they show.
struct NumberField {
    Field at;
    int CustomTournamentConfig::*value;
};

// This table only fills the form. CreateCTFromForm names its paths itself, so a new input has to
// be added in both places. The array size must equal the number of rows: a spare slot would hold a
// null path and a null member pointer, which LoadToForm would then follow.
constexpr std::array<NumberField, 13> NumberFields = {{
    {{0, "cmptime"}, &CustomTournamentConfig::scDur},
    {{0, "cmpbreak"}, &CustomTournamentConfig::scBreak},
    {{2, "minlevel"}, &CustomTournamentConfig::rMinLevel},
    {{2, "maxlevel"}, &CustomTournamentConfig::rMaxLevel},
    {{2, "minrating"}, &CustomTournamentConfig::rMinRating},
    {{2, "maxrating"}, &CustomTournamentConfig::rMaxRating},
    {{2, "joinFee"}, &CustomTournamentConfig::rJoinFee},
    {{2, "trialJumps"}, &CustomTournamentConfig::trialJumps},
    {{2, "attemptsFree"}, &CustomTournamentConfig::attemptsFree},
    {{2, "attemptCost"}, &CustomTournamentConfig::attemptCost},
    {{2, "attemptsPaid"}, &CustomTournamentConfig::attemptsPaid},
    {{2, "attemptPaidQuant"}, &CustomTournamentConfig::attemptPaidQuant},
    {{3, "promote"}, &CustomTournamentConfig::promoteValue},
}};

struct TextField {
    Field at;
    std::string CustomTournamentConfig::*value;
};

constexpr std::array<TextField, 7> TextFields = {{
    {{0, "name"}, &CustomTournamentConfig::name},
    {{0, "startdate"}, &CustomTournamentConfig::startD},
    {{0, "starttime"}, &CustomTournamentConfig::startT},
    {{0, "worksFrom"}, &CustomTournamentConfig::dayTimeStart},
    {{0, "worksTo"}, &CustomTournamentConfig::dayTimeEnd},
    {{1, "code/e"}, &CustomTournamentConfig::CTCcode},
    {{2, "password"}, &CustomTournamentConfig::password},
}};

// Places count from 0, so place 0 with child "e" gives "prize0/e".
std::string PrizePath(size_t place, const char* child) { return "prize" + std::to_string(place) + "/" + child; }

std::string Coins(int value) { return CustomTournamentUIManager::CoinSprite + std::to_string(value); }

void InformationDialog(const std::string& text) {
    if (DialogManager* dialogs = DialogManager::Find()) dialogs->ShowSimpleDialog(text, false, true);
}

// The texts of a step, kept alive while the record reads them.
class StepTexts {
public:
    void Add(std::optional<std::string> text) { texts.push_back(std::move(text)); }
    // A control that was absent yields an empty Text, while a blank input is still passed on as a
    // text. The index is unchecked and must stay below the number of texts added.
    Text operator[](size_t i) const { return texts[i] ? Text(*texts[i]) : Text(); }
    // One absent text makes the whole list absent instead of shorter, because leaving an entry out
    // would move the later prizes up a place.
    std::optional<std::vector<std::string>> All() const {
        std::vector<std::string> all;
        for (const auto& text : texts) {
            if (!text) return std::nullopt;
            all.push_back(*text);
        }
        return all;
    }

private:
    std::vector<std::optional<std::string>> texts;
};

}  // namespace

void CustomTournamentUIManager::Awake() {
    // The order must match PagePaths, since the page index is used for both. A root that is not
    // found stays null, and Control then returns null for that whole page.
    Ref<GameObject>* roots[4] = {&s0, &s1, &s2, &s3};
    for (int page = 0; page < 4; ++page) *roots[page] = GetGameObject().FindChild(PagePaths[page]);
}

void CustomTournamentUIManager::Start() {
    // Loading comes first so that filling the controls cannot reach the update listeners and save
    // a half-filled form.
    LoadData();
    WireControls();
}

GameObject* CustomTournamentUIManager::Control(int page, std::string_view path) const {
    const Ref<GameObject>* roots[4] = {&s0, &s1, &s2, &s3};
    GameObject* root = roots[page]->Get();
    return root ? root->FindChild(path) : nullptr;
}

// Returns an empty string for a blank input and for a missing one alike; a caller that has to tell
// them apart asks Control first, as CreateCTFromForm does.
std::string CustomTournamentUIManager::TextOf(int page, std::string_view path) const {
    GameObject* control = Control(page, path);
    InputField* field = control ? control->GetComponent<InputField>() : nullptr;
    return field ? field->GetText() : std::string();
}

void CustomTournamentUIManager::SetTextOf(int page, std::string_view path, const std::string& text) {
    GameObject* control = Control(page, path);
    // Setting the text without notifying keeps a programmatic fill from counting as an edit.
    if (InputField* field = control ? control->GetComponent<InputField>() : nullptr) field->SetTextWithoutNotify(text);
}

void CustomTournamentUIManager::SetLabel(int page, std::string_view path, const std::string& text) {
    GameObject* control = Control(page, path);
    // The global qualifier is needed: the alias Text declared above would make the plain name
    // ambiguous.
    if (::Text* label = control ? control->GetComponent<::Text>() : nullptr) label->SetText(text);
}

// A missing menu reads as 0, which the caller cannot tell from a selection of 0.
int CustomTournamentUIManager::SelectedOption(std::string_view menu) const {
    GameObject* control = Control(0, menu);
    SelectMenu* options = control ? control->GetComponent<SelectMenu>() : nullptr;
    return options ? options->selectionResult : 0;
}

void CustomTournamentUIManager::WireControls() {
    Ref<CustomTournamentUIManager> self(this);
    // The listeners keep a Ref and test it on each call, so one that fires after the form is gone
    // does nothing.
    const auto update = [self] {
        if (CustomTournamentUIManager* form = self.Get()) form->UpdateCostsIfExists();
    };
    if (GameObject* pick = Control(0, "hillspick"))
        if (Button* button = pick->GetComponent<Button>()) {
            button->onClick.AddListener([] { Jukebox::PlaySound(SoundsLibrary::BTN_DEF); });
            // The form is saved before the next listener leaves for the hill configuration,
            // because LoadData can only bring back what was stored.
            button->onClick.AddListener([self] {
                if (CustomTournamentUIManager* form = self.Get()) form->SaveData();
            });
            button->onClick.AddListener([] {
                if (ManageLevel* level = ManageLevel::Find()) level->LoadTournamentCustomConfig();
            });
        }
    for (const Ref<GameObject>* root : {&s0, &s1, &s2, &s3}) {
        GameObject* page = root->Get();
        if (!page) continue;
        // The run button's actions are the summary's to set, anew after every change.
        GameObject* run = page == s3.Get() ? Control(3, "run") : nullptr;
        // A listener added to the run button here would be dropped by the next SetRunAction, and
        // until then a press would replace the button's listeners while they are being run.
        for (Button* button : page->GetComponentsInChildren<Button>(true))
            if (&button->GetGameObject() != run) button->onClick.AddListener(update);
        for (InputField* field : page->GetComponentsInChildren<InputField>(true)) {
            GameObject& object = field->GetGameObject();
            InputFieldListener* listener = object.GetComponent<InputFieldListener>();
            // An input that already has a listener component keeps it, so no second one is stacked
            // on the same object.
            if (!listener) listener = object.AddComponent<InputFieldListener>();
            listener->AddListener(update);
        }
    }
    if (SectionPickerManager* tabs = GetGameObject().GetComponentInChildren<SectionPickerManager>(true))
        tabs->SubscribeSectionChanged([self](int page, bool byTap) {
            if (CustomTournamentUIManager* form = self.Get()) form->UpdateCostsIfExistsPass(page, byTap);
        });
}

void CustomTournamentUIManager::LoadData() {
    const std::vector<HillMiniData> hills = GameDataManager::Instance().LoadList(true);
    std::optional<CustomTournamentConfig> record = UnfinishedTournamentForm::Load();
    // A stored form that no longer reads starts the form afresh; the next edit replaces it.
    if (!record) {
        Log::Error("CT FORM UNREADABLE");
        record.emplace();
    }
    // UpdateSummary needs both saved objects: without them it only arms the "FORM NULL" message.
    // It gets ct_saved itself and not the local record, because it writes the competition count
    // into its argument.
    LoadToForm(*record, hills);
    SetAsCurrentObjects(*record, hills);
    UpdateSummary(*ct_saved, *hd_saved);
}

void CustomTournamentUIManager::LoadToForm(const CustomTournamentConfig& ct, const std::vector<HillMiniData>& hc) {
    SetLabel(0, "hillspick/Text", "PICKED HILLS [" + std::to_string(hc.size()) + "]");
    for (const TextField& field : TextFields) SetTextOf(field.at.page, field.at.path, ct.*field.value);
    for (const NumberField& field : NumberFields)
        SetTextOf(field.at.page, field.at.path, std::to_string(ct.*field.value));
    for (auto [menu, option] :
         {std::pair{"SelectionMenu", ct.playersLimit}, std::pair{"SelectionMenu (2)", ct.orderType}})
        if (GameObject* control = Control(0, menu))
            if (SelectMenu* options = control->GetComponent<SelectMenu>()) options->RestoreSelection(option);
    // Stops at the shorter of the two reward lists, so lists of unequal length are not read past
    // their end.
    for (size_t place = 0; place < ct.rewardsSingle.size() && place < ct.rewardsFinal.size(); ++place) {
        SetTextOf(1, PrizePath(place, "e"), std::to_string(ct.rewardsSingle[place]));
        SetTextOf(1, PrizePath(place, "f"), std::to_string(ct.rewardsFinal[place]));
    }
    LoadCTs(ct);
}

// Reads the form in steps, each handing its texts to the record, which answers with a message. A
// message longer than one character is shown and ends the reading, so the returned record has not
// been through the later steps. Callers get a record either way; UpdateSummary validates it again
// before the run button may offer payment.
CustomTournamentConfig CustomTournamentUIManager::CreateCTFromForm() {
    CustomTournamentConfig ct;
    const auto failed = [](const std::string& message) {
        if (message.size() <= 1) return false;
        InformationDialog(message);
        return true;
    };
    const auto texts = [this](std::initializer_list<Field> fields) {
        StepTexts step;
        // Absent and blank are kept apart here: a missing control adds no text, an existing blank
        // input adds an empty one.
        for (const Field& field : fields)
            step.Add(Control(field.page, field.path) ? std::optional(TextOf(field.page, field.path)) : std::nullopt);
        return step;
    };

    // The texts are passed on by index, so this order must follow the arguments of the InsertData
    // call below; swapping two lines would silently swap two values.
    const StepTexts first = texts({{0, "name"},
                                   {0, "startdate"},
                                   {0, "starttime"},
                                   {0, "cmptime"},
                                   {0, "cmpbreak"},
                                   {0, "worksFrom"},
                                   {0, "worksTo"}});
    if (failed(ct.InsertData(first[0], first[1], first[2], first[3], first[4], first[5], first[6]))) return ct;

    ct.SelectData(SelectedOption("SelectionMenu"), SelectedOption("SelectionMenu (2)"));
    StepTexts single, final;
    // Single and final prizes are collected together, one text each per place, so entry 0 of
    // either list belongs to "prize0".
    for (size_t place = 0; place < CustomTournamentConfig::RewardPlaces; ++place) {
        const std::string e = PrizePath(place, "e"), f = PrizePath(place, "f");
        single.Add(Control(1, e) ? std::optional(TextOf(1, e)) : std::nullopt);
        final.Add(Control(1, f) ? std::optional(TextOf(1, f)) : std::nullopt);
    }
    if (failed(ct.InsertData(single.All(), final.All()))) return ct;

    const StepTexts code = texts({{1, "code/e"}});
    // The next step checks the whole record again, the code with it.
    ct.InsertCode(code[0]);
    const StepTexts rules = texts({{2, "minlevel"},
                                   {2, "maxlevel"},
                                   {2, "minrating"},
                                   {2, "maxrating"},
                                   {2, "password"},
                                   {2, "joinFee"},
                                   {2, "trialJumps"},
                                   {2, "attemptsFree"},
                                   {2, "attemptCost"},
                                   {2, "attemptsPaid"},
                                   {2, "attemptPaidQuant"}});
    if (failed(ct.InsertData(rules[0], rules[1], rules[2], rules[3], rules[4], rules[5], rules[6], rules[7], rules[8],
                             rules[9], rules[10])))
        return ct;

    const StepTexts promotion = texts({{3, "promote"}});
    if (failed(ct.InsertData(promotion[0]))) return ct;
    // The form is whole again: a message of an earlier save no longer applies.
    if (DialogManager* dialogs = DialogManager::Find()) dialogs->KillAllInformativeDialogs();
    return ct;
}

void CustomTournamentUIManager::SaveData() {
    // The hills are written back unchanged, as the form only shows their number.
    if (hd_saved) GameDataManager::Instance().SaveList(true, *hd_saved);
    const CustomTournamentConfig ct = CreateCTFromForm();
    UnfinishedTournamentForm::Save(ct);
    // The record is replaced whole, so the competition count that UpdateSummary put into the old
    // one has to be inserted again; UpdateCostsIfExists does this by calling UpdateSummary next.
    ct_saved = ct;
}

void CustomTournamentUIManager::SetAsCurrentObjects(const CustomTournamentConfig& ct,
                                                    const std::vector<HillMiniData>& hc) {
    ct_saved = ct;
    hd_saved = hc;
}

// Replaces whatever the run button did before. An empty action leaves a button that only plays its
// click sound.
void CustomTournamentUIManager::SetRunAction(std::function<void()> action) {
    GameObject* run = Control(3, "run");
    Button* button = run ? run->GetComponent<Button>() : nullptr;
    if (!button) return;
    // Without this each refresh would add one more action, and a single press would also open the
    // confirmations for earlier prices.
    button->onClick.RemoveAllListeners();
    button->onClick.AddListener([] { Jukebox::PlaySound(SoundsLibrary::BTN_DEF); });
    if (action) button->onClick.AddListener(std::move(action));
}

// Writes the prices first and then picks one run action by the first check that fails: no saved
// form, no hills, an invalid record, the CT_A setting at 0. Only when all pass does the button ask
// for payment, so the player still sees the costs of a form that cannot run yet.
void CustomTournamentUIManager::UpdateSummary(CustomTournamentConfig& ct, const std::vector<HillMiniData>& hc) {
    SetRunAction({});
    if (!ct_saved || !hd_saved) return SetRunAction([] { InformationDialog("FORM NULL"); });
    const int n = static_cast<int>(hc.size());
    // The count goes into the record before the sums are read, and it stays there for the copy
    // that is later paid for and uploaded.
    ct.InsertCompCount(n);
    SetLabel(1, "sum1/Text", Coins(ct.GetRewardsSCSum()));
    SetLabel(1, "sum2/Text", Coins(ct.GetRewardsFSum()));
    const int total = ct.GetTotalTCCost(n);
    const std::array<std::string, 6> table = {std::to_string(n),           Coins(ct.GetTCTypeCost()),
                                              Coins(ct.GetRewardsCSum(n)), Coins(ct.GetRewardsFSum()),
                                              Coins(ct.promoteValue),      Coins(total)};
    // The first label has no number and the others count from 1: entry 0 goes to
    // "Table/Fields/Text", entry 5, the total, to "Table/Fields/Text (5)".
    for (size_t i = 0; i < table.size(); ++i)
        SetLabel(3, i == 0 ? std::string("Table/Fields/Text") : "Table/Fields/Text (" + std::to_string(i) + ")",
                 table[i]);
    SetLabel(3, "run/Text", Coins(total));
    offeredCost = total;

    if (n == 0) return SetRunAction([] { InformationDialog("NO HILLS SELECTED!"); });
    // Messages of up to two characters count as valid here.
    if (const std::string message = ct.Validation(false); message.size() > 2)
        return SetRunAction([message] { InformationDialog("CANNOT RUN: " + message); });
    if (Store::Current().GetInt("CT_A") == 0)
        return SetRunAction([] {
            if (DialogManager* dialogs = DialogManager::Find())
                dialogs->ShowDialog(DialogType::CONFIRMATION_SINGLE_BUTTON,
                                    "CUSTOM TOURNAMENTS ARE NOT ALLOWED DURING TEST PHASE");
        });
    Ref<CustomTournamentUIManager> self(this);
    // Record, hills and total are captured by value, so the dialog and the payment use what was
    // priced here even if ct_saved is replaced in the meantime.
    SetRunAction([self, ct, hc, total] {
        DialogManager* dialogs = DialogManager::Find();
        if (!dialogs) return;
        dialogs->ShowSimpleConfirmationDialog(
            "DO YOU WANT TO UPLOAD TOURNAMENT " + ct.name + " FOR " + std::to_string(total) + " COINS?", true,
            {[self, ct, hc, total] {
                if (CustomTournamentUIManager* form = self.Get()) form->UploadTournamentPayment(ct, hc, total);
            }});
    });
}

void CustomTournamentUIManager::LoadCTs(const CustomTournamentConfig& ct) {
    for (size_t place = 0; place < CustomTournamentConfig::RewardPlaces; ++place) {
        GameObject* view = Control(1, PrizePath(place, "t"));
        UiImage* image = view ? view->GetComponent<UiImage>() : nullptr;
        if (!image) continue;
        // Without a code of the player's own the places show no picture.
        std::shared_ptr<Texture> trophy;
        // Places count from 0 but pictures from 1, so "prize0/t" loads picture 1. With a code of
        // two characters or fewer the null texture is still set, which clears a picture left from
        // an earlier code.
        if (ct.CTCcode.size() > 2) trophy = AwardsLoader::LoadSprite(ct.CTCcode, static_cast<int>(place) + 1, 1);
        image->SetTexture(trophy);
    }
}

// Saving comes first because it rebuilds ct_saved from the controls; the trophies and prices would
// otherwise lag one edit behind.
void CustomTournamentUIManager::UpdateCostsIfExists() {
    SaveData();
    if (!ct_saved) return;
    LoadCTs(*ct_saved);
    if (hd_saved) UpdateSummary(*ct_saved, *hd_saved);
}

// Which section was opened and how does not matter: any switch refreshes the whole form.
void CustomTournamentUIManager::UpdateCostsIfExistsPass(int, bool) { UpdateCostsIfExists(); }
