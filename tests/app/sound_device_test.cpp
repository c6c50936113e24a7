// Whether the real game opens the sound device: a player who switched sound and music off never
// has it opened, through the start-up, the home menu's music and the tutorial's jump, and one who
// kept them on has it opened there.
#include "engine/audio/audio_module.h"
#include "engine/core/scene_manager.h"
#include "engine/store/store.h"
#include "foundation/scenes/scenes_numeration.h"
#include "tests/support/game_run_fixture.h"

#include <gtest/gtest.h>

namespace {

class SoundDeviceTest : public GameRunTest {
protected:
    // Installs the game silently, switches sound and music as asked, and starts it again with the
    // sound device: the start-up scenes, then the tutorial's jump in the play scene, which the
    // player has not finished yet. Whether the device was ever opened.
    bool DeviceOpenedInSecondStart(bool soundOn) {
        options.frames = 300;
        EXPECT_EQ(RunGame(options), 0);
        ResetProcessState();
        {
            std::unique_ptr<Store> store = Store::Open(folder);
            store->SetInt("SFX_ON", soundOn ? 1 : 0);
            store->SetInt("MUSIC_ON", soundOn ? 1 : 0);
            store->Save();
        }
        options.sound = true;
        options.frames = 900;
        bool opened = false, reachedPlay = false;
        EXPECT_EQ(RunGame(options,
                          [&] {
                              const AudioModule* audio = AudioModule::Find();
                              opened = opened || (audio && audio->HasDevice());
                              reachedPlay = reachedPlay ||
                                            SceneManager::GetActiveScene().BuildIndex() == ScenesNumeration::PlayScene;
                              return true;
                          }),
                  0);
        EXPECT_TRUE(reachedPlay);
        ResetProcessState();
        return opened;
    }
};

TEST_F(SoundDeviceTest, WithSoundAndMusicOffTheDeviceIsNeverOpened) { EXPECT_FALSE(DeviceOpenedInSecondStart(false)); }

// Whether this machine has a sound device for the game to open, asked of OpenAL outside the game.
bool MachineOpensASoundDevice() {
    AudioModule probe(AudioOutput::DEVICE);
    return probe.OpenDevice();
}

TEST_F(SoundDeviceTest, WithSoundOnTheDeviceOpens) {
    if (!MachineOpensASoundDevice())
        GTEST_SKIP() << "OpenAL opens no sound device on this machine, not even its null output "
                        "(ALSOFT_DRIVERS=null, as tools/test sets it)";
    EXPECT_TRUE(DeviceOpenedInSecondStart(true));
}

}  // namespace
