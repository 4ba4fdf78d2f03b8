/*
 * Builds a character out of capsules and spheres on a small tree of joints and animates it in
 * code. Awake creates the parts; each LateUpdate advances a walk phase and a clock, Target turns
 * the animator's parameters into goal angles and offsets, and Pose eases the joints toward them
 * and writes them to the transforms. Because of the easing, switching between activities needs no
 * transitions of its own.
 */
#include "engine/render/CharacterFigure.h"

#include <algorithm>
#include <cmath>

#include "engine/animation/Animator.h"
#include "engine/math/Mathf.h"
#include "engine/math/Quaternion.h"
#include "engine/render/BlobShadow.h"
#include "engine/render/MeshRenderer.h"
#include "engine/runtime/Engine.h"
#include "engine/scene/GameObject.h"
#include "engine/scene/Transform.h"

namespace engine {

namespace {
// Per second: at 60 frames a second a joint closes about 18% of its gap each frame, and about 95%
// within a quarter of a second.
constexpr float kEaseRate = 12.0f;
constexpr float kWalkSwing = 38.0f;
constexpr float kTwoPi = 2.0f * Mathf::PI;

Quaternion Pitch(float degrees) {
    return Quaternion::Euler(degrees, 0.0f, 0.0f);
}

// The exponential makes the result independent of the frame rate: two half steps land where one
// full step does. A dt of 0 changes nothing, and a long frame cannot overshoot the target.
float Ease(float current, float target, float dt) {
    return current + (target - current) * (1.0f - std::exp(-kEaseRate * dt));
}
}  // namespace

// Works before and after Awake: the stored colours are used when the parts are built, and parts
// that already exist are repainted.
void CharacterFigure::SetColors(Color body, Color skin, Color legs) {
    body_ = body;
    skin_ = skin;
    legs_ = legs;
    ApplyColors();
}

void CharacterFigure::SetAnimator(Animator* animator) {
    animator_ = animator;
}

void CharacterFigure::Awake() {
    Build();
    // A shadow already on the object keeps its own radius. Otherwise it follows the height: 2
    // units tall gives 0.52.
    if (!GetComponent<BlobShadow>()) gameObject().AddComponent<BlobShadow>()->SetRadius(height_ * 0.26f);
}

void CharacterFigure::LateUpdate() {
    // The animator may have been added after the figure woke.
    if (!animator_) animator_ = GetComponentInParent<Animator>(true);
    // Scaling the time step by the animator's speed slows the whole figure, easing included; a
    // speed of 0 freezes it.
    const float scale = animator_ ? animator_->speed() : 1.0f;
    Pose(engine().time().deltaTime() * scale);
}

Transform* CharacterFigure::Part(const char* name, Transform* parent, Vector3 localPosition) {
    Transform& t = engine().CreateGameObject(name, parent)->transform();
    t.SetLocalPosition(localPosition);
    return &t;
}

// The scale goes on the shape's own object, not on the joint it hangs from, so it does not stretch
// other parts of that joint.
MeshRenderer* CharacterFigure::Shape(const char* name, Transform* parent, int primitive,
                                     Vector3 localPosition, Vector3 scale, Color color) {
    Transform* t = Part(name, parent, localPosition);
    t->SetLocalScale(scale);
    return MeshRenderer::AddPrimitive(t->gameObject(), static_cast<PrimitiveType>(primitive), color);
}

// Measures are fractions of the height, with each joint at its pivot and the limb's shape centred
// below it, so that turning the joint swings the limb from its end. At a height of 2 the hips are
// at 0.94 and a leg's centre is 0.47 below them, halfway to the ground.
void CharacterFigure::Build() {
    const float h = height_;
    const float hip = 0.47f * h;
    const int capsule = static_cast<int>(PrimitiveType::Capsule),
              sphere = static_cast<int>(PrimitiveType::Sphere);
    root_ = Part("Figure", &transform(), Vector3::zero());
    hips_ = Part("Hips", root_.get(), {0, hip, 0});
    torso_ = Part("Torso", hips_.get(), Vector3::zero());
    bodyRenderer_ =
        Shape("Body", torso_.get(), capsule, {0, 0.2f * h, 0}, {0.34f * h, 0.19f * h, 0.24f * h}, body_);
    head_ = Part("Head", torso_.get(), {0, 0.41f * h, 0});
    headRenderer_ =
        Shape("Skull", head_.get(), sphere, {0, 0.0f, 0}, {0.24f * h, 0.24f * h, 0.24f * h}, skin_);
    // The eyes keep a fixed colour and are not remembered, so SetColors leaves them alone.
    for (float side : {-1.0f, 1.0f})
        Shape("Eye", head_.get(), sphere, {side * 0.05f * h, 0.02f * h, 0.105f * h},
              Vector3::one() * (0.045f * h), Color(0.12f, 0.12f, 0.16f));
    armL_ = Part("ArmL", torso_.get(), {-0.215f * h, 0.34f * h, 0});
    armR_ = Part("ArmR", torso_.get(), {0.215f * h, 0.34f * h, 0});
    armRendererL_ =
        Shape("Arm", armL_.get(), capsule, {0, -0.16f * h, 0}, {0.09f * h, 0.17f * h, 0.09f * h}, skin_);
    armRendererR_ =
        Shape("Arm", armR_.get(), capsule, {0, -0.16f * h, 0}, {0.09f * h, 0.17f * h, 0.09f * h}, skin_);
    legL_ = Part("LegL", hips_.get(), {-0.085f * h, 0, 0});
    legR_ = Part("LegR", hips_.get(), {0.085f * h, 0, 0});
    legRendererL_ =
        Shape("Leg", legL_.get(), capsule, {0, -0.235f * h, 0}, {0.13f * h, 0.235f * h, 0.13f * h}, legs_);
    legRendererR_ =
        Shape("Leg", legR_.get(), capsule, {0, -0.235f * h, 0}, {0.13f * h, 0.235f * h, 0.13f * h}, legs_);
    // An empty anchor in front of the chest. It leans with the torso but does not follow the arms.
    hands_ = Part("Hands", torso_.get(), {0, 0.24f * h, 0.3f * h});
}

void CharacterFigure::ApplyColors() {
    if (bodyRenderer_) bodyRenderer_->SetColor(body_);
    if (headRenderer_) headRenderer_->SetColor(skin_);
    for (auto* arm : {armRendererL_.get(), armRendererR_.get()})
        if (arm) arm->SetColor(skin_);
    for (auto* leg : {legRendererL_.get(), legRendererR_.get()})
        if (leg) leg->SetColor(legs_);
}

// Later choices override earlier ones: lying and exercising return at once, carrying replaces both
// arms of the walk, and paying then replaces the right arm, even while carrying. Values left unset
// keep their Joints defaults. It reads walkPhase_ and clock_, which Pose must have advanced first.
CharacterFigure::Joints CharacterFigure::Target(const Animator* animator) {
    const bool lie = animator && animator->GetBool(kLie);
    const bool exercise = animator && animator->GetBool(kExercise);
    const bool run = animator && animator->GetBool(kRun);
    const bool carry = animator && animator->GetBool(kCarry);
    const bool pay = animator && animator->GetBool(kPay);
    float speed = animator ? Mathf::Clamp(animator->GetFloat(kSpeed), 0.0f, 1.5f) : 0.0f;
    // Running ignores the speed parameter.
    if (run) speed = 1.3f;

    Joints t;
    const float c = static_cast<float>(std::sin(walkPhase_));
    const float breathe = static_cast<float>(std::sin(clock_ * kTwoPi * 0.4)) * 0.006f * height_;
    if (lie) {
        t.lie = 1.0f;
        t.armSpread = 12.0f;
        return t;
    }
    if (exercise) {
        // Rises from 0 to 1 and back 0.7 times a second, taking arms and squat together.
        float lift = 0.5f - 0.5f * static_cast<float>(std::cos(clock_ * kTwoPi * 0.7));
        t.armL = t.armR = -170.0f * lift;
        t.armSpread = 14.0f;
        t.squat = 0.06f * height_ * lift;
        return t;
    }
    // Half speed swings 19 degrees and full speed 38; running widens that to about 53.
    const float swing = kWalkSwing * std::min(speed, 1.0f) * (run ? 1.4f : 1.0f);
    t.legL = c * swing;
    t.legR = -c * swing;
    t.armL = -c * swing * 0.8f;
    t.armR = c * swing * 0.8f;
    // The absolute value gives one rise per step, twice in each full leg cycle.
    t.bob = std::fabs(c) * 0.035f * height_ * std::min(speed, 1.0f) + breathe;
    t.lean = 6.0f * std::min(speed, 1.0f);
    if (carry) {
        t.armL = t.armR = -80.0f + c * 3.0f * std::min(speed, 1.0f);
        t.armSpread = 0.0f;
    }
    // Moves between -60 and -100 degrees, three times a second because the absolute value doubles
    // the 1.5 cycles.
    if (pay) t.armR = -60.0f - 40.0f * static_cast<float>(std::fabs(std::sin(clock_ * kTwoPi * 1.5)));
    return t;
}

void CharacterFigure::Pose(float deltaSeconds) {
    if (!root_ || !hips_) return;
    const Animator* animator = animator_.get();
    const float speed = animator ? Mathf::Clamp(animator->GetFloat(kSpeed), 0.0f, 1.5f) : 0.0f;
    const bool run = animator && animator->GetBool(kRun);
    // Speed 1 gives 2 steps a second. Below the small threshold the phase stops, and the swing
    // fades with the speed.
    const float stepsPerSecond = run ? 2.6f : (speed > 0.02f ? 0.9f + 1.1f * speed : 0.0f);
    // One step is half a turn of the phase, so wrapping at a full turn, two steps, leaves the sine
    // without a jump and the number small.
    walkPhase_ = std::fmod(walkPhase_ + static_cast<double>(deltaSeconds) * stepsPerSecond * Mathf::PI,
                           2.0 * Mathf::PI);
    clock_ += deltaSeconds;

    const Joints target = Target(animator);
    Joints& j = joints_;
    // A joint missing from this list would never move from its starting value, whatever Target
    // returns.
    for (auto [current, goal] : {std::pair{&j.legL, target.legL},
                                 {&j.legR, target.legR},
                                 {&j.armL, target.armL},
                                 {&j.armR, target.armR},
                                 {&j.armSpread, target.armSpread},
                                 {&j.bob, target.bob},
                                 {&j.squat, target.squat},
                                 {&j.lean, target.lean},
                                 {&j.lie, target.lie}})
        *current = Ease(*current, goal, deltaSeconds);

    const float h = height_;
    // Lying is itself eased: at 0.5 the figure is tipped by 45 degrees and raised by 0.06 of its
    // height.
    root_->SetLocalRotation(Pitch(-90.0f * j.lie));
    root_->SetLocalPosition({0, 0.12f * h * j.lie, 0});
    hips_->SetLocalPosition({0, 0.47f * h + j.bob - j.squat, 0});
    torso_->SetLocalRotation(Pitch(j.lean));
    legL_->SetLocalRotation(Pitch(j.legL));
    legR_->SetLocalRotation(Pitch(j.legR));
    // The spread is applied first, then the swing. Opposite signs mirror it between the two arms.
    armL_->SetLocalRotation(Pitch(j.armL) * Quaternion::Euler(0, 0, -j.armSpread));
    armR_->SetLocalRotation(Pitch(j.armR) * Quaternion::Euler(0, 0, j.armSpread));
}

}  // namespace engine
