/*
 * Builds the pop-up's animations, either on a sequence of its own or on the end of one passed in.
 * Each first kills the tweens that target this pop-up. Both fly-ups fade in while rising, fade out
 * and finish with Despawn; appearing and disappearing only change the scale.
 */
#include "framework/ui/PopUpView.h"

#include <algorithm>

#include "engine/runtime/Engine.h"
#include "engine/tween/TweenManager.h"
#include "framework/ui/WorldSpaceToCanvasSpace.h"

namespace OrvexCore::Game::Views::UI {

void PopUpView::ReadTemplate(const UITemplateParts& parts) {
    _enableId = parts.Field("_enableId", _enableId);
    _id = parts.Field<std::string>("_id", _id);
}

WorldSpaceToCanvasSpace* PopUpView::worldSpace() {
    if (!worldSpace_) {
        worldSpace_ = GetComponent<WorldSpaceToCanvasSpace>();
        if (!worldSpace_) worldSpace_ = gameObject().AddComponent<WorldSpaceToCanvasSpace>();
    }
    return worldSpace_.get();
}

engine::CanvasGroup* PopUpView::group() {
    if (!group_) {
        group_ = GetComponent<engine::CanvasGroup>();
        if (!group_) group_ = gameObject().AddComponent<engine::CanvasGroup>();
    }
    return group_.get();
}

bool PopUpView::HasLink(const void* owner) const {
    return std::find(_links.begin(), _links.end(), owner) != _links.end();
}

void PopUpView::KillTweens() {
    engine().tweens().KillTarget(*this);
}

engine::Sequence PopUpView::Use(engine::Sequence* sequence) {
    engine::Sequence used = sequence ? *sequence : engine().tweens().CreateSequence();
    // Only a sequence made here is targeted at and linked to this pop-up; one passed in keeps the
    // target and link its owner gave it.
    if (!sequence) used.SetTarget(*this).SetLink(gameObject());
    return used;
}

engine::Sequence PopUpView::FlyUpAnimation(float endValueRelative, engine::Sequence* sequence) {
    KillTweens();
    engine::TweenManager& tweens = engine().tweens();
    engine::Sequence used = Use(sequence);
    engine::RectTransform* rect = rectTransform();
    used.Append(tweens.Fade(*group(), 1.0f, 0.15f));
    if (rect) {
        engine::Handle<engine::RectTransform> moved(rect);
        used.Join(tweens
                      .To([moved] { return moved ? moved->anchoredPosition().y : 0.0f; },
                          [moved](float y) {
                              // The end value is relative: from a y of 40, a rise of 100 ends at
                              // 140. The x is read again at each step, so a sideways move made
                              // elsewhere is kept.
                              if (moved) moved->SetAnchoredPosition({moved->anchoredPosition().x, y});
                          },
                          endValueRelative, 0.75f)
                      .SetRelative());
    }
    // The rise outlasts the fade-in it was joined to, so on a new sequence this begins at 0.75
    // seconds and ends at 1.05.
    used.Append(tweens.Fade(*group(), 0.0f, 0.3f));
    used.AppendCallback([this] { Despawn(); });
    return used;
}

engine::Sequence PopUpView::FlyUpAnimation(float endValueRelative, engine::Vector3 worldPosition,
                                           engine::Vector3 worldOffset, engine::Sequence* sequence) {
    KillTweens();
    WorldSpaceToCanvasSpace* follower = worldSpace();
    follower->worldPosition = worldPosition;
    follower->offsetWorld = worldOffset;
    follower->updateMethod = Behaviours::UpdateMethod::EveryFrame;
    // A reused pop-up's follower still holds the height of its last rise, so y goes back to zero
    // before the new position is worked out.
    follower->offset = {follower->offset.x, 0.0f};
    follower->Validate(-1.0f);
    engine::TweenManager& tweens = engine().tweens();
    engine::Sequence used = Use(sequence);
    engine::Handle<WorldSpaceToCanvasSpace> handle(follower);
    used.Append(tweens.Fade(*group(), 1.0f, 0.15f));
    used.Join(tweens.Value(0.0f, endValueRelative, 0.75f, [handle](float y) {
        // The rise goes into the follower's offset instead of the anchored position, so it adds to
        // the world tracking and does not compete with it.
        if (handle) handle->offset = {handle->offset.x, y};
    }));
    used.Append(tweens.Fade(*group(), 0.0f, 0.3f));
    used.AppendCallback([this] { Despawn(); });
    return used;
}

engine::Sequence PopUpView::AppearAnimation(float duration, engine::Ease ease, engine::Sequence* sequence) {
    KillTweens();
    gameObject().SetActive(true);
    engine::Sequence used = Use(sequence);
    // Growth starts from the present scale; to grow from nothing, the pop-up must already be at
    // zero.
    used.Append(engine().tweens().Scale(transform(), 1.0f, duration).SetEase(ease));
    return used;
}

engine::Sequence PopUpView::DisappearAnimation(float duration, engine::Ease ease,
                                               engine::Sequence* sequence) {
    // Killing the pop-up's tweens after making the sequence would end the new sequence too.
    KillTweens();
    engine::Sequence used = Use(sequence);
    // The object stays active at zero scale and onComplete is not dispatched, so a caller that
    // wants it pooled has to despawn it.
    used.Append(engine().tweens().Scale(transform(), 0.0f, duration).SetEase(ease));
    return used;
}

}  // namespace OrvexCore::Game::Views::UI
