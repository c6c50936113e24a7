// A settings store in a fresh temporary folder, made current for the test and removed after it.
// The process state is reset before and after each test, so no test sees another's statics.
#pragma once

#include "app/process_state.h"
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
