/*
 * Turns button clicks into Fold or Unfold, chosen by the stack's unfold flag at that moment. The
 * stack answers through onChange, and that answer, not the click, switches the children's
 * raycasts.
 */
#include "framework/ui/PivotStackLayoutControl.h"

#include "engine/scene/GameObject.h"
#include "engine/ui/CanvasGroup.h"

namespace OrvexCore::Game::Views::UI {

engine::Button* PivotStackLayoutControl::button() {
    if (!_btnCached) _btnCached = GetComponent<engine::Button>();
    return _btnCached.get();
}

PivotStackLayout* PivotStackLayoutControl::layout() {
    if (!_layoutCached) _layoutCached = GetComponent<PivotStackLayout>();
    return _layoutCached.get();
}

void PivotStackLayoutControl::Start() {
    PivotStackLayout* stack = layout();
    if (!stack) return;
    // The signal reports later changes only, so the present state is applied by hand.
    ApplyClickability(stack->unfold || stack->isAnimationsDisabled());
    changed_ = stack->onChange().On([this](bool clickable) { ApplyClickability(clickable); });
    if (engine::Button* toggle = button()) {
        toggle->onClick.Add([this] {
            PivotStackLayout* s = layout();
            if (!s) return;
            if (s->unfold)
                s->Fold(s->foldDuration);
            else
                s->Unfold(s->unfoldDuration);
        });
    }
}

void PivotStackLayoutControl::OnDestroy() {
    // The callback captures this component, so it must leave the signal before the component goes.
    if (changed_ && changed_->IsAddedToSignal()) changed_->Off();
}

void PivotStackLayoutControl::ApplyClickability(bool clickable) {
    engine::Transform& own = transform();
    // Only direct children that have a canvas group are switched.
    for (int i = 0; i < own.childCount(); ++i)
        if (auto* group = own.GetChild(i)->gameObject().GetComponent<engine::CanvasGroup>())
            group->SetBlocksRaycasts(clickable);
}

}  // namespace OrvexCore::Game::Views::UI
