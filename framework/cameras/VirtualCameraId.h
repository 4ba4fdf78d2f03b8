#pragma once

#include <string>

#include "engine/render/VirtualCamera.h"
#include "engine/scene/Component.h"
#include "engine/scene/Handle.h"

namespace OrvexCore::Game::Cameras {

// Names the virtual camera on its object, so that the camera controller can switch to it by id.
class VirtualCameraId : public engine::Component {
public:
    std::string _id;

    const std::string& id() const { return _id; }
    engine::VirtualCamera* virtualCamera() const {
        if (!virtualCamera_) virtualCamera_ = GetComponent<engine::VirtualCamera>();
        return virtualCamera_.get();
    }

private:
    mutable engine::Handle<engine::VirtualCamera> virtualCamera_;
};

}  // namespace OrvexCore::Game::Cameras
