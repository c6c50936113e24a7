// The custom tournament form on a phone screen with the dialog service and the built-in venues
// stored: what the run button answers for each state of the form, what is stored after an edit,
// a tab change or a button, and the payment and upload through doubles of the wallet and of the
// online services that record what they were asked.
#include "competition/tournament/custom_tournament_json.h"
#include "competition/tournament/tournament_times.h"
#include "competition/tournament/unfinished_tournament_form.h"
#include "engine/core/game_object.h"
#include "engine/core/templates.h"
#include "engine/input/input.h"
#include "engine/platform/screen.h"
#include "engine/store/store.h"
#include "engine/ui/button.h"
#include "engine/ui/input_field.h"
#include "engine/ui/text.h"
#include "engine/ui/ui_module.h"
#include "foundation/games/game_data_manager.h"
#include "foundation/games/service_hooks.h"
#include "foundation/player/wallet_hooks.h"
#include "foundation/scenes/manage_level.h"
#include "hill/file/hill_serialization.h"
#include "hill/file/hills_data.h"
#include "hill/store/game_meta_data.h"
#include "tests/support/dialog_steps.h"
#include "tests/support/store_fixture.h"
#include "tests/support/venue_test_game.h"
#include "ui/dialogs/confirmation_dialog.h"
#include "ui/dialogs/dialog_manager.h"
#include "ui/dialogs/dialog_template.h"
#include "ui/pickers/section_picker_manager.h"
#include "ui/tournament/custom_tournament_ui_manager.h"
#include "ui/tournament/tc_config_screen.h"

#include <gtest/gtest.h>

#include <ctime>
#include <string>
#include <vector>

namespace {

using Manager = CustomTournamentUIManager;

// Drives the tournament form as a player would, by ending edits, tapping buttons and answering
// dialogs, and checks the dialog texts, the stored record, the coin balance and the uploads.
// SetUp() replaces the wallet and upload hooks with lambdas that work on the fixture's own coins,
// payments and sent, so a test can change the balance midway and read afterwards what was asked
// for. Open() has to run before the helpers that look up controls, because it sets the form
// pointer they use. Each upload is kept as one Sent, whose defaulted comparison covers its four
// fields at once.
struct Sent {
    int type;
    std::string data, name;
    std::vector<std::string> extra;
    bool operator==(const Sent&) const = default;
};

// Day and month after tomorrow, as the form takes a date.
std::string DateAhead() {
    // Two full days on, 12:00 of that UTC date lies 36 to 60 hours ahead whatever the hour of the
    // run, so the start cannot slip into the past.
    const std::time_t later = static_cast<std::time_t>(UtcSecondsNow() + 2 * 24 * 3600);
    std::tm utc{};
    gmtime_r(&later, &utc);
    char text[16];
    // Ten characters such as 24-12-2030 and the terminator take 11 of the 16 bytes.
    std::strftime(text, sizeof text, "%d-%m-%Y", &utc);
    return text;
}

// The name carries the CID, which lets the upload test tell by name which hill was sent.
HillMiniData Entry(const HillPick& pick) {
    HillMiniData entry;
    entry.SetData(pick.type, pick.CID, pick.HID, "HILL " + std::to_string(pick.CID), "VENUE", 90, 100,
                  DataModel::Countries::UNKNOWN, "", "");
    entry.enabled = true;
    return entry;
}

class TournamentFormTest : public EngineStoreTest {
protected:
    // The base class goes first because it provides the engine and the store used below. The
    // dialog template is registered before the manager that shows dialogs is added.
    void SetUp() override {
        EngineStoreTest::SetUp();
        engine->AddModule<InputModule>();
        UiModule::Get();
        Screen::SetSize(1080, 1920);
        // A fixed step makes waits countable: 60 frames are one second of the form's time.
        engine->SetFrameTime(1.0f / 60);
        Templates::Register("Prefabs/CanvasDialog", BuildDialogTemplate);
        GameObject::Create(ManageLevel::ObjectName)->AddComponent<DialogManager>();
        for (int i = 0; i <= 3; ++i) {
            const int cid = GameMetaData::GetHillPick(i).CID;
            // A venue that already loads as enabled is not stored a second time.
            if (!HillsData::LoadComplexProperties(DataModel::HillType::BUILT_IN, cid, -1, false).enabled)
                StoreVenue(*ReadBuiltInVenue(cid));
        }
        // 1 allows creating tournaments; the run button test sets 0 to see the refusal.
        store->SetInt("CT_A", 1);
        // Answers at once, inside the call. A tournament (type 2) gets a reply with the id 77, a
        // hill (type 3) gets none, and ended() runs for both so that the form can go on to the
        // next step.
        ServiceHooks::Current().uploadAsset = [this](int type, const std::string& data, const std::string& name,
                                                     const std::vector<std::string>& extra,
                                                     ServiceHooks::AssetReply reply, ServiceHooks::Continuation ended) {
            sent.push_back({type, data, name, extra});
            // The zero byte between the two records is added as a char, since inside the literal
            // it would end the string there and lose the TID record.
            if (type == 2) reply(std::string("RES:\tOK") + '\0' + "TID:\t77");
            ended();
        };
        WalletHooks& wallet = WalletHooks::Current();
        wallet.canBeginTransaction = [this](int quantity, bool) { return quantity <= coins; };
        // Runs exactly one of the two lists, after the balance has changed. With payments off it
        // fails even when there are coins enough, which is how a transaction that breaks after the
        // balance check is played.
        wallet.takeCoins = [this](int quantity, WalletHooks::ActionList onSuccess, WalletHooks::ActionList onFail) {
            const bool paid = payments && quantity <= coins;
            if (paid) coins -= quantity;
            for (const auto& action : paid ? onSuccess : onFail) action();
        };
    }

    // The form opened over a stored list of the first `hills` built-in hills.
    Manager& Open(int hills) {
        std::vector<HillMiniData> list;
        for (int i = 0; i < hills; ++i) list.push_back(Entry(GameMetaData::GetHillPick(i)));
        // The list is saved before the screen is built, so the form finds its hills on opening.
        GameDataManager::Instance().SaveList(true, list);
        TCConfigScreen::Build();
        engine->RunFrames(3);
        form = GameObject::Find(TCConfigScreen::CanvasName)->FindChild(TCConfigScreen::FormPath);
        return *form->GetComponent<Manager>();
    }
    // Looks below the current form, so the pointer must be fetched again after the screen has been
    // rebuilt.
    GameObject* Control(int page, const std::string& path) const {
        return form->FindChild(std::string(Manager::PagePaths[page]) + "/" + path);
    }
    // The player's edit of a field, ended with Return.
    void Type(int page, const std::string& path, const std::string& text) {
        // Setting the text does not count as an ended edit here; the event is invoked by hand, and
        // the form saves on it.
        InputField* field = Control(page, path)->GetComponent<InputField>();
        field->SetText(text);
        field->onEndEdit.Invoke(text);
        engine->RunFrames(2);
    }
    void Tap(int page, const std::string& path) {
        // Invokes the click directly, without touch input, so a button can be tapped while its
        // page is not the open one.
        Control(page, path)->GetComponent<Button>()->onClick.Invoke();
        engine->RunFrames(2);
    }
    std::string Label(int page, const std::string& path) const {
        return Control(page, path)->GetComponent<Text>()->GetText();
    }
    void FillValidStart() {
        Type(0, "name", "ALPS CUP");
        Type(0, "startdate", DateAhead());
        Type(0, "starttime", "12:00");
    }
    // Yes on the pending question.
    void Confirm() {
        DialogManager::Find()->PendingPanel()->OnYesBtnPressed();
        engine->RunFrames(2);
    }
    // The texts of the dialogs shown while `frames` frames run, each once.
    std::vector<std::string> Shown(int frames) {
        // The text is read before each frame, so a dialog already up on entry is caught. Only the
        // last text is compared: one that comes back after another would be listed twice.
        std::vector<std::string> texts;
        for (int i = 0; i < frames; ++i) {
            const std::string text = PendingDialogText();
            if (!text.empty() && (texts.empty() || texts.back() != text)) texts.push_back(text);
            engine->RunFrame();
        }
        return texts;
    }
    // Dereferences the loaded form without a check, so it needs a readable record under the key.
    // After a test has put "MARK" there, a successful read therefore shows that a save has
    // replaced it.
    static CustomTournamentConfig Stored() { return *UnfinishedTournamentForm::Load(); }

    GameObject* form = nullptr;
    std::vector<Sent> sent;
    int coins = 1000000;
    bool payments = true;
};

TEST(TournamentFormFind, TakesTheSecondFieldOfTheFirstRecordOfTheKey) {
    using namespace std::string_literals;
    // Records end at a zero byte and fields at a tab, and the key must be the first field, in the
    // same case. The s suffix keeps the zero byte: a plain literal would turn "RES:\tOK\0TID:\t42"
    // into its first record alone.
    const struct {
        std::string reply, found;
    } cases[] = {
        {"RES:\tOK\0TID:\t42"s, "42"},
        {"TID:\t42\textra"s, "42"},
        {"TID:\t1\0TID:\t2"s, "1"},
        {"RES:\tOK"s, ""},
        {"TID:"s, ""},
        {"TID:\t"s, ""},
        {"X\tTID:\t5"s, ""},
        {"tid:\t5"s, ""},
        {""s, ""},
    };
    for (const auto& c : cases) EXPECT_EQ(Manager::Find("TID:", c.reply), c.found) << c.reply;
}

TEST_F(TournamentFormTest, TheRunButtonSaysWhatStandsInTheWayOrOffersTheUpload) {
    // Edits are applied on top of a valid form, so the answer comes from the edits, the hill count
    // or the server switch. The first case has two faults at once and shows that missing hills are
    // reported ahead of the duration.
    const struct {
        const char* what;
        int hills;
        int allowed;
        std::vector<std::tuple<int, const char*, const char*>> edits;
        std::string answer;
    } cases[] = {
        {"no hills, even with a wrong duration", 0, 1, {{0, "cmptime", "3"}}, "NO HILLS SELECTED!"},
        {"too short a competition",
         2,
         1,
         {{0, "cmptime", "3"}},
         "CANNOT RUN: ERROR - SINGLE COMPETITION DURATION CANNOT BE SHORTER THAN 5 MINS"},
        {"a break off the 5-minute steps",
         2,
         1,
         {{0, "cmpbreak", "7"}},
         "CANNOT RUN: ERROR - BREAK BETWEEN COMPETITIONS MUST BE MULTIPLICATION OF 5 (5, 10, 15 ETC.)"},
        {"opening hours the wrong way round",
         2,
         1,
         {{0, "worksFrom", "10:00"}, {0, "worksTo", "09:00"}},
         "CANNOT RUN: ERROR - DAYTIME START IS LATER THAN END"},
        {"a start off the 5-minute steps",
         2,
         1,
         {{0, "starttime", "12:07"}},
         "CANNOT RUN: ERROR - START TIME MINUTES MUST BE MULTIPLICATION OF 5 (0, 5, 10, 15 ETC.)"},
        {"too big a prize",
         2,
         1,
         {{1, "prize0/e", "100000"}},
         "CANNOT RUN: ERROR - EVERY COMPETITION REWARD CANNOT BE MORE THAN 99999"},
        {"levels the wrong way round",
         2,
         1,
         {{2, "minlevel", "5"}, {2, "maxlevel", "3"}},
         "CANNOT RUN: ERROR - MIN LEVEL CANNOT BE HIGHER THAN MAX LEVEL"},
        {"too many trial jumps",
         2,
         1,
         {{2, "trialJumps", "10"}},
         "CANNOT RUN: ERROR - TRIAL JUMPS CANNOT BE MORE THAN 9"},
        {"no attempts at all",
         2,
         1,
         {{2, "attemptsFree", "0"}, {2, "attemptsPaid", "0"}},
         "CANNOT RUN: ERROR - NO JUMP ATTEMPTS AVAILABLE. SET ATTEMPTS FREE/PAID TO MORE THAN 0"},
        {"too short a password",
         2,
         1,
         {{2, "password", "ab"}},
         "CANNOT RUN: ERROR - PASSWORD CANNOT BE SHORTER THAN 3 CHARS"},
        {"creation switched off on the server", 2, 0, {}, "CUSTOM TOURNAMENTS ARE NOT ALLOWED DURING TEST PHASE"},
        {"a valid form", 2, 1, {}, "DO YOU WANT TO UPLOAD TOURNAMENT ALPS CUP FOR 1000 COINS?"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.what);
        store->SetString(Manager::strKey, "");
        store->SetInt("CT_A", c.allowed);
        Open(c.hills);
        FillValidStart();
        for (const auto& [page, path, text] : c.edits) Type(page, path, text);
        // A wrong edit already raises its message on saving. It is closed here so that the text
        // read below is the answer of the run button.
        DialogManager::Find()->CloseAllDialogs();
        engine->RunFrames(2);
        Tap(3, "run");
        EXPECT_EQ(PendingDialogText(), c.answer);
        // The canvas is looked up by name, so the old one has to be gone before the next Open();
        // the frames below let the removal happen.
        Destroy(GameObject::Find(TCConfigScreen::CanvasName));
        DialogManager::Find()->CloseAllDialogs();
        engine->RunFrames(2);
    }
    // The valid form only got as far as the question, which nobody confirmed.
    EXPECT_TRUE(sent.empty());
}

TEST_F(TournamentFormTest, ShowsThePriceAsThePlayerTypesAndSavesOnlyChangedTexts) {
    Manager& manager = Open(2);
    EXPECT_EQ(Label(0, "hillspick/Text"), "PICKED HILLS [2]");
    FillValidStart();
    // The e field is a prize for each competition and the f field one for the whole tournament, so
    // only the first is multiplied by the number of hills.
    Type(1, "prize0/e", "100");
    Type(1, "prize0/f", "500");
    Type(3, "promote", "50");
    EXPECT_EQ(Label(1, "sum1/Text"), "<sprite=0> 100");
    EXPECT_EQ(Label(1, "sum2/Text"), "<sprite=0> 500");
    // The total for two hills: 1000 + 2 x 100 + 500 + 50 = 1750. The sums on the prize page above
    // still show the 100 for a single competition.
    const std::vector<std::pair<const char*, const char*>> table = {
        {"Table/Fields/Text", "2"},
        {"Table/Fields/Text (1)", "<sprite=0> 1000"},
        {"Table/Fields/Text (2)", "<sprite=0> 200"},
        {"Table/Fields/Text (3)", "<sprite=0> 500"},
        {"Table/Fields/Text (4)", "<sprite=0> 50"},
        {"Table/Fields/Text (5)", "<sprite=0> 1750"},
        {"run/Text", "<sprite=0> 1750"},
    };
    for (const auto& [path, text] : table) EXPECT_EQ(Label(3, path), text) << path;
    // The number itself is checked besides its label, since the payment compares the price it was
    // offered with the form's total.
    EXPECT_EQ(manager.offeredCost, 1750);
    EXPECT_EQ(Stored().rewardsSingle[0], 100);
    EXPECT_EQ(Stored().name, "ALPS CUP");

    // The same text again is no edit; another text is.
    store->SetString(Manager::strKey, "MARK");
    Type(0, "name", "ALPS CUP");
    // A save would have overwritten the marker, so finding it intact proves that none took place.
    EXPECT_EQ(store->GetString(Manager::strKey), "MARK");
    Type(0, "name", "ALPS CUP 2");
    EXPECT_EQ(Stored().name, "ALPS CUP 2");

    // A tab and a button save too.
    store->SetString(Manager::strKey, "MARK");
    form->FindChild("TabBar")->GetComponent<SectionPickerManager>()->OpenSection(2, true);
    EXPECT_EQ(Stored().name, "ALPS CUP 2");
    store->SetString(Manager::strKey, "MARK");
    // The choice of a player limit also sets the base price: with option 2 it goes from 1000 to
    // 15000.
    form->FindChild(std::string(Manager::PagePaths[0]) + "/SelectionMenu/Option 2/Button")
        ->GetComponent<Button>()
        ->onClick.Invoke();
    engine->RunFrames(2);
    EXPECT_EQ(Stored().playersLimit, 2);
    EXPECT_EQ(Label(3, "Table/Fields/Text (1)"), "<sprite=0> 15000");
}

TEST_F(TournamentFormTest, ATurnedScreenIsBuiltAnewWithTheFormAsItStood) {
    Open(2);
    FillValidStart();
    // Typed but not yet ended: the turn keeps it all the same.
    Control(1, "prize3/f")->GetComponent<InputField>()->SetText("250");
    Screen::SetSize(1920, 1080);
    engine->RunFrames(3);
    // The turn replaced the whole canvas, so the pointer from Open() no longer leads to the form
    // on screen.
    form = GameObject::Find(TCConfigScreen::CanvasName)->FindChild(TCConfigScreen::FormPath);
    EXPECT_EQ(Control(0, "name")->GetComponent<InputField>()->GetText(), "ALPS CUP");
    EXPECT_EQ(Control(1, "prize3/f")->GetComponent<InputField>()->GetText(), "250");
    EXPECT_EQ(Label(0, "hillspick/Text"), "PICKED HILLS [2]");
    EXPECT_EQ(GameObject::FindGameObjectsWithTag(DialogManager::DialogTag, true).size(), 0u);
}

TEST_F(TournamentFormTest, AWrongStartIsToldOnEverySaveAndStoresNoLaterPage) {
    Open(2);
    FillValidStart();
    // Entered while the start is still right, so these values do reach the store; the zeros
    // expected below then show that the bad save dropped them.
    Type(1, "prize0/e", "100");
    Type(2, "minlevel", "2");
    Type(2, "maxlevel", "6");
    Type(3, "promote", "50");
    const std::string message = "ERROR - START TIME MINUTES MUST BE MULTIPLICATION OF 5 (0, 5, 10, 15 ETC.)";
    Type(0, "starttime", "12:07");
    // On a save the message stands alone; the run button puts "CANNOT RUN: " in front of it.
    EXPECT_EQ(PendingDialogText(), message);
    const CustomTournamentConfig stored = Stored();
    // The first page is stored with the wrong time in it, and saving stops there: the prize goes
    // from 100 back to 0 in the stored record.
    EXPECT_EQ(stored.startT, "12:07");
    EXPECT_EQ(stored.rewardsSingle[0], 0);
    EXPECT_EQ(stored.rMaxLevel, 0);
    EXPECT_EQ(stored.promoteValue, 0);
    // The controls keep what the player typed.
    EXPECT_EQ(Control(1, "prize0/e")->GetComponent<InputField>()->GetText(), "100");
    // Without closing the first message, the check after the next edit could be reading the old
    // one.
    DialogManager::Find()->CloseAllDialogs();
    engine->RunFrames(2);
    Type(0, "name", "OTHER");
    EXPECT_EQ(PendingDialogText(), message);
    // Mended, the whole record is stored again and the message closes.
    Type(0, "starttime", "12:05");
    EXPECT_EQ(PendingDialogText(), "");
    // The 100 and the 50 come back from the controls, which held them while the record did not.
    EXPECT_EQ(Stored().rewardsSingle[0], 100);
    EXPECT_EQ(Stored().promoteValue, 50);
}

TEST_F(TournamentFormTest, AnEmptyStartIsOfferedButRefusedAtPaymentWithoutTakingCoins) {
    Open(2);
    Type(0, "name", "ALPS CUP");
    // The question and its price appear without a start; the start is refused only after the yes,
    // before takeCoins is reached, so the balance stays whole.
    Tap(3, "run");
    EXPECT_EQ(PendingDialogText(), "DO YOU WANT TO UPLOAD TOURNAMENT ALPS CUP FOR 1000 COINS?");
    Confirm();
    EXPECT_EQ(PendingDialogText(), "ERROR [817]: ERROR - WRONG START DATE/TIME FORMAT");
    EXPECT_EQ(coins, 1000000);
    EXPECT_TRUE(sent.empty());
}

// Three separate barriers: an offer of 1001 against a real total of 1000, a transaction that fails
// although there are coins, and a balance of 999, one short, which the form meets without a dialog
// of its own.
TEST_F(TournamentFormTest, APaymentThatCannotBeMadeUploadsNothing) {
    const struct {
        const char* what;
        int offered;
        int coins;
        bool payments;
        std::string answer;
    } cases[] = {
        {"a total that changed", 1001, 1000000, true, "ERROR [818]"},
        {"a failed transaction", 1000, 1000000, false, "ERROR"},
        {"too few coins", 1000, 999, true, ""},
    };
    Manager& manager = Open(2);
    FillValidStart();
    for (const auto& c : cases) {
        SCOPED_TRACE(c.what);
        coins = c.coins;
        payments = c.payments;
        // Calls the payment directly, past the question, to hand it a price the form would not
        // offer itself.
        manager.UploadTournamentPayment(*manager.ct_saved, *manager.hd_saved, c.offered);
        engine->RunFrames(2);
        EXPECT_EQ(PendingDialogText(), c.answer);
        EXPECT_EQ(coins, c.coins);
        DialogManager::Find()->CloseAllDialogs();
        engine->RunFrames(2);
    }
    EXPECT_TRUE(sent.empty());
}

TEST_F(TournamentFormTest, PaysThenUploadsTheTournamentAndEachHillWithItsIndexStepByStep) {
    // Three hills make four steps, the tournament first and then each hill, hence the "/ 4" in the
    // progress texts.
    Manager& manager = Open(3);
    FillValidStart();
    Tap(3, "run");
    Confirm();
    // 480 frames, eight seconds at the fixed step, leave time for each progress text to be seen
    // and for the closing message.
    const std::vector<std::string> shown = Shown(60 * 8);
    EXPECT_EQ(shown,
              (std::vector<std::string>{"PLEASE WAIT... [0 / 4]", "PLEASE WAIT... [1 / 4]", "PLEASE WAIT... [2 / 4]",
                                        "PLEASE WAIT... [3 / 4]", "PLEASE WAIT... [4 / 4]", "TOURNAMENT UPLOADED!"}));
    // Three hills cost the same 1000 as two when no prizes are set.
    EXPECT_EQ(coins, 1000000 - 1000);
    ASSERT_EQ(sent.size(), 4u);
    EXPECT_EQ(sent[0], (Sent{2, WriteTournamentUpload(*manager.ct_saved), "ALPS CUP", {}}));
    EXPECT_EQ(ReadTournamentUpload(sent[0].data)->name, "ALPS CUP");
    for (int i = 0; i < 3; ++i) {
        const HillPick pick = GameMetaData::GetHillPick(i);
        const HillComplexData venue = HillsData::LoadComplexProperties(pick.type, pick.CID, pick.HID, true);
        // The tid is the one the tournament's reply brought, so the hills can only follow it. The
        // hid is the place in the list, 0 to 2, and not the pick's own HID.
        EXPECT_EQ(sent[1 + i], (Sent{3,
                                     HillSerialization::Serialize(venue).second,
                                     "HILL " + std::to_string(pick.CID),
                                     {"&tid=77", "&hid=" + std::to_string(i)}}))
            << i;
    }
}

TEST_F(TournamentFormTest, AHillThatNoLongerLoadsIsUploadedAsTheFourthBuiltInHill) {
    Manager& manager = Open(1);
    FillValidStart();
    // SetUp() stores built-in venues only, so this CREATOR hill has nothing to load.
    HillMiniData gone;
    gone.SetData(DataModel::HillType::CREATOR, 40, 0, "GONE", "GONE", 90, 100, DataModel::Countries::UNKNOWN, "", "");
    // Starts the upload itself, without question or payment, and with a hill list other than the
    // stored one.
    manager.UploadCT(*manager.ct_saved, {gone});
    Shown(60 * 5);
    ASSERT_EQ(sent.size(), 2u);
    const HillPick standIn = GameMetaData::GetHillPick(3);
    const HillComplexData venue = HillsData::LoadComplexProperties(standIn.type, standIn.CID, standIn.HID, true);
    // Only the venue data is replaced: the name "GONE" and the index 0 still come from the listed
    // hill.
    EXPECT_EQ(sent[1], (Sent{3, HillSerialization::Serialize(venue).second, "GONE", {"&tid=77", "&hid=0"}}));
}

}  // namespace
