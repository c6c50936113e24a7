// The platform module's assertions: whoever queues an input event (the window, or a test) has
// turned it into one of the game's keys or mouse buttons first.
#include "engine/platform/platform_events.h"

#include "tests/support/assert_death_test.h"

namespace {

PlatformEvent Key(KeyCode key) {
    PlatformEvent event;
    event.kind = PlatformEvent::Kind::KEY;
    event.key = key;
    return event;
}

PlatformEvent MouseButton(int button) {
    PlatformEvent event;
    event.kind = PlatformEvent::Kind::MOUSE_BUTTON;
    event.id = button;
    return event;
}

class PlatformAssertDeathTest : public AssertDeathTest {};

TEST_F(PlatformAssertDeathTest, AQueuedEventNamesAKeyOrButtonTheGameKnows) {
    struct Case {
        const char* what;
        PlatformEvent event;
        const char* failure;
    };
    const Case cases[] = {
        {"no key", Key(KeyCode::NONE), "assertion failed: .*KeyCode::NONE"},
        {"the count of keys", Key(KeyCode::COUNT), "assertion failed: .*KeyCode::COUNT"},
        {"mouse button 3", MouseButton(3), "assertion failed: .*event.id <= 2"},
        {"mouse button -1", MouseButton(-1), "assertion failed: .*event.id >= 0"},
    };
    for (const Case& c : cases) EXPECT_DEATH(PlatformEvents::Push(c.event), c.failure) << c.what;
}

}  // namespace
