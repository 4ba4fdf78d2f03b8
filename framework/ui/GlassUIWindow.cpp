/*
 * Builds the show and hide sequences for a panel and leaves room in them for derived windows.
 * Showing runs in a fixed order: delay, activation, fade, sound, content animation, then the steps
 * a derived class adds in ShowContent. Hiding only fades the group, then reports and destroys the
 * window. shown_ guards both, so a second call in the same direction does nothing.
 */
#include "framework/ui/GlassUIWindow.h"

#include "engine/runtime/Engine.h"
#include "engine/tween/TweenManager.h"

namespace OrvexCore::Game::Views::UI {

void GlassUIWindow::ReadTemplate(const UITemplateParts& parts) {
    UIWindow::ReadTemplate(parts);
    // The member's current value is the fallback, so a template without this field keeps the
    // default.
    _doReverseAtHide = parts.Field("_doReverseAtHide", _doReverseAtHide);
    _group = parts.root().GetComponent<engine::CanvasGroup>();
    if (engine::GameObject* content = parts.Find("Content")) {
        auto* animation = content->GetComponent<ConsistentScaleAppearanceAnimation>();
        // A template may set up its own animation on the content; otherwise one is added here with
        // the direct children as items, in child order. Deeper descendants are not items of their
        // own and move with their parent.
        if (!animation) {
            animation = content->AddComponent<ConsistentScaleAppearanceAnimation>();
            for (int i = 0; i < content->transform().childCount(); ++i)
                animation->items.emplace_back(content->transform().GetChild(i));
        }
        _consistentScaleAppearanceAnimation = animation;
    }
}

void GlassUIWindow::Init() {
    if (_group) _group->SetAlpha(0.0f);
    // Puts the items in their starting state before the window is first shown.
    if (_consistentScaleAppearanceAnimation) _consistentScaleAppearanceAnimation->StartValues();
}

void GlassUIWindow::Show(float delay) {
    if (shown_) return;
    shown_ = true;
    showStartSignal().Dispatch(this);
    engine::Sequence sequence = NewSequence(false);
    sequence.AppendInterval(delay);
    sequence.AppendCallback([this] { gameObject().SetActive(true); });
    if (_group) sequence.Append(engine().tweens().Fade(*_group, 1.0f, 0.5f));
    // Comes after the fade, not with it: with a delay of 0.2 s and a canvas group, the sound plays
    // at 0.7 s.
    sequence.AppendCallback([this] { PlayShowSFX(); });
    if (_consistentScaleAppearanceAnimation) _consistentScaleAppearanceAnimation->Do(sequence, false);
    // Called while the sequence is being built, so derived classes should append their steps here
    // and not act at once. The show-complete signal waits for whatever they append.
    ShowContent(sequence);
    sequence.OnComplete([this] { showCompleteSignal().Dispatch(this); });
}

void GlassUIWindow::Hide(float delay) {
    if (!shown_) return;
    shown_ = false;
    hideStartSignal().Dispatch(this);
    engine::Sequence sequence = NewSequence(false);
    sequence.AppendInterval(delay);
    sequence.AppendCallback([this] { gameObject().SetActive(true); });
    if (_group) sequence.Append(engine().tweens().Fade(*_group, 0.0f, 0.5f));
    sequence.OnComplete([this] {
        // Listeners are told first, while the window still exists; destruction is requested
        // afterwards.
        hideCompleteSignal().Dispatch(this);
        Destroy(0.0f);
    });
}

}  // namespace OrvexCore::Game::Views::UI
