// An OGG clip is made from its identification header alone and measured when its length is first
// asked for. Whatever the file, what the clip then says must be what libvorbisfile's own reading
// of the whole file (ov_open, ov_info, ov_pcm_total) says: the game's sounds, and hostile files.
#include "engine/audio/audio_clip.h"
#include "engine/core/log.h"
#include "engine/core/resources.h"

#include <gtest/gtest.h>
#include <vorbis/vorbisfile.h>

#include <climits>
#include <cstdio>
#include <filesystem>
#include <fstream>
#include <optional>
#include <string>
#include <thread>
#include <vector>

namespace {

using Bytes = std::vector<uint8_t>;

struct Measured {
    int channels;
    long rate;
    ogg_int64_t frames;
};

// libvorbisfile reading the file through stdio, none of the clip's code in between.
std::optional<Measured> FullRead(const Bytes& file) {
    if (file.empty()) return std::nullopt;
    FILE* stream = fmemopen(const_cast<uint8_t*>(file.data()), file.size(), "rb");
    if (!stream) return std::nullopt;
    OggVorbis_File vorbis;
    if (ov_open(stream, &vorbis, nullptr, 0) != 0) {
        std::fclose(stream);
        return std::nullopt;
    }
    const vorbis_info* info = ov_info(&vorbis, -1);
    std::optional<Measured> measured;
    if (info) measured = Measured{info->channels, info->rate, ov_pcm_total(&vorbis, -1)};
    ov_clear(&vorbis);  // closes the stream
    return measured;
}

Bytes ReadFile(const std::filesystem::path& path) {
    std::ifstream file(path, std::ios::binary);
    return Bytes((std::istreambuf_iterator<char>(file)), std::istreambuf_iterator<char>());
}

size_t PageSize(const Bytes& file, size_t at) {
    const uint8_t segments = file[at + 26];
    size_t size = 27 + segments;
    for (size_t i = 0; i < segments; ++i) size += file[at + 27 + i];
    return size;
}

// One byte of a page changed, its checksum made right again: what the Ogg layer lets through.
Bytes WithByte(Bytes file, size_t page, size_t offset, uint8_t value) {
    const size_t segments = file[page + 26];
    const size_t header = 27 + segments;
    file[page + offset] = value;
    ogg_page og{file.data() + page, static_cast<long>(header), file.data() + page + header,
                static_cast<long>(PageSize(file, page) - header)};
    ogg_page_checksum_set(&og);
    return file;
}

Bytes Cat(Bytes a, const Bytes& b) {
    a.insert(a.end(), b.begin(), b.end());
    return a;
}

Bytes Cut(const Bytes& file, size_t size) { return Bytes(file.begin(), file.begin() + static_cast<long>(size)); }

struct Case {
    std::string name;
    Bytes file;
    // Unreadable past a sound identification page: a clip that is found out when first measured.
    bool lateFault = false;
};

std::vector<Case> Cases() {
    std::vector<Case> cases;
    for (const auto& entry : std::filesystem::recursive_directory_iterator(Resources::Root()))
        if (entry.path().extension() == ".ogg") cases.push_back({entry.path().string(), ReadFile(entry.path())});

    const Bytes tone = ReadFile(std::filesystem::path(SKIJUMP_TEST_SOURCE_DIR) / "tone440.ogg");
    const Bytes music = *Resources::ReadBytes(Resources::List("Soundtrack/home").front());
    const size_t firstPage = PageSize(tone, 0), secondPage = firstPage + PageSize(tone, firstPage);
    Bytes wrongMagic = tone;
    wrongMagic[0] = 'o';
    Bytes brokenChecksum = tone;
    brokenChecksum[22] ^= 1;
    Bytes noAudio = Cut(tone, secondPage + PageSize(tone, secondPage));
    // The identification header: 28 is where its packet starts on the first page.
    constexpr size_t Id = 28;
    cases.insert(cases.end(),
                 {
                     {"empty", {}},
                     {"magic alone", {'O', 'g', 'g', 'S'}},
                     {"wrong magic", wrongMagic},
                     {"first page checksum broken", brokenChecksum},
                     {"first page alone", Cut(tone, firstPage), true},
                     {"cut in the second page", Cut(tone, firstPage + 20), true},
                     {"headers alone", noAudio},
                     {"cut in half", Cut(tone, tone.size() / 2), true},
                     {"last byte missing", Cut(tone, tone.size() - 1)},
                     {"three channels", WithByte(tone, 0, Id + 11, 3)},
                     {"no channels", WithByte(tone, 0, Id + 11, 0)},
                     {"rate past int", WithByte(tone, 0, Id + 15, 0x80)},
                     {"zero rate", WithByte(WithByte(WithByte(tone, 0, Id + 12, 0), 0, Id + 13, 0), 0, Id + 14, 0)},
                     {"blocks too small", WithByte(tone, 0, Id + 28, 0x55)},
                     {"framing bit cleared", WithByte(tone, 0, Id + 29, 0)},
                     {"vorbis version 1", WithByte(tone, 0, Id + 7, 1)},
                     {"codebooks damaged", WithByte(tone, firstPage, PageSize(tone, firstPage) - 40, 0xFF), true},
                     {"setup header type wrong", WithByte(tone, firstPage, PageSize(tone, firstPage) - 1, 0), true},
                     {"chained twice", Cat(tone, tone)},
                     {"chained with music", Cat(tone, music)},
                     {"music chained after", Cat(music, tone)},
                 });
    return cases;
}

TEST(OggClip, MeasuresAsTheWholeFileReadsForEveryFile) {
    std::vector<std::string> warnings;
    Log::SetEnabled(true);
    Log::SetSink([&warnings](LogLevel level, std::string_view message) {
        if (level != LogLevel::INFO) warnings.emplace_back(message);
    });
    int readable = 0;
    for (const Case& c : Cases()) {
        SCOPED_TRACE(c.name);
        warnings.clear();
        const std::optional<Measured> full = FullRead(c.file);
        const bool good = full && full->channels >= 1 && full->channels <= 2 && full->rate > 0 &&
                          full->rate <= INT_MAX && full->frames >= 0;
        std::shared_ptr<AudioClip> clip = AudioClip::Decode(c.file, c.name);
        if (good) {
            ASSERT_TRUE(clip);
            EXPECT_EQ(clip->Channels(), full->channels);
            EXPECT_EQ(clip->Frequency(), full->rate);
            EXPECT_EQ(clip->Samples(), static_cast<size_t>(full->frames));
            EXPECT_EQ(warnings, std::vector<std::string>{});
            ++readable;
        } else {
            EXPECT_EQ(clip != nullptr, c.lateFault);
            if (!clip) continue;
            // The rest of the file is judged when the clip is first measured; it plays as silence.
            EXPECT_EQ(warnings, std::vector<std::string>{});
            EXPECT_EQ(clip->Samples(), 0u);
            EXPECT_EQ(warnings, std::vector<std::string>{"AUDIO CLIP UNREADABLE: " + c.name});
            EXPECT_TRUE(clip->Pcm().empty());
        }
    }
    Log::Reset();
    EXPECT_GE(readable, 33);
}

// Whichever threads ask first, a clip is measured and decoded once, and all see the same answers.
TEST(OggClip, IsMeasuredAndDecodedOnceWhicheverThreadsAsk) {
    const std::string name = Resources::List("Sounds").front();
    const std::shared_ptr<AudioClip> alone = AudioClip::Decode(*Resources::ReadBytes(name), name);
    ASSERT_TRUE(alone);
    const size_t samples = alone->Samples();
    const std::vector<int16_t> pcm = alone->Pcm();
    ASSERT_GT(samples, 0u);

    const std::shared_ptr<AudioClip> shared = AudioClip::Decode(*Resources::ReadBytes(name), name);
    ASSERT_TRUE(shared);
    constexpr int Threads = 8;
    std::vector<size_t> seen(Threads);
    std::vector<const std::vector<int16_t>*> decoded(Threads);
    std::vector<std::thread> threads;
    for (int i = 0; i < Threads; ++i)
        threads.emplace_back([&, i] {
            // Half measure first, half decode first.
            if (i % 2) decoded[i] = &shared->Pcm();
            seen[i] = shared->Samples();
            if (i % 2 == 0) decoded[i] = &shared->Pcm();
        });
    for (std::thread& thread : threads) thread.join();
    for (int i = 0; i < Threads; ++i) {
        EXPECT_EQ(seen[i], samples);
        EXPECT_EQ(decoded[i], &shared->Pcm());
    }
    EXPECT_EQ(shared->Pcm(), pcm);
}

}  // namespace
