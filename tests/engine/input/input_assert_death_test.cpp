// The input module's assertions: a touch index below the count, a mouse button 0..2 and a real key
// are all a caller can ask about.
#include "engine/input/input.h"

#include "tests/support/assert_death_test.h"

namespace {

// Starts the engine with one touch already down, so that the touch queries are tested at the
// border of a list that is not empty.
class InputAssertDeathTest : public AssertDeathTest {
protected:
    void SetUp() override {
        AssertDeathTest::SetUp();
        engine.AddModule<InputModule>();
        Input::InjectTouch(0, TouchPhase::BEGAN, {10, 20});
        // An injected touch counts only after a frame has run. From here TouchCount() is 1, which
        // makes index 1 the first invalid one.
        engine.RunFrame();
    }
    Engine engine;
};

// Each range is left at both ends where it has two: touch 1 and -1, button 3 and -1, and the key
// values NONE and COUNT, which bound the real keys. The touch message stops before the upper limit
// of its condition.
TEST_F(InputAssertDeathTest, QueriesStayWithinWhatThereIs) {
    const Mistake mistakes[] = {
        {"the touch past the last", [] { Input::GetTouch(Input::TouchCount()); },
         "assertion failed: index >= 0 && index < "},
        {"touch -1", [] { Input::GetTouch(-1); }, "assertion failed: index >= 0 && index < "},
        {"mouse button 3", [] { Input::GetMouseButton(3); }, "assertion failed: button >= 0 && button < MouseButtons"},
        {"mouse button -1 going down", [] { Input::GetMouseButtonDown(-1); },
         "assertion failed: button >= 0 && button < MouseButtons"},
        {"no key", [] { Input::GetKeyDown(KeyCode::NONE); }, "assertion failed: k > 0 && k < KeyCount"},
        {"the count of keys", [] { Input::GetKey(KeyCode::COUNT); }, "assertion failed: k > 0 && k < KeyCount"},
    };
    for (const Mistake& m : mistakes) EXPECT_DEATH(m.make(), m.failure) << m.what;
}

}  // namespace
