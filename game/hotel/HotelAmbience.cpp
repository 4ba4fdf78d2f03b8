/*
 * Turns the day cycle's data into components on one DayCycle object. The changer gets the phase
 * order and length, and beside it sit the reactions, each told which phases it acts in and which
 * scene object it drives. The sun, camera and volume are looked up in the scene, so they have to
 * be there before Build runs. The window lights are built here too and start hidden.
 */
#include "game/hotel/HotelAmbience.h"

#include <vector>

#include "engine/render/Camera.h"
#include "engine/render/Light.h"
#include "engine/render/Material.h"
#include "engine/render/MeshRenderer.h"
#include "engine/render/PostProcessVolume.h"
#include "engine/render/RenderSettings.h"
#include "engine/runtime/Engine.h"
#include "game/core/DayTimeChangerInstaller.h"
#include "game/hotel/AmbienceTunables.h"
#include "game/ui/DayPhaseCamera.h"
#include "game/ui/DayPhaseLight.h"
#include "game/ui/DayPhaseSkybox.h"
#include "game/ui/DayPhaseView.h"
#include "game/ui/DayPhaseVolume.h"
#include "game/ui/DayTimeChanger.h"
#include "game/ui/View.h"

namespace hotel {

namespace {

void AddPane(engine::Engine& engine, engine::Transform& parent, engine::Vector3 at, engine::Vector3 size,
             engine::Color color) {
    engine::GameObject* pane = engine.CreateGameObject("WindowLight", &parent);
    // Position is in world space, while the scale is local and equals the size in metres only
    // under an unscaled parent.
    pane->transform().SetPosition(at);
    pane->transform().SetLocalScale(size);
    engine::MeshRenderer::AddPrimitive(*pane, engine::PrimitiveType::Box, color)
        ->material()
        .SetShading(engine::ShadingModel::Unlit);
}

// Panes that glow over the building's own windows (each under its window, so it follows the storey's
// cut-away) and at the extra spots the data lists, all shown and hidden together.
std::vector<engine::GameObject*> BuildWindowLights(engine::Engine& engine, const AmbienceTunables& t) {
    std::vector<engine::GameObject*> groups;
    // This group is made even when the data lists no windows, so the result holds at least one
    // entry.
    engine::GameObject* extra = engine.CreateGameObject("WindowLights");
    for (const AmbienceTunables::Window& window : t.windows)
        AddPane(engine, extra->transform(), window.at, window.size, t.windowColor);
    groups.push_back(extra);
    // An empty name turns the search off, leaving just the listed panes.
    if (!t.litWindowName.empty()) {
        for (engine::MeshRenderer* renderer : engine.FindObjectsOfType<engine::MeshRenderer>(true)) {
            engine::GameObject& window = renderer->gameObject();
            if (window.name() != t.litWindowName) continue;
            engine::GameObject* glow = engine.CreateGameObject("Glow", &window.transform());
            // The scale is relative to the window, so at 1.05 the pane is 5% larger on each axis
            // and its faces lie just outside the window's own instead of coinciding with them.
            glow->transform().SetLocalScale({t.paneScale, t.paneScale, t.paneScale});
            engine::MeshRenderer::AddPrimitive(*glow, engine::PrimitiveType::Box, t.windowColor)
                ->material()
                .SetShading(engine::ShadingModel::Unlit);
            groups.push_back(glow);
        }
    }
    for (engine::GameObject* group : groups) group->SetActive(false);
    return groups;
}

}  // namespace

void HotelAmbience::Build(engine::Engine& engine, engine::GameObject& installers) {
    AmbienceTunables tunables;
    tunables.LoadFile(engine.AssetPath("Hotel/Ambience.json"));
    Build(engine, installers, tunables);
}

void HotelAmbience::Build(engine::Engine& engine, engine::GameObject& installers, const AmbienceTunables& t) {
    engine::GameObject* cycle = engine.CreateGameObject("DayCycle");
    auto* changer = cycle->AddComponent<DayTimeChanger>();
    changer->_dayPhasesOrder = t.order;
    changer->_phaseDuration = t.phaseDuration;
    installers.AddComponent<DayTimeChangerInstaller>(changer);

    auto* sun = engine.FindObjectOfType<engine::Light>();
    auto* camera = engine.FindObjectOfType<engine::Camera>();
    // One light, background and sky reaction is added per phase, nine components in all. They
    // share the same sun and camera, and each carries the look of its single phase.
    for (DayPhase phase : {DayPhase::Day, DayPhase::Evening, DayPhase::Night}) {
        const AmbienceTunables::Look& look = t.LookOf(phase);
        auto* light = cycle->AddComponent<DayPhaseLight>();
        light->_actionDayPhases = {phase};
        light->_light = sun;
        light->_destinationColor = look.lightColor;
        light->_intensity = look.lightIntensity;
        light->_duration = t.lightDuration;
        auto* background = cycle->AddComponent<DayPhaseCamera>();
        background->_actionDayPhases = {phase};
        background->_camera = camera;
        background->_destinationColor = look.background;
        background->_transitionDuration = t.backgroundDuration;
        auto* sky = cycle->AddComponent<DayPhaseSkybox>();
        sky->_actionDayPhases = {phase};
        // Each phase gets its own sky material, made once here and not at the phase change.
        sky->_skybox = engine::RenderSettings::MakeSkyMaterial(look.skyTop, look.skyHorizon);
        sky->_duration = t.skyDuration;
    }
    // A single component covers the night grade, since its phases come as a list from the data.
    auto* volume = cycle->AddComponent<DayPhaseVolume>();
    volume->_actionDayPhases = t.nightVolumePhases;
    volume->_volume = engine.FindObjectOfType<engine::PostProcessVolume>();
    volume->_duration = t.volumeDuration;

    // Each group needs its own View and DayPhaseView pair: the extra group plus four matching
    // windows makes five pairs. They sit on the cycle object because the groups themselves are
    // inactive.
    for (engine::GameObject* lights : BuildWindowLights(engine, t)) {
        auto* windowView = cycle->AddComponent<View>();
        windowView->Model = lights;
        auto* windows = cycle->AddComponent<DayPhaseView>();
        windows->_actionDayPhases = t.windowLightPhases;
        windows->_view = windowView;
    }
}

}  // namespace hotel
