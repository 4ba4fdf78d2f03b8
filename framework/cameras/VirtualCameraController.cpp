/*
 * Keeps a map of virtual cameras by id and holds one of them as active, switching game objects on
 * and off to change the view. Construct fills the map from the injected ids, settles the first
 * active camera and starts listening to the camera brain. A timed switch goes through the plain
 * one and schedules a delayed call that switches back. The brain's activation event is turned into
 * a start signal and, once the blend is over, a complete signal.
 */
#include "framework/cameras/VirtualCameraController.h"

#include "engine/di/Container.h"
#include "engine/events/Log.h"
#include "engine/render/CameraBrain.h"
#include "engine/render/VirtualCamera.h"
#include "engine/runtime/Engine.h"
#include "engine/tween/TweenManager.h"
#include "framework/cameras/VirtualCameraId.h"
#include "framework/cameras/VirtualCameraSignals.h"

namespace OrvexCore::Game::Cameras {

namespace {

// 32-bit FNV-1a: each byte is xored in before the multiplication, which wraps in unsigned
// arithmetic. The mask clears the top bit, so the id is never negative as an int.
constexpr int HashOf(std::string_view text) {
    std::uint32_t hash = 2166136261u;
    for (char c : text) hash = (hash ^ static_cast<unsigned char>(c)) * 16777619u;
    return static_cast<int>(hash & 0x7fffffff);
}

}  // namespace

const int VirtualCameraController::BlendId = HashOf("VirtualCameraControllerBlendId");
const int VirtualCameraController::ActivateId = HashOf("VirtualCameraControllerActivateId");

VirtualCameraController::~VirtualCameraController() {
    Dispose();
}

void VirtualCameraController::Inject(engine::Injector& injector) {
    InSceneController::Inject(injector);
    injector.TryGet(cameraBrain);
    injector.GetAll(cameraIds);
}

void VirtualCameraController::Construct() {
    for (VirtualCameraId* cameraId : cameraIds)
        if (cameraId) Add(cameraId->id(), cameraId->virtualCamera());
    // A camera made active before this point is kept; otherwise the view starts on the main one,
    // if it is registered.
    if (!_activeVCam) _activeVCam = main();
    // One camera is live at a time: the others wait with their objects switched off.
    for (auto& [id, camera] : _virtualCameras)
        if (camera && camera != _activeVCam) camera->gameObject().SetActive(false);
    if (_activeVCam) _activeVCam->gameObject().SetActive(true);
    if (cameraBrain) {
        _brainToken = cameraBrain->cameraActivated.Add(
            [this](engine::VirtualCamera* incoming, engine::VirtualCamera* outgoing) {
                OnCameraActivated(incoming, outgoing);
            });
        _subscribed = true;
    }
}

void VirtualCameraController::Dispose() {
    // The handler captures this, so it must leave the brain's event before the controller goes.
    // Clearing the flag makes a second Dispose, such as the destructor's, do nothing.
    if (_subscribed && cameraBrain) cameraBrain->cameraActivated.Remove(_brainToken);
    _subscribed = false;
}

engine::VirtualCamera* VirtualCameraController::main() const {
    // The lookup is repeated for as long as the handle is empty, so a main camera added later is
    // still found.
    if (!_main) {
        auto it = _virtualCameras.find(kMainId);
        if (it != _virtualCameras.end()) _main = it->second;
    }
    return _main.get();
}

engine::VirtualCamera* VirtualCameraController::Get(const std::string& id) const {
    auto it = _virtualCameras.find(id);
    if (it == _virtualCameras.end() || !it->second) {
        engine::Log::Error("Does not contain virtual camera with id " + id);
        return nullptr;
    }
    return it->second.get();
}

void VirtualCameraController::Add(const std::string& id, engine::VirtualCamera* camera) {
    // The first camera under an id wins; a duplicate is logged and dropped.
    if (_virtualCameras.count(id)) {
        engine::Log::Error("Already have virtual camera with such id: " + id);
        return;
    }
    if (!camera) {
        engine::Log::Error("Virtual camera id " + id + " is on an object without a virtual camera");
        return;
    }
    _virtualCameras.emplace(id, camera);
}

void VirtualCameraController::Remove(const std::string& id) {
    if (Get(id)) _virtualCameras.erase(id);
}

void VirtualCameraController::SetFollow(engine::Transform* target, const std::vector<std::string>& ids) {
    for (const std::string& id : ids)
        if (engine::VirtualCamera* camera = Get(id)) camera->SetFollow(target);
}

void VirtualCameraController::SetActive(const std::string& id) {
    if (engine::VirtualCamera* camera = Get(id)) SetActive(camera);
}

void VirtualCameraController::SetActive(engine::VirtualCamera* camera) {
    if (!camera || camera == _activeVCam.get()) return;
    // Cancels the pending return of an earlier timed switch, which would otherwise pull the view
    // back from this camera later.
    camera->engine().tweens().Kill(ActivateId);
    engine::VirtualCamera* previous = _activeVCam.get();
    if (previous) previous->gameObject().SetActive(false);
    // Set before the new object is switched on and the signals go out, so listeners that ask for
    // the active camera get the new one.
    _activeVCam = camera;
    camera->gameObject().SetActive(true);
    if (camera == main()) onMainCameraActive.Dispatch();
    if (hub) hub->Get<Misc::OCSgnl::VirtualCameraSignals::Switch>().Dispatch(previous, camera);
}

void VirtualCameraController::SetActive(engine::VirtualCamera* camera, float duration, float delay) {
    if (!camera) return;
    // Taken before the switch, which overwrites the active camera.
    engine::Handle<engine::VirtualCamera> back = _activeVCam;
    SetActive(camera);
    engine::TweenManager& tweens = camera->engine().tweens();
    // The plain switch returns early when the camera is already active, before its own Kill, so an
    // older return is cancelled here as well.
    tweens.Kill(ActivateId);
    engine::GameObject* life = LifeObject();
    // With delay 0.5 and duration 2 the return comes after 2.5 seconds. The handle is tested then
    // because the earlier camera may be gone.
    auto call = tweens.DelayedCall(delay + duration, [this, back] {
        if (back) SetActive(back.get());
    });
    call.SetUpdate(true).SetId(ActivateId);
    if (life) call.SetLink(*life);
}

void VirtualCameraController::SetActiveMain() {
    if (engine::VirtualCamera* camera = main()) SetActive(camera);
}

engine::GameObject* VirtualCameraController::LifeObject() const {
    engine::VirtualCamera* camera = main();
    return camera ? &camera->gameObject() : nullptr;
}

void VirtualCameraController::OnCameraActivated(engine::VirtualCamera*, engine::VirtualCamera*) {
    onCameraSwitchStart.Dispatch();
    const float blend = cameraBrain && cameraBrain->isBlending() ? cameraBrain->activeBlendDuration() : 0.0f;
    // Without a blend, start and complete are sent within the same call.
    if (blend <= 0.0f) {
        onCameraSwitchComplete.Dispatch();
        return;
    }
    engine::TweenManager& tweens = cameraBrain->engine().tweens();
    // A blend that interrupts another replaces its pending completion: two starts are then
    // followed by one complete.
    tweens.Kill(BlendId);
    auto call = tweens.DelayedCall(blend, [this] { onCameraSwitchComplete.Dispatch(); });
    call.SetUpdate(true).SetId(BlendId);
    if (engine::GameObject* life = LifeObject()) call.SetLink(*life);
}

}  // namespace OrvexCore::Game::Cameras
