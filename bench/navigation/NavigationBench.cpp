#include "bench/navigation/NavigationBench.h"

#include <algorithm>
#include <chrono>
#include <cstdio>
#include <random>
#include <vector>

#include "engine/navigation/NavigationWorld.h"

namespace engine {

namespace {

using Clock = std::chrono::steady_clock;

constexpr float kSide = 25.0f;  // 100 cells of 0.25 m

ObstacleBox Box(float minX, float minZ, float maxX, float maxZ) {
    return {{minX, 0.0f, minZ}, {maxX, 2.5f, maxZ}};
}

// A floor laid out like a hotel storey: three walls with doorways, a closed store room and furniture.
void BuildFloor(NavigationWorld& world) {
    world.AddFloorArea({0.0f, 0.0f, 0.0f, kSide, kSide});
    world.AddObstacle(Box(0.0f, 6.0f, 9.0f, 6.2f));
    world.AddObstacle(Box(10.5f, 6.0f, 25.0f, 6.2f));
    world.AddObstacle(Box(0.0f, 12.4f, 18.0f, 12.6f));
    world.AddObstacle(Box(19.5f, 12.4f, 25.0f, 12.6f));
    world.AddObstacle(Box(12.4f, 12.6f, 12.6f, 21.0f));
    // The store room in the far corner of the first band has no door.
    world.AddObstacle(Box(20.0f, 1.0f, 20.2f, 5.0f));
    world.AddObstacle(Box(24.0f, 1.0f, 24.2f, 5.0f));
    world.AddObstacle(Box(20.0f, 1.0f, 24.2f, 1.2f));
    world.AddObstacle(Box(20.0f, 4.8f, 24.2f, 5.0f));

    std::mt19937 random(7);
    std::uniform_real_distribution<float> place(1.0f, kSide - 2.5f), size(0.4f, 1.4f);
    for (int placed = 0; placed < 45;) {
        float x = place(random), z = place(random), w = size(random), d = size(random);
        bool nearCorner = (x < 3.0f && z < 3.0f) || (x > kSide - 4.0f && z > kSide - 4.0f);
        bool inStore = x > 19.0f && z < 6.0f;
        if (nearCorner || inStore) continue;
        world.AddObstacle(Box(x, z, x + w, z + d));
        ++placed;
    }
}

double Median(std::vector<double> values) {
    std::sort(values.begin(), values.end());
    return values[values.size() / 2];
}

// Seconds per query, median over the given queries, each repeated `rounds` times.
double TimeQueries(NavigationWorld& world, const std::vector<std::pair<Vector3, Vector3>>& queries,
                   int rounds, bool expectFound, int& wrong) {
    NavPath path;
    std::vector<double> seconds;
    for (int round = 0; round < rounds; ++round) {
        for (const auto& [from, to] : queries) {
            auto begin = Clock::now();
            bool found = world.CalculatePath(from, to, path);
            seconds.push_back(std::chrono::duration<double>(Clock::now() - begin).count());
            if (found != expectFound) ++wrong;
        }
    }
    return Median(seconds);
}

}  // namespace

void RunNavigationBenchmark() {
    NavigationWorld world;
    auto bakeBegin = Clock::now();
    BuildFloor(world);
    world.mesh();
    double bake = std::chrono::duration<double>(Clock::now() - bakeBegin).count();

    std::mt19937 random(11);
    std::uniform_real_distribution<float> jitter(0.0f, 1.0f);
    std::vector<std::pair<Vector3, Vector3>> corners, closed;
    for (int i = 0; i < 50; ++i) {
        Vector3 from{0.5f + jitter(random), 0.0f, 0.5f + jitter(random)};
        Vector3 to{kSide - 0.5f - jitter(random), 0.0f, kSide - 0.5f - jitter(random)};
        corners.emplace_back(from, to);
        closed.emplace_back(from, Vector3{21.5f + jitter(random), 0.0f, 2.5f + jitter(random)});
    }

    int wrong = 0;
    double found = TimeQueries(world, corners, 40, true, wrong);
    double failed = TimeQueries(world, closed, 40, false, wrong);

    std::printf("navmesh_bake_100x100 = %.3f ms\n", bake * 1e3);
    std::printf("path_query_100x100_median = %.2f us\n", found * 1e6);
    std::printf("path_query_failed = %.4f ms\n", failed * 1e3);
    if (wrong > 0) std::printf("navigation benchmark: %d queries gave the wrong answer\n", wrong);
}

}  // namespace engine
