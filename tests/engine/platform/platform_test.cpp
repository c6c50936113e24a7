/*
 * Exercises the platform module with no visible display: screen size, links, the stored device
 * identifier, clipboard, and an SDL window on the offscreen driver. Much of this state is static
 * and outlives a test, so several tests set the 1080 x 1920 size first or put it back at the end.
 * The identifier cases that need a process of their own run in a child. Input pushed into SDL's
 * queue comes back through PlatformEvents::Take, while a quit event reaches the Engine when a
 * frame runs.
 */
#include "engine/core/engine.h"
#include "engine/core/paths.h"
#include "engine/platform/application.h"
#include "engine/platform/platform_events.h"
#include "engine/platform/screen.h"
#include "engine/platform/window.h"
#include "tests/support/log_capture.h"

#include <SDL2/SDL.h>
#include <gtest/gtest.h>

#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <functional>
#include <memory>

#include <sys/stat.h>
#include <unistd.h>

namespace {

TEST(Screen, ReportsSizeOrientationAndChanges) {
    Screen::SetSize(1080, 1920);
    EXPECT_TRUE(Screen::IsPortrait());
    int calls = 0;
    int id = Screen::SizeChanged().Add([&](int w, int h) {
        ++calls;
        EXPECT_EQ(w, 1920);
        EXPECT_EQ(h, 1080);
    });
    Screen::SetSize(1920, 1080);
    // Setting the same size again must not notify, so calls stays at 1.
    Screen::SetSize(1920, 1080);
    EXPECT_EQ(calls, 1);
    EXPECT_FALSE(Screen::IsPortrait());
    // The listener has to go before the next change: it refers to a local variable and accepts no
    // size but 1920 x 1080.
    Screen::SizeChanged().Remove(id);
    Screen::SetSize(1000, 1000);
    // A square screen counts as portrait.
    EXPECT_TRUE(Screen::IsPortrait());
    Screen::SetSize(1080, 1920);
}

TEST(Screen, HeadlessOrientationSwapsTheSize) {
    Screen::SetSize(1080, 1920);
    // With no window open, the new orientation swaps width and height within the call.
    Screen::SetOrientation(ScreenOrientation::LANDSCAPE_LEFT);
    EXPECT_EQ(Screen::Width(), 1920);
    EXPECT_FALSE(Screen::IsPortrait());
    // Auto rotation names no side of its own, so the landscape size stays as it was.
    Screen::SetOrientation(ScreenOrientation::AUTO_ROTATION);
    EXPECT_FALSE(Screen::IsPortrait());
    EXPECT_FALSE(Screen::AutoRotationSetting().has_value());
    Screen::SetOrientation(ScreenOrientation::PORTRAIT);
    EXPECT_EQ(Screen::Width(), 1080);
    EXPECT_EQ(Screen::Orientation(), ScreenOrientation::PORTRAIT);
}

TEST(Application, OpensOnlyWebAndMailLinks) {
    Engine engine;
    LogCapture log;
    struct Case {
        const char* url;
        bool opens;
    } cases[] = {
        {"https://example.com/download.php", true},
        {"HTTP://example.com", true},
        {"mailto:contact@example.com?subject=KVR", true},
        {"file:///etc/passwd", false},
        {"javascript:alert(1)", false},
        {"", false},
        {"httpx://x", false},
    };
    // The scheme is matched without regard to case and as a whole: HTTP passes, while httpx is
    // refused although it begins with http.
    for (const Case& c : cases) EXPECT_EQ(Application::OpenURL(c.url), c.opens) << c.url;
    // The four refused links log one warning each, and the three opened ones log none.
    EXPECT_EQ(log.Lines(LogLevel::WARNING).size(), 4u);
}

TEST(Application, DeviceIdentifierIsStoredAndStable) {
    std::filesystem::path dir = std::filesystem::temp_directory_path() / "skijump_platform_test";
    // A file left by an earlier run would be read back, and the test would not see a new one being
    // stored.
    std::filesystem::remove_all(dir);
    // The folder must be set before the process first asks for the identifier, which is read once
    // and then kept.
    Paths::SetDataDir(dir);
    const std::string& id = Application::DeviceUniqueIdentifier();
    EXPECT_EQ(id.size(), 32u);
    std::ifstream stored(dir / "device_id");
    std::string line;
    std::getline(stored, line);
    EXPECT_EQ(line, id);
    EXPECT_EQ(Application::DeviceUniqueIdentifier(), id);
    EXPECT_FALSE(Application::DeviceModel().empty());
    std::filesystem::remove_all(dir);
}

// The identifier is read once per process, so each case runs in a fresh run of the test binary,
// bounded in time: a pipe in its place blocked the first start, and an endless file was read whole.
TEST(Application, ADeviceIdentifierFileThatIsAPipeOrEndlessIsRefusedAtOnce) {
    struct Case {
        const char* name;
        std::function<void(const std::filesystem::path&)> make;
        // Whether a fresh identifier file is expected in place of the bad one: the pipe is left
        // where it is, the oversized file is overwritten.
        bool replaced;
    };
    const Case cases[] = {
        {"a pipe", [](const std::filesystem::path& file) { ASSERT_EQ(mkfifo(file.c_str(), 0600), 0); }, false},
        {"endless",
         [](const std::filesystem::path& file) {
             std::ofstream(file).put('0');
             // Growing the file to 3 GiB fills it with zero bytes after the first character,
             // usually without taking up disk space. The ull suffix matters, as 3 << 30 does not
             // fit a 32-bit int.
             std::filesystem::resize_file(file, 3ull << 30);
         },
         true},
    };
    const std::filesystem::path dir = std::filesystem::temp_directory_path() / "skijump_device_id_test";
    for (const Case& c : cases) {
        std::filesystem::remove_all(dir);
        std::filesystem::create_directories(dir);
        c.make(dir / "device_id");
        // The threadsafe style starts the test binary again for the child, so no identifier is
        // cached there. The child runs this test from its top, and so makes the folder and the
        // file once more itself.
        GTEST_FLAG_SET(death_test_style, "threadsafe");
        // If the read blocks, the alarm's signal kills the child after 5 seconds. That is not an
        // exit with code 0, so the case fails instead of hanging the run.
        EXPECT_EXIT(
            {
                alarm(5);
                Paths::SetDataDir(dir);
                std::exit(Application::DeviceUniqueIdentifier().size() == 32 ? 0 : 1);
            },
            testing::ExitedWithCode(0), "")
            << c.name;
        std::error_code error;
        // With the error_code overload a missing file gives false and does not throw.
        EXPECT_EQ(std::filesystem::is_fifo(dir / "device_id", error), !c.replaced) << c.name;
        if (c.replaced) {
            // 32 characters and the newline that ends the line.
            EXPECT_EQ(std::filesystem::file_size(dir / "device_id"), 33u) << c.name;
        }
    }
    std::filesystem::remove_all(dir);
}

TEST(Application, ClipboardAndSettingsWithoutAWindow) {
    Application::SetClipboard("hill 42");
    EXPECT_EQ(Application::Clipboard(), "hill 42");
    Application::SetTargetFrameRate(30);
    EXPECT_EQ(Application::TargetFrameRate(), 30);
    Application::SetVSyncCount(0);
    EXPECT_EQ(Application::VSyncCount(), 0);
    // These settings are static too: without these two calls the limit of 30 and the disabled
    // vsync would stay on for the tests that follow.
    Application::SetVSyncCount(1);
    Application::SetTargetFrameRate(0);
    Application::Vibrate(50);
    Application::SetPointerVisible(false);
    EXPECT_FALSE(Application::PointerVisible());
    Application::SetPointerVisible(true);
}

TEST(Application, QuitEndsTheEngine) {
    Engine engine;
    Application::Quit();
    EXPECT_TRUE(engine.QuitRequested());
}

TEST(Window, OpensOffscreenAndSetsTheScreenSize) {
    // SDL reads the variable when its video starts, so it is set before the window is made. The
    // last argument, 0, keeps a driver that the environment already names.
    setenv("SDL_VIDEODRIVER", "offscreen", 0);
    Screen::SetSize(1080, 1920);
    // Held by pointer so that the engine, and the window with it, can be destroyed before the last
    // checks.
    auto engine = std::make_unique<Engine>();
    Window* window = engine->AddModule<Window>(WindowOptions{"test", 540, 960, true, true});
    ASSERT_TRUE(window->IsOpen());
    EXPECT_EQ(Screen::Width(), 540);
    EXPECT_EQ(Screen::Height(), 960);
    EXPECT_TRUE(Screen::IsPortrait());
    engine->RunFrame();
    window->Present();
    EXPECT_TRUE(PlatformEvents::Take().empty());
    EXPECT_GT(Screen::RefreshRate(), 0);

    // A desktop window turns by swapping its sides.
    Screen::SetOrientation(ScreenOrientation::LANDSCAPE_LEFT);
    // Unlike the headless case, the size is checked after a frame has run with the window.
    engine->RunFrame();
    EXPECT_EQ(Screen::Width(), 960);
    EXPECT_EQ(Screen::Height(), 540);
    Screen::SetOrientation(ScreenOrientation::PORTRAIT);
    engine->RunFrame();
    EXPECT_EQ(Screen::Width(), 540);

    // Once the window is gone, Screen returns to the size it had before the window opened.
    engine.reset();
    EXPECT_EQ(Screen::Width(), 1080);
    EXPECT_EQ(Screen::Height(), 1920);
}

TEST(Window, TurnsSystemEventsIntoBottomLeftPixelEvents) {
    setenv("SDL_VIDEODRIVER", "offscreen", 0);
    Engine engine;
    Window* window = engine.AddModule<Window>(WindowOptions{"test", 540, 960, true, true});
    ASSERT_TRUE(window->IsOpen());
    SDL_Event press{};
    press.type = SDL_MOUSEBUTTONDOWN;
    // SDL numbers the right button 3; the game knows it as 1.
    press.button.button = SDL_BUTTON_RIGHT;
    press.button.x = 10;
    press.button.y = 20;
    SDL_PushEvent(&press);
    SDL_Event finger{};
    finger.type = SDL_FINGERDOWN;
    finger.tfinger.fingerId = 2;
    finger.tfinger.x = 0.5f;
    finger.tfinger.y = 0.25f;
    SDL_PushEvent(&finger);
    SDL_Event key{};
    key.type = SDL_KEYDOWN;
    key.key.keysym.sym = SDLK_LCTRL;
    SDL_PushEvent(&key);
    // No frame has run since the pushes, so Take itself has to fetch SDL's events, in the order
    // they were queued.
    std::vector<PlatformEvent> events = PlatformEvents::Take();
    ASSERT_EQ(events.size(), 3u);
    EXPECT_EQ(events[0].kind, PlatformEvent::Kind::MOUSE_BUTTON);
    EXPECT_EQ(events[0].id, 1);
    EXPECT_TRUE(events[0].down);
    // SDL measures y from the top, the game from the bottom: 960 - 20 = 940.
    EXPECT_EQ(events[0].position, glm::vec2(10, 940));
    EXPECT_EQ(events[1].kind, PlatformEvent::Kind::TOUCH);
    EXPECT_EQ(events[1].phase, TouchPhase::BEGAN);
    // Finger positions are fractions of the window: 0.5 * 540 = 270 and (1 - 0.25) * 960 = 720.
    EXPECT_EQ(events[1].position, glm::vec2(270, 720));
    EXPECT_EQ(events[2].key, KeyCode::LEFT_CONTROL);

    SDL_Event quit{};
    quit.type = SDL_QUIT;
    SDL_PushEvent(&quit);
    engine.RunFrame();
    EXPECT_TRUE(engine.QuitRequested());
}

}  // namespace
