/*
 * Creates and owns signals, indexes them by type and by class-name hash, and keeps the tree of
 * child hubs. The hash calls let code subscribe without knowing the signal's class, but just for
 * signals without arguments. A child points back to its parent with a plain pointer, which has to
 * be cleared whenever the two part.
 */
#include "framework/signals/SignalHub.h"

#include <algorithm>

#include "engine/events/Log.h"

namespace OrvexSignals {

SignalHub::SignalHub(std::string id) : _id(std::move(id)) {}

SignalHub::~SignalHub() {
    // Children are shared pointers and may outlive this hub, so their parent link must not dangle.
    for (const auto& sub : _subs) sub->_parent = nullptr;
}

Api::ISignal& SignalHub::Bind(const SignalType& type) {
    auto it = _byType.find(type.index());
    if (it != _byType.end()) {
        // A repeated Bind creates nothing: the first signal is returned with its subscribers
        // intact.
        engine::Log::Error("Signal already registered for type " + type.name());
        return *it->second;
    }
    std::unique_ptr<Api::ISignal> signal = type.Create();
    signal->SetHub(this);
    Api::ISignal* raw = signal.get();
    _signals.push_back(std::move(signal));
    _byType.emplace(type.index(), raw);
    _byHash.emplace(raw->hash(), raw);
    return *raw;
}

SignalHub& SignalHub::CreateSub(std::string id) {
    auto sub = std::make_shared<SignalHub>(std::move(id));
    sub->_parent = this;
    _subs.push_back(sub);
    return *sub;
}

void SignalHub::RemoveSub(SignalHub& sub) {
    auto it = std::find_if(_subs.begin(), _subs.end(), [&](const auto& s) { return s.get() == &sub; });
    if (it == _subs.end()) return;
    // Cleared before the erase, which may destroy the sub and leave the reference dangling.
    sub._parent = nullptr;
    _subs.erase(it);
}

Api::ISignal* SignalHub::GetSignalByHash(const std::string& hash) const {
    auto it = _byHash.find(hash);
    if (it != _byHash.end()) return it->second;
    // A hub may lack a signal that another hub has; only a hash no signal class has is a mistake.
    if (!SignalType::IsKnownHash(hash)) engine::Log::Warning("No signal has the hash '" + hash + "'");
    return nullptr;
}

ASignal<>* SignalHub::GetNoArgSignal(const std::string& hash) const {
    // Gives null both for an unknown hash and for a signal that takes arguments, so the calls
    // below then return null without subscribing.
    return dynamic_cast<ASignal<>*>(GetSignalByHash(hash));
}

SignalHub::NoArgCallbackPtr SignalHub::OnToHash(const std::string& hash, Delegate<> handler) {
    ASignal<>* signal = GetNoArgSignal(hash);
    return signal ? signal->On(std::move(handler)) : nullptr;
}

SignalHub::NoArgCallbackPtr SignalHub::OnceToHash(const std::string& hash, Delegate<> handler) {
    ASignal<>* signal = GetNoArgSignal(hash);
    return signal ? signal->Once(std::move(handler)) : nullptr;
}

SignalHub::NoArgCallbackPtr SignalHub::OffFromHash(const std::string& hash, const Delegate<>& handler) {
    ASignal<>* signal = GetNoArgSignal(hash);
    return signal ? signal->Off(handler) : nullptr;
}

}  // namespace OrvexSignals
