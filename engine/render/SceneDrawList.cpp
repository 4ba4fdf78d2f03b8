/*
 * Resets a frame's draw list and counts its contents.
 */
#include "engine/render/SceneDrawList.h"

namespace engine {

void SceneDrawList::Clear() {
    *this = SceneDrawList{};
}

int SceneDrawList::instanceCount() const {
    int n = 0;
    for (const MeshBatch& batch : batches) n += static_cast<int>(batch.instances.size());
    return n;
}

// Sky, three filled batches, shadows and a vignette make 1 + 3 + 1 + 1 = 6 calls; without a camera
// nothing counts.
int SceneDrawList::DrawCallCount() const {
    if (!hasCamera) return 0;
    int calls = clearWithSky ? 1 : 0;
    for (const MeshBatch& batch : batches) calls += batch.instances.empty() ? 0 : 1;
    if (!shadows.empty()) ++calls;
    if (grade.vignette > 0.0f) ++calls;
    return calls;
}

}  // namespace engine
