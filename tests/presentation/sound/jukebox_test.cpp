/*
 * Checks the interface sounds and the game music: which clip name an id gives, how a sound finds
 * its voice, and how the soundtrack picks and changes tracks. Jukebox::PlaySound works through the
 * one registered SoundPlayer, and that player shares the voices of its object with SFXSounds. The
 * fixtures write the sound setting, build the object and run one frame, in that order, so that the
 * components have started before a test plays anything. Where the choice of a track matters, a
 * script replaces the random draw, which makes the number and order of draws checkable.
 */
#include "presentation/sound/jukebox.h"
#include "engine/audio/audio_clip.h"
#include "engine/audio/audio_source.h"
#include "engine/core/game_object.h"
#include "foundation/settings/global_variables.h"
#include "presentation/sound/background_music.h"
#include "presentation/sound/sfx_sounds.h"
#include "presentation/sound/sound_player.h"
#include "tests/support/store_fixture.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace {

TEST(Jukebox, EveryIdHasItsSoundAndAnyOtherValueTheDefault) {
    // The ids are plain integers cast to the enum, so that the rows 14 and -1 can ask for values
    // that end at the default name.
    const std::vector<std::pair<int, std::string>> cases = {
        {0, "ShortSounds/digi_plink"},
        {2, "ShortSounds/digi_plink"},
        {3, "ShortSounds/beep_short_on"},
        {5, "MESSAGE-B_Decline"},
        {6, "MESSAGE-B_Accept"},
        {10, "ShortSounds/click_04"},
        {12, "Sounds/music_marimba_alert_in"},
        {13, "ShortSounds/pad_glow_coin"},
        {14, "Btndefault"},
        {-1, "Btndefault"},
    };
    for (const auto& [id, name] : cases) EXPECT_EQ(Jukebox::GetSoundName(static_cast<SoundsLibrary>(id)), name) << id;
}

class SoundPlayerTest : public EngineStoreTest {
protected:
    // "UISounds" with a pool of `voices`, after its first frame; held weakly, since a second
    // player removes its object in that frame.
    Ref<GameObject> Make(int sfxOn, int voices = 2) {
        // Written before the components exist, so they see the value however early they read it.
        GlobalVariables::SetSettings(SettingsType::SFX_ON, sfxOn);
        GameObject* object = GameObject::Create("UISounds");
        for (int i = 0; i < voices; ++i) object->AddComponent<AudioSource>();
        object->AddComponent<SFXSounds>();
        object->AddComponent<SoundPlayer>();
        const Ref<GameObject> made(object);
        engine->RunFrame();
        return made;
    }
    // The names follow the order in which GetComponents returns the voices, not the order in which
    // the sounds began, so the expected lists below depend on that order.
    static std::vector<std::string> Playing(const GameObject& object) {
        std::vector<std::string> names;
        for (AudioSource* source : object.GetComponents<AudioSource>())
            if (source->IsPlaying()) names.push_back(source->Clip()->Name());
        return names;
    }
};

TEST_F(SoundPlayerTest, WithoutARegisteredPlayerNothingPlays) {
    GameObject* object = GameObject::Create("NotRegistered");
    // A voice alone is not enough: PlaySound goes through the registered player and must not pick
    // up a stray source.
    object->AddComponent<AudioSource>();
    Jukebox::PlaySound(SoundsLibrary::CONFIRM);
    EXPECT_EQ(Jukebox::UISoundPlayer(), nullptr);
    EXPECT_TRUE(Playing(*object).empty());
}

TEST_F(SoundPlayerTest, ASoundTakesTheFirstFreeVoiceAndIsDroppedWhenAllAreBusy) {
    const Ref<GameObject> sounds = Make(1);
    EXPECT_EQ(Jukebox::UISoundPlayer(), sounds->GetComponent<SoundPlayer>());
    // No frame runs between the three calls, so the voices stay busy: the first two sounds take
    // one each, and the third finds none and cuts nothing off.
    Jukebox::PlaySound(SoundsLibrary::TICK_ON);
    Jukebox::PlaySound(SoundsLibrary::TICK_OFF);
    Jukebox::PlaySound(SoundsLibrary::CONFIRM);
    EXPECT_EQ(Playing(*sounds), (std::vector<std::string>{"ShortSounds/beep_short_on", "ShortSounds/beep_short_off"}));
    for (AudioSource* source : sounds->GetComponents<AudioSource>()) EXPECT_FLOAT_EQ(source->Volume(), 0.3f);
    // Both beeps have ended after these frames, so the coin sound finds a free voice in the shared
    // pool and is the one name listed.
    engine->RunFrames(30);
    sounds->GetComponent<SFXSounds>()->PlayCoinsAddBig();
    EXPECT_EQ(Playing(*sounds), (std::vector<std::string>{"Sounds/CoinsAddBig"}));
}

TEST_F(SoundPlayerTest, WithSoundEffectsOffNoInterfaceOrCoinSoundPlays) {
    const Ref<GameObject> sounds = Make(0);
    // Even at full player volume no voice may start, so the setting has to stop the playing itself
    // and not just turn it down.
    sounds->GetComponent<SoundPlayer>()->SetVolume(1);
    Jukebox::PlaySound(SoundsLibrary::BTN_NEXT);
    sounds->GetComponent<SFXSounds>()->PlayCoinsTake();
    EXPECT_TRUE(Playing(*sounds).empty());
}

TEST_F(SoundPlayerTest, ASecondPlayerRemovesItsObject) {
    const Ref<GameObject> first = Make(1);
    const Ref<GameObject> second = Make(1);
    EXPECT_EQ(second.Get(), nullptr) << "removed at the end of its first frame";
    // Removing the second player must leave the first one registered.
    EXPECT_EQ(SoundPlayer::Instance(), first->GetComponent<SoundPlayer>());
}

// Positions drawn in turn from a script.
struct ScriptedDraw {
    // Needs at least one position, since the index is taken modulo the size of the script.
    std::vector<size_t> positions;
    size_t next = 0;
    size_t operator()(size_t count) {
        size_t p = positions[next++ % positions.size()];
        // A position past the end becomes the last one: with one track left, a scripted 1 gives 0.
        return p < count ? p : count - 1;
    }
};

TEST(SoundtrackSet, EveryTrackPlaysOncePerCycleAndTheLastIsAvoidedAtARefill) {
    SoundtrackSet set;
    set.clipsNames = {"a", "b"};
    // The current track starts as track 0, so the first draw of position 0 is drawn again.
    ScriptedDraw draw{{0, 1, 0}};
    // std::ref keeps one position in the script across calls; a copy would start again at the
    // first draw each time, and the counts read from `next` would stay 0.
    EXPECT_EQ(set.GetRandomIndex(std::ref(draw)), 1);
    // Track 0 is the one left and track 1 is now current, so the third draw is accepted at once.
    EXPECT_EQ(set.GetRandomIndex(std::ref(draw)), 0);
    EXPECT_TRUE(set.indexesAvailable.empty());
    // A new cycle: track 0 was last; five repeated hits give way to the sixth draw.
    ScriptedDraw avoid{{0, 0, 0, 0, 0, 1}};
    EXPECT_EQ(set.GetRandomIndex(std::ref(avoid)), 1);
    EXPECT_EQ(avoid.next, 6u);
    // Six hits in a row: the last draw is used even though it repeats.
    set.indexesAvailable.clear();
    // Track 1 was returned last, so each of these draws is a repeat; the limit of six draws ends
    // the search.
    ScriptedDraw repeat{{1, 1, 1, 1, 1, 1}};
    EXPECT_EQ(set.GetRandomIndex(std::ref(repeat)), 1);
    EXPECT_EQ(repeat.next, 6u);
}

class MusicTest : public EngineStoreTest {
protected:
    BGSoundScript* Make(int musicOn) {
        GlobalVariables::SetSettings(SettingsType::MUSIC_ON, musicOn);
        GameObject* object = GameObject::Create("GameMusic");
        // Kept in the fixture because the tests judge the music by what its source plays.
        source = object->AddComponent<AudioSource>();
        auto* music = object->AddComponent<BGSoundScript>();
        engine->RunFrame();
        return music;
    }
    AudioSource* source = nullptr;
};

TEST_F(MusicTest, TheHomeSetStartsAndTheCreatorSetTakesOverOnce) {
    BGSoundScript* music = Make(1);
    engine->RunFrames(60);
    ASSERT_TRUE(source->IsPlaying());
    // rfind from position 0 can match at the start alone, so this checks the folder and leaves the
    // track to chance.
    EXPECT_EQ(source->Clip()->Name().rfind("Soundtrack/home/", 0), 0u) << source->Clip()->Name();
    EXPECT_FLOAT_EQ(source->Volume(), BGSoundScript::maximumVolume);

    int draws = 0;
    music->draw = [&draws](size_t) {
        ++draws;
        return size_t{1};
    };
    music->ChangeTracksSet(BGSoundScript::CreatorSet);
    // Asking again for the set already chosen must not pick another track, which the single
    // counted draw shows.
    music->ChangeTracksSet(BGSoundScript::CreatorSet);
    engine->RunFrames(150);
    EXPECT_EQ(draws, 1);
    ASSERT_TRUE(source->IsPlaying());
    EXPECT_EQ(source->Clip()->Name(), "Soundtrack/creator/Mellow-Puzzler - edit");
}

TEST_F(MusicTest, WithMusicOffTheNextTrackStillStartsSilently) {
    Make(0);
    engine->RunFrames(60);
    // Music off acts on the volume, unlike the interface sounds, whose voices do not start with
    // the effects off.
    EXPECT_TRUE(source->IsPlaying());
    EXPECT_EQ(source->Volume(), 0);
}

}  // namespace
