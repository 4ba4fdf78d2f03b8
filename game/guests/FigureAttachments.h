#pragma once

#include <vector>

#include "engine/math/Vector3.h"
#include "engine/scene/Behaviour.h"
#include "engine/scene/Handle.h"

namespace engine {
class CharacterFigure;
class Transform;
}  // namespace engine

namespace hotel {

// Hangs things on the parts of a drawn figure (a hat on the head, hand anchors at the ends of the arms)
// once the figure has built them, so that they follow its poses.
class FigureAttachments : public engine::Behaviour {
public:
    enum class Part { Head, LeftHand, RightHand };
    struct Attachment {
        engine::Handle<engine::Transform> thing;
        Part part = Part::Head;
        engine::Vector3 offset;
    };

    // Set in the template.
    engine::CharacterFigure* _figure = nullptr;
    std::vector<Attachment> _attachments;

protected:
    void Start() override;
};

}  // namespace hotel
