#pragma once

#include "game/core/LoadingOperation.h"

namespace hotel {

// Deletes the whole save file while the tutorial has not been passed, so that a player who quit during
// the tutorial starts again from nothing.
class TutorialLoading : public LoadingOperation {
public:
    void Load() override;
};

}  // namespace hotel
