// The hill purchases on the rows that carry them, with the wallet and the online hills stood in
// for: an own venue's upload and an online hill's download each ask their question, are paid for
// and only then sent; the second hill of a venue offers nothing; a download button waits for its
// row; a deletion from the device asks, removes the venue and takes no coins; offline the paid
// ones are not available.
#include "engine/audio/audio_source.h"
#include "engine/ui/button.h"
#include "engine/ui/text.h"
#include "foundation/games/service_hooks.h"
#include "foundation/player/player_properties.h"
#include "foundation/player/wallet_hooks.h"
#include "foundation/settings/global_variables.h"
#include "hill/store/hill_loader_xml.h"
#include "presentation/sound/sfx_sounds.h"
#include "presentation/sound/sound_player.h"
#include "profile/shop/button_manager.h"
#include "profile/wallet/coin_manager.h"
#include "tests/hill/sample_hills.h"
#include "tests/ui/dialogs/dialog_fixture.h"
#include "ui/grid/hill_item_template.h"
#include "ui/grid/hill_picker_data.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace {

using ActionList = WalletHooks::ActionList;
using HillType = DataModel::HillType;

void RunAll(const ActionList& actions) {
    for (const auto& action : actions) action();
}

// The hooks record instead of acting. A confirmed purchase ends up in taken with its two action
// lists held back, and a test decides the outcome by running paid or refused; only then can an
// entry appear in sent.
class HillPurchaseTest : public DialogTest {
protected:
    void SetUp() override {
        DialogTest::SetUp();
        GlobalVariables::SetOffline(false);
        manager->GetGameObject().AddComponent<CoinManager>();
        GameObject* sounds = GameObject::Create("UISounds");
        for (int i = 0; i < 4; ++i) sounds->AddComponent<AudioSource>();
        sounds->AddComponent<SFXSounds>();
        sounds->AddComponent<SoundPlayer>();
        // Twice the 500 coins an upload or download costs, so the balance check passes unless a
        // test lowers the balance.
        PlayerProperties::SetCoins(1000);
        WalletHooks::Current().takeCoins = [this](int quantity, ActionList success, ActionList failure) {
            // The quantities pile up, while paid and refused are overwritten and hold the lists of
            // the latest request only.
            taken.push_back(quantity);
            paid = std::move(success);
            refused = std::move(failure);
        };
        ServiceHooks& hooks = ServiceHooks::Current();
        hooks.uploadHill = [this](int cid, const std::string& message) {
            sent.push_back("upload " + std::to_string(cid) + " " + message);
        };
        hooks.downloadHill = [this](const std::string& id, const std::string& creator) {
            sent.push_back("download " + id + " " + creator);
        };
    }
    // The hooks capture this fixture, so they are reset before it is destroyed. Offline is cleared
    // because the last test leaves it on.
    void TearDown() override {
        GlobalVariables::SetOffline(false);
        WalletHooks::Reset();
        ServiceHooks::Reset();
        DialogTest::TearDown();
    }

    // A row of the player's hills for hill `hid` of venue `cid`, bound as the grid binds it.
    GameObject* OwnRow(int cid, int hid) {
        GameObject* row = HillItem::Build(UiNode::Canvas("Grid", 1).Object());
        for (const char* path : {"Additional/CreatorOnly/UploadHill", "Additional/CreatorOnly/DeleteHill"})
            row->FindChild(path)->AddComponent<ButtonManager>();
        HillMiniData hill;
        hill.SetData(HillType::CREATOR, cid, hid, "Hill", "Alpine", 90, 100, DataModel::Countries::NORWAY, "", "");
        // The hill is set before Frame(), so the button managers find it when they run for the
        // first time.
        row->GetComponent<HillPickerData>()->data = hill;
        Frame();
        return row;
    }
    // A row of the online browser: "3." with hill 17 "Alpine" by "C u2".
    GameObject* BrowserRow() {
        UiNode row = UiNode::Canvas("Browser", 1).Label("Row", "3.", 40);
        row.Label("HillUID", "17", 40);
        row.Label("Name", "Alpine", 40);
        row.Node("Creator").Label("Name", "C u2", 40);
        row.Button("DownloadHill", "DOWNLOAD").Object()->AddComponent<ButtonManager>();
        Frame();
        return row.Object();
    }
    // Invokes the listeners directly, without a pointer or a visibility check, so even a button
    // scaled to zero receives the click. The frame afterwards lets a dialog come up before the
    // test looks.
    void Click(GameObject* row, const char* path) {
        row->FindChild(path)->GetComponent<Button>()->onClick.Invoke();
        Frame();
    }

    std::vector<int> taken;
    ActionList paid, refused;
    std::vector<std::string> sent;
};

TEST_F(HillPurchaseTest, AnUploadAsksIsPaidAndOnlyThenSent) {
    GameObject* row = OwnRow(4, 0);
    Click(row, "Additional/CreatorOnly/UploadHill");
    EXPECT_EQ(Shown(), "UPLOAD COMPLEX Alpine TO SERVER FOR 500 COINS?");
    EXPECT_TRUE(taken.empty());
    Confirm();
    EXPECT_EQ(taken, std::vector<int>{500});
    EXPECT_TRUE(sent.empty()) << "not before the server confirmed the payment";
    RunAll(paid);
    EXPECT_EQ(sent, std::vector<std::string>{"upload 4 HILL/COMPLEX UPLOADED!"});

    // The same row buys again, this time with a refusal. The list sent is not cleared, so its size
    // staying at 1 shows that the refused payment added no second upload.
    Click(row, "Additional/CreatorOnly/UploadHill");
    Confirm();
    RunAll(refused);
    EXPECT_EQ(Shown("InformationDialog"), "ERROR");
    EXPECT_EQ(sent.size(), 1u);
}

TEST_F(HillPurchaseTest, ADownloadButtonWaitsForItsRowThenAsksForTheRowsHill) {
    GameObject* row = BrowserRow();
    GameObject* button = row->FindChild("DownloadHill");
    EXPECT_EQ(button->transform.LocalScale().x, 0) << "hidden until its row is filled";
    // Clicked while still hidden: no pending dialog means the button also does nothing, not merely
    // that it cannot be seen.
    Click(row, "DownloadHill");
    EXPECT_EQ(manager->pendingDialog.Get(), nullptr);

    // Called by hand in place of the code that fills the row. From here the button has scale 1 and
    // answers a click.
    button->GetComponent<ButtonManager>()->RefreshDownloadButton();
    EXPECT_EQ(button->transform.LocalScale().x, 1);
    Click(row, "DownloadHill");
    // The question joins the row's own label "3." and the name "Alpine" with no space between,
    // while the download itself uses the HillUID text 17 and the creator "C u2".
    EXPECT_EQ(Shown(), "DOWNLOAD COMPLEX 3.Alpine TO DEVICE FOR 500 COINS?");
    Confirm();
    EXPECT_EQ(taken, std::vector<int>{500});
    RunAll(paid);
    EXPECT_EQ(sent, std::vector<std::string>{"download 17 C u2"});
}

TEST_F(HillPurchaseTest, TheSecondHillOfAVenueOffersNothing) {
    GameObject* row = OwnRow(4, 1);
    for (const char* path : {"Additional/CreatorOnly/UploadHill", "Additional/CreatorOnly/DeleteHill"}) {
        // The listener count is checked besides the dialog: the buttons exist in the row, but for
        // hill 1 of the venue nothing is attached to them.
        EXPECT_EQ(row->FindChild(path)->GetComponent<Button>()->onClick.ListenerCount(), 0u) << path;
        Click(row, path);
        EXPECT_EQ(manager->pendingDialog.Get(), nullptr) << path;
    }
}

TEST_F(HillPurchaseTest, ADeletionFromTheDeviceAsksRemovesTheVenueAndTakesNoCoins) {
    HillComplexData venue = SmallVenue();
    // The venue is really stored, and the row uses the id it was given, so the deletion has
    // something to remove.
    const int cid = HillLoaderXml::AddComplex(venue, HillType::CREATOR);
    GameObject* row = OwnRow(cid, 0);
    Click(row, "Additional/CreatorOnly/DeleteHill");
    EXPECT_EQ(Shown(), "DELETE COMPLEX Alpine FROM DEVICE?");
    // Loaded once before Confirm() to show that the question alone deletes nothing. After the
    // confirmation the same load returns no hills.
    EXPECT_FALSE(HillLoaderXml::LoadComplex(cid, HillType::CREATOR, true).hills.empty());
    Confirm();
    EXPECT_TRUE(HillLoaderXml::LoadComplex(cid, HillType::CREATOR, true).hills.empty());
    EXPECT_TRUE(taken.empty());
}

TEST_F(HillPurchaseTest, PaidHillPurchasesNeedTheServerAndEnoughCoins) {
    GameObject* row = OwnRow(4, 0);
    // One coin short of the 500 the upload costs.
    PlayerProperties::SetCoins(499);
    Click(row, "Additional/CreatorOnly/UploadHill");
    EXPECT_EQ(Shown(), CoinManager::NotEnoughCoins);
    manager->KillAllDialogs(0);
    Frame();
    // The balance is raised again so that being offline is the only thing left to stop the
    // purchase.
    PlayerProperties::SetCoins(1000);
    GlobalVariables::SetOffline(true);
    Click(row, "Additional/CreatorOnly/UploadHill");
    EXPECT_EQ(Shown("InformationDialog"), ServiceHooks::NotAvailable);
    EXPECT_TRUE(taken.empty());
}

}  // namespace
