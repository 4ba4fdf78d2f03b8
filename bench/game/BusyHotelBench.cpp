// A busy hotel frame: every place bought and in use where guests have come, every request open, both
// kinds of helper at work; prints the mean and the 99th percentile of a frame's time.
#include "bench/game/BusyHotelBench.h"

#include <algorithm>
#include <chrono>
#include <cstdio>
#include <memory>
#include <string>
#include <vector>

#include "engine/runtime/Engine.h"
#include "engine/runtime/HeadlessDriver.h"
#include "engine/save/MemorySaveBackend.h"
#include "engine/save/SaveStore.h"
#include "game/core/PlaceId.h"
#include "game/core/PlaceSave.h"
#include "game/core/SaveId.h"
#include "game/economy/CheckInHelper.h"
#include "game/economy/RequestHelper.h"
#include "game/guests/ContinuousRequest.h"
#include "game/guests/LimitedInTimeRequest.h"
#include "game/hotel/HotelGame.h"

namespace {

struct Figures {
    double mean = 0;
    double p99 = 0;
};

Figures TimeFrames(engine::HeadlessDriver& driver) {
    std::vector<double> frames;
    for (int i = 0; i < 600; ++i) {
        const auto start = std::chrono::steady_clock::now();
        driver.Step();
        frames.push_back(
            std::chrono::duration<double, std::milli>(std::chrono::steady_clock::now() - start).count());
    }
    std::sort(frames.begin(), frames.end());
    double total = 0;
    for (double f : frames) total += f;
    return {total / static_cast<double>(frames.size()), frames[frames.size() * 99 / 100]};
}

}  // namespace

// One frame of the hotel with every place bought, every request open and both helpers working.
void BusyHotelFrame() {
    auto device = std::make_shared<engine::MemorySaveBackend>();
    {
        engine::SaveStore saves(device, "SaveFile.json");
        saves.Save<bool>(std::string(hotel::SaveId::IsTutorialPassed), true);
        for (std::string_view id : hotel::PlaceId::All)
            saves.Save(std::string(id), hotel::PlaceSave{true, 0});
    }
    engine::EngineConfig config;
    config.seed = 1;
    config.assetsRoot = std::string(HOTEL_SOURCE_DIR) + "/assets";
    config.saveBackend = device;
    engine::Engine engine(config);
    hotel::HotelGame game(engine);
    engine::HeadlessDriver driver(engine);
    game.Start();
    driver.RunUntil([&] { return engine.activeScene().name() == "Hotel"; }, 1200);

    for (auto* helper : engine.FindObjectsOfType<hotel::CheckInHelper>()) {
        helper->_duration = 1e6f;
        helper->Employ();
    }
    driver.RunSeconds(240);  // guests arrive and the receptionist sends them to their places
    const Figures quiet = TimeFrames(driver);
    for (auto* request : engine.FindObjectsOfType<hotel::LimitedInTimeRequest>()) request->MakeRequest();
    for (auto* request : engine.FindObjectsOfType<hotel::ContinuousRequest>(true)) {
        request->gameObject().SetActive(true);
        request->MakeRequest();
    }
    for (auto* cleaner : engine.FindObjectsOfType<hotel::RequestHelper>()) {
        cleaner->_duration = 1e6f;
        cleaner->Employ();
    }
    driver.Step(10);

    const Figures busy = TimeFrames(driver);
    std::printf("hotel_frame_before_requests_mean = %.4f ms\n", quiet.mean);
    std::printf("hotel_frame_before_requests_p99 = %.4f ms\n", quiet.p99);
    std::printf("busy_hotel_frame_mean = %.4f ms\n", busy.mean);
    std::printf("busy_hotel_frame_p99 = %.4f ms\n", busy.p99);
}
