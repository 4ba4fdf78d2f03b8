#pragma once

#include "framework/ui/CoreUIView.h"
#include "framework/ui/IUIWindow.h"

namespace engine {
class Sequence;
}

namespace OrvexCore::Game::Views::UI {

// Base of the windows: announces its life on its hub and starts visible or hidden as its template says.
class UIWindow : public CoreUIView, public IUIWindow {
public:
    bool _activeAtStart = false;

    void Construct() override;
    void ReadTemplate(const UITemplateParts& parts) override;

    WindowSignal& createdSignal() override { return *created_; }
    WindowSignal& showStartSignal() override { return *showStart_; }
    WindowSignal& showCompleteSignal() override { return *showComplete_; }
    WindowSignal& hideStartSignal() override { return *hideStart_; }
    WindowSignal& hideCompleteSignal() override { return *hideComplete_; }
    void Show() override { Show(0.0f); }
    void Hide() override { Hide(0.0f); }
    void Show(float delay) override = 0;
    void Hide(float delay) override = 0;

    bool shown() const { return shown_; }

protected:
    UIWindow() = default;
    virtual void Init() = 0;
    // A sequence of this window's tweens: found by the window, and dying with its object.
    engine::Sequence NewSequence(bool realTime);
    void KillTweens();

    bool shown_ = false;

private:
    WindowSignal* created_ = nullptr;
    WindowSignal* showStart_ = nullptr;
    WindowSignal* showComplete_ = nullptr;
    WindowSignal* hideStart_ = nullptr;
    WindowSignal* hideComplete_ = nullptr;
    std::unique_ptr<OrvexSignals::SignalHub> ownHub_;
};

}  // namespace OrvexCore::Game::Views::UI
