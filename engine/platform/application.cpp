/*
 * Keeps the application's settings in file-scope variables and wraps the services of SDL and the
 * system around them. The frame rate and vsync count are only stored here for others to read.
 * Cursor and clipboard calls reach SDL once its video part is running; before that the cursor
 * settings are just remembered and the clipboard is a local string. Under a headless engine no
 * link is opened and nothing vibrates. The device identifier is read from disk, or made and
 * stored, at the first request.
 */
#include "engine/platform/application.h"

#include "engine/core/engine.h"
#include "engine/core/log.h"
#include "engine/core/paths.h"

#include <SDL2/SDL.h>

#include <sys/utsname.h>
#include <algorithm>
#include <cctype>
#include <fstream>
#include <random>

namespace {

constexpr int StartTargetFrameRate = 0;
constexpr int StartVSyncCount = 1;

int targetFrameRate = StartTargetFrameRate;
int vSyncCount = StartVSyncCount;
bool pointerVisible = true;
bool pointerLocked = false;
std::string localClipboard;

bool VideoReady() { return SDL_WasInit(SDL_INIT_VIDEO) != 0; }

// Only the text is lowered, so the prefix has to be given in lower case.
bool StartsWithNoCase(std::string_view text, std::string_view prefix) {
    if (text.size() < prefix.size()) return false;
    for (size_t i = 0; i < prefix.size(); ++i)
        if (std::tolower(static_cast<unsigned char>(text[i])) != prefix[i]) return false;
    return true;
}

bool IsHexIdentifier(const std::string& text) {
    return text.size() == 32 &&
           std::all_of(text.begin(), text.end(), [](char c) { return std::isxdigit(static_cast<unsigned char>(c)); });
}

std::string NewIdentifier() {
    std::random_device source;
    static const char digits[] = "0123456789abcdef";
    std::string id;
    // 16 divides the source's 32-bit range evenly, so each digit is equally likely.
    for (int i = 0; i < 32; ++i) id += digits[source() % 16];
    return id;
}

// The first line of a regular file, read no further than an identifier and its line end: a file
// that never ends, or is megabytes of one line, costs no more than one that holds an identifier.
std::string FirstLine(const std::filesystem::path& file) {
    std::ifstream in(file, std::ios::binary);
    char head[34] = {};
    in.read(head, sizeof head);
    const std::string read(head, static_cast<size_t>(in.gcount()));
    // Without a line end the whole read is kept. A longer first line then yields more than 32
    // characters, which IsHexIdentifier refuses by length.
    return read.substr(0, read.find('\n'));
}

std::string LoadOrCreateIdentifier() {
    std::filesystem::path file = Paths::DataDir() / "device_id";
    std::error_code error;
    // Passing `error` keeps a failed lookup from throwing. A missing file is neither of the cases
    // below and goes on to get a new identifier.
    const std::filesystem::file_status status = std::filesystem::status(file, error);
    // A pipe or a device in its place would block the read or never end it: it is left as it is,
    // and this run goes by an identifier of its own.
    if (std::filesystem::exists(status) && !std::filesystem::is_regular_file(status)) {
        Log::Error("THE DEVICE IDENTIFIER " + file.string() + " IS NOT A FILE; THIS RUN USES A NEW ONE");
        return NewIdentifier();
    }
    if (std::filesystem::is_regular_file(status))
        if (std::string stored = FirstLine(file); IsHexIdentifier(stored)) return stored;
    std::string id = NewIdentifier();
    // Written beside and renamed, so a crash never leaves half an identifier behind.
    std::filesystem::path temporary = file;
    temporary += ".tmp";
    {
        // The block closes the stream before the rename, so the file is complete when it takes its
        // final name.
        std::ofstream out(temporary, std::ios::trunc);
        out << id << '\n';
        if (!out) {
            Log::Error("CANNOT STORE THE DEVICE IDENTIFIER");
            // The run goes on with the unsaved identifier; a failed store is logged, not fatal.
            return id;
        }
    }
    std::filesystem::rename(temporary, file, error);
    if (error) Log::Error("CANNOT STORE THE DEVICE IDENTIFIER");
    return id;
}

}  // namespace

void Application::Reset() {
    targetFrameRate = StartTargetFrameRate;
    vSyncCount = StartVSyncCount;
    pointerVisible = true;
    pointerLocked = false;
    localClipboard.clear();
}

void Application::SetTargetFrameRate(int framesPerSecond) { targetFrameRate = framesPerSecond; }
int Application::TargetFrameRate() { return targetFrameRate; }

// Out-of-range counts are pulled in, not refused: -1 becomes 0 and 7 becomes 4.
void Application::SetVSyncCount(int count) { vSyncCount = std::clamp(count, 0, 4); }
int Application::VSyncCount() { return vSyncCount; }

void Application::SetPointerVisible(bool visible) {
    pointerVisible = visible;
    // The wish is stored above in either case, so PointerVisible answers the same with or without
    // a window system.
    if (VideoReady()) SDL_ShowCursor(visible ? SDL_ENABLE : SDL_DISABLE);
}
bool Application::PointerVisible() { return pointerVisible; }

void Application::SetPointerLocked(bool locked) {
    pointerLocked = locked;
    if (VideoReady()) SDL_SetRelativeMouseMode(locked ? SDL_TRUE : SDL_FALSE);
}
bool Application::PointerLocked() { return pointerLocked; }

bool Application::IsOpenableURL(std::string_view url) {
    return StartsWithNoCase(url, "http://") || StartsWithNoCase(url, "https://") || StartsWithNoCase(url, "mailto:");
}

bool Application::OpenURL(std::string_view url) {
    if (!IsOpenableURL(url)) {
        Log::Warning("LINK REFUSED (only http, https and mailto open): " + std::string(url));
        return false;
    }
    Log::Info("OPEN URL " + std::string(url));
    // Reported as opened, so callers behave the same in a headless run; a refused scheme still
    // fails there, since it is checked first.
    if (Engine::Exists() && Engine::Current().Headless()) return true;
    // SDL wants a null-terminated string, which a string_view does not promise, hence the copy.
    if (SDL_OpenURL(std::string(url).c_str()) != 0) {
        Log::Error(std::string("CANNOT OPEN URL: ") + SDL_GetError());
        return false;
    }
    return true;
}

std::string Application::Clipboard() {
    if (!VideoReady()) return localClipboard;
    char* text = SDL_GetClipboardText();
    std::string result = text ? text : "";
    // SDL allocated the text, so SDL must free it, after the copy is taken.
    SDL_free(text);
    return result;
}

void Application::SetClipboard(std::string_view text) {
    if (!VideoReady()) {
        localClipboard = text;
        return;
    }
    SDL_SetClipboardText(std::string(text).c_str());
}

const std::string& Application::DeviceUniqueIdentifier() {
    // Set up once, at the first call, so the answer stays the same for the whole run even if it
    // could not be stored. Reset does not touch it.
    static std::string id = LoadOrCreateIdentifier();
    return id;
}

std::string Application::DeviceModel() {
    // Platform, machine and product name are joined by spaces, such as "Linux x86_64" with the
    // product after it. A part that cannot be read is left out.
    std::string model = SDL_GetPlatform();
    utsname names{};
    if (uname(&names) == 0) model += std::string(" ") + names.machine;
    std::ifstream product("/sys/devices/virtual/dmi/id/product_name");
    std::string productName;
    if (product && std::getline(product, productName) && !productName.empty()) model += " " + productName;
    return model;
}

void Application::Vibrate(int milliseconds) {
    if (milliseconds <= 0 || (Engine::Exists() && Engine::Current().Headless())) return;
    // The haptic part of SDL is started by the first vibration that needs it, not at launch.
    if (SDL_WasInit(SDL_INIT_HAPTIC) == 0 && SDL_InitSubSystem(SDL_INIT_HAPTIC) != 0) return;
    // The first device is opened once and kept for later calls.
    static SDL_Haptic* haptic = SDL_NumHaptics() > 0 ? SDL_HapticOpen(0) : nullptr;
    if (!haptic || SDL_HapticRumbleInit(haptic) != 0) return;
    SDL_HapticRumblePlay(haptic, 0.75f, static_cast<Uint32>(milliseconds));
}

void Application::Quit() {
    // Without an engine there is nothing to stop, so the call does nothing.
    if (Engine::Exists()) Engine::Current().Quit();
}
