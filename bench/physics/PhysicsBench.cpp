/*
 * Fills a square floor with trigger boxes and kinematic walkers, then times physics steps while
 * the walkers cross the boxes. The same measurement runs at two walker counts with the number of
 * triggers held still, so the printed ratio shows how the step's cost grows with the moving
 * bodies. Callback totals come back beside the times, as proof that the triggers were at work.
 */
#include "bench/physics/PhysicsBench.h"

#include <algorithm>
#include <chrono>
#include <cmath>
#include <cstdio>
#include <vector>

#include "engine/math/Random.h"
#include "engine/physics/BoxCollider.h"
#include "engine/physics/CapsuleCollider.h"
#include "engine/physics/PhysicsWorld.h"
#include "engine/physics/Rigidbody.h"
#include "engine/physics/SphereCollider.h"
#include "engine/runtime/Engine.h"
#include "engine/scene/Behaviour.h"
#include "engine/scene/GameObject.h"

namespace {

// Used both for moving the walkers and as the length of the physics step, so the distance walked
// matches the time simulated.
constexpr float kStep = 0.02f;
constexpr float kHalfArea = 40.0f;
// These steps run before any timing, so the first contacts and set-up work stay out of the
// figures.
constexpr int kWarmUpSteps = 20;
constexpr int kWindows = 5;
constexpr int kStepsPerWindow = 100;

// Stands in for a zone: it hears every enter, stay and exit of its trigger.
class ZoneListener : public engine::Behaviour {
public:
    void OnTriggerEnter(engine::Collider&) override { ++events; }
    void OnTriggerStay(engine::Collider&) override { ++events; }
    void OnTriggerExit(engine::Collider&) override { ++events; }
    long events = 0;
};

struct Walker {
    engine::Transform* transform;
    engine::Vector3 velocity;
};

// Mean milliseconds of one physics step while `colliders` characters (kinematic bodies, as the game's are)
// walk through `triggers` zones on an 80 m square floor, over the quietest of a few windows of steps; the
// walkers are moved between steps, outside the timing.
double MeanStepMilliseconds(int colliders, int triggers, long& events) {
    engine::Engine engine;
    // The fixed seed and the fixed order of draws, zones first, give both world sizes the same 500
    // zones; the larger world adds walkers to those of the smaller one.
    engine::Random random(42);
    std::vector<ZoneListener*> zones;
    for (int i = 0; i < triggers; ++i) {
        engine::GameObject* zone = engine.CreateGameObject("Zone");
        zone->transform().SetPosition(
            {random.Range(-kHalfArea, kHalfArea), 1.0f, random.Range(-kHalfArea, kHalfArea)});
        auto* box = zone->AddComponent<engine::BoxCollider>(
            engine::Vector3(random.Range(2.0f, 4.0f), 2.0f, random.Range(2.0f, 4.0f)));
        box->SetIsTrigger(true);
        zones.push_back(zone->AddComponent<ZoneListener>());
    }
    std::vector<Walker> walkers;
    for (int i = 0; i < colliders; ++i) {
        engine::GameObject* walker = engine.CreateGameObject("Walker");
        walker->transform().SetPosition(
            {random.Range(-kHalfArea, kHalfArea), 1.0f, random.Range(-kHalfArea, kHalfArea)});
        // The three shapes take turns, so 2,000 walkers split into 667 spheres, 667 capsules and
        // 666 boxes.
        switch (i % 3) {
            case 0:
                walker->AddComponent<engine::SphereCollider>(0.3f);
                break;
            case 1:
                walker->AddComponent<engine::CapsuleCollider>(0.3f, 1.8f);
                break;
            default:
                walker->AddComponent<engine::BoxCollider>(engine::Vector3(0.5f, 1.8f, 0.5f));
                break;
        }
        walker->AddComponent<engine::Rigidbody>()->SetIsKinematic(true);
        float speed = random.Range(1.0f, 4.0f);
        float angle = random.Range(0.0f, 6.2831853f);
        walkers.push_back({&walker->transform(), {speed * std::cos(angle), 0.0f, speed * std::sin(angle)}});
    }
    auto walk = [&] {
        for (Walker& w : walkers) {
            engine::Vector3 p = w.transform->position() + w.velocity * kStep;
            // The step past the edge is still taken; only the velocity turns. A walker at x =
            // 39.95 moving at 4 m/s reaches 40.03, then goes back to 39.95 on the next step.
            if (p.x < -kHalfArea || p.x > kHalfArea) w.velocity.x = -w.velocity.x;
            if (p.z < -kHalfArea || p.z > kHalfArea) w.velocity.z = -w.velocity.z;
            w.transform->SetPosition(p);
        }
    };
    engine::PhysicsWorld& physics = engine.physics();
    for (int i = 0; i < kWarmUpSteps; ++i) {
        walk();
        physics.Step(kStep);
    }
    // Other work on the machine only ever adds time, so the quietest window is the truest figure.
    double best = 1e30;
    for (int window = 0; window < kWindows; ++window) {
        std::chrono::duration<double, std::milli> total{0};
        for (int i = 0; i < kStepsPerWindow; ++i) {
            walk();
            // The clock starts after walk(), so only the physics step is added to the window's
            // total.
            const auto start = std::chrono::steady_clock::now();
            physics.Step(kStep);
            total += std::chrono::steady_clock::now() - start;
        }
        best = std::min(best, total.count() / kStepsPerWindow);
    }
    // The total includes the callbacks of the warm-up steps; it shows that triggers fired and is
    // not a rate per step.
    events = 0;
    for (ZoneListener* zone : zones) events += zone->events;
    return best;
}

}  // namespace

void RunPhysicsBenchmark() {
    long eventsSmall = 0, eventsLarge = 0;
    const double small = MeanStepMilliseconds(2000, 500, eventsSmall);
    const double large = MeanStepMilliseconds(4000, 500, eventsLarge);
    std::printf("trigger_step_2000_colliders_500_triggers = %.4f ms\n", small);
    std::printf("trigger_step_4000_colliders_500_triggers = %.4f ms\n", large);
    // Walkers double between the runs, so about 2 means cost in step with their number and about 4
    // means cost growing with its square. The test for zero avoids a division by zero.
    std::printf("trigger_step_scaling = %.2f x\n", small > 0.0 ? large / small : 0.0);
    if (eventsSmall == 0 || eventsLarge == 0)
        std::fprintf(stderr,
                     "physics benchmark: no trigger callbacks arrived, so the figures measure nothing\n");
}
