/*
 * Moves a bunch in two stages: a short burst away from the start, then a staggered flight to the
 * end point. Animate starts the bursts, and the burst of the last list entry starts the flight
 * when it completes. The callbacks share the model by shared pointer, which keeps it alive while
 * they are pending.
 */
#include "framework/ui/FlyingBunchIconsAnimationController.h"

#include <cmath>

#include "engine/di/Container.h"
#include "engine/math/Mathf.h"
#include "engine/runtime/Engine.h"
#include "engine/tween/TweenManager.h"
#include "framework/ui/FlyingBunchIconsAnimationArea.h"
#include "framework/ui/FlyingBunchIconsAnimationModel.h"

namespace OrvexCore::Game::Views::UI {

void FlyingBunchIconsAnimationController::Inject(engine::Injector& injector) {
    engine_ = injector.container().engine();
}

void FlyingBunchIconsAnimationController::Animate(
    const std::shared_ptr<FlyingBunchIconsAnimationModel>& model) {
    // A bunch without icons starts no tween and so dispatches neither ItemComplete nor Complete.
    if (!engine_ || !model->area || model->items.empty()) return;
    engine::TweenManager& tweens = engine_->tweens();
    engine::Random& random = engine_->random();
    const engine::Vector2 radius = model->area->radiusMinMax();
    const engine::Vector2 duration = model->area->durationMinMax();
    const size_t count = model->items.size();
    // Captures by value, since it runs after Animate has returned and its locals are gone.
    auto fly = [model, duration, engine = engine_, count] {
        engine::TweenManager& tweens = engine->tweens();
        engine::Random& random = engine->random();
        for (size_t i = 0; i < count; ++i) {
            engine::Handle<engine::GameObject> icon = model->items[i];
            if (!icon) continue;
            const float seconds = random.Range(duration.x, duration.y);
            // Last in the list need not be last to land: with index 8 taking 0.8 s it lands at
            // 0.88 s, while index 9 taking 0.5 s lands at 0.59 s.
            const bool last = i + 1 == count;
            tweens.Move(icon->transform(), model->end, seconds)
                .SetDelay(0.01f * static_cast<float>(i))
                .OnComplete([model, icon, last] {
                    model->DispatchItemComplete();
                    if (icon) icon->engine().Destroy(icon.get());
                    if (last) model->DispatchComplete();
                });
        }
    };
    for (size_t i = 0; i < count; ++i) {
        engine::Handle<engine::GameObject> icon = model->items[i];
        if (!icon) continue;
        const float r = random.Range(radius.x, radius.y);
        // Radius and angle make a polar offset: r = 100 at a quarter turn moves the icon by about
        // (0, 100, 0) from where it stands, as the tween is relative.
        const float angle = random.Range(0.0f, 2.0f * engine::Mathf::PI);
        engine::Tween burst =
            tweens.Move(icon->transform(), {r * std::cos(angle), r * std::sin(angle), 0.0f}, 0.1f)
                .SetRelative();
        if (i + 1 == count) burst.OnComplete(fly);
    }
}

}  // namespace OrvexCore::Game::Views::UI
