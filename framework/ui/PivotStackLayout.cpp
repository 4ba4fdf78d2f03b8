/*
 * Places children by pivot alone, each at a start value plus a spacing times its distance from the
 * last child. _currStart and _currSpacing hold the values applied last, so a fold or unfold sets
 * out from where the stack stands, even halfway through another. The motions, the automatic fold
 * and the attraction loop share this object as tween target, so KillTweens stops whichever is
 * running.
 */
#include "framework/ui/PivotStackLayout.h"

#include "engine/runtime/Engine.h"
#include "engine/tween/Sequence.h"
#include "engine/tween/TweenManager.h"
#include "engine/ui/RectTransform.h"

namespace OrvexCore::Game::Views::UI {

using Tools::Axis2D;
using Tools::HasAxis;

// With the default amount of 1, a stack of one child or none counts as disabled and one of two
// children animates. A disabled stack is laid out open, whatever the unfold flag says.
bool PivotStackLayout::isAnimationsDisabled() const {
    return disableAnimationForAmount >= static_cast<int>(Children().size());
}

std::vector<engine::RectTransform*> PivotStackLayout::Children() const {
    return LayoutChildren();
}

// Minimum and preferred both equal the current rectangle's size; the children have no say in it.
engine::LayoutSizes PivotStackLayout::CalculateSizes(int axis) const {
    engine::LayoutSizes sizes;
    sizes.preferred =
        rectTransform() ? (axis == 0 ? rectTransform()->size().x : rectTransform()->size().y) : 0.0f;
    sizes.min = sizes.preferred;
    return sizes;
}

void PivotStackLayout::SetLayout() {
    // The UI system lays out every frame; only a change in the children is a pass for the stack, so that
    // its own animations are not snapped away.
    std::vector<const engine::RectTransform*> children;
    for (auto* child : Children()) children.push_back(child);
    if (children == laidOut_) return;
    laidOut_ = std::move(children);
    ValidateLayout();
}

void PivotStackLayout::ValidateLayout() {
    const bool clickable = unfold || isAnimationsDisabled();
    if (clickable) {
        SetAllPivots(unfoldStartPivot, unfoldSpacing);
    } else {
        SetAllPivots(foldStartPivot, foldSpacing);
        // The attraction loop fixes its children and target pivots when it is built, so it is
        // rebuilt after a folded layout.
        TryAttraction();
    }
    onChange_.Dispatch(clickable);
}

void PivotStackLayout::Awake() {
    // Recording the children now keeps the first layout pass from counting as a change if they are
    // still the same.
    for (auto* child : Children()) laidOut_.push_back(child);
    ValidateLayout();
}

void PivotStackLayout::Start() {
    TryAttraction();
}

engine::Vector2 PivotStackLayout::PivotOf(engine::RectTransform& child, int index, int count,
                                          engine::Vector2 start, engine::Vector2 spacing) const {
    // Steps count back from the last child, which sits at the start value itself. With three
    // children, start 0.5 and spacing 1, the pivots are 2.5, 1.5 and 0.5. An axis outside pivots
    // keeps the child's own value.
    const float steps = static_cast<float>(count - 1 - index);
    engine::Vector2 pivot = child.pivot();
    if (HasAxis(pivots, Axis2D::X)) pivot.x = start.x + spacing.x * steps;
    if (HasAxis(pivots, Axis2D::Y)) pivot.y = start.y + spacing.y * steps;
    return pivot;
}

void PivotStackLayout::SetAllPivots(engine::Vector2 start, engine::Vector2 spacing) {
    _currStart = start;
    _currSpacing = spacing;
    const auto children = Children();
    const int count = static_cast<int>(children.size());
    for (int i = 0; i < count; ++i)
        children[static_cast<size_t>(i)]->SetPivot(
            PivotOf(*children[static_cast<size_t>(i)], i, count, start, spacing));
}

void PivotStackLayout::KillTweens() {
    engine().tweens().KillTarget(*this);
}

engine::Tween PivotStackLayout::Animate(float duration, engine::Ease ease, engine::Vector2 start,
                                        engine::Vector2 spacing) {
    KillTweens();
    const engine::Vector2 s0 = _currStart;
    const engine::Vector2 d0 = _currSpacing;
    return engine()
        .tweens()
        .Value(0.0f, 1.0f, duration,
               [this, s0, d0, start, spacing](float v) {
                   // Start and spacing are blended together: from 0 to 2, a v of 0.5 gives 1. An
                   // ease that overshoots, such as OutBack, takes v past 1 and the stack briefly
                   // beyond its end values.
                   SetAllPivots(s0 + (start - s0) * v, d0 + (spacing - d0) * v);
               })
        .SetEase(ease)
        .SetTarget(*this)
        .SetLink(gameObject());
}

void PivotStackLayout::Unfold(float duration) {
    if (isAnimationsDisabled()) return;
    unfold = true;
    engine::Tween opening = Animate(duration, unfoldEase, unfoldStartPivot, unfoldSpacing);
    if (autoFoldSec > 0.0f) {
        // The wait begins only when the opening has finished. It carries the same target, so a
        // Fold or Unfold in the meantime cancels it.
        opening.OnComplete([this] {
            engine()
                .tweens()
                .DelayedCall(autoFoldSec, [this] { Fold(); })
                .SetUpdate(true)
                .SetTarget(*this)
                .SetLink(gameObject());
        });
    }
    // Listeners hear of the new state as the motion begins, not when it ends.
    onChange_.Dispatch(true);
}

void PivotStackLayout::Fold(float duration) {
    if (isAnimationsDisabled()) return;
    unfold = false;
    // Attraction waits for the fold to finish, since it takes its base values from _currStart and
    // _currSpacing.
    Animate(duration, foldEase, foldStartPivot, foldSpacing).OnComplete([this] { TryAttraction(); });
    onChange_.Dispatch(false);
}

void PivotStackLayout::TryAttraction() {
    KillTweens();
    if (attractionWhenFolded && !unfold) PlayAttraction();
}

void PivotStackLayout::PlayAttraction() {
    if (isAnimationsDisabled()) return;
    const auto children = Children();
    const int count = static_cast<int>(children.size());
    const engine::Vector2 start = _currStart;
    const engine::Vector2 spacing = _currSpacing;
    KillTweens();
    if (pivots == Axis2D::None) return;
    engine::TweenManager& tweens = engine().tweens();
    engine::Sequence sequence = tweens.CreateSequence();
    sequence.SetTarget(*this).SetLink(gameObject()).SetLoops(-1);
    sequence.AppendInterval(attractionInterval);
    for (int i = 0; i < count; ++i) {
        engine::Handle<engine::RectTransform> child(children[static_cast<size_t>(i)]);
        // The target is the resting pivot shifted by attractionStep; the two yoyo loops below
        // carry the child out and back again.
        const engine::Vector2 to = PivotOf(*child, i, count, start + attractionStep, spacing);
        engine::Tween nudge;
        if (pivots == Axis2D::XY) {
            // The loop can outlive a child, so each access goes through a handle that is checked
            // first.
            nudge = tweens.To([child] { return child ? child->pivot() : engine::Vector2(); },
                              [child](engine::Vector2 p) {
                                  if (child) child->SetPivot(p);
                              },
                              to, attractionDuration);
        } else {
            const bool alongX = pivots == Axis2D::X;
            nudge = tweens.To(
                [child, alongX] { return child ? (alongX ? child->pivot().x : child->pivot().y) : 0.0f; },
                [child, alongX](float value) {
                    if (!child) return;
                    // The pivot is read afresh and one component replaced, which leaves the other
                    // axis alone.
                    engine::Vector2 p = child->pivot();
                    (alongX ? p.x : p.y) = value;
                    child->SetPivot(p);
                },
                alongX ? to.x : to.y, attractionDuration);
        }
        nudge.SetEase(attractionEase).SetLoops(2, engine::LoopType::Yoyo);
        // With the defaults, children start at 1.5, 1.65 and 1.8 seconds. Each takes 0.2 out and
        // 0.2 back, so neighbours overlap like a wave.
        sequence.Insert(attractionInterval + attractionDelayStep * static_cast<float>(i), nudge);
    }
}

}  // namespace OrvexCore::Game::Views::UI
