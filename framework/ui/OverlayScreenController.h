/*
 * Guards the gap between asking for an overlay screen and its showing. Request passes through
 * Admit, has the factory build the screen and remembers it in _currScreen.
 */
#pragma once

#include "engine/scene/Handle.h"
#include "engine/scene/Template.h"
#include "framework/controllers/InSceneController.h"
#include "framework/ui/OverlayScreen.h"

namespace OrvexCore::Game::Views::UI {

class UIWindowFactory;

// Hands out one overlay screen at a time: a second request before the first screen starts showing is
// refused.
class OverlayScreenController : public Controllers::InSceneController {
public:
    void Inject(engine::Injector& injector) override;
    void Construct() override;

    template <class T>
    T* Request(const engine::Template& prefab) {
        // Null comes back both for a refusal and for a missing factory; the latter leaves the slot
        // free.
        if (!Admit()) return nullptr;
        T* screen = CreateScreen<T>(prefab);
        _currScreen = screen;
        return screen;
    }
    bool busy() const { return static_cast<bool>(_currScreen); }

    UIWindowFactory* windowFactory = nullptr;

private:
    bool Admit() const;
    template <class T>
    T* CreateScreen(const engine::Template& prefab);

    engine::Handle<OverlayScreen> _currScreen;
};

}  // namespace OrvexCore::Game::Views::UI

#include "framework/ui/UIWindowFactory.h"

namespace OrvexCore::Game::Views::UI {

// Defined after the factory's header, because the body calls into UIWindowFactory, which is only
// forward declared above.
template <class T>
T* OverlayScreenController::CreateScreen(const engine::Template& prefab) {
    return windowFactory ? windowFactory->Create<T>(prefab) : nullptr;
}

}  // namespace OrvexCore::Game::Views::UI
