/*
 * Makes mono or stereo clips of 16-bit samples from WAV bytes, Ogg Vorbis bytes or floats. WAV
 * data and floats are converted at once, while Ogg bytes stay compressed until needed: Samples
 * measures them and Pcm decodes them, each once, on first use. Load goes through Decode and
 * remembers its clips by path, so that later loads share a clip still in use.
 */
#include "engine/audio/audio_clip.h"

#include "engine/audio/audio_module.h"
#include "engine/core/assert.h"
#include "engine/core/log.h"
#include "engine/core/resources.h"

#include <vorbis/vorbisfile.h>

#include <algorithm>
#include <array>
#include <atomic>
#include <cmath>
#include <cstring>
#include <map>
#include <mutex>
#include <optional>

namespace {

// Atomic, so that clips made on different threads get different ids. The first id is 1.
std::atomic<uint64_t> lastClipId{0};

// Clips loaded by path while something still holds them: a rebuilt scene takes the sounds of the
// one it replaces, which is freed only after, instead of decoding every file again.
std::mutex loadedMutex;
// Guarded by loadedMutex. The weak pointers do not keep a clip alive, so an entry may have expired
// when it is found.
std::map<std::string, std::weak_ptr<AudioClip>, std::less<>> loaded;

// Symmetric about zero: 1 gives 32767, -1 gives -32767, 0.5 gives 16384, and values beyond the
// range are clamped.
int16_t ToPcm(float sample) { return static_cast<int16_t>(std::lround(std::clamp(sample, -1.0f, 1.0f) * 32767.0f)); }

// The top byte is widened to unsigned before its shift, as a byte of 128 or more moved up by 24
// would not fit a signed int.
uint32_t Le32(const uint8_t* p) { return p[0] | p[1] << 8 | p[2] << 16 | static_cast<uint32_t>(p[3]) << 24; }
uint16_t Le16(const uint8_t* p) { return static_cast<uint16_t>(p[0] | p[1] << 8); }

// Checked before anything divides by it: every maker of a clip has made sure of it already.
int ClipChannels(int channels) {
    SKIJUMP_ASSERT(channels == 1 || channels == 2);
    return channels;
}

struct Decoded {
    int channels;
    int frequency;
    std::vector<int16_t> pcm;
};

// Walks the RIFF chunks from byte 12, noting the format and where the data lies, and converts only
// after the walk, so the order of the two chunks does not matter. An empty data chunk still gives
// a clip, with no samples.
std::optional<Decoded> DecodeWav(const std::vector<uint8_t>& file) {
    if (file.size() < 12 || std::memcmp(file.data(), "RIFF", 4) != 0 || std::memcmp(file.data() + 8, "WAVE", 4) != 0)
        return std::nullopt;
    int format = 0, channels = 0, frequency = 0, bits = 0;
    const uint8_t* data = nullptr;
    size_t dataSize = 0;
    for (size_t at = 12; at + 8 <= file.size();) {
        uint32_t size = Le32(file.data() + at + 4);
        const uint8_t* body = file.data() + at + 8;
        // A chunk that claims more than the file holds is cut to the bytes present, so a truncated
        // recording keeps what it has.
        size_t available = std::min<size_t>(size, file.size() - at - 8);
        if (std::memcmp(file.data() + at, "fmt ", 4) == 0 && available >= 16) {
            format = Le16(body);
            channels = Le16(body + 2);
            frequency = static_cast<int>(Le32(body + 4));
            bits = Le16(body + 14);
            // WAVE_FORMAT_EXTENSIBLE keeps the real format in its sub-format GUID.
            if (format == 0xFFFE && available >= 26) format = Le16(body + 24);
        } else if (std::memcmp(file.data() + at, "data", 4) == 0) {
            data = body;
            dataSize = available;
        }
        // Chunks are padded to an even length: a body of 5 bytes moves on by 8 + 5 + 1 = 14.
        at += 8 + static_cast<size_t>(size) + (size & 1);
    }
    if (!data || channels < 1 || channels > 2 || frequency <= 0) return std::nullopt;
    Decoded out{channels, frequency, {}};
    if (format == 1 && (bits == 8 || bits == 16 || bits == 24 || bits == 32)) {
        size_t step = bits / 8;
        out.pcm.reserve(dataSize / step);
        for (size_t i = 0; i + step <= dataSize; i += step) {
            const uint8_t* s = data + i;
            switch (bits) {
            // 8-bit WAV samples are unsigned with silence at 128: 128 gives 0, 255 gives 32512 and
            // 0 gives -32768.
            case 8: out.pcm.push_back(static_cast<int16_t>((s[0] - 128) << 8)); break;
            case 16: out.pcm.push_back(static_cast<int16_t>(Le16(s))); break;
            // Wider samples keep their two highest bytes; the lower ones are dropped.
            case 24: out.pcm.push_back(static_cast<int16_t>(s[1] | s[2] << 8)); break;
            default: out.pcm.push_back(static_cast<int16_t>(s[2] | s[3] << 8)); break;
            }
        }
    } else if (format == 3 && bits == 32) {
        out.pcm.reserve(dataSize / 4);
        for (size_t i = 0; i + 4 <= dataSize; i += 4) {
            uint32_t raw = Le32(data + i);
            float value;
            // Copies the bits, not the number: `raw` holds the float's bit pattern.
            std::memcpy(&value, &raw, 4);
            out.pcm.push_back(ToPcm(value));
        }
    } else {
        return std::nullopt;
    }
    // Drops an incomplete last frame: 5 stereo values become 4.
    out.pcm.resize(out.pcm.size() / channels * channels);
    return out;
}

struct MemoryFile {
    const std::vector<uint8_t>* bytes;
    size_t at = 0;
};

// Behaves like fread and returns whole items, 0 at the end. SeekMemory keeps `at` within the file,
// so the subtraction for `left` cannot wrap.
size_t ReadMemory(void* target, size_t size, size_t count, void* source) {
    auto* file = static_cast<MemoryFile*>(source);
    size_t wanted = size * count;
    size_t left = file->bytes->size() - file->at;
    size_t n = std::min(wanted, left);
    std::memcpy(target, file->bytes->data() + file->at, n);
    file->at += n;
    return size ? n / size : 0;
}

int SeekMemory(void* source, ogg_int64_t offset, int whence) {
    auto* file = static_cast<MemoryFile*>(source);
    ogg_int64_t base = whence == SEEK_SET   ? 0
                       : whence == SEEK_CUR ? static_cast<ogg_int64_t>(file->at)
                                            : static_cast<ogg_int64_t>(file->bytes->size());
    ogg_int64_t target = base + offset;
    // The end itself is a valid position, which a seek to the end needs in order to learn the
    // length. A refused seek leaves the position as it was.
    if (target < 0 || target > static_cast<ogg_int64_t>(file->bytes->size())) return -1;
    file->at = static_cast<size_t>(target);
    return 0;
}

long TellMemory(void* source) { return static_cast<long>(static_cast<MemoryFile*>(source)->at); }

struct OggHeaders {
    int channels;
    int frequency;
    size_t samples;
};

// Runs with the stream opened; false when the file is no Vorbis stream.
template <typename Use>
bool WithOgg(const std::vector<uint8_t>& file, Use use) {
    if (file.size() < 4 || std::memcmp(file.data(), "OggS", 4) != 0) return false;
    MemoryFile memory{&file};
    OggVorbis_File vorbis;
    // There is no close callback, as the stream only borrows the bytes. `memory` must live until
    // ov_clear.
    ov_callbacks callbacks{ReadMemory, SeekMemory, nullptr, TellMemory};
    if (ov_open_callbacks(&memory, &vorbis, nullptr, 0, callbacks) != 0) return false;
    use(vorbis);
    ov_clear(&vorbis);
    return true;
}

std::optional<OggHeaders> ReadOggHeaders(const std::vector<uint8_t>& file) {
    std::optional<OggHeaders> headers;
    WithOgg(file, [&headers](OggVorbis_File& vorbis) {
        const vorbis_info* info = ov_info(&vorbis, -1);
        // With -1 the total covers all the logical streams in the file; a negative value is an
        // error code and gives no headers.
        const ogg_int64_t frames = ov_pcm_total(&vorbis, -1);
        if (info && info->channels >= 1 && info->channels <= 2 && info->rate > 0 && info->rate <= INT32_MAX &&
            frames >= 0)
            headers = OggHeaders{info->channels, static_cast<int>(info->rate), static_cast<size_t>(frames)};
    });
    return headers;
}

struct IdentificationHeader {
    int channels;
    int frequency;
};

// The identification header alone on the stream's first page, the page and the header checked as
// the Ogg and Vorbis decoders check them. None for anything else, which the full reader then judges.
std::optional<IdentificationHeader> ReadIdentificationHeader(const std::vector<uint8_t>& file) {
    // 27 bytes of page header, one lacing byte with the packet's length and the 30-byte packet
    // make 58 bytes.
    constexpr size_t PageHeader = 27, PacketSize = 30, PageSize = PageHeader + 1 + PacketSize;
    if (file.size() < PageSize || std::memcmp(file.data(), "OggS", 4) != 0 || file[4] != 0 ||
        file[5] != 2 /* the first page of its stream, and nothing but that */ || file[26] != 1 ||
        file[PageHeader] != PacketSize)
        return std::nullopt;
    // A copy, because ogg_page_checksum_set writes the computed checksum into the page. Bytes 22
    // to 25 are then compared with those in the file.
    std::array<uint8_t, PageSize> page;
    std::memcpy(page.data(), file.data(), PageSize);
    ogg_page checked{page.data(), PageHeader + 1, page.data() + PageHeader + 1, PacketSize};
    ogg_page_checksum_set(&checked);
    if (std::memcmp(page.data() + 22, file.data() + 22, 4) != 0) return std::nullopt;
    const uint8_t* id = file.data() + PageHeader + 1;
    if (std::memcmp(id, "\x01vorbis", 7) != 0 || Le32(id + 7) != 0) return std::nullopt;
    const int channels = id[11];
    const uint32_t rate = Le32(id + 12);
    // The block sizes are exponents of two, packed in one byte: 0xB8 means 256 and 2048. The range
    // accepted below is 64 to 8192, the small one no larger than the large one.
    const int smallBlock = id[28] & 15, largeBlock = id[28] >> 4;
    if (channels < 1 || channels > 2 || rate == 0 || rate > INT32_MAX || smallBlock < 6 || largeBlock < smallBlock ||
        largeBlock > 13 || (id[29] & 1) == 0)
        return std::nullopt;
    return IdentificationHeader{channels, static_cast<int>(rate)};
}

// Until the stream ends or breaks off; what it holds up to there.
std::vector<int16_t> DecodeOgg(const std::vector<uint8_t>& file, const std::string& name) {
    std::vector<int16_t> pcm;
    WithOgg(file, [&pcm, &name](OggVorbis_File& vorbis) {
        char buffer[16384];
        int section = 0;
        for (;;) {
            // Asks for little-endian signed 16-bit words and returns a count of bytes, hence the
            // halving below. Zero is the end of the stream; any negative result, a gap in the data
            // included, stops the decoding too.
            const long got = ov_read(&vorbis, buffer, sizeof buffer, 0, 2, 1, &section);
            if (got < 0) Log::Warning("AUDIO CLIP BREAKS OFF: " + name);
            if (got <= 0) break;
            const size_t n = static_cast<size_t>(got) / 2;
            const size_t old = pcm.size();
            pcm.resize(old + n);
            std::memcpy(pcm.data() + old, buffer, n * 2);
        }
    });
    return pcm;
}

}  // namespace

// `samples` counts per channel: 88200 stereo values make 44100. It has to be declared before `pcm`
// in the class, since members are initialised in that order and the size must be read before the
// vector is moved away.
AudioClip::AudioClip(Made, std::string name, int channels, int frequency, std::vector<int16_t> pcm)
    : name(std::move(name)),
      channels(ClipChannels(channels)),
      frequency(frequency),
      samples(pcm.size() / static_cast<size_t>(channels)),
      pcm(std::move(pcm)),
      id(++lastClipId) {
    SKIJUMP_ASSERT(frequency > 0);
}

// The length stays 0 until Samples measures the stream.
AudioClip::AudioClip(Made, std::string name, int channels, int frequency, std::vector<uint8_t> ogg)
    : name(std::move(name)),
      channels(ClipChannels(channels)),
      frequency(frequency),
      samples(0),
      ogg(std::move(ogg)),
      id(++lastClipId) {
    SKIJUMP_ASSERT(frequency > 0);
}

size_t AudioClip::Samples() const {
    // Concurrent first callers wait for a single measurement. A clip made from PCM has no Ogg
    // bytes and keeps the count set by its constructor; a stream that cannot be read, or whose
    // format differs from the clip's, leaves 0.
    std::call_once(measured, [this] {
        if (ogg.empty()) return;
        const std::optional<OggHeaders> headers = ReadOggHeaders(ogg);
        if (headers && headers->channels == channels && headers->frequency == frequency)
            samples = headers->samples;
        else
            Log::Warning("AUDIO CLIP UNREADABLE: " + name);
    });
    return samples;
}

const std::vector<int16_t>& AudioClip::Pcm() const {
    // Has to run before the decoding, which frees the Ogg bytes: measuring afterwards would find
    // nothing and leave the length at 0.
    Samples();
    std::call_once(decoded, [this] {
        if (ogg.empty()) return;
        pcm = DecodeOgg(ogg, name);
        const size_t expected = samples * static_cast<size_t>(channels);
        if (pcm.size() != expected)
            Log::Warning("AUDIO CLIP " + name + " DECODES TO " + std::to_string(pcm.size()) + " SAMPLES, NOT " +
                         std::to_string(expected));
        // Keeps the buffer equal to Samples() times the channels: a short decode is filled up with
        // silence and a long one is cut.
        pcm.resize(expected);
        // Swapping with an empty vector releases the memory, which clear() alone need not do.
        std::vector<uint8_t>().swap(ogg);
    });
    return pcm;
}

AudioClip::~AudioClip() {
    if (auto* audio = AudioModule::Find()) audio->ForgetClip(id);
}

// Tries WAV, then the quick look at the first Ogg page, then a full opening of the stream. `file`
// is moved only once an attempt has succeeded, so the next one still sees the bytes. After the
// quick look a stream damaged further on still gives a clip, and the warning comes at its first
// use.
std::shared_ptr<AudioClip> AudioClip::Decode(std::vector<uint8_t> file, std::string name) {
    if (std::optional<Decoded> wav = DecodeWav(file))
        return std::make_shared<AudioClip>(Made(), std::move(name), wav->channels, wav->frequency, std::move(wav->pcm));
    if (std::optional<IdentificationHeader> id = ReadIdentificationHeader(file))
        return std::make_shared<AudioClip>(Made(), std::move(name), id->channels, id->frequency, std::move(file));
    const std::optional<OggHeaders> headers = ReadOggHeaders(file);
    if (!headers) return nullptr;
    auto clip =
        std::make_shared<AudioClip>(Made(), std::move(name), headers->channels, headers->frequency, std::move(file));
    clip->Samples();
    return clip;
}

std::shared_ptr<AudioClip> AudioClip::Load(std::string_view resourcePath) {
    // Held while reading and decoding as well, so two threads asking for the same path end up with
    // one clip.
    std::lock_guard lock(loadedMutex);
    auto held = loaded.find(resourcePath);
    if (held != loaded.end()) {
        if (std::shared_ptr<AudioClip> clip = held->second.lock()) return clip;
        loaded.erase(held);
    }
    auto bytes = Resources::ReadBytes(resourcePath);
    if (!bytes) {
        Log::Warning("AUDIO CLIP NOT FOUND: " + std::string(resourcePath));
        return nullptr;
    }
    // Only a successful clip is remembered; a failed path is read again at the next call.
    auto clip = Decode(std::move(*bytes), std::string(resourcePath));
    if (!clip)
        Log::Warning("AUDIO CLIP UNREADABLE: " + std::string(resourcePath));
    else
        loaded[std::string(resourcePath)] = clip;
    return clip;
}

// Clips still held elsewhere live on, but the next Load of their path makes a new one.
void AudioClip::Reset() {
    std::lock_guard lock(loadedMutex);
    loaded.clear();
}

std::shared_ptr<AudioClip> AudioClip::FromSamples(const std::vector<float>& samples, int channels, int frequency,
                                                  std::string name) {
    SKIJUMP_ASSERT(channels == 1 || channels == 2);
    SKIJUMP_ASSERT(frequency > 0);
    // Repeats the asserted conditions, so that null is returned wherever a failed assert does not
    // stop the program.
    if (channels < 1 || channels > 2 || frequency <= 0) return nullptr;
    std::vector<int16_t> pcm;
    pcm.reserve(samples.size());
    for (float s : samples) pcm.push_back(ToPcm(s));
    pcm.resize(pcm.size() / channels * channels);
    return std::make_shared<AudioClip>(Made(), std::move(name), channels, frequency, std::move(pcm));
}
