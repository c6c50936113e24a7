// The shared temporary store, plus a headless engine for the tests that need scenes or objects.
#pragma once

#include "engine/core/engine.h"
#include "tests/support/temp_store.h"

#include <memory>

class EngineStoreTest : public StoreTest {
protected:
    void SetUp() override {
        StoreTest::SetUp();
        engine = std::make_unique<Engine>();
    }
    void TearDown() override {
        engine.reset();
        StoreTest::TearDown();
    }

    std::unique_ptr<Engine> engine;
};
