#pragma once

#include <optional>
#include <vector>

#include "engine/math/Color.h"
#include "engine/math/Random.h"
#include "engine/math/Vector3.h"
#include "engine/render/PrimitiveType.h"
#include "engine/scene/Behaviour.h"

namespace engine {

// Short bursts of small shapes thrown up from the object (coins on a purchase, sparkles on a clean room).
// Particles live in world space, fly up and out, fall with gravity, shrink and change colour over their
// life. Each burst has its own random source, seeded from where it first emits, so that effects never
// disturb the game's randomness and the same scene always throws the same particles.
class ParticleBurst : public Behaviour {
public:
    struct Particle {
        Vector3 position;
        Vector3 velocity;
        float age = 0.0f;
        float lifetime = 1.0f;
        float spin = 0.0f;
    };

    // Throws `count` particles from the object's position now.
    void Emit(int count);
    // Emits burstCount particles.
    void Play() { Emit(burstCount_); }
    void Clear() { particles_.clear(); }

    const std::vector<Particle>& particles() const { return particles_; }
    // The size and colour of a particle at its current age.
    float SizeOf(const Particle& particle) const;
    Color ColorOf(const Particle& particle) const;

    int burstCount() const { return burstCount_; }
    void SetBurstCount(int count) { burstCount_ = count < 0 ? 0 : count; }
    bool playOnEnable() const { return playOnEnable_; }
    void SetPlayOnEnable(bool value) { playOnEnable_ = value; }
    PrimitiveType shape() const { return shape_; }
    void SetShape(PrimitiveType shape) { shape_ = shape; }
    // Seconds; at least 0.01.
    void SetLifetime(float seconds) { lifetime_ = seconds < 0.01f ? 0.01f : seconds; }
    float lifetime() const { return lifetime_; }
    void SetSpeedRange(float minSpeed, float maxSpeed);
    // Degrees away from straight up that a particle may fly; 180 throws in every direction.
    void SetSpread(float degrees) { spread_ = degrees < 0.0f ? 0.0f : (degrees > 180.0f ? 180.0f : degrees); }
    void SetGravity(float acceleration) { gravity_ = acceleration; }
    void SetSizes(float startSize, float endSize);
    void SetColors(Color start, Color end) {
        startColor_ = start;
        endColor_ = end;
    }
    // Particles beyond this are not emitted.
    static constexpr int kMaxParticles = 512;

protected:
    void OnEnable() override;
    void Update() override;

private:
    std::uint32_t SeedFor(Vector3 origin) const;
    Vector3 RandomDirection();

    std::vector<Particle> particles_;
    std::optional<Random> random_;
    int burstCount_ = 16;
    bool playOnEnable_ = false;
    PrimitiveType shape_ = PrimitiveType::Box;
    float lifetime_ = 0.9f;
    float minSpeed_ = 2.0f;
    float maxSpeed_ = 4.0f;
    float spread_ = 35.0f;
    float gravity_ = 9.0f;
    float startSize_ = 0.18f;
    float endSize_ = 0.02f;
    Color startColor_ = Color(1.0f, 0.86f, 0.25f);
    Color endColor_ = Color(1.0f, 0.6f, 0.1f);
};

}  // namespace engine
