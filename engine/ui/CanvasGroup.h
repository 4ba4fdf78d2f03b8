#pragma once

#include "engine/scene/Behaviour.h"
#include "engine/ui/IAlpha.h"

namespace engine {

class GameObject;

// Opacity and input switches for a whole branch of UI. Groups multiply their alpha and combine their
// switches down the hierarchy, up to and including a group that ignores its parents' groups.
class CanvasGroup : public Behaviour, public IAlpha {
public:
    // What the groups above an object (its own included) add up to.
    struct State {
        float alpha = 1.0f;
        bool interactable = true;
        bool blocksRaycasts = true;
    };
    static State Gather(const GameObject& object);

    float alpha() const override { return alpha_; }
    // Clamped to 0..1; a non-finite value is refused (logged).
    void SetAlpha(float value) override;
    bool interactable() const { return interactable_; }
    void SetInteractable(bool value) { interactable_ = value; }
    bool blocksRaycasts() const { return blocksRaycasts_; }
    void SetBlocksRaycasts(bool value) { blocksRaycasts_ = value; }
    bool ignoreParentGroups() const { return ignoreParentGroups_; }
    void SetIgnoreParentGroups(bool value) { ignoreParentGroups_ = value; }

private:
    float alpha_ = 1.0f;
    bool interactable_ = true;
    bool blocksRaycasts_ = true;
    bool ignoreParentGroups_ = false;
};

}  // namespace engine
