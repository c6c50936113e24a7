// The dialog's own sounds through the interface voices: a notification when it opens (not for a
// wait dialog), the confirm sound on an answer and the click on a cancel by its button.
#include "engine/audio/audio_clip.h"
#include "engine/audio/audio_source.h"
#include "foundation/settings/global_variables.h"
#include "presentation/sound/jukebox.h"
#include "presentation/sound/sfx_sounds.h"
#include "presentation/sound/sound_player.h"
#include "tests/ui/dialogs/dialog_fixture.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace {

class DialogSoundsTest : public DialogTest {
protected:
    void SetUp() override {
        // The base set-up comes first, because the objects made here need the engine it starts.
        // Sound effects are switched on before the sound components are added, and the closing
        // frame lets those start.
        DialogTest::SetUp();
        GlobalVariables::SetSettings(SettingsType::SFX_ON, 1);
        sounds = GameObject::Create("UISounds");
        for (int i = 0; i < 4; ++i) sounds->AddComponent<AudioSource>();
        sounds->AddComponent<SFXSounds>();
        sounds->AddComponent<SoundPlayer>();
        Frame();
    }
    // Names come in the order of the sources on the object, not in the order the sounds began.
    // Sources that are not playing are left out, so an empty list means silence.
    std::vector<std::string> Playing() const {
        std::vector<std::string> names;
        for (AudioSource* source : sounds->GetComponents<AudioSource>())
            if (source->IsPlaying()) names.push_back(source->Clip()->Name());
        return names;
    }
    static std::string Sound(SoundsLibrary id) { return Jukebox::GetSoundName(id); }

    GameObject* sounds = nullptr;
};

TEST_F(DialogSoundsTest, OpeningRingsAndAnAnswerConfirms) {
    manager->ShowSimpleConfirmationDialog("SURE?", true, {});
    Frame();
    EXPECT_EQ(Playing(), std::vector<std::string>{Sound(SoundsLibrary::NOTIFICATION)});
    manager->PendingPanel()->OnYesBtnPressed();
    // No frame runs between the press and this check, so the confirm sound has to start within the
    // press itself.
    EXPECT_EQ(Playing().back(), Sound(SoundsLibrary::CONFIRM));
}

TEST_F(DialogSoundsTest, TheCancelButtonClicksAndTheOutsideTapIsSilent) {
    for (const bool withButton : {true, false}) {
        manager->ShowSimpleConfirmationDialog("SURE?", true, {});
        Frame(60);
        // The count is taken after 60 frames, whatever still plays from the opening, so the
        // comparison sees just what the cancel adds: one sound with the button, none without.
        const size_t before = Playing().size();
        manager->PendingPanel()->OnCancelBtnPressed(withButton);
        EXPECT_EQ(Playing().size(), before + (withButton ? 1 : 0)) << withButton;
        Frame(60);
    }
}

TEST_F(DialogSoundsTest, AWaitDialogIsSilent) {
    manager->ShowSimpleWaitDialog("PLEASE WAIT...");
    Frame();
    EXPECT_TRUE(Playing().empty());
}

}  // namespace
