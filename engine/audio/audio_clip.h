// AudioClip: a decoded sound (16-bit PCM, mono or stereo) loaded by resource path from a WAV or
// OGG Vorbis file, or made from generated samples. Clips are shared by the sources that play them
// and by the caches that keep them, hence shared ownership; the audio module uploads each clip to
// the sound device once, on first play. An OGG clip is decoded when its samples are first asked
// for: start-up loads every soundtrack and plays one. Its length is read from its headers when first
// asked for: a scene loads many sounds that it never plays nor measures, and reading the codebooks
// of one costs about as much as building the rest of its object.
#pragma once

#include <cstdint>
#include <memory>
#include <mutex>
#include <string>
#include <string_view>
#include <vector>

class AudioClip {
public:
    ~AudioClip();
    AudioClip(const AudioClip&) = delete;
    AudioClip& operator=(const AudioClip&) = delete;

    // Null (and a logged warning) when the resource is missing or not a readable WAV/OGG file. A
    // path loaded before gives the same clip for as long as anything holds it.
    static std::shared_ptr<AudioClip> Load(std::string_view resourcePath);
    // Forgets the clips loaded by path, so the next load reads its file again.
    static void Reset();
    // Decodes a WAV (PCM 8/16/24/32-bit or 32-bit float) or OGG Vorbis file held in memory; of an
    // OGG file only its identification header, the rest on the first Samples() or Pcm(). Null when
    // that header does not read; a stream whose later headers do not read has no samples, and the
    // warning that it is unreadable comes when it is first measured.
    static std::shared_ptr<AudioClip> Decode(std::vector<uint8_t> file, std::string name);
    // Samples in -1..1, interleaved when there are two channels; one or two channels at a rate
    // above 0.
    static std::shared_ptr<AudioClip> FromSamples(const std::vector<float>& samples, int channels, int frequency,
                                                  std::string name);

    const std::string& Name() const { return name; }
    int Channels() const { return channels; }
    int Frequency() const { return frequency; }
    // Sample frames (one sample per channel each). The first call of any thread measures an OGG
    // clip, once; the others wait for it.
    size_t Samples() const;
    float Length() const { return frequency > 0 ? static_cast<float>(Samples()) / frequency : 0.0f; }
    // Samples() frames; of a stream that breaks off in the middle, the frames after it silent.
    const std::vector<int16_t>& Pcm() const;
    uint64_t Id() const { return id; }

    // Only the factories above make clips (the tag keeps the constructor theirs), each of one or
    // two channels at a rate above 0.
    struct Made {
        explicit Made() = default;
    };
    AudioClip(Made, std::string name, int channels, int frequency, std::vector<int16_t> pcm);
    // An OGG file, measured on the first Samples() and decoded on the first Pcm().
    AudioClip(Made, std::string name, int channels, int frequency, std::vector<uint8_t> ogg);

private:
    std::string name;
    int channels;
    int frequency;
    mutable size_t samples;
    mutable std::once_flag measured;
    mutable std::once_flag decoded;
    mutable std::vector<uint8_t> ogg;
    mutable std::vector<int16_t> pcm;
    uint64_t id;
};
