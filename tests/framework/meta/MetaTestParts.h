/*
 * Shared helpers for the meta tests: one reads a project asset so it can be copied into a test's
 * folder, the other replaces the video host with one the test closes by hand.
 */
#pragma once

#include <fstream>
#include <memory>
#include <sstream>
#include <string>
#include <vector>

#include "framework/ads/IAdsRVRunner.h"

// A project asset's text, to write into a test's own assets folder.
inline std::string ProjectAsset(const std::string& key) {
    std::ifstream file(std::string(HOTEL_SOURCE_DIR) + "/assets/" + key + ".json");
    std::stringstream text;
    // A file that cannot be opened yields an empty string rather than an error.
    text << file.rdbuf();
    return text.str();
}

// A host rewarded video that the test pays out or not by hand.
class ScriptedRV : public OrvexCore::Game::Ads::IAdsRVRunner {
public:
    bool available = true;
    std::vector<std::string> placements;
    std::shared_ptr<OrvexCore::Game::Models::RVResultModel> open;

    void AddConditionOfAvailability(ConditionId, Condition) override {}
    void RemoveConditionOfAvailability(ConditionId) override {}
    void TryPreload() override {}
    bool IsAvailable() override { return available; }
    std::shared_ptr<OrvexCore::Game::Models::RVResultModel> TryRun(const std::string& placement) override {
        // An unavailable host records no placement, so the list holds only videos that started.
        if (!available) return nullptr;
        placements.push_back(placement);
        open = std::make_shared<OrvexCore::Game::Models::RVResultModel>();
        return open;
    }
    void Close(bool paid) {
        // Moved out before the dispatch, so a listener may start another video without losing its
        // result. Closing twice does nothing.
        auto closing = std::move(open);
        if (!closing) return;
        if (paid) {
            // Filled in before onClose, where listeners read it.
            closing->isEarn = true;
            closing->earnAmount = 1;
        }
        closing->onClose.Dispatch();
    }
};
