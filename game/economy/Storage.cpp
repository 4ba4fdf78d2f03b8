/*
 * Each take makes an item at the storage's own position.
 */
#include "game/economy/Storage.h"

#include "engine/scene/Transform.h"

namespace hotel {

hotel::Item* Storage::Take() {
    return MakeItem(transform().position());
}

}  // namespace hotel
