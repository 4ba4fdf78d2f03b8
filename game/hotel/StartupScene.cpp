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
    const HotelTunables& tunables = game.tunables();
    engine::GameObject* root = engine.CreateGameObject("Loading");
    auto* loading = root->AddComponent<Loading>();
    loading->_loadingOperations.push_back(root->AddComponent<TutorialLoading>());

    UiBuilder ui(engine);
    engine::Canvas* canvas = ui.ScreenCanvas("LoadingCanvas", 100);
    ui.Image(ui.Fill("Background", &canvas->transform()), engine::Color::FromHex(0x2E86AB));
    ui.Label(ui.Rect("Title", &canvas->transform(), {0.5f, 0.6f}, {0, 0}, {900, 200}), "Hotel", 120,
             engine::Color::white());
    auto* screen = root->AddComponent<LoadingScreen>();
    screen->_loading = loading;
    screen->_slider = ui.Bar("LoadingBar", &canvas->transform(), {0.5f, 0.3f}, {0, 0}, {760, 48},
                             engine::Color::FromHex(0x1B4965), engine::Color::FromHex(0xFFD166));
    screen->_minDelay = tunables.Number("loading", "minDelay", 0.12f);
    screen->_minValueDelta = tunables.Number("loading", "minValueDelta", 0.02f);
    screen->_maxValueDelta = tunables.Number("loading", "maxValueDelta", 0.25f);
    screen->_progressToChangeScreen = tunables.Number("loading", "progressToChangeScreen", 0.8f);
}

}  // namespace hotel
