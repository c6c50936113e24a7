// A headless run of the real game in a fresh data folder, removed after the test. SkipTutorial
// plays the first start (which opens the tutorial jump) and marks the tutorial done, so that the
// test's own run opens the home scene.
#pragma once

#include "app/command_line.h"
#include "app/game_app.h"
#include "app/process_state.h"
#include "engine/store/store.h"
#include "hill/store/hill_loader_xml.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <functional>
#include <memory>
#include <random>
#include <string>
#include <vector>

class GameRunTest : public ::testing::Test {
protected:
    void SetUp() override {
        folder = std::filesystem::temp_directory_path() / ("skijump-run-" + std::to_string(std::random_device{}()));
        options.dataDir = folder.string();
        options.headless = true;
        // A fresh install would ask for a name first; the tests play as a named jumper.
        options.playerName = "ALEX TESTER";
        options.frames = 1500;
    }
    void TearDown() override {
        ResetProcessState();
        std::filesystem::remove_all(folder);
    }
    void SkipTutorial(const std::function<bool()>& afterEachFrame = {}) {
        const int frames = options.frames;
        options.frames = 600;
        ASSERT_EQ(RunGame(options, afterEachFrame), 0);
        ResetProcessState();
        std::unique_ptr<Store> store = Store::Open(folder);
        store->SetInt("TUTORIAL_ON", 0);
        store->Save();
        options.frames = frames;
    }

    // The theme and the screen's orientation stored as the player leaves them on the settings
    // screen ("DARK MODE", "ROTATION"): the next run starts with them and the start-up applies them.
    void StoreLook(bool dark, bool landscape) {
        StoreSetting("DARKMODE_ON", dark ? 1 : 0);
        StoreOrientation(landscape);
    }
    void StoreOrientation(bool landscape) { StoreSetting("SCREEN_ORIENTATION", landscape ? 1 : 0); }

    // The folder under the build folder that the run's pictures go to, made if missing; the run's
    // last frame is drawn there as `lastFrame`.
    std::filesystem::path PicturesIn(const std::string& name, const std::string& lastFrame) {
        const std::filesystem::path pictures = std::filesystem::current_path() / name;
        std::filesystem::create_directories(pictures);
        options.screenshot = (pictures / lastFrame).string();
        return pictures;
    }
    // Stores the venues as the player's own, made in the creator; their ids, in order.
    std::vector<int> StoreCreatorVenues(std::vector<HillComplexData> venues) {
        std::unique_ptr<Store> store = Store::Open(folder);
        Store::SetCurrent(store.get());
        std::vector<int> ids;
        for (HillComplexData& venue : venues)
            ids.push_back(HillLoaderXml::AddComplex(venue, DataModel::HillType::CREATOR));
        store->Save();
        Store::SetCurrent(nullptr);
        ResetProcessState();
        return ids;
    }

    CommandLine options;
    std::filesystem::path folder;

private:
    void StoreSetting(const char* key, int value) {
        std::unique_ptr<Store> store = Store::Open(folder);
        store->SetInt(key, value);
        store->Save();
    }
};

// A game installed once with its tutorial behind it: the test's run goes through the start-up
// scenes to the home scene.
class InstalledGameTest : public GameRunTest {
protected:
    void SetUp() override {
        GameRunTest::SetUp();
        options.frames = 600;
        SkipTutorial();
    }
};
