/*
 * Finds the level an item belongs to and works out the world box around its meshes. One cached box
 * serves bounds, GetBounds and CacheBounds, so a box computed by one of them is what the others
 * may return later. Destroying an item also announces it on the hub.
 */
#include "framework/levels/LevelItem.h"

#include <algorithm>
#include <limits>

#include "engine/events/Log.h"
#include "engine/render/MeshFilter.h"
#include "engine/render/MeshRenderer.h"
#include "engine/scene/GameObject.h"
#include "engine/scene/Transform.h"
#include "framework/levels/Level.h"
#include "framework/levels/LevelSignals.h"
#include "framework/tools/BoundsMB.h"

namespace OrvexCore::Game::Levels {

namespace {
// Zero extents stand for "not computed yet". An item whose box really has no size is therefore
// computed again on each request.
bool Empty(const engine::Bounds& b) {
    return b.extents == engine::Vector3::zero();
}
}  // namespace

Level* LevelItem::level() {
    if (!levelLookedUp_) {
        levelLookedUp_ = true;
        _cachedLevel = GetComponentInParent<Level>(true);
    }
    return _cachedLevel.get();
}

const engine::Bounds& LevelItem::bounds() {
    if (Empty(_cachedBounds)) {
        if (auto* declared = GetComponent<Tools::BoundsMB>()) {
            const engine::Bounds local = declared->bounds();
            // The centre goes through the whole transform and the size only through the scale: a
            // size of (1, 2, 1) under a scale of 2 gives (2, 4, 2).
            _cachedBounds = engine::Bounds(transform().TransformPoint(local.center),
                                           engine::Vector3::Scale(local.size(), transform().lossyScale()));
        } else {
            _cachedBounds = Compute({});
        }
    }
    return _cachedBounds;
}

engine::Bounds LevelItem::GetBounds(bool cached, const std::vector<const engine::MeshRenderer*>& except) {
    // A kept box is returned whatever `except` holds; the exclusions count only when a box is
    // computed, and that box then replaces the kept one.
    if (cached && !Empty(_cachedBounds)) return _cachedBounds;
    _cachedBounds = Compute(except);
    return _cachedBounds;
}

void LevelItem::CacheBounds(const std::vector<const engine::MeshRenderer*>& except) {
    _cachedBounds = Compute(except);
}

engine::Bounds LevelItem::Compute(const std::vector<const engine::MeshRenderer*>& except) const {
    const float inf = std::numeric_limits<float>::infinity();
    // Starts inside out, so the first corner sets both ends.
    engine::Vector3 min(inf, inf, inf), max(-inf, -inf, -inf);
    bool any = false;
    for (const engine::MeshRenderer* renderer :
         gameObject().GetComponentsInChildren<engine::MeshRenderer>(true)) {
        if (std::find(except.begin(), except.end(), renderer) != except.end()) continue;
        const auto* filter = renderer->GetComponent<engine::MeshFilter>();
        if (!filter || !filter->mesh()) continue;
        const engine::Bounds local = filter->mesh()->bounds();
        for (int corner = 0; corner < 8; ++corner) {
            // Each bit of `corner` picks the low or high end of one axis: 5 is binary 101, giving
            // max x, min y, max z. All eight are transformed because under rotation any of them
            // can become the outermost.
            const engine::Vector3 p(corner & 1 ? local.max().x : local.min().x,
                                    corner & 2 ? local.max().y : local.min().y,
                                    corner & 4 ? local.max().z : local.min().z);
            const engine::Vector3 w = renderer->transform().TransformPoint(p);
            min = engine::Vector3::Min(min, w);
            max = engine::Vector3::Max(max, w);
        }
        any = true;
    }
    // With no usable mesh the infinite ends must not get out, so the result is a box of no size at
    // the item's position.
    return any ? engine::Bounds::FromMinMax(min, max)
               : engine::Bounds(transform().position(), engine::Vector3::zero());
}

void LevelItem::Destroy(float delay) {
    if (isDestroyed()) {
        engine::Log::Error("This Level Item has been already destroyed.");
        return;
    }
    CoreView::Destroy(delay);
    // Sent as soon as destruction is requested, without waiting for `delay`.
    if (hub) hub->Get<Misc::OCSgnl::LevelItemSignals::Destroy>().Dispatch(this);
}

}  // namespace OrvexCore::Game::Levels
