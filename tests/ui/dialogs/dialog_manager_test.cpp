/*
 * Shows each kind of dialog through the manager, answers it with taps and checks which actions run
 * and when the dialog leaves the screen. A tap sets the panel's result on the release frame, and
 * the manager acts on it in a later frame, so the number of frames between steps matters. The
 * tests share the fixture's manager and reach the panels through its pending dialog. The last test
 * goes through the Dialogs functions instead and also covers the case without a manager.
 */
#include "engine/ui/button.h"
#include "engine/ui/input_field.h"
#include "engine/ui/ui_animator.h"
#include "foundation/scenes/dialogs.h"
#include "foundation/settings/global_variables.h"
#include "tests/support/log_capture.h"
#include "tests/ui/dialogs/dialog_fixture.h"

#include <gtest/gtest.h>

#include <stdexcept>
#include <string>
#include <vector>

namespace {

using Actions = DialogManager::ActionList;

TEST_F(DialogTest, AYesRunsTheCallersActionsInOrderOnTheFrameAfterThePress) {
    std::string ran;
    manager->ShowSimpleConfirmationDialog("DELETE THE HILL?", true, {[&] { ran += "a"; }, [&] { ran += "b"; }});
    Frame();
    TapButton("ConfirmationDialog/Objects/ButtonConfirm");
    // TapButton() ends with the release frame: the answer is already stored, but the actions wait
    // for the next frame.
    EXPECT_EQ(ran, "");
    EXPECT_EQ(manager->PendingPanel()->result, ConfirmationDialog::YES);
    Frame();
    EXPECT_EQ(ran, "ab");
    EXPECT_EQ(DialogsOnScreen(), 0);
}

TEST_F(DialogTest, ANewDialogReplacesThePendingOneAtOnceAndTheOldOneNeverAnswers) {
    int first = 0, second = 0;
    manager->ShowSimpleConfirmationDialog("FIRST", true, {[&] { ++first; }});
    // Shown with no frame in between, so the first dialog is replaced before it could be answered.
    // The ids count up from 1, which gives this one 2.
    manager->ShowSimpleConfirmationDialog("SECOND", true, {[&] { ++second; }});
    Frame();
    EXPECT_EQ(DialogsOnScreen(), 1);
    EXPECT_EQ(LabelOf("ConfirmationDialog/Objects/Desc"), "SECOND");
    EXPECT_EQ(manager->PendingPanel()->dialog_id, 2);
    TapButton("ConfirmationDialog/Objects/ButtonConfirm");
    Frame();
    EXPECT_EQ(first, 0);
    EXPECT_EQ(second, 1);
}

TEST_F(DialogTest, OfflineOnlyAnAnswerThatNeedsTheServerIsRefused) {
    GlobalVariables::SetOffline(true);
    for (const bool needsServer : {true, false}) {
        int ran = 0;
        manager->ShowDialog(DialogType::CONFIRMATION, "SEND?", {[&] { ++ran; }}, true, 0, needsServer);
        Frame();
        TapButton("ConfirmationDialog/Objects/ButtonConfirm");
        Frame(2);
        EXPECT_EQ(ran, needsServer ? 0 : 1) << needsServer;
        const ConfirmationDialog* shown = manager->PendingPanel();
        // A refused answer leaves an information dialog pending in place of the question; an
        // accepted one does not.
        EXPECT_EQ(shown != nullptr && shown->_typeDialog == DialogType::INFORMATION, needsServer);
        if (needsServer) {
            EXPECT_EQ(LabelOf("InformationDialog/Objects/Desc"), ConfirmationDialog::OfflineMessage);
        }
        // Removes the offline message, so the second pass starts without a dialog.
        manager->CloseAllDialogs();
        Frame();
    }
}

TEST_F(DialogTest, ATapOutsideCancelsRunsNothingAndRemovesTheDialogAfterItsHideAnimation) {
    int ran = 0;
    manager->ShowSimpleConfirmationDialog("LEAVE?", true, {[&] { ++ran; }});
    Frame();
    // A point near the screen's corner, outside the card.
    Tap({60, 60});
    EXPECT_EQ(manager->PendingPanel()->result, ConfirmationDialog::CANCEL);
    EXPECT_TRUE(manager->PendingPanel()->animator.Get()->IsInState("HideDialog"));
    Frame(10);
    // The result is set at once, but the dialog stays while it hides: still there after 10 frames,
    // gone after 30.
    EXPECT_EQ(DialogsOnScreen(), 1);
    Frame(20);
    EXPECT_EQ(DialogsOnScreen(), 0);
    EXPECT_EQ(ran, 0);
}

TEST_F(DialogTest, ATapOnTheCardItselfDoesNotAnswer) {
    manager->ShowSimpleConfirmationDialog("LEAVE?", true, {});
    Frame();
    TapButton("ConfirmationDialog/Objects/Desc");
    EXPECT_EQ(manager->PendingPanel()->result, ConfirmationDialog::NONE);
}

TEST_F(DialogTest, AnInputDialogAnswersOnlyWhenTheTypedTextMatchesExactly) {
    struct Case {
        const char* typed;  // null: the field is left untouched
        const char* expected;
        int runs;
    };
    // The comparison is case-sensitive, so "delete" does not pass for "DELETE". An untouched field
    // counts as empty text and matches an expected "". A case may leave its dialog open, as the
    // next one shown replaces it.
    for (const Case c : {Case{"DELETE", "DELETE", 1}, Case{"delete", "DELETE", 0}, Case{nullptr, "", 1}}) {
        int ran = 0;
        manager->ShowSimpleInputDialog("TYPE DELETE", true, {[&] { ++ran; }}, c.expected);
        Frame();
        if (c.typed) Node("InputDialog/Objects/Input").Get<InputField>()->SetText(c.typed);
        TapButton("InputDialog/Objects/ButtonConfirm");
        Frame();
        EXPECT_EQ(ran, c.runs) << (c.typed ? c.typed : "(untouched)");
    }
}

// No expected text is given here, so even an empty entry is handed on, exactly once, and the
// dialog closes.
TEST_F(DialogTest, AnInputDialogForTheServerToCheckHandsOnWhateverWasTyped) {
    for (const char* typed : {"Secret", ""}) {
        std::vector<std::string> heard;
        manager->ShowTextInputDialog("ENTER PASSWORD:", true, [&](const std::string& text) { heard.push_back(text); });
        Frame();
        Node("InputDialog/Objects/Input").Get<InputField>()->SetText(typed);
        TapButton("InputDialog/Objects/ButtonConfirm");
        Frame();
        EXPECT_EQ(heard, std::vector<std::string>{typed});
        EXPECT_EQ(DialogsOnScreen(), 0);
    }
}

TEST_F(DialogTest, ASelectionRunsTheListOfTheChosenButton) {
    std::string ran;
    manager->ShowSelectionDialog("WHICH?", {[&] { ran += "1"; }}, {[&] { ran += "2"; }}, true, 0);
    Frame();
    TapButton("SelectionDialog/Objects/ButtonSelect2");
    Frame();
    EXPECT_EQ(ran, "2");
}

TEST_F(DialogTest, AFailingActionStopsItsListLogsAndClosesTheDialog) {
    LogCapture log;
    int after = 0;
    // The first action throws, so the second must not run. The exception ends up in the log and
    // does not reach the frame loop, and the dialog still closes.
    manager->ShowSelectionDialog("WHICH?", {[] { throw std::runtime_error("NO HILL"); }, [&] { ++after; }}, {}, false,
                                 0);
    Frame();
    TapButton("SelectionDialog/Objects/ButtonSelect1");
    Frame(2);
    EXPECT_EQ(after, 0);
    EXPECT_TRUE(log.Contains(LogLevel::ERROR, "NO HILL"));
    EXPECT_EQ(DialogsOnScreen(), 0);
}

TEST_F(DialogTest, AnAnsweredConfirmationWithoutAutoDestroyStaysBusyUntilTheCallerRemovesIt) {
    // The false turns auto-destroy off: after the answer the dialog waits for the caller, who may
    // still be working.
    manager->ShowSimpleConfirmationDialog("UPLOAD?", false, {});
    Frame();
    TapButton("ConfirmationDialog/Objects/ButtonConfirm");
    Frame(60);
    ASSERT_EQ(DialogsOnScreen(), 1);
    // A scale of 1 shows the busy animation on the pressed button, while Cancel is locked so that
    // no second answer can be given.
    EXPECT_EQ(Node("ConfirmationDialog/Objects/ButtonConfirm/Animation").Object()->transform.LocalScale().x, 1);
    EXPECT_FALSE(Node("ConfirmationDialog/Objects/ButtonCancel").Get<Button>()->Interactable());
    manager->KillAllDialogs(0);
    Frame();
    EXPECT_EQ(DialogsOnScreen(), 0);
}

TEST_F(DialogTest, AnInformationDialogClosesByItselfOnlyWhenShownWithAutoClose) {
    for (const bool persistent : {false, true}) {
        if (persistent)
            manager->ShowDialogPersistent(DialogType::INFORMATION, "SAVED", {});
        else
            manager->ShowDialog(DialogType::INFORMATION, "SAVED", {});
        // Long enough for the self-closing dialog to go, while the persistent one must still be
        // there. In the first pass the tap below therefore finds nothing to close.
        Frame(120);
        EXPECT_EQ(DialogsOnScreen(), persistent ? 1 : 0) << persistent;
        // A tap anywhere closes it.
        Tap({100, 1800});
        Frame(30);
        EXPECT_EQ(DialogsOnScreen(), 0) << persistent;
    }
}

TEST_F(DialogTest, TheKindsDefaultTextsAndSingleButtonLayouts) {
    // An empty text selects the kind's default message. This kind reuses the confirmation panel
    // with Cancel switched off and a wider single button.
    manager->ShowDialog(DialogType::GOTOSHOP, "", {});
    EXPECT_EQ(LabelOf("ConfirmationDialog/Objects/Desc"), DialogManager::NotEnoughCoins);
    EXPECT_EQ(LabelOf("ConfirmationDialog/Objects/ButtonConfirm/Text"), "\n\n\nSHOP");
    EXPECT_FALSE(Node("ConfirmationDialog/Objects/ButtonCancel").Object()->ActiveSelf());
    EXPECT_EQ(Node("ConfirmationDialog/Objects/ButtonConfirm").Rect().SizeDelta(), glm::vec2(250, 300));

    manager->ShowSimpleWaitDialog("x");
    // The "x" passed in is not what the panel shows.
    EXPECT_EQ(LabelOf("WaitDialog/Objects/Desc"), "LOADING...");
    EXPECT_FALSE(Node("ConfirmationDialog").Object()->ActiveSelf());
}

TEST_F(DialogTest, ClosingOperationsTouchOnlyTheDialogsTheyName) {
    manager->ShowSimpleWaitDialog("PLEASE WAIT");
    // Kept because the next dialog shown takes over pending_dialog_id.
    const int waitId = manager->pending_dialog_id;
    manager->KillAllInformativeDialogs();
    Frame();
    EXPECT_EQ(DialogsOnScreen(), 1);
    manager->ShowSimpleConfirmationDialog("NEWER", false, {});
    // The id belongs to the replaced wait dialog, so the newer one must survive this call.
    manager->KillPendingDialog(waitId, 0);
    Frame();
    EXPECT_EQ(DialogsOnScreen(), 1);
    // Any object inside the dialog will do: the text node is enough to find the dialog it belongs
    // to.
    manager->KillThatDialog(Node("ConfirmationDialog/Objects/Desc").Object(), 0);
    Frame();
    EXPECT_EQ(DialogsOnScreen(), 0);
}

TEST_F(DialogTest, LowerSubsystemsReachTheManagerAndFallBackToTheLog) {
    Dialogs::ShowSimpleDialog("HILL SAVED", false);
    EXPECT_EQ(LabelOf("InformationDialog/Objects/Desc"), "HILL SAVED");
    // From here on `manager` points to a destroyed component and must not be used. With no manager
    // to show it, the same message goes to the log.
    Destroy(&manager->GetGameObject());
    Frame();
    LogCapture log;
    Dialogs::ShowSimpleDialog("HILL SAVED", false);
    EXPECT_TRUE(log.HasLine("DIALOG: HILL SAVED"));
}

}  // namespace
