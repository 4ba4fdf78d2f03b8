// Game figures: one frame of the hotel scene with 30 guests walking, and how fast the autoplay bot plays
// headless (`hotel --headless --bot --seconds 600 --seed 1`).
#include <algorithm>
#include <chrono>
#include <cstdio>
#include <vector>

#include "bench/game/BusyHotelBench.h"
#include "engine/events/Log.h"
#include "engine/runtime/Engine.h"
#include "engine/runtime/HeadlessDriver.h"
#include "game/bot/AutoPlay.h"
#include "game/bot/PlayTally.h"
#include "game/guests/Guest.h"
#include "game/guests/GuestSpawner.h"
#include "game/hotel/HotelGame.h"

namespace {

using Clock = std::chrono::steady_clock;

// The number topUp fills up to before each timed frame.
constexpr int kGuests = 30;
constexpr int kMeasuredFrames = 3000;
constexpr double kBotSeconds = 600.0;

double Milliseconds(Clock::duration d) {
    return std::chrono::duration<double, std::milli>(d).count();
}

// HOTEL_SOURCE_DIR must be a string literal, since it is joined to "/assets" at compile time.
engine::EngineConfig Config(std::uint32_t seed) {
    engine::EngineConfig config;
    config.seed = seed;
    config.assetsRoot = HOTEL_SOURCE_DIR "/assets";
    return config;
}

// The scene opens some time after Start, so frames are stepped until it is active. False means
// that Start failed or the limit of 1200 ran out first.
bool OpenHotel(engine::Engine& engine, hotel::HotelGame& game, engine::HeadlessDriver& driver) {
    if (!game.Start()) return false;
    return driver.RunUntil(
        [&] { return engine.activeScene().buildIndex() == hotel::HotelGame::HotelSceneIndex; }, 1200);
}

// Counts every Guest the search finds, walking or not.
int WalkingGuests(engine::Engine& engine) {
    return static_cast<int>(engine.FindObjectsOfType<hotel::Guest>().size());
}

void FrameWithGuests() {
    engine::Engine engine(Config(1));
    hotel::HotelGame game(engine);
    engine::HeadlessDriver driver(engine);
    if (!OpenHotel(engine, game, driver)) {
        std::printf("hotel_frame_30_guests = failed: the hotel scene did not open\n");
        return;
    }
    hotel::GuestSpawner* spawner = engine.FindObjectOfType<hotel::GuestSpawner>();
    // Spawns the shortfall once, without counting again: with 27 present it asks for three. With
    // no spawner it does nothing, and the frames are timed with whatever guests there are.
    auto topUp = [&] {
        if (!spawner) return;
        for (int i = WalkingGuests(engine); i < kGuests; ++i) spawner->SpawnRandomGuest();
    };
    topUp();
    driver.Step(60);
    std::vector<double> frames;
    frames.reserve(kMeasuredFrames);
    long guestFrames = 0;
    for (int i = 0; i < kMeasuredFrames; ++i) {
        // A full queue sends guests away and they leave through the exit; new ones come in between the
        // timed frames, so that the frames average about 30 guests on their way.
        topUp();
        // Summed per frame and printed as an average, to show how near the run came to 30 guests.
        guestFrames += WalkingGuests(engine);
        // The clock starts after topUp, which keeps the search and the spawning calls out of the
        // frame's time.
        const auto start = Clock::now();
        driver.Step();
        frames.push_back(Milliseconds(Clock::now() - start));
    }
    std::vector<double> sorted = frames;
    // Of 3,000 sorted frames the p99 is index 2970, with 29 slower ones above it.
    std::sort(sorted.begin(), sorted.end());
    double total = 0.0;
    for (double f : frames) total += f;
    std::printf("hotel_frame_30_guests = %.4f ms\n", total / frames.size());
    std::printf("hotel_frame_30_guests_p99 = %.4f ms\n", sorted[sorted.size() * 99 / 100]);
    std::printf("hotel_frame_guests_present = %.1f count\n",
                static_cast<double>(guestFrames) / kMeasuredFrames);
}

void BotSpeed() {
    engine::Engine engine(Config(1));
    hotel::HotelGame game(engine);
    hotel::AutoPlay bot(engine);
    // Comes before game.Start, so that the game already starts past the tutorial.
    hotel::AutoPlay::StartPastTheTutorial(engine);
    engine::HeadlessDriver driver(engine);
    // Started before game.Start, so the wall time includes starting the game as well as playing
    // it.
    const auto start = Clock::now();
    if (!game.Start()) {
        std::printf("bot_simulated_seconds_per_second = failed: the game did not start\n");
        return;
    }
    driver.RunSeconds(kBotSeconds);
    const double wall = Milliseconds(Clock::now() - start) / 1000.0;
    // Divides the engine's own clock by the wall time: 600 s played in 2 s gives 300 s/s.
    std::printf("bot_simulated_seconds_per_second = %.0f s/s\n", engine.time().time() / wall);
    std::printf("bot_600s_wall = %.3f s\n", wall);
    const hotel::PlayTally& tally = bot.tally();
    std::printf("bot_600s_guests_checked_in = %d count\n", tally.guestsCheckedIn);
    std::printf("bot_600s_places_bought = %d count\n", tally.placesBought);
}

}  // namespace

int main() {
    // Keeps messages below Error off the console, where they would mix with the figures and cost
    // time in the measured frames.
    engine::Log::SetMinimumConsoleLevel(engine::LogLevel::Error);
    FrameWithGuests();
    BusyHotelFrame();
    BotSpeed();
    return 0;
}
