/*
 * Gives a pooled view an id, a list of owner links and a completion signal beside its animations.
 * The controller matches requests by id and finds active views by link, while the view asks to be
 * taken back through onComplete without knowing the controller.
 */
#pragma once

#include <string>
#include <vector>

#include "engine/math/Vector3.h"
#include "engine/scene/Handle.h"
#include "engine/tween/Ease.h"
#include "engine/tween/Sequence.h"
#include "engine/ui/CanvasGroup.h"
#include "framework/signals/TheSignal.h"
#include "framework/ui/CoreUIView.h"

namespace OrvexCore::Game::Views::UI {

class WorldSpaceToCanvasSpace;

// Base of the short-lived pop-ups the pop-ups controller hands out: each animation ends with onComplete,
// which gives the pop-up back to the pool.
class PopUpView : public CoreUIView {
public:
    // A request with an empty id matches only views with this off; a request with an id compares
    // _id and ignores this flag.
    bool _enableId = false;
    std::string _id;

    const std::string& id() const { return _id; }
    bool IsIdEnabled() const { return _enableId; }
    WorldSpaceToCanvasSpace* worldSpace();
    engine::CanvasGroup* group();

    OrvexSignals::TheSignal<> onComplete;

    // Links are bare addresses, compared but not followed, and do not keep the owner alive.
    void SetLink(const void* owner) { _links.push_back(owner); }
    bool HasLink(const void* owner) const;
    void ClearLink() { _links.clear(); }
    void Despawn() { onComplete.Dispatch(); }

    virtual engine::Sequence FlyUpAnimation(float endValueRelative, engine::Sequence* sequence = nullptr);
    virtual engine::Sequence FlyUpAnimation(float endValueRelative, engine::Vector3 worldPosition,
                                            engine::Vector3 worldOffset,
                                            engine::Sequence* sequence = nullptr);
    virtual engine::Sequence AppearAnimation(float duration, engine::Ease ease,
                                             engine::Sequence* sequence = nullptr);
    virtual engine::Sequence DisappearAnimation(float duration, engine::Ease ease,
                                                engine::Sequence* sequence = nullptr);

    void ReadTemplate(const UITemplateParts& parts) override;

protected:
    void KillTweens();
    engine::Sequence Use(engine::Sequence* sequence);

    std::vector<const void*> _links;

private:
    // Both are filled on first use by their accessors, which add the component if the object lacks
    // it.
    engine::Handle<WorldSpaceToCanvasSpace> worldSpace_;
    engine::Handle<engine::CanvasGroup> group_;
};

}  // namespace OrvexCore::Game::Views::UI
