/*
 * Moves an interface element to the screen position of a world point. The three frame callbacks
 * all lead to Validate, and updateMethod picks the one that acts; with None, Validate has to be
 * called directly. Validate builds the target in steps: projection, screen offset, border
 * clamping, then a jump or a smoothed move.
 */
#include "framework/ui/WorldSpaceToCanvasSpace.h"

#include <algorithm>

#include "engine/input/Input.h"
#include "engine/render/Camera.h"
#include "engine/runtime/Engine.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/RectTransform.h"

namespace OrvexCore::Game::Views::UI {

using Behaviours::UpdateMethod;

void WorldSpaceToCanvasSpace::Update() {
    if (updateMethod == UpdateMethod::EveryFrame) Validate(engine().time().deltaTime());
}

void WorldSpaceToCanvasSpace::LateUpdate() {
    if (updateMethod == UpdateMethod::AfterFrame) Validate(engine().time().deltaTime());
}

void WorldSpaceToCanvasSpace::FixedUpdate() {
    if (updateMethod == UpdateMethod::EveryPhysicsStep) Validate(engine().time().fixedDeltaTime());
}

void WorldSpaceToCanvasSpace::Validate(float dt) {
    engine::Canvas* canvas = GetComponentInParent<engine::Canvas>(true);
    engine::Camera* projector = camera ? camera.get() : engine::Camera::Main(engine());
    // With no canvas above it or no camera to project with, the element stays where it is.
    if (!canvas || !projector) return;
    const engine::Vector3 point =
        (followWorldObject ? followWorldObject->position() : worldPosition) + offsetWorld;
    engine::Vector3 target;
    if (canvas->renderMode() == engine::RenderMode::ScreenSpaceOverlay) {
        target = projector->WorldToScreenPoint(point);
        // A point behind the camera is mirrored through the screen centre, as the projection gives it.
        if (engine::Vector3::Dot(point - projector->transform().position(),
                                 projector->transform().forward()) < 0.0f) {
            // On a screen 1000 wide, a projected x of 300 becomes 700.
            const engine::Vector2 screen = engine().input().screenSize();
            target = engine::Vector3(screen.x - target.x, screen.y - target.y, -target.z);
        }
    }
    target.x += offset.x;
    target.y += offset.y;
    // Drops the projected depth, which would otherwise end up in the element's own z.
    target.z = 0.0f;

    if (borders != None) {
        const engine::Vector2 screen = engine().input().screenSize();
        auto* rect = dynamic_cast<engine::RectTransform*>(&transform());
        engine::Vector2 size, pivot(0.5f, 0.5f);
        if (rect) {
            const engine::Vector3 scale = rect->lossyScale();
            // Scales the size to match the target's units: a width of 100 at scale 2 counts as
            // 200.
            size = {rect->size().x * scale.x, rect->size().y * scale.y};
            pivot = rect->pivot();
        }
        const float lo = bordersOffset;
        if (borders & Bottom) {
            target.y = std::max(target.y, lo);
            // The line above keeps the pivot point inside, this one the whole edge: with lo 10,
            // height 100, pivot 0.5 and y 30, the bottom edge would be at -20, so y becomes 60.
            if (applyBorderToSize && target.y - size.y * pivot.y < lo) target.y = lo + size.y * pivot.y;
        }
        // Top is applied after Bottom, so it wins when the element is too tall to satisfy both;
        // Right wins over Left in the same way.
        if (borders & Top) {
            const float hi = screen.y - bordersOffset;
            target.y = std::min(target.y, hi);
            if (applyBorderToSize && target.y + size.y * (1.0f - pivot.y) > hi)
                target.y = hi - size.y * (1.0f - pivot.y);
        }
        if (borders & Left) {
            target.x = std::max(target.x, lo);
            if (applyBorderToSize && target.x - size.x * pivot.x < lo) target.x = lo + size.x * pivot.x;
        }
        if (borders & Right) {
            const float hi = screen.x - bordersOffset;
            target.x = std::min(target.x, hi);
            if (applyBorderToSize && target.x + size.x * (1.0f - pivot.x) > hi)
                target.x = hi - size.x * (1.0f - pivot.x);
        }
    }

    // A zero or negative dt, such as the -1 of a call outside the frame, jumps straight to the
    // target.
    if (smoothFollow && dt > 0.0f) {
        // Speed 10 with dt 0.016 covers 0.16 of the remaining distance; the clamp stops a long
        // frame from overshooting, as dt 0.25 would give 2.5.
        const float t = std::clamp(smoothFollowSpeed * dt, 0.0f, 1.0f);
        transform().SetPosition(engine::Vector3::Lerp(transform().position(), target, t));
    } else {
        transform().SetPosition(target);
    }
}

}  // namespace OrvexCore::Game::Views::UI
