/*
 * Simulates short-lived particles held in one vector: Emit appends them, Update ages, moves and
 * erases them, and SizeOf and ColorOf derive their look from age over lifetime. The random source
 * is made by the first Emit, and RandomDirection relies on it being there.
 */
#include "engine/render/ParticleBurst.h"

#include <algorithm>
#include <cmath>

#include "engine/math/Mathf.h"
#include "engine/math/Quaternion.h"
#include "engine/runtime/Engine.h"
#include "engine/scene/Transform.h"

namespace engine {

void ParticleBurst::Emit(int count) {
    Vector3 origin = transform().position();
    if (!random_) random_.emplace(SeedFor(origin));
    // Limits the request to the room left: with 500 alive and 16 asked for, 12 are added. A full
    // list or a negative count skips the loop.
    count = std::min(count, kMaxParticles - static_cast<int>(particles_.size()));
    for (int i = 0; i < count; ++i) {
        Particle p;
        p.position = origin;
        p.velocity = RandomDirection() * random_->Range(minSpeed_, maxSpeed_);
        // Shortens lives by up to a quarter so that a burst does not vanish all at once: 0.9 gives
        // 0.675 to 0.9 seconds.
        p.lifetime = lifetime_ * random_->Range(0.75f, 1.0f);
        p.spin = random_->Range(-360.0f, 360.0f);
        particles_.push_back(p);
    }
}

float ParticleBurst::SizeOf(const Particle& particle) const {
    float t = Mathf::Clamp01(particle.age / particle.lifetime);
    return startSize_ + (endSize_ - startSize_) * t;
}

Color ParticleBurst::ColorOf(const Particle& particle) const {
    return Color::Lerp(startColor_, endColor_, particle.age / particle.lifetime);
}

void ParticleBurst::SetSpeedRange(float minSpeed, float maxSpeed) {
    // Limits given in the wrong order are swapped and negative ones become 0: (4, -1) is stored as
    // 0 and 4.
    minSpeed_ = std::max(0.0f, std::min(minSpeed, maxSpeed));
    maxSpeed_ = std::max(0.0f, std::max(minSpeed, maxSpeed));
}

void ParticleBurst::SetSizes(float startSize, float endSize) {
    startSize_ = std::max(0.0f, startSize);
    endSize_ = std::max(0.0f, endSize);
}

std::uint32_t ParticleBurst::SeedFor(Vector3 origin) const {
    // Taken from the scene rather than a process-wide counter, so that the same scene gives the same
    // particles in every engine.
    std::uint32_t seed = 2166136261u;
    // Each byte changes all later steps, so order matters; the unsigned product wraps at 32 bits.
    auto mix = [&seed](const void* data, size_t size) {
        const auto* bytes = static_cast<const unsigned char*>(data);
        for (size_t i = 0; i < size; ++i) seed = (seed ^ bytes[i]) * 16777619u;
    };
    mix(&origin, sizeof origin);
    mix(name().data(), name().size());
    return seed;
}

void ParticleBurst::OnEnable() {
    if (playOnEnable_) Play();
}

void ParticleBurst::Update() {
    float dt = engine().time().deltaTime();
    for (Particle& p : particles_) {
        p.age += dt;
        // Velocity changes before position, so each step already moves with this frame's gravity.
        p.velocity.y -= gravity_ * dt;
        p.position += p.velocity * dt;
    }
    particles_.erase(std::remove_if(particles_.begin(), particles_.end(),
                                    [](const Particle& p) { return p.age >= p.lifetime; }),
                     particles_.end());
}

Vector3 ParticleBurst::RandomDirection() {
    float tilt = random_->Range(0.0f, spread_) * Mathf::Deg2Rad;
    float around = random_->Range(0.0f, 2.0f * Mathf::PI);
    // A unit vector around the y axis: tilt 0 gives (0, 1, 0), tilt 90 degrees with around 0 gives
    // (1, 0, 0).
    return {std::sin(tilt) * std::cos(around), std::cos(tilt), std::sin(tilt) * std::sin(around)};
}

}  // namespace engine
