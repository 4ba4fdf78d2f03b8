/*
 * Builds a sequence that scales the items up in turn. Do does not reset the scales, so StartValues
 * has to run first for the items to grow from zero; EndValues sets the finished state without a
 * tween.
 */
#include "framework/ui/ConsistentScaleAppearanceAnimation.h"

#include "engine/runtime/Engine.h"
#include "engine/tween/TweenManager.h"
#include "framework/ui/ConsistentScaleAppearanceAnimationItem.h"

namespace OrvexCore::Game::Views::UI {

void ConsistentScaleAppearanceAnimation::StartValues() {
    for (auto& item : items)
        if (item) item->SetLocalScale(engine::Vector3::zero());
}

void ConsistentScaleAppearanceAnimation::EndValues() {
    for (auto& item : items)
        if (item) item->SetLocalScale(engine::Vector3::one());
}

void ConsistentScaleAppearanceAnimation::Do(engine::Sequence& sequence, bool reverse) {
    // Nothing is appended in reverse, so the overload below then returns a sequence without steps.
    if (reverse) return;
    for (auto& item : items) {
        if (!item) continue;
        const auto* settings = item->gameObject().GetComponent<ConsistentScaleAppearanceAnimationItem>();
        // Asked while the sequence is being built, not when the item's turn comes. A skipped item
        // adds neither delay nor tween and keeps its current scale.
        if (settings && settings->doNotAppearIf && settings->doNotAppearIf()) continue;
        // The delay pushes back this item and those after it: with duration 0.15 and a delay of
        // 0.2 on the second item, that item starts at 0.35 and ends at 0.5.
        if (settings && settings->delayBeforeAppear > 0.0f)
            sequence.AppendInterval(settings->delayBeforeAppear);
        sequence.Append(engine().tweens().Scale(*item, 1.0f, duration).SetEase(ease));
    }
}

engine::Sequence ConsistentScaleAppearanceAnimation::Do(bool reverse) {
    engine::Sequence sequence = engine().tweens().CreateSequence();
    sequence.SetLink(gameObject());
    Do(sequence, reverse);
    return sequence;
}

}  // namespace OrvexCore::Game::Views::UI
