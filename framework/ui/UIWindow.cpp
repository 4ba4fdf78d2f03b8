/*
 * Ties a window to five signals of its hub and sets whether it starts active. Construct fetches
 * the signals first, because the accessors dereference them, then settles the visible state and
 * calls Init last. ReadTemplate has to come before Construct for its value to count.
 */
#include "framework/ui/UIWindow.h"

#include "engine/events/Log.h"
#include "engine/runtime/Engine.h"
#include "engine/tween/Sequence.h"
#include "engine/tween/TweenManager.h"
#include "framework/ui/UIWindowSignals.h"

namespace OrvexCore::Game::Views::UI {

using Signals = Misc::OCSgnl::IUIWindowSignals;

void UIWindow::Construct() {
    if (!hub) {
        // A window outside any context still works; nobody else hears it.
        engine::Log::Error("Window '" + gameObject().name() +
                           "' has no signal hub; its signals stay its own.");
        ownHub_ = std::make_unique<OrvexSignals::SignalHub>("Window");
        hub = ownHub_.get();
    }
    created_ = &hub->Get<Signals::Created>();
    showStart_ = &hub->Get<Signals::ShowStart>();
    showComplete_ = &hub->Get<Signals::ShowComplete>();
    hideStart_ = &hub->Get<Signals::HideStart>();
    hideComplete_ = &hub->Get<Signals::HideComplete>();
    shown_ = _activeAtStart;
    gameObject().SetActive(_activeAtStart);
    Init();
}

void UIWindow::ReadTemplate(const UITemplateParts& parts) {
    // A field that is absent or unreadable leaves the current value.
    _activeAtStart = parts.Field("_activeAtStart", _activeAtStart);
}

engine::Sequence UIWindow::NewSequence(bool realTime) {
    engine::Sequence sequence = engine().tweens().CreateSequence();
    // The target set here is what KillTweens looks for.
    sequence.SetTarget(*this).SetLink(gameObject()).SetUpdate(realTime);
    return sequence;
}

void UIWindow::KillTweens() {
    engine().tweens().KillTarget(*this);
}

}  // namespace OrvexCore::Game::Views::UI
