#pragma once

#include "engine/events/Event.h"
#include "engine/math/Gradient.h"
#include "engine/scene/Behaviour.h"
#include "engine/scene/Handle.h"

namespace engine {
class Image;
}

namespace hotel {

class IProgressible;

// A radial ring showing a progress, either from a progressible object or pushed through SetProgress.
class CircleLoader : public engine::Behaviour {
public:
    // Set in the scene.
    bool _valueOutside = false;
    engine::GameObject* _progressibleObject = nullptr;
    engine::Image* _image = nullptr;
    bool _hideOnInactive = false;
    engine::GameObject* _model = nullptr;
    bool _multipleColor = false;
    engine::Gradient _gradient;

    void SetProgress(float progress);

protected:
    void OnEnable() override;
    void OnDisable() override;
    void Start() override;

private:
    void ShowProgress(float progress);
    IProgressible* progressible() const;

    engine::Handle<engine::Component> _progressibleComponent;
    engine::EventToken _progressToken;
};

}  // namespace hotel
