/*
 * Adds the listener component that matches the requested physics event and hands back its signal,
 * ready for subscribing.
 */
#include "framework/signals/Physics/ContactSignals.h"

#include "engine/scene/GameObject.h"
#include "framework/signals/Physics/ContactListeners.h"

namespace OrvexCore::Tools::Physics {

namespace {
// There is no search for a listener added earlier, so a second call asks for another component
// with its own signal. The returned reference points into the component and must not be used after
// the component is destroyed.
template <class Listener>
ContactSignal& AddListener(engine::GameObject& object) {
    return object.AddComponent<Listener>()->signal();
}
}  // namespace

ContactSignal& ContactSignals::AddCollisionEnterSignal(engine::GameObject& o) {
    return AddListener<CollisionEnter>(o);
}
ContactSignal& ContactSignals::AddCollisionStaySignal(engine::GameObject& o) {
    return AddListener<CollisionStay>(o);
}
ContactSignal& ContactSignals::AddCollisionExitSignal(engine::GameObject& o) {
    return AddListener<CollisionExit>(o);
}
ContactSignal& ContactSignals::AddTriggerEnterSignal(engine::GameObject& o) {
    return AddListener<TriggerEnter>(o);
}
ContactSignal& ContactSignals::AddTriggerStaySignal(engine::GameObject& o) {
    return AddListener<TriggerStay>(o);
}
ContactSignal& ContactSignals::AddTriggerExitSignal(engine::GameObject& o) {
    return AddListener<TriggerExit>(o);
}

}  // namespace OrvexCore::Tools::Physics
