#pragma once

#include "engine/events/Event.h"

namespace engine {

// A background scene load. Progress rises to 0.9 and holds there until activation is allowed; the scene
// then replaces the current one at the end of a frame, progress becomes 1 and `completed` fires. The
// previous scene is gone by then: handlers should hold handles, not raw pointers, to its objects.
class AsyncOperation {
public:
    float progress() const { return progress_; }
    bool isDone() const { return isDone_; }
    // True when the load could not start (unknown scene); such an operation is done at once.
    bool failed() const { return failed_; }
    bool allowSceneActivation() const { return allowSceneActivation_; }
    void SetAllowSceneActivation(bool allow) { allowSceneActivation_ = allow; }

    Event<AsyncOperation&> completed;

private:
    friend class Lifecycle;
    friend class SceneLoader;
    int sceneIndex_ = -1;
    int frames_ = 0;
    float progress_ = 0.0f;
    bool isDone_ = false;
    bool failed_ = false;
    bool allowSceneActivation_ = true;
};

}  // namespace engine
