// Fixtures over a settings store in a fresh temporary folder, made current for the test and
// removed after it; EngineStoreTest adds a headless engine for the tests that need scenes or
// objects. Most subsystem tests build on one of them. The process state is reset before and
// after each test, so no test sees another's statics.
#pragma once

#include "app/process_state.h"
#include "engine/core/engine.h"
#include "engine/store/store.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <memory>
#include <random>
#include <string>

class StoreTest : public ::testing::Test {
protected:
    void SetUp() override {
        ResetProcessState();
        folder = std::filesystem::temp_directory_path() / ("skijump-test-" + std::to_string(std::random_device{}()));
        store = Store::Open(folder);
        Store::SetCurrent(store.get());
    }
    void TearDown() override {
        ResetProcessState();
        store.reset();
        std::filesystem::remove_all(folder);
    }

    std::filesystem::path folder;
    std::unique_ptr<Store> store;
};

// The hill hash reads its secret from the settings, so stored-hill tests need a store.
using StoredHillTest = StoreTest;

class EngineStoreTest : public StoreTest {
protected:
    void SetUp() override {
        StoreTest::SetUp();
        engine = std::make_unique<Engine>(engineOptions);
    }
    void TearDown() override {
        engine.reset();
        StoreTest::TearDown();
    }

    // A fixture that needs another frame length sets it in its constructor.
    EngineOptions engineOptions;
    std::unique_ptr<Engine> engine;
};
