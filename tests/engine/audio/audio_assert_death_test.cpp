// The audio module's assertions: a clip is made of one or two channels at a rate above 0, which
// the decoders make sure of for files and only a programmer can get wrong for made samples.
#include "engine/audio/audio_clip.h"

#include "tests/support/assert_death_test.h"

namespace {

class AudioAssertDeathTest : public AssertDeathTest {};

TEST_F(AudioAssertDeathTest, AClipHasOneOrTwoChannelsAndARate) {
    const Mistake mistakes[] = {
        {"no channel", [] { AudioClip(AudioClip::Made(), "silent", 0, 44100, std::vector<int16_t>{}); },
         "assertion failed: channels == 1 \\|\\| channels == 2"},
        {"three channels",
         [] {
             AudioClip::FromSamples({0.1f, 0.2f, 0.3f}, 3, 44100, "wide");
         },
         "assertion failed: channels == 1 \\|\\| channels == 2"},
        {"no rate", [] { AudioClip::FromSamples({0.1f}, 1, 0, "still"); }, "assertion failed: frequency > 0"},
        {"no rate for a stream", [] { AudioClip(AudioClip::Made(), "still", 1, 0, std::vector<uint8_t>{}); },
         "assertion failed: frequency > 0"},
    };
    for (const Mistake& m : mistakes) EXPECT_DEATH(m.make(), m.failure) << m.what;
}

}  // namespace
