/*
 * Locks the shared cell, then checks the pointer inside before stepping the store.
 */
#include "engine/assets/AssetStorePump.h"

#include "engine/assets/AssetStore.h"

namespace engine {

void AssetStorePump::Update() {
    if (auto store = store_.lock(); store && *store) (*store)->Update();
}

}  // namespace engine
