/*
 * Gives input tests a headless engine whose touches come from a script. The constructor builds the
 * canvas and the catcher and runs one frame; a test then calls Start with its bindings, queues
 * touches through script() and steps the driver to play them. Until Start has been called, the
 * scene pointer is null.
 */
#pragma once

#include <functional>

#include "engine/di/Container.h"
#include "engine/di/ProjectContext.h"
#include "engine/input/ScriptedInput.h"
#include "engine/runtime/Engine.h"
#include "engine/runtime/HeadlessDriver.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/CanvasScaler.h"
#include "engine/ui/RectTransform.h"
#include "framework/input/EventCatcher.h"
#include "framework/signals/SignalHub.h"

// A 1080 x 1920 screen with an overlay canvas (scale factor `scale`) holding the event catcher, and a
// scene context, ticked every frame, filled by the test's bindings.
class InputScene {
public:
    explicit InputScene(float scale = 1.0f) : driver(engine) {
        driver.script().SetScreenSize({1080, 1920});
        auto* rect = engine::RectTransform::Create(engine, "Canvas");
        canvas = rect->gameObject().AddComponent<engine::Canvas>();
        auto* scaler = rect->gameObject().AddComponent<engine::CanvasScaler>();
        // A scale of 2 gives a reference of 540 x 960, half the screen, hence a factor of 2.
        scaler->SetReferenceResolution({1080 / scale, 1920 / scale});
        catcher = OrvexCore::Game::Controls::EventCatcher::Create(*canvas);
        driver.Step();
    }

    // The hub and the catcher are bound before install runs. Install has to use the container it
    // is given, as the scene member is set only after it returns.
    engine::Container& Start(const std::function<void(engine::Container&)>& install) {
        scene = &project.container().CreateSubContainer("Scene", nullptr, [&](engine::Container& c) {
            c.BindInstance(hub);
            c.BindInstance(*catcher);
            install(c);
        });
        return *scene;
    }

    engine::ScriptedInput& script() { return driver.script(); }

    // Members are built in declaration order, and driver and project both take the engine, so it
    // stays first.
    engine::Engine engine;
    engine::HeadlessDriver driver;
    engine::ProjectContext project{engine};
    OrvexSignals::SignalHub hub{"Scene"};
    engine::Canvas* canvas = nullptr;
    OrvexCore::Game::Controls::EventCatcher* catcher = nullptr;
    engine::Container* scene = nullptr;
};
