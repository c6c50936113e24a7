/*
 * Keeps trophy pictures and tournament owners as texts in the current store, under keys built from
 * the tournament code. LoadSprite fetches a picture's text, decodes it from Base64 and PNG, and
 * makes a new texture on each successful call, so a caller that shows it repeatedly should hold on
 * to the result.
 */
#include "profile/inventory/awards_loader.h"

#include "engine/core/log.h"
#include "engine/crypto/crypto.h"
#include "engine/render/image.h"
#include "engine/render/texture.h"
#include "engine/store/store.h"
#include "foundation/settings/global_variables.h"

#include <charconv>

namespace {

// The whole text must be a number that fits an int: "12" gives 12, while "12a", an empty text and
// an overflowing number give 0.
int DecimalOrZero(std::string_view text) {
    int value = 0;
    const auto [end, error] = std::from_chars(text.data(), text.data() + text.size(), value);
    return error == std::errc() && end == text.data() + text.size() ? value : 0;
}

// The eight-byte PNG signature alone takes more than ten Base64 characters, so this limit turns no
// real picture away.
constexpr size_t ShortestPicture = 10;

}  // namespace

// Code "AB", place 2 and id 7 give "CuTr_523_CABP2I7". Stored pictures are found only by this
// exact text, so changing the format loses them. The owner's key has another prefix, which keeps
// the two kinds of entry apart.
std::string AwardsLoader::GetKey(std::string_view code, int place, int id) {
    return "CuTr_523_C" + std::string(code) + "P" + std::to_string(place) + "I" + std::to_string(id);
}

std::string AwardsLoader::GetKey(std::string_view code) { return "CuTr_DSSW_C" + std::string(code); }

void AwardsLoader::Save(std::string_view code, std::string_view userId) {
    Store::Current().SetString(GetKey(code), userId);
}

// The picture comes first here, whereas the owner overload starts with the code; the arguments are
// all texts, so the compiler won't catch a swap.
void AwardsLoader::Save(std::string_view picture, std::string_view code, int place, int id) {
    Store::Current().SetString(GetKey(code, place, id), picture);
}

bool AwardsLoader::CheckUID(std::string_view code) {
    return Store::Current().GetString(GetKey(code)) == GlobalVariables::GetUIDR();
}

std::string AwardsLoader::Load(std::string_view code, int place, int id) {
    return Store::Current().GetString(GetKey(code, place, id));
}

std::shared_ptr<Texture> AwardsLoader::LoadSprite(std::string_view code, std::string_view place, std::string_view id) {
    return LoadSprite(code, DecimalOrZero(place), DecimalOrZero(id));
}

std::shared_ptr<Texture> AwardsLoader::LoadSprite(std::string_view code, int place, int id) {
    const std::string text = Load(code, place, id);
    // A missing or very short text returns quietly, as a trophy without a picture is normal; only
    // a longer text that fails to decode is logged.
    if (text.size() < ShortestPicture) return nullptr;
    const std::optional<Bytes> bytes = Crypto::Base64Decode(text);
    const std::optional<Image> image = bytes ? DecodePng(*bytes) : std::nullopt;
    if (!image || image->Empty()) {
        Log::Warning("TROPHY PICTURE UNREADABLE: " + GetKey(code, place, id));
        return nullptr;
    }
    return std::make_shared<Texture>(image->width, image->height, TextureFormat::RGBA8, image->rgba);
}
