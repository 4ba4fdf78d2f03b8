#pragma once

#include <vector>

#include "engine/math/Vector2.h"
#include "engine/tween/Ease.h"
#include "engine/tween/Tween.h"
#include "engine/ui/LayoutGroup.h"
#include "framework/signals/TheSignal.h"
#include "framework/tools/Axis2D.h"

namespace OrvexCore::Game::Views::UI {

// A pile of controls that unfolds into a row or column and folds back by itself, by moving only its
// children's pivots. While folded, the children take turns to nudge outwards. A layout pass (a change in
// the children taking part) snaps the stack to its current mode.
class PivotStackLayout : public engine::LayoutGroup {
public:
    bool unfold = false;
    Tools::Axis2D pivots = Tools::Axis2D::None;
    int disableAnimationForAmount = 1;
    engine::Vector2 unfoldStartPivot;
    engine::Vector2 unfoldSpacing;
    float unfoldDuration = 0.5f;
    engine::Ease unfoldEase = engine::Ease::OutBack;
    engine::Vector2 foldStartPivot;
    engine::Vector2 foldSpacing;
    float foldDuration = 0.35f;
    engine::Ease foldEase = engine::Ease::OutQuad;
    float autoFoldSec = 3.0f;
    bool attractionWhenFolded = true;
    engine::Vector2 attractionStep{0.1f, 0.0f};
    float attractionDuration = 0.2f;
    engine::Ease attractionEase = engine::Ease::Linear;
    float attractionInterval = 1.5f;
    float attractionDelayStep = 0.15f;

    OrvexSignals::TheSignalBool& onChange() { return onChange_; }
    bool isAnimationsDisabled() const;

    void Unfold() { Unfold(unfoldDuration); }
    void Unfold(float duration);
    void Fold() { Fold(foldDuration); }
    void Fold(float duration);

    engine::LayoutSizes CalculateSizes(int axis) const override;
    void SetLayout() override;
    // Snaps to the current mode now, as a layout pass does.
    void ValidateLayout();

protected:
    void Awake() override;
    void Start() override;

private:
    std::vector<engine::RectTransform*> Children() const;
    void SetAllPivots(engine::Vector2 start, engine::Vector2 spacing);
    engine::Vector2 PivotOf(engine::RectTransform& child, int index, int count, engine::Vector2 start,
                            engine::Vector2 spacing) const;
    engine::Tween Animate(float duration, engine::Ease ease, engine::Vector2 start, engine::Vector2 spacing);
    void TryAttraction();
    void PlayAttraction();
    void KillTweens();

    engine::Vector2 _currStart;
    engine::Vector2 _currSpacing;
    OrvexSignals::TheSignalBool onChange_;
    std::vector<const engine::RectTransform*> laidOut_;
};

}  // namespace OrvexCore::Game::Views::UI
