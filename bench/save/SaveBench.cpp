#include "bench/save/SaveBench.h"

#include <unistd.h>

#include <chrono>
#include <cstdio>
#include <filesystem>
#include <string>

#include "engine/save/SaveStore.h"

namespace {

constexpr int kKeys = 100;

// Mean milliseconds of saving one key into a store already holding kKeys keys.
double MeanSaveMilliseconds(const std::filesystem::path& file, bool sync, int saves) {
    engine::SaveStore store(file.string(), engine::SaveStore::Options{sync});
    for (int i = 0; i < kKeys; ++i) store.Save("key" + std::to_string(i), i);
    const std::string key = "key" + std::to_string(kKeys / 2);
    const auto start = std::chrono::steady_clock::now();
    for (int i = 0; i < saves; ++i) store.Save(key, i);
    const std::chrono::duration<double, std::milli> elapsed = std::chrono::steady_clock::now() - start;
    return elapsed.count() / saves;
}

}  // namespace

void RunSaveBenchmark() {
    const std::filesystem::path folder =
        std::filesystem::temp_directory_path() / ("hotel-save-bench-" + std::to_string(::getpid()));
    std::filesystem::create_directories(folder);
    const double plain = MeanSaveMilliseconds(folder / "plain.json", false, 500);
    const double synced = MeanSaveMilliseconds(folder / "synced.json", true, 200);
    std::error_code ec;
    std::filesystem::remove_all(folder, ec);
    std::printf("save_one_key_100_keys = %.4f ms\n", plain);
    std::printf("save_one_key_100_keys_fsync = %.4f ms\n", synced);
}
