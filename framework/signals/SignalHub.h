#pragma once

#include <memory>
#include <string>
#include <typeindex>
#include <unordered_map>
#include <vector>

#include "framework/signals/ABaseSignal.h"
#include "framework/signals/Api/ISignal.h"
#include "framework/signals/Delegate.h"
#include "framework/signals/SignalType.h"

namespace OrvexSignals {

template <class... Args>
class ASignal;

// Holds one instance of each signal class and links to a parent hub and child hubs, so that a signal can
// be forwarded up to the application hub and down to the scene hubs.
class SignalHub {
public:
    using NoArgCallbackPtr = ABaseSignal<Delegate<>>::CallbackPtr;

    explicit SignalHub(std::string id);
    ~SignalHub();
    SignalHub(const SignalHub&) = delete;
    SignalHub& operator=(const SignalHub&) = delete;

    const std::string& id() const { return _id; }
    SignalHub* parent() const { return _parent; }
    const std::vector<std::shared_ptr<SignalHub>>& subs() const { return _subs; }
    bool propagateToSubs() const { return _propagateToSubs; }
    void SetPropagateToSubs(bool value) { _propagateToSubs = value; }

    // The hub's instance of S, registered on first request.
    template <class S>
    S& Get();
    Api::ISignal& Bind(const SignalType& type);
    template <class S>
    S& Bind() {
        return static_cast<S&>(Bind(SignalType::Of<S>()));
    }

    SignalHub& CreateSub(std::string id);
    // Detaches and drops a child hub (a scene's hub when its scene ends), so that nothing is forwarded
    // into signals whose subscribers are gone.
    void RemoveSub(SignalHub& sub);

    Api::ISignal* GetSignalByHash(const std::string& hash) const;
    NoArgCallbackPtr OnToHash(const std::string& hash, Delegate<> handler);
    NoArgCallbackPtr OnceToHash(const std::string& hash, Delegate<> handler);
    NoArgCallbackPtr OffFromHash(const std::string& hash, const Delegate<>& handler);

    // Dispatches the signal of that hash if it takes exactly these argument types and does not itself
    // forward to its parent (which is what keeps a dispatch going up and back down from looping).
    template <class... Args>
    void DispatchToHash(const std::string& hash, const Args&... args);
    template <class... Args>
    void DispatchToSubs(const std::string& hash, const Args&... args);

private:
    ASignal<>* GetNoArgSignal(const std::string& hash) const;

    std::string _id;
    std::vector<std::unique_ptr<Api::ISignal>> _signals;
    std::unordered_map<std::type_index, Api::ISignal*> _byType;
    std::unordered_map<std::string, Api::ISignal*> _byHash;
    SignalHub* _parent = nullptr;
    std::vector<std::shared_ptr<SignalHub>> _subs;
    bool _propagateToSubs = true;
};

}  // namespace OrvexSignals

#include "framework/signals/ASignal.h"

namespace OrvexSignals {

template <class S>
S& SignalHub::Get() {
    auto it = _byType.find(std::type_index(typeid(S)));
    if (it != _byType.end()) return static_cast<S&>(*it->second);
    return Bind<S>();
}

template <class... Args>
void SignalHub::DispatchToHash(const std::string& hash, const Args&... args) {
    Api::ISignal* signal = GetSignalByHash(hash);
    if (!signal || signal->dispatchToParent()) return;
    if (auto* typed = dynamic_cast<ASignal<Args...>*>(signal)) typed->Dispatch(args...);
}

template <class... Args>
void SignalHub::DispatchToSubs(const std::string& hash, const Args&... args) {
    // A handler may create or remove hubs; walk a copy that keeps the children alive meanwhile.
    const std::vector<std::shared_ptr<SignalHub>> subs = _subs;
    for (const auto& sub : subs) {
        if (sub->_parent == this) sub->DispatchToHash<Args...>(hash, args...);
    }
}

}  // namespace OrvexSignals
