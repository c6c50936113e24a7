// Application: operating-system services the game asks for by name: frame-rate cap and vertical
// sync (applied by the window), pointer visibility and lock, opening a link, the clipboard, a
// per-install device identifier, the device model, vibration and quitting.
#pragma once

#include <string>
#include <string_view>

class Application {
public:
    // Frames per second the window paces itself to; 0 or less runs as fast as it can (or as the
    // vertical sync allows). Headless runs never wait.
    static void SetTargetFrameRate(int framesPerSecond);
    static int TargetFrameRate();
    // 0 off, 1 every vertical blank, 2 every second one.
    static void SetVSyncCount(int count);
    static int VSyncCount();

    static void SetPointerVisible(bool visible);
    static bool PointerVisible();
    // A locked pointer stays in the window and reports only motion.
    static void SetPointerLocked(bool locked);
    static bool PointerLocked();

    // Opens web and mail links (http, https, mailto) with the system's handler; any other kind of
    // link is refused and logged. Returns whether the link was handed on. Headless runs only log.
    static bool OpenURL(std::string_view url);
    static bool IsOpenableURL(std::string_view url);

    static std::string Clipboard();
    static void SetClipboard(std::string_view text);

    // 32 hexadecimal characters drawn at random on first use and kept under Paths::DataDir().
    static const std::string& DeviceUniqueIdentifier();
    static std::string DeviceModel();

    // Vibrates for `milliseconds` where the device has a haptic motor; otherwise nothing happens.
    static void Vibrate(int milliseconds);

    // Ends the main loop after the current frame.
    static void Quit();

    // Frame pacing, pointer and clipboard as at start-up.
    static void Reset();
};
