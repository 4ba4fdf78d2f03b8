/*
 * Runs the loading operations one after another, each End event starting the next, then loads the
 * scene that follows the active one in build order. StartLoad may come before or after that load
 * begins, as _activationAllowed remembers the permission.
 */
#include "game/core/Loading.h"

#include <algorithm>

#include "engine/runtime/Engine.h"

namespace hotel {

void Loading::StartLoad() {
    _activationAllowed = true;
    if (_operation) _operation->SetAllowSceneActivation(true);
}

void Loading::RunNext() {
    const int count = static_cast<int>(_loadingOperations.size());
    if (_currentLoadingId >= count) {
        StartRoutine(LoadScene());
        return;
    }
    if (_currentLoadingId - 1 >= 0)
        _loadingOperations[static_cast<size_t>(_currentLoadingId - 1)]->End.Remove(_endToken);
    LoadingOperation* current = _loadingOperations[static_cast<size_t>(_currentLoadingId)];
    // Advancing the index and subscribing before Load lets an operation that ends inside Load
    // still start the next one.
    ++_currentLoadingId;
    _endToken = current->End.Add([this] { RunNext(); });
    current->Load();
}

engine::Routine Loading::LoadScene() {
    _operation = engine().LoadSceneAsync(engine().activeScene().buildIndex() + 1);
    _operation->SetAllowSceneActivation(_activationAllowed);
    while (_operation->progress() <= 0.91f) {
        float p = std::clamp(_operation->progress() + 0.1f, 0.0f, 1.0f);
        ProgressChanged.Invoke(p * 0.5f);
        ProgressChanged.Invoke(p);
        co_await engine::NextFrame{};
    }
}

}  // namespace hotel
