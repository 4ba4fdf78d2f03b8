/*
 * Numbers objects from 1 upward and empties an object's shared anchor in its destructor.
 */
#include "engine/scene/Object.h"

#include <atomic>

namespace engine {

namespace {
std::atomic<int> g_nextInstanceId{1};
}

Object::Object() : id_(g_nextInstanceId++), anchor_(std::make_shared<ObjectAnchor>(ObjectAnchor{this})) {}

Object::~Object() {
    anchor_->object = nullptr;
}

}  // namespace engine
