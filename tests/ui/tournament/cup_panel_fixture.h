// CupPanelTest: the cup scene's information panel on a phone screen with its results tab bar under
// "CanvasX" and the dialog service, in the open cup scene, with doubles of the online services and
// of the wallet that record what the panel asks of them. Taps go through the input module.
#pragma once

#include "competition/tournament/custom_tournament_config.h"
#include "engine/core/game_object.h"
#include "engine/core/scene_manager.h"
#include "engine/ui/input_field.h"
#include "engine/ui/rect_transform.h"
#include "engine/ui/text.h"
#include "engine/ui/ui_image.h"
#include "engine/ui/ui_node.h"
#include "foundation/games/service_hooks.h"
#include "foundation/player/wallet_hooks.h"
#include "foundation/scenes/scenes_numeration.h"
#include "tests/ui/dialogs/dialog_fixture.h"
#include "ui/pickers/section_picker_manager.h"
#include "ui/tournament/kvr_cup_section_picker.h"
#include "ui/tournament/tc_info_manager.h"
#include "ui/tournament/tc_info_panel.h"

#include <string>
#include <vector>

// The doubles append here in call order. The record lives as long as the fixture, so a test that
// runs several cases has to clear the fields it compares between them.
struct ServiceCalls {
    int refreshes = 0;
    std::vector<bool> resultFetches;  // each fetch's `silent`
    std::vector<std::string> users;
    std::vector<int> opened;
    struct Join {
        std::string tid;
        int fee;
        std::string password;
    };
    std::vector<Join> joins;
    // The continuations are kept instead of run: a test plays the server's consent by calling one,
    // or its silence by leaving it.
    std::vector<ServiceHooks::Continuation> purchases;
    std::vector<int> paid;
    int cupJumps = 0;
};

class CupPanelTest : public DialogTest {
protected:
    void SetUp() override {
        DialogTest::SetUp();
        // Seconds() counts ten frames to a second and relies on this value; change both together.
        engine->SetFrameTime(0.1f);
        // The scene's builder is empty, so what the tests find in the scene is put there by the
        // lines below.
        SceneManager::Register(ScenesNumeration::KVRCup, "KVRCup", [](Scene&) {});
        SceneManager::LoadScene(ScenesNumeration::KVRCup);
        Frame();
        // The scene load took the dialog service with the scene it left.
        manager = DialogManager::Find();
        if (!manager) manager = GameObject::Create(ManageLevel::ObjectName)->AddComponent<DialogManager>();
        UiNode canvas = UiNode::Canvas("CanvasX", 0);
        UiNode bar = canvas.Node("SectionPicker").Anchor({0.5f, 0}).Pivot({0.5f, 0}).Size(960, 120);
        // The tabs lie at x = -240 and 240, each 480 wide, so they fill the 960 of the bar side by
        // side.
        for (int i = 0; i < 2; ++i)
            bar.Button("Tab" + std::to_string(i), "").Size(480, 120).Position(i * 480.0f - 240, 0);
        tabs = bar.Object()->AddComponent<SectionPickerManager>();
        bar.Object()->AddComponent<KvrCupSectionPicker>();
        panel = TCInfoPanel::Build(canvas, {984, TCInfoPanel::PortraitHeight});
        UiNode(&panel->GetGameObject()).Anchor({0.5f, 1}).Pivot({0.5f, 1}).Position(0, -212);
        // The doubles are in place before the first frames run on the new components, so calls
        // made while these start are recorded too.
        InstallDoubles();
        Frame(2);
    }

    // The lambdas hold this fixture's address and are valid only while it lives, which is why
    // TearDown resets the hooks.
    void InstallDoubles() {
        ServiceHooks& hooks = ServiceHooks::Current();
        hooks.tcRefresh = [this] { ++calls.refreshes; };
        hooks.getKvrCupLeaderboardScores = [this](bool silent) { calls.resultFetches.push_back(silent); };
        hooks.getUserInfo = [this](const std::string& uid) { calls.users.push_back(uid); };
        hooks.openCustomTournament = [this](int tid) { calls.opened.push_back(tid); };
        hooks.joinTournament = [this](const std::string& tid, int fee, const std::string& password) {
            calls.joins.push_back({tid, fee, password});
        };
        hooks.buyTournamentAttempts = [this](ServiceHooks::Continuation bought) { calls.purchases.push_back(bought); };
        WalletHooks& wallet = WalletHooks::Current();
        // The balance is compared but not reduced by a payment: with 39 coins a price of 40 is
        // refused, with 40 it passes, however often it is paid.
        wallet.canBeginTransaction = [this](int quantity, bool) { return quantity <= coins; };
        // The quantity is recorded before the outcome is chosen, so a failed payment also appears
        // in paid. The chosen actions run inside this call, without waiting for a frame.
        wallet.takeCoins = [this](int quantity, WalletHooks::ActionList onSuccess, WalletHooks::ActionList onFail) {
            calls.paid.push_back(quantity);
            for (auto& action : paymentPasses ? onSuccess : onFail) action();
        };
        TCInfoManager::loadCupHill = [this] { ++calls.cupJumps; };
    }
    void TearDown() override {
        ServiceHooks::Reset();
        WalletHooks::Reset();
        TCInfoManager::Reset();
        DialogTest::TearDown();
    }

    // A running tournament of three competitions in its second, the hill known.
    static CustomTournamentConfig Running() {
        CustomTournamentConfig t(12);
        t.name = "ALPS";
        // Counted from zero and shown one higher: 0 appears as "S1" in the title, as cid 1 appears
        // as competition 2.
        t.season_id = 0;
        t.startD = "01-02-2027";
        t.startT = "10:00";
        t.cCount = 3;
        t.scDur = 90;
        t.scBreak = 15;
        // Two free attempts, then two more per purchase at 40 coins, up to four bought in total,
        // which makes two purchases.
        t.attemptsFree = 2;
        t.attemptCost = 40;
        t.attemptPaidQuant = 2;
        t.attemptsPaid = 4;
        t.dayTimeStart = "08:00";
        t.dayTimeEnd = "20:00";
        TCx& d = t.data;
        d.cid = 1;
        // The tests use state 0 for announced, 1 for running and 2 for finished; while it runs,
        // stateInternal tells competing (1) from a break (2) and closed (3).
        d.state = 1;
        d.stateInternal = 1;
        d.nextAction = 600;
        d.tickets = 50;
        d.ticketsLeft = 20;
        d.hillName = "TITISEE";
        d.hillSize = "142";
        d.hillCreatorName = "MAKER";
        d.hillCreatorUID = "maker_uid_0001";
        return t;
    }

    GameObject* Part(const std::string& path) const { return panel->GetGameObject().FindChild(path); }
    // The panel hides its parts by scale, so being active is not enough. Only the part's own scale
    // is read, not that of its parents.
    bool Visible(const std::string& path) const {
        GameObject* part = Part(path);
        return part && part->ActiveInHierarchy() && part->transform.LocalScale().x == 1;
    }
    bool Active(const std::string& path) const {
        GameObject* part = Part(path);
        return part && part->ActiveInHierarchy();
    }
    // A missing part or label gives a marker text, so a comparison fails with a readable message.
    // Buttons carry their text in a child named "Text", which is tried second.
    std::string TextOf(const std::string& path) const {
        GameObject* part = Part(path);
        if (!part) return "(missing)";
        if (Text* label = part->GetComponent<Text>()) return label->GetText();
        GameObject* inner = part->FindChild("Text");
        return inner ? inner->GetComponent<Text>()->GetText() : "(no label)";
    }
    // A line of the content: its text, or "-" while it is inactive.
    std::string LineOf(const std::string& name) const {
        const std::string path = std::string(TCInfoManager::ContentPath) + "/" + name;
        return Active(path) ? TextOf(path) : "-";
    }
    void TapPart(const std::string& path) {
        // Corners 0 and 2 are diagonal opposites, so their mean is the centre: (100, 200) and
        // (300, 260) give (200, 230). The part has to exist.
        const auto corners = Part(path)->GetComponent<RectTransform>()->GetWorldCorners();
        Tap((glm::vec2(corners[0]) + glm::vec2(corners[2])) * 0.5f);
        Frame();
    }
    void Show(const CustomTournamentConfig& t) {
        panel->SetData(t);
        Frame(2);
    }
    // Adding 0.5 rounds to the nearest frame: 8.5 s gives 85 frames, and a product just below 94
    // is not cut to 93.
    void Seconds(float seconds) { Frame(static_cast<int>(seconds * 10 + 0.5f)); }
    void Type(const std::string& text) {
        Node("InputDialog/Objects/Input").Get<InputField>()->SetText(text);
        TapButton("InputDialog/Objects/ButtonConfirm");
        Frame();
    }

    TCInfoManager* panel = nullptr;
    SectionPickerManager* tabs = nullptr;
    ServiceCalls calls;
    int coins = 1000;
    bool paymentPasses = true;
};
