// A redeemed reward's coins are shown on an information dialog, and the scene's buttons are
// answering again once it is up.
#include "engine/ui/button.h"
#include "online/account/server_communication.h"
#include "online/sync/synchronization.h"
#include "tests/ui/dialogs/dialog_fixture.h"

#include <gtest/gtest.h>

namespace {

class ReceiveCoinsTest : public DialogTest {};

TEST_F(ReceiveCoinsTest, ShowsTheCoinsAddedAndLeavesTheButtonsAsTheyWere) {
    auto* communication = GameObject::Create(Synchronization::ObjectName)->AddComponent<ServerCommunication>();
    UiNode canvas = UiNode::Canvas("Screen", 0);
    Button* answering = canvas.Node("Play").Object()->AddComponent<Button>();
    Button* resting = canvas.Node("Locked").Object()->AddComponent<Button>();
    resting->SetInteractable(false);

    communication->RecieveCoins(250, "a redeemed reward");
    Frame();
    EXPECT_EQ(LabelOf("InformationDialog/Objects/Desc"), "250 COINS ADDED!");
    EXPECT_TRUE(answering->Interactable());
    EXPECT_FALSE(resting->Interactable());
}

}  // namespace
