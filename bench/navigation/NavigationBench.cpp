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

double Percentile(std::vector<double> values, double fraction) {
    std::sort(values.begin(), values.end());
    auto at = static_cast<std::size_t>(fraction * static_cast<double>(values.size() - 1) + 0.5);
    return values[at];
}

constexpr float kHotelSide = 100.0f;
constexpr float kWall = 0.2f;
constexpr float kDoor = 1.2f;

// A 100 m hotel storey: four bands of guest rooms off three corridors, a crossing corridor, a doorway from
// each room onto its corridor, and furniture in every room and along the corridors.
void BuildHotelFloor(NavigationWorld& world) {
    world.AddFloorArea({0.0f, 0.0f, 0.0f, kHotelSide, kHotelSide});
    std::mt19937 random(23);
    std::uniform_real_distribution<float> unit(0.0f, 1.0f);
    // Corridors 3 m wide; bands of rooms 8 m deep between them.
    const float corridors[3] = {19.0f, 49.0f, 79.0f};
    auto wallAlongX = [&](float z, float from, float to) { world.AddObstacle(Box(from, z, to, z + kWall)); };
    auto wallAlongZ = [&](float x, float from, float to) { world.AddObstacle(Box(x, from, x + kWall, to)); };
    for (float c : corridors) {
        // The walls on both sides of the corridor, each with a door per room of 10 m.
        for (float side : {c - kWall, c + 3.0f}) {
            for (float x = 0.0f; x < kHotelSide; x += 10.0f) {
                float door = x + 2.0f + 6.0f * unit(random);
                bool crossing = x <= 50.0f && x + 10.0f > 50.0f;
                if (crossing) {
                    wallAlongX(side, x, 48.5f);
                    wallAlongX(side, 51.5f, x + 10.0f);
                    continue;
                }
                wallAlongX(side, x, door);
                wallAlongX(side, door + kDoor, x + 10.0f);
            }
        }
    }
    // Walls between rooms, leaving the crossing corridor at x in [48.5, 51.5] open.
    const float bands[4][2] = {
        {0.0f, 19.0f - kWall}, {22.0f, 49.0f - kWall}, {52.0f, 79.0f - kWall}, {82.0f, kHotelSide}};
    for (const auto& band : bands) {
        for (float x = 10.0f; x < kHotelSide; x += 10.0f) {
            if (x == 50.0f) {
                wallAlongZ(48.5f - kWall, band[0], band[1]);
                wallAlongZ(51.5f, band[0], band[1]);
                continue;
            }
            // Rooms deeper than 12 m are split in two with a doorway between them.
            float depth = band[1] - band[0];
            if (depth > 12.0f) {
                float door = band[0] + depth * 0.5f;
                wallAlongZ(x, band[0], door);
                wallAlongZ(x, door + kDoor, band[1]);
                float split = band[0] + depth * (0.3f + 0.4f * unit(random));
                float gap = x - 10.0f + 1.0f + 7.0f * unit(random);
                wallAlongX(split, x - 10.0f, gap);
                wallAlongX(split, gap + kDoor, x);
            } else {
                wallAlongZ(x, band[0], band[1]);
            }
        }
        // Beds, tables and chairs in each room, clear of the doors.
        for (float x = 0.0f; x < kHotelSide; x += 10.0f) {
            if (x == 50.0f) continue;
            for (int piece = 0; piece < 6; ++piece) {
                float w = 0.5f + 1.5f * unit(random), d = 0.5f + 1.5f * unit(random);
                float px = x + 1.5f + (10.0f - 3.0f - w) * unit(random);
                float pz = band[0] + 2.0f + (band[1] - band[0] - 4.0f - d) * unit(random);
                world.AddObstacle(Box(px, pz, px + w, pz + d));
            }
        }
    }
    // Planters and benches along the corridors, which stay passable beside them.
    for (float c : corridors) {
        for (float x = 4.0f; x < kHotelSide - 4.0f; x += 7.0f + 4.0f * unit(random)) {
            if (x > 46.0f && x < 54.0f) continue;
            bool upper = unit(random) < 0.5f;
            float z = upper ? c + 2.3f : c + 0.0f;
            world.AddObstacle(Box(x, z, x + 1.0f, z + 0.7f));
        }
    }
}

// Path queries between 1,000 seeded pairs of walkable points of the hotel storey: median and p99.
void RunHotelFloorQueries() {
    NavigationWorld world;
    auto bakeBegin = Clock::now();
    BuildHotelFloor(world);
    world.mesh();
    double bake = std::chrono::duration<double>(Clock::now() - bakeBegin).count();

    std::mt19937 random(31);
    std::uniform_real_distribution<float> coordinate(0.0f, kHotelSide);
    auto walkablePoint = [&] {
        for (;;) {
            Vector3 p{coordinate(random), 0.0f, coordinate(random)};
            if (world.IsWalkable(p)) return p;
        }
    };
    std::vector<std::pair<Vector3, Vector3>> pairs;
    for (int i = 0; i < 1000; ++i) {
        Vector3 from = walkablePoint();
        pairs.emplace_back(from, walkablePoint());
    }

    NavPath path;
    constexpr int kRounds = 3;
    std::vector<double> seconds;
    double length = 0.0;
    int found = 0;
    for (int round = 0; round < kRounds; ++round) {
        for (const auto& [from, to] : pairs) {
            auto begin = Clock::now();
            bool ok = world.CalculatePath(from, to, path);
            seconds.push_back(std::chrono::duration<double>(Clock::now() - begin).count());
            if (round == 0 && ok) {
                ++found;
                length += path.Length();
            }
        }
    }
    std::printf("navmesh_bake_hotel_100m = %.3f ms\n", bake * 1e3);
    std::printf("path_query_hotel_100m_median = %.2f us\n", Median(seconds) * 1e6);
    std::printf("path_query_hotel_100m_p99 = %.2f us\n", Percentile(seconds, 0.99) * 1e6);
    std::printf("path_query_hotel_100m_found = %d count\n", found);
    std::printf("path_query_hotel_100m_mean_length = %.3f m\n", found > 0 ? length / found : 0.0);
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
    RunHotelFloorQueries();
}

}  // namespace engine
