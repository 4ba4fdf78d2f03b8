#pragma once

#include <cstdint>
#include <string>
#include <vector>

#include "engine/physics/ColliderProxy.h"
#include "engine/physics/ContactSolver.h"
#include "engine/physics/PairTracker.h"

namespace engine {

struct Collision;

// Sends a step's trigger and collision callbacks to the enabled behaviours of both colliders' objects and
// of their rigid bodies' objects. A callback may destroy, deactivate, register or add anything: nothing is
// held across calls, and once either collider of a pair has left the world the pair's remaining calls are
// dropped. A callback that throws is logged and the others still run.
class ContactDispatcher {
public:
    enum class Kind { TriggerEnter, TriggerStay, TriggerExit, CollisionEnter, CollisionStay, CollisionExit };

    void Queue(bool trigger, PairChange change, const ColliderPair& pair,
               const std::vector<ColliderProxy>& proxies);
    // `proxies` is read afresh at every call, as callbacks may add colliders.
    void Deliver(std::vector<ColliderProxy>& proxies, const std::vector<CollisionDetail>& details);
    bool delivering() const { return delivering_; }

private:
    struct Event {
        Kind kind;
        int slotA = -1, slotB = -1;
        std::uint32_t serialA = 0, serialB = 0;
        int detail = -1;
    };

    bool Live(const Event& event) const;
    void Send(const Event& event, bool fromA);
    void CallOn(int slot, bool carrier, const Event& event, bool fromA, const Collision* collision);
    std::string Describe(int slot, bool carrier, size_t index, const Event& event) const;

    std::vector<Event> events_;
    std::vector<ColliderProxy>* proxies_ = nullptr;
    const std::vector<CollisionDetail>* details_ = nullptr;
    bool delivering_ = false;
};

}  // namespace engine
