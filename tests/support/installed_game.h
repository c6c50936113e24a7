// A game installed in a fresh data folder and started once, so that its tutorial is behind it and
// the next RunGame with `options` goes through the start-up scenes to the home scene.
#pragma once

#include "app/command_line.h"
#include "app/game_app.h"
#include "app/process_state.h"
#include "engine/store/store.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <memory>
#include <random>
#include <string>

class InstalledGameTest : public ::testing::Test {
protected:
    void SetUp() override {
        folder = std::filesystem::temp_directory_path() / ("skijump-game-" + std::to_string(std::random_device{}()));
        options.dataDir = folder.string();
        options.headless = true;
        options.frames = 600;
        // A first start plays the tutorial; the later ones reach the home scene.
        ASSERT_EQ(RunGame(options), 0);
        std::unique_ptr<Store> store = Store::Open(folder);
        store->SetInt("TUTORIAL_ON", 0);
        store->Save();
    }
    void TearDown() override {
        ResetProcessState();
        std::filesystem::remove_all(folder);
    }

    CommandLine options;
    std::filesystem::path folder;
};
