#pragma once

#include <string>

#include "engine/di/IInjectable.h"
#include "engine/events/Event.h"
#include "engine/scene/Behaviour.h"
#include "engine/scene/Handle.h"

namespace engine {
class GameObject;
class IInstantiator;
class Template;
class Transform;
}  // namespace engine

namespace hotel {

class PlayerArrow;
class Tutorial;

// One link of the tutorial chain: entered once, it points the markers at its destination and runs its
// own behaviour; completing it enters the next link. A link whose scene data is missing is logged by name
// and skipped, so the chain never stalls.
class TutorialStep : public engine::Behaviour, public engine::IInjectable {
public:
    // Set in the scene.
    TutorialStep* _nextStep = nullptr;
    bool _isLastStep = false;
    engine::Transform* _destination = nullptr;

    // The container binds the arrow template under this id.
    static constexpr const char* kAboveArrowTemplateId = "AboveArrow";

    void Inject(engine::Injector& injector) override;
    void SetTutorial(hotel::Tutorial* tutorial) { Tutorial = tutorial; }
    void SetPlayerArrow(hotel::PlayerArrow* arrow) { PlayerArrow = arrow; }
    void SetAboveArrowTemplate(engine::Template* arrow) { _aboveArrowTemplate = arrow; }
    void SetInstantiator(engine::IInstantiator* container) { _container = container; }

    void Enter();
    void NextStep();
    void ShowArrows();
    void DestroyAboveArrow();

    engine::Transform* Destination() const { return _destination; }
    bool WasEntered() const { return _entered; }
    engine::GameObject* CurrentArrow() const { return _currentArrow.get(); }

    engine::Event<> Entered;

    hotel::PlayerArrow* PlayerArrow = nullptr;
    hotel::Tutorial* Tutorial = nullptr;

protected:
    virtual void OnEnter() = 0;
    // The scene data the step cannot work without, named, or empty when all is there.
    virtual std::string MissingTarget() const { return _destination ? std::string() : "destination"; }

    engine::Template* _aboveArrowTemplate = nullptr;
    engine::IInstantiator* _container = nullptr;

private:
    engine::Handle<engine::GameObject> _currentArrow;
    bool _entered = false;
};

}  // namespace hotel
