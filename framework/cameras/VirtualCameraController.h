#pragma once

#include <cstdint>
#include <map>
#include <string>
#include <string_view>
#include <vector>

#include "engine/di/Roles.h"
#include "engine/events/Event.h"
#include "engine/scene/Handle.h"
#include "framework/controllers/InSceneController.h"
#include "framework/signals/TheSignal.h"

namespace engine {
class CameraBrain;
class GameObject;
class Transform;
class VirtualCamera;
}  // namespace engine

namespace OrvexCore::Game::Cameras {

class VirtualCameraId;

// The scene's virtual cameras by id, and which of them the real camera shows: switching activates the
// new camera's object and deactivates the old one's, so that the camera brain blends to it; a switch
// may last a limited time and then return to the camera before. Announces each blend's start and end.
class VirtualCameraController : public Controllers::InSceneController, public engine::IDisposable {
public:
    static constexpr const char* kMainId = "Main";
    static const int BlendId;
    static const int ActivateId;

    ~VirtualCameraController() override;

    void Inject(engine::Injector& injector) override;
    void Construct() override;
    void Dispose() override;

    engine::VirtualCamera* Get(const std::string& id) const;
    void Add(const std::string& id, engine::VirtualCamera* camera);
    void Remove(const std::string& id);
    void SetFollow(engine::Transform* target, const std::vector<std::string>& ids);
    void SetActive(const std::string& id);
    void SetActive(engine::VirtualCamera* camera);
    // Switches for `delay` + `duration` seconds of real time, then back to the camera active now.
    void SetActive(engine::VirtualCamera* camera, float duration, float delay);
    void SetActiveMain();

    engine::VirtualCamera* main() const;
    engine::VirtualCamera* active() const { return _activeVCam.get(); }
    bool isMainActive() const { return _activeVCam && _activeVCam.get() == main(); }

    // Injected.
    engine::Handle<engine::CameraBrain> cameraBrain;
    std::vector<VirtualCameraId*> cameraIds;

    OrvexSignals::TheSignal<> onCameraSwitchStart;
    OrvexSignals::TheSignal<> onCameraSwitchComplete;
    OrvexSignals::TheSignal<> onMainCameraActive;

private:
    void OnCameraActivated(engine::VirtualCamera* incoming, engine::VirtualCamera* outgoing);
    engine::GameObject* LifeObject() const;

    mutable engine::Handle<engine::VirtualCamera> _main;
    engine::Handle<engine::VirtualCamera> _activeVCam;
    std::map<std::string, engine::Handle<engine::VirtualCamera>, std::less<>> _virtualCameras;
    engine::EventToken _brainToken{};
    bool _subscribed = false;
};

}  // namespace OrvexCore::Game::Cameras
