/*
 * Checks SpatialGrid against a brute-force search over a long random sequence of changes. The
 * bounds and present arrays mirror what the grid should hold, so each change must be made to both
 * before the round's query compares them. The number of ids is fixed, which makes entries leave
 * and come back under the same id.
 */
#include <gtest/gtest.h>

#include <algorithm>
#include <vector>

#include "engine/math/Random.h"
#include "engine/physics/SpatialGrid.h"

namespace engine {
namespace {

// Random inserts, moves (small and far), removals, a huge entry and a change of cell size, each query
// checked against testing every entry.
TEST(SpatialGridTest, QueriesMatchTestingEveryEntry) {
    Random random(11);
    auto r = [&](float lo, float hi) { return random.Range(lo, hi); };
    auto randomBounds = [&](float spread) {
        return Bounds({r(-spread, spread), r(-2, 6), r(-spread, spread)},
                      {r(0.1f, 3), r(0.1f, 3), r(0.1f, 3)});
    };
    SpatialGrid grid(2.0f);
    std::vector<Bounds> bounds(300);
    std::vector<bool> present(bounds.size(), false);
    for (int round = 0; round < 400; ++round) {
        if (round == 200) grid.SetCellSize(3.5f);
        for (int k = 0; k < 20; ++k) {
            int id = random.Range(0, static_cast<int>(bounds.size()));
            float roll = r(0, 1);
            if (roll < 0.1f && present[id]) {
                grid.Remove(id);
                present[id] = false;
            } else if (roll < 0.12f) {
                // At a cell size of 2 this spans 50,000 cells along x and as many along z.
                bounds[id] = Bounds({0, 0, 0}, {1e5f, 1, 1e5f});
                grid.Update(id, bounds[id]);
                present[id] = true;
            } else if (roll < 0.6f || !present[id]) {
                // Rolls below 0.3 throw the entry far beyond the area that is queried, the rest
                // keep it near.
                bounds[id] = randomBounds(roll < 0.3f ? 400.0f : 30.0f);
                grid.Update(id, bounds[id]);
                present[id] = true;
            } else {
                bounds[id].center += Vector3(r(-0.5f, 0.5f), 0, r(-0.5f, 0.5f));
                grid.Update(id, bounds[id]);
            }
        }
        Bounds query = randomBounds(30.0f);
        std::vector<int> found;
        grid.Query(query, found);
        // The grid promises no order, while the expected ids are gathered in ascending order. An
        // id reported twice would still show as a mismatch.
        std::sort(found.begin(), found.end());
        std::vector<int> expected;
        for (size_t id = 0; id < bounds.size(); ++id)
            if (present[id] && bounds[id].Intersects(query)) expected.push_back(static_cast<int>(id));
        ASSERT_EQ(found, expected) << "round " << round;
    }
}

}  // namespace
}  // namespace engine
