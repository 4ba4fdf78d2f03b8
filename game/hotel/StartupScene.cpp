/*
 * Assembles the loading scene from two parts: a "Loading" object with the operations and the
 * screen logic, and a canvas with background, title and bar. LoadingScreen joins them through its
 * pointers to the Loading component and the slider.
 */
#include "game/hotel/StartupScene.h"

#include "engine/runtime/Engine.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/RectTransform.h"
#include "game/core/Loading.h"
#include "game/core/LoadingScreen.h"
#include "game/core/TutorialLoading.h"
#include "game/hotel/HotelGame.h"
#include "game/hotel/UiBuilder.h"

namespace hotel {

void StartupScene::Build(HotelGame& game) {
    engine::Engine& engine = game.engine();
    const HotelTunables::Loading& look = game.tunables().loading;
    engine::GameObject* root = engine.CreateGameObject("Loading");
    auto* loading = root->AddComponent<Loading>();
    // The tutorial operation sits on the same object as Loading and must be in this list for
    // Loading to know of it.
    loading->_loadingOperations.push_back(root->AddComponent<TutorialLoading>());

    UiBuilder ui(engine);
    engine::Canvas* canvas = ui.ScreenCanvas("LoadingCanvas", 100);
    ui.Image(ui.Fill("Background", &canvas->transform()), look.background);
    ui.Label(ui.Rect("Title", &canvas->transform(), {0.5f, 0.6f}, {0, 0}, {900, 200}), "Hotel", 120,
             engine::Color::white());
    auto* screen = root->AddComponent<LoadingScreen>();
    screen->_loading = loading;
    // At the 1080-wide reference, the centred 760-wide bar leaves 160 on either side.
    screen->_slider = ui.Bar("LoadingBar", &canvas->transform(), {0.5f, 0.3f}, {0, 0}, {760, 48},
                             look.barBack, look.barFill);
    screen->_minDelay = look.minDelay;
    screen->_minValueDelta = look.minValueDelta;
    screen->_maxValueDelta = look.maxValueDelta;
    screen->_progressToChangeScreen = look.progressToChangeScreen;
}

}  // namespace hotel
