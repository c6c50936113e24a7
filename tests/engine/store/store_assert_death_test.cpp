// The settings store's assertions: a store has a folder of its own and a text to store is never a
// null pointer.
#include "engine/store/store.h"

#include "tests/support/assert_death_test.h"

namespace {

class StoreAssertDeathTest : public AssertDeathTest {};

TEST_F(StoreAssertDeathTest, AStoreHasAFolderAndTakesNoNullText) {
    const Mistake mistakes[] = {
        {"no folder", [] { Store::Open(""); }, "assertion failed: !folder.empty\\(\\)"},
        {"a null text",
         [] {
             // A folder that cannot hold a store: it keeps its values in memory and writes nothing.
             // volatile: the null is the mistake under test, not one for the compiler to warn of.
             const char* volatile none = nullptr;
             Store::Open("/dev/null/store")->SetString("Name", none);
         },
         "assertion failed: value"},
    };
    for (const Mistake& m : mistakes) EXPECT_DEATH(m.make(), m.failure) << m.what;
}

}  // namespace
