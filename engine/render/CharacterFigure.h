#pragma once

#include "engine/math/Color.h"
#include "engine/scene/Behaviour.h"
#include "engine/scene/Handle.h"

namespace engine {

class Animator;
class MeshRenderer;
class Transform;

// A low-poly person (capsule body and limbs, round head with eyes) built as child objects of its own,
// posed every frame from the parameters of the Animator on its object or above it:
//   "Speed"    (float, 0..1)  walking: legs and arms swing, the body bobs; faster with more speed
//   "Carry"    (bool)         both arms held forward under the carried stack
//   "Pay"      (bool)         the right arm throws banknotes forward, over and over
//   "Lie"      (bool)         lying on the back, face up (beds and sun beds)
//   "Run"      (bool)         running on the spot (treadmills)
//   "Exercise" (bool)         lifting weights overhead with a slight squat (gym stations)
// Lying wins over everything, then exercising, then running on the spot. The pose eases between
// states. The figure stands on its origin, facing its object's forward axis; the hands() anchor in front
// of the chest bobs with the walk, so a carry stack placed under it bobs too. A blob shadow is added
// under the figure unless its object has one.
class CharacterFigure : public Behaviour {
public:
    static constexpr const char* kSpeed = "Speed";
    static constexpr const char* kCarry = "Carry";
    static constexpr const char* kPay = "Pay";
    static constexpr const char* kLie = "Lie";
    static constexpr const char* kRun = "Run";
    static constexpr const char* kExercise = "Exercise";

    // Height from the feet to the top of the head, in world units; set before the figure wakes.
    float height() const { return height_; }
    void SetHeight(float height) { height_ = height > 0.05f ? height : height_; }
    void SetColors(Color body, Color skin, Color legs);
    Color bodyColor() const { return body_; }

    // The anchor to carry things on; null before the figure has woken.
    Transform* hands() const { return hands_.get(); }
    Transform* head() const { return head_.get(); }
    Transform* leftArm() const { return armL_.get(); }
    Transform* rightArm() const { return armR_.get(); }
    Transform* leftLeg() const { return legL_.get(); }
    Transform* rightLeg() const { return legR_.get(); }
    Transform* root() const { return root_.get(); }

    // Drives the poses from this animator instead of the one found on the object or above it.
    void SetAnimator(Animator* animator);

    // Advances the pose by `deltaSeconds`; runs in LateUpdate, callable directly in tests.
    void Pose(float deltaSeconds);

protected:
    void Awake() override;
    void LateUpdate() override;

private:
    struct Joints {
        float legL = 0, legR = 0, armL = 0, armR = 0, armSpread = 0;
        float bob = 0, squat = 0, lean = 0, lie = 0;
    };
    void Build();
    Transform* Part(const char* name, Transform* parent, Vector3 localPosition);
    MeshRenderer* Shape(const char* name, Transform* parent, int primitive, Vector3 localPosition,
                        Vector3 scale, Color color);
    Joints Target(const Animator* animator);
    void ApplyColors();

    float height_ = 1.7f;
    Color body_{0.2f, 0.55f, 0.9f};
    Color skin_{0.98f, 0.8f, 0.66f};
    Color legs_{0.2f, 0.22f, 0.3f};
    Handle<Animator> animator_;
    Handle<Transform> root_, hips_, torso_, head_, armL_, armR_, legL_, legR_, hands_;
    Handle<MeshRenderer> bodyRenderer_, headRenderer_, armRendererL_, armRendererR_, legRendererL_,
        legRendererR_;
    Joints joints_;
    double walkPhase_ = 0.0;
    double clock_ = 0.0;
};

}  // namespace engine
