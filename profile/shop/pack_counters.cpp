/*
 * Keeps one stored counter per pack size, with the size choosing the key; a size without a key is
 * neither written nor read.
 */
#include "profile/shop/pack_counters.h"

#include "engine/store/store.h"

namespace PackCounters {
namespace {

const char* KeyOf(int quantity) {
    if (quantity == 100) return Jumps100Key;
    if (quantity == 250) return Jumps250Key;
    return nullptr;
}

}  // namespace

void TrainingAttemptsAfter(int quantity) {
    // Each call adds one pack, not its attempts: a stored 2 becomes 3.
    if (const char* key = KeyOf(quantity)) Store::Current().SetInt(key, Store::Current().GetInt(key) + 1);
}

int Bought(int quantity) {
    const char* key = KeyOf(quantity);
    return key ? Store::Current().GetInt(key) : 0;
}

}  // namespace PackCounters
