#pragma once

#include <memory>
#include <vector>

#include "engine/scene/AsyncOperation.h"
#include "engine/scene/Behaviour.h"
#include "game/core/IProgressible.h"
#include "game/core/LoadingOperation.h"

namespace hotel {

// Runs the start-up operations one after the other, then loads the next scene of the build list in the
// background with its activation held back until StartLoad.
class Loading : public engine::Behaviour, public IProgressible {
public:
    // Set in the scene.
    std::vector<LoadingOperation*> _loadingOperations;

    // Lets the prepared scene activate.
    void StartLoad();
    const std::shared_ptr<engine::AsyncOperation>& operation() const { return _operation; }

protected:
    void Start() override { RunNext(); }

private:
    void RunNext();
    engine::Routine LoadScene();

    int _currentLoadingId = 0;
    engine::EventToken _endToken;
    std::shared_ptr<engine::AsyncOperation> _operation;
    bool _activationAllowed = false;
};

}  // namespace hotel
