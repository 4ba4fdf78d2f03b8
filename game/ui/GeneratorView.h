#pragma once

#include "engine/events/Event.h"
#include "engine/scene/Behaviour.h"

namespace engine {
class Image;
class Text;
}  // namespace engine

namespace hotel {

class Generator;
class UpgradeModel;

// The counter labels of a generator: how many items wait and how many it can hold, and, when an image is
// set, the progress of the item being made.
class GeneratorView : public engine::Behaviour {
public:
    // Set in the scene.
    Generator* _generator = nullptr;
    engine::Text* _generatedText = nullptr;
    engine::Text* _capacityText = nullptr;
    engine::Image* _progressImage = nullptr;

    void Actualize();

protected:
    void OnEnable() override;
    void OnDisable() override;

private:
    UpgradeModel* _capacityModel = nullptr;
    engine::EventToken _countToken;
    engine::EventToken _capacityToken;
    engine::EventToken _progressToken;
};

}  // namespace hotel
