// Kills a process that keeps writing a save store, at random moments, and checks after each kill that a
// fresh store finds everything the writer had been told was written, and set nothing aside.
//   save_kill_test [kills] [seed]
#include <fcntl.h>
#include <signal.h>
#include <sys/wait.h>
#include <unistd.h>

#include <chrono>
#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <random>
#include <string>
#include <thread>

#include "engine/events/Log.h"
#include "engine/save/SaveStore.h"

namespace {

constexpr int kSpreadKeys = 40;

// The writer: counts up, and after each flush that succeeded tells the parent the count it acknowledged.
// Every few rounds it also refreshes the backup, so that kills land in that write too.
[[noreturn]] void Write(const std::string& file, int acknowledgements) {
    engine::SaveStore store(file);
    int count = store.Load("count", 0);
    for (int round = 0;; ++round) {
        ++count;
        store.Save("count", count);
        store.Save("spread" + std::to_string(count % kSpreadKeys), count);
        store.Save("text", std::string(static_cast<std::size_t>(count % 500), 'x'));
        if (round % 25 == 24) store.CreateBackup();
        if (store.FlushPending()) {
            if (::write(acknowledgements, &count, sizeof count) != sizeof count) std::_Exit(3);
        }
    }
}

// The last count the writer acknowledged before it died, or -1 when it acknowledged none.
int LastAcknowledged(int acknowledgements) {
    int last = -1;
    int value = 0;
    while (::read(acknowledgements, &value, sizeof value) == sizeof value) last = value;
    return last;
}

bool Check(const std::string& file, int acknowledged, std::string& problem) {
    engine::LogCapture log;
    engine::SaveStore store(file);
    const int count = store.Load("count", 0);
    if (count < acknowledged) {
        problem =
            "count " + std::to_string(count) + " is below the acknowledged " + std::to_string(acknowledged);
        return false;
    }
    for (int i = 0; i < kSpreadKeys && count >= kSpreadKeys; ++i) {
        const int spread = store.Load("spread" + std::to_string(i), -1);
        if (spread < 0 || spread > count || count - spread >= kSpreadKeys) {
            problem = "spread" + std::to_string(i) + " holds " + std::to_string(spread) + " beside count " +
                      std::to_string(count);
            return false;
        }
    }
    if (std::filesystem::exists(store.setAsideName()) || !log.Entries().empty()) {
        problem = "the store set something aside or complained";
        for (const auto& entry : log.Entries()) problem += "\n  " + entry.message;
        return false;
    }
    return true;
}

}  // namespace

int main(int argc, char** argv) {
    const int kills = argc > 1 ? std::atoi(argv[1]) : 50;
    const unsigned seed = argc > 2 ? static_cast<unsigned>(std::atoi(argv[2])) : 12345u;
    if (kills <= 0) {
        std::fprintf(stderr, "usage: save_kill_test [kills > 0] [seed]\n");
        return 2;
    }
    const auto folder = std::filesystem::temp_directory_path() / ("hotel-kill-" + std::to_string(::getpid()));
    std::filesystem::remove_all(folder);
    std::filesystem::create_directories(folder);
    const std::string file = (folder / "SaveFile.json").string();
    std::mt19937 random(seed);
    // Most kills land while writing; some while the writer still starts up and loads.
    std::uniform_int_distribution<int> microseconds(0, 20000);
    int failures = 0;
    int acknowledged = 0;
    for (int kill = 0; kill < kills; ++kill) {
        int pipeEnds[2];
        if (::pipe(pipeEnds) != 0) return 3;
        const pid_t writer = ::fork();
        if (writer < 0) return 3;
        if (writer == 0) {
            ::close(pipeEnds[0]);
            Write(file, pipeEnds[1]);
        }
        ::close(pipeEnds[1]);
        std::this_thread::sleep_for(std::chrono::microseconds(microseconds(random)));
        ::kill(writer, SIGKILL);
        int status = 0;
        ::waitpid(writer, &status, 0);
        const int last = LastAcknowledged(pipeEnds[0]);
        ::close(pipeEnds[0]);
        if (last > acknowledged) acknowledged = last;
        std::string problem;
        if (!Check(file, acknowledged, problem)) {
            std::fprintf(stderr, "kill %d: %s\n", kill + 1, problem.c_str());
            ++failures;
        }
    }
    std::error_code ec;
    std::filesystem::remove_all(folder, ec);
    std::printf("%d kills of a save store writer, %d with lost or set-aside saves\n", kills, failures);
    return failures == 0 ? 0 : 1;
}
