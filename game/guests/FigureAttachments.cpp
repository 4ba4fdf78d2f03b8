/*
 * Hangs the listed things on a figure's head or arms, once, at start.
 */
#include "game/guests/FigureAttachments.h"

#include "engine/events/Log.h"
#include "engine/render/CharacterFigure.h"
#include "engine/scene/Transform.h"

namespace hotel {

void FigureAttachments::Start() {
    // A missing head is taken as the sign that the figure's parts are not built yet.
    if (!_figure || !_figure->head()) {
        engine::Log::Error("Figure attachments '" + name() + "' have no built figure; nothing is attached");
        return;
    }
    // The arms hang from the shoulders; a hand is at the far end of the arm.
    const float armLength = 0.33f * _figure->height();
    for (const Attachment& attachment : _attachments) {
        engine::Transform* thing = attachment.thing.get();
        if (!thing) continue;
        engine::Transform* part = attachment.part == Part::Head       ? _figure->head()
                                  : attachment.part == Part::LeftHand ? _figure->leftArm()
                                                                      : _figure->rightArm();
        engine::Vector3 offset = attachment.offset;
        // The offset of a hand thing counts from the hand, not the shoulder: at height 1.65 the
        // arm is about 0.54 long, so a y offset of 0.05 becomes about -0.49.
        if (attachment.part != Part::Head) offset += engine::Vector3(0, -armLength, 0);
        // Parenting comes first because the offset is local to the part.
        thing->SetParent(part, false);
        thing->SetLocalPosition(offset);
    }
}

}  // namespace hotel
