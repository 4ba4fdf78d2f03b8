#pragma once

#include <algorithm>
#include <memory>
#include <stdexcept>
#include <string>
#include <typeinfo>
#include <utility>
#include <vector>

#include "framework/signals/Api/ISignal.h"
#include "framework/signals/Api/ISignalCallback.h"
#include "framework/signals/SignalType.h"

namespace OrvexSignals {

// The callback list shared by every signal kind: ordered by priority, with countdowns, gates and
// switch-off conditions. THandler is the handler type, a Delegate of the signal's arguments.
template <class THandler>
class ABaseSignal : public Api::ISignal {
public:
    class Callback;
    using CallbackPtr = std::shared_ptr<Callback>;

    ABaseSignal() : self_(std::make_shared<ABaseSignal*>(this)) {}
    ~ABaseSignal() override { *self_ = nullptr; }
    ABaseSignal(const ABaseSignal&) = delete;
    ABaseSignal& operator=(const ABaseSignal&) = delete;

    SignalHub* hub() const override { return _hub; }
    void SetHub(SignalHub* hub) override {
        if (_hub) throw std::logic_error("Hub can be set only once. From SignalHub.");
        _hub = hub;
    }
    bool dispatchToParent() const override { return _dispatchToParent; }
    void SetDispatchToParent(bool value) override { _dispatchToParent = value; }
    const std::string& hash() const override {
        if (_hash.empty()) _hash = SignalType::NameOf(typeid(*this));
        return _hash;
    }
    int count() const { return static_cast<int>(_callbacks.size()); }

    CallbackPtr On(THandler handler) {
        if (!handler) throw std::invalid_argument("Signal handler is empty.");
        auto callback = std::make_shared<Callback>(typename Callback::Key{}, self_, std::move(handler));
        Add(callback);
        return callback;
    }
    CallbackPtr On(const CallbackPtr& callback) {
        if (!callback || callback->_signal != self_) {
            throw std::logic_error("Callback does not belong to this signal.");
        }
        if (Has(*callback)) throw std::logic_error("Signal already contains this callback.");
        Add(callback);
        return callback;
    }
    CallbackPtr On(THandler handler, bool single) {
        if (single) {
            if (CallbackPtr existing = Get(handler)) return existing;
        }
        return On(std::move(handler));
    }
    CallbackPtr On(bool isOn, THandler handler) { return isOn ? On(std::move(handler)) : Off(handler); }
    CallbackPtr On(bool isOn, THandler handler, bool single) {
        return isOn ? On(std::move(handler), single) : Off(handler);
    }

    CallbackPtr Once(THandler handler) { return SpendOnce(On(std::move(handler))); }
    CallbackPtr Once(const CallbackPtr& callback) { return SpendOnce(On(callback)); }
    CallbackPtr Once(THandler handler, bool single) { return SpendOnce(On(std::move(handler), single)); }
    CallbackPtr Once(bool isOn, THandler handler) { return isOn ? Once(std::move(handler)) : Off(handler); }
    CallbackPtr Once(bool isOn, THandler handler, bool single) {
        return isOn ? Once(std::move(handler), single) : Off(handler);
    }

    // Removes every callback of the handler; returns the first of them, or none.
    CallbackPtr Off(const THandler& handler) {
        CallbackPtr first;
        std::vector<CallbackPtr> toRemove;
        for (const CallbackPtr& callback : _callbacks) {
            if (callback->_handler == handler) toRemove.push_back(callback);
        }
        for (const CallbackPtr& callback : toRemove) {
            if (!first) first = callback;
            Remove(*callback);
        }
        return first;
    }
    void Off(const CallbackPtr& callback) {
        if (!callback || !Remove(*callback)) throw std::logic_error("Signal does not contain this callback.");
    }
    void OffAll() {
        for (const CallbackPtr& callback : _callbacks) callback->_added = false;
        _callbacks.clear();
    }

    bool Has(const THandler& handler) const { return Get(handler) != nullptr; }
    bool Has(const Callback& callback) const { return callback._added && *callback._signal == this; }
    bool Has(const CallbackPtr& callback) const { return callback && Has(*callback); }
    CallbackPtr Get(const THandler& handler) const {
        for (const CallbackPtr& callback : _callbacks) {
            if (callback->_handler == handler) return callback;
        }
        return nullptr;
    }

protected:
    // Runs the callbacks for one dispatch. The walk goes over its own copy of the list, so a handler may
    // add, remove or dispatch this signal again without disturbing the walk in progress.
    template <class... Args>
    void InvokeCallbacks(const Args&... args) {
        if (_callbacks.empty()) return;
        const std::vector<CallbackPtr> iterate = _callbacks;
        for (const CallbackPtr& callback : iterate) {
            if (!callback->_offWhenEarlyPredicate.empty() && AllTrue(callback->_offWhenEarlyPredicate)) {
                Remove(*callback);
            }
            if (Has(*callback) && AllTrue(callback->_whenPredicate) && callback->_countdown != 0) {
                callback->_handler(args...);
                if (callback->_countdown > 0) --callback->_countdown;
            }
            if (!callback->_offWhenLatePredicate.empty() && AllTrue(callback->_offWhenLatePredicate)) {
                Remove(*callback);
            }
        }
        std::erase_if(_callbacks, [](const CallbackPtr& c) {
            if (c->_countdown != 0) return false;
            c->_added = false;
            return true;
        });
    }

private:
    using Predicates = std::vector<Api::ISignalCallback::Predicate>;

    static bool AllTrue(const Predicates& predicates) {
        for (const auto& predicate : predicates) {
            if (!predicate()) return false;
        }
        return true;
    }
    static CallbackPtr SpendOnce(CallbackPtr callback) {
        if (callback) callback->_countdown = 1;
        return callback;
    }
    // After the last callback of a higher or equal priority, which keeps the adding order within one.
    void Add(const CallbackPtr& callback) {
        auto at = std::find_if(_callbacks.begin(), _callbacks.end(),
                               [&](const CallbackPtr& c) { return c->_priority < callback->_priority; });
        _callbacks.insert(at, callback);
        callback->_added = true;
    }
    bool Remove(Callback& callback) {
        if (!Has(callback)) return false;
        auto it = std::find_if(_callbacks.begin(), _callbacks.end(),
                               [&](const CallbackPtr& c) { return c.get() == &callback; });
        _callbacks.erase(it);
        callback._added = false;
        return true;
    }
    void Sort() {
        std::stable_sort(
            _callbacks.begin(), _callbacks.end(),
            [](const CallbackPtr& a, const CallbackPtr& b) { return a->_priority > b->_priority; });
    }

    // Callbacks reach their signal through this cell, which is emptied when the signal goes away.
    std::shared_ptr<ABaseSignal*> self_;
    std::vector<CallbackPtr> _callbacks;
    SignalHub* _hub = nullptr;
    mutable std::string _hash;
    bool _dispatchToParent = false;
};

template <class THandler>
class ABaseSignal<THandler>::Callback final : public Api::ISignalCallback,
                                              public std::enable_shared_from_this<Callback> {
    struct Key {};

public:
    Callback(Key, std::shared_ptr<ABaseSignal*> signal, THandler handler)
        : _signal(std::move(signal)), _handler(std::move(handler)) {}

    const THandler& handler() const { return _handler; }
    int priority() const override { return _priority; }
    int countdown() const override { return _countdown; }

    bool IsAddedToSignal() const override { return *_signal && (*_signal)->Has(*this); }
    void On() override { Signal().On(this->shared_from_this()); }
    void Once() override { Signal().Once(this->shared_from_this()); }
    void Off() override { Signal().Off(this->shared_from_this()); }

    Callback& When(Predicate predicate) override {
        _whenPredicate.push_back(std::move(predicate));
        return *this;
    }
    Callback& OffWhen(Predicate predicate, bool late) override {
        (late ? _offWhenLatePredicate : _offWhenEarlyPredicate).push_back(std::move(predicate));
        return *this;
    }
    Callback& Priority(int value) override {
        _priority = value;
        if (*_signal) (*_signal)->Sort();
        return *this;
    }
    Callback& Countdown(int value) override {
        _countdown = value;
        return *this;
    }

private:
    friend class ABaseSignal;

    ABaseSignal& Signal() const {
        if (!*_signal) throw std::logic_error("The signal of this callback no longer exists.");
        return **_signal;
    }

    std::shared_ptr<ABaseSignal*> _signal;
    THandler _handler;
    int _priority = 0;
    int _countdown = -1;
    bool _added = false;
    Predicates _whenPredicate;
    Predicates _offWhenEarlyPredicate;
    Predicates _offWhenLatePredicate;
};

}  // namespace OrvexSignals
